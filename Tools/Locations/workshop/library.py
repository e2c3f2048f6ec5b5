"""The furniture library of Debian's sweethome3d-furniture package, as shapes at their true size."""
import functools
import pickle
import re
import subprocess
import zipfile
from pathlib import Path

import numpy as np
from PIL import Image

from . import cached
from .materials import Material, rgb
from .shapes import Part, Shape, unit

PACKAGE = 'sweethome3d-furniture'
# Ids that several collections use are told apart as 'scopia/armchair'; the bare id means the first of these.
COLLECTIONS = {
    'cc0': 'BlendSwap-CC-0',
    'by': 'BlendSwap-CC-BY',
    'kator': 'KatorLegaz',
    'people': 'Reallusion',
    'scopia': 'Scopia',
}


def _unpack(folder):
    """Unpacks the package rather than installing it, which would bring in a whole Java application."""
    folder.mkdir()
    subprocess.run(['apt-get', 'download', PACKAGE], cwd=folder, check=True)
    subprocess.run(['dpkg', '-x', next(folder.glob('*.deb')), folder / 'package'], check=True)
    for archive in folder.rglob('*.sh3f'):
        zipfile.ZipFile(archive).extractall(folder / archive.stem)


@functools.cache
def entries():
    found = {}
    for prefix, collection in COLLECTIONS.items():
        folder, rows = cached('models', _unpack) / collection, {}
        for key, number, value in re.findall(
            r'^(\w+)#(\d+)=(.*)', (folder / 'PluginFurnitureCatalog.properties').read_text('latin1'), re.M
        ):
            rows.setdefault(number, {})[key] = value.strip()
        for row in rows.values():
            row['path'], name = folder / row['model'].lstrip('/'), row['id'].split('#')[1]
            found[f'{prefix}/{name}'] = row
            found.setdefault(name, row)
    return found


def _find_texture(folder, reference):
    name = re.split(r'[/\\]', reference)[-1].lower()
    return next((path for path in folder.rglob('*') if name.endswith(path.name.lower()) and path.is_file()), None)


def _material(name, fields, folder):
    texture = _find_texture(folder, fields['map_Kd']) if 'map_Kd' in fields else None
    colour = (
        (0.85,) * 3 if texture else tuple(min(0.8, max(0.012, float(v) ** 2.2)) for v in fields.get('Kd', '.6 .6 .6').split())
    )
    opacity = float(fields.get('d', '1').split()[-1])
    holes = bool(texture) and np.asarray(Image.open(texture).convert('RGBA'))[..., 3].min() < 100
    shiny = max(map(float, fields.get('Ks', '0').split())) > 0.2 and float(fields.get('Ns', 0)) > 20
    metal = (
        not texture and bool(re.search('chrom|steel|metal|inox|alu|silver|gold|brass|acier', name, re.I)) and max(colour) > 0.15
    )
    return Material(
        colour=colour,
        rough=0.28 if metal else 0.44 if shiny else 0.7,
        metal=0.85 * metal,
        grime=0.35,
        cutout=holes,
        clear=0 if holes or opacity > 0.95 else min(0.85, 1.1 - opacity),
        texture=str(texture or ''),
    )


def _read_materials(path):
    materials = {}
    for block in re.split(r'^newmtl ', path.read_text('latin1'), flags=re.M)[1:] if path.exists() else []:
        name, *lines = block.splitlines()
        fields = dict(line.strip().split(None, 1) for line in lines if len(line.split()) > 1)
        materials[name.strip()] = _material(name, fields, path.parent)
    return materials


def _smooth_normals(corners):
    """Each corner averages the faces that meet there at a shallow angle."""
    flat = unit(np.cross(corners[1::3] - corners[::3], corners[2::3] - corners[::3])).repeat(3, 0)
    order = np.lexsort(corners.T)
    place, face = corners[order], flat[order]
    total = face.copy()
    for k in range(1, 14):
        shared = ((place[k:] == place[:-k]).all(1) & ((face[k:] * face[:-k]).sum(1) > 0.72))[:, None]
        total[k:] += face[:-k] * shared
        total[:-k] += face[k:] * shared
    flat[order] = unit(total)
    return flat


def _read(entry):
    path, tables, faces, materials, current = Path(entry['path']), {'v': [], 'vt': [], 'vn': []}, {}, {}, ''
    for line in path.read_text('latin1').splitlines():
        kind, *values = line.split() or ['']
        if kind in tables:
            tables[kind].append(values[: 2 if kind == 'vt' else 3])
        elif kind == 'f':
            corners = [[int(i or 0) for i in (value + '//').split('/')[:3]] for value in values]
            for i in range(2, len(corners)):
                faces.setdefault(current, []).extend([corners[0], corners[i - 1], corners[i]])
        elif kind == 'usemtl':
            current = ' '.join(values)
        elif kind == 'mtllib':
            materials.update(_read_materials(path.parent / ' '.join(values)))
    points, uvs, normals = (np.array([[0] * n] + tables[k], np.float32) for k, n in (('v', 3), ('vt', 2), ('vn', 3)))
    parts = []
    for name, corners in faces.items():
        v, t, n = np.array(corners).T
        smooth = _smooth_normals(points[v])
        trusted = (abs((normals[n] * smooth).sum(1)) < 0.4).mean() < 0.08  # some models bring no normals, or wrong ones
        parts.append(
            Part(
                points[v],
                (normals[n] if trusted else smooth).astype(np.float32),
                uvs[t],
                np.arange(len(v), dtype=np.int32).reshape(-1, 3),
                materials.get(name, Material(colour=rgb('#aaa'))),
            )
        )
    turn = np.array(entry.get('modelRotation', '1 0 0 0 1 0 0 0 1').split(), float).reshape(3, 3)
    shape = Shape(parts)._moved(turn, 0).rot(x=90).grounded()
    size = np.array([float(entry[key]) for key in ('width', 'depth', 'height')]) / 100
    return [
        p._replace(points=p.points.astype(np.float32), normals=unit(p.normals).astype(np.float32))
        for p in shape.scale(*(np.maximum(size, 0.001) / np.maximum(shape.size, 1e-6))).parts
    ]


@functools.cache
def model(name, dye=None):
    """A library model. `dye` is a material for its plain pale parts, which many models are made of."""
    if name not in entries():
        raise KeyError(f'The model library has no "{name}"')
    entry = entries()[name]
    path = cached(f'parts/{entry["id"].replace("/", "-")}.pickle', lambda to: to.write_bytes(pickle.dumps(_read(entry))))
    shape = Shape(pickle.loads(path.read_bytes()), [name])
    return shape.repaint(lambda m: dye if not (m.texture or m.clear or m.metal) and min(m.colour) > 0.3 else m) if dye else shape
