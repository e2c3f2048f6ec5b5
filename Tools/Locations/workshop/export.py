"""Writes a location's folder in the format of Docs/Locations.md."""
import json
import shutil

import numpy as np
from PIL import Image, ImageFilter

from . import ROOT, catalogue, fairness, tracer
from .layers import FINAL, compose
from .placing import Item
from .shapes import rotation

LOCATIONS = ROOT / 'Content' / 'Locations'
WIDTH, HEIGHT = 2731, 1536
UNIT = HEIGHT / FINAL.height
FINGERTIP = 10  # world units by which a hit mask outgrows its item


def _rectangle(sprite):
    return {
        'X': round(sprite.x * UNIT - WIDTH / 2, 2),
        'Y': round(HEIGHT / 2 - (sprite.y + sprite.height) * UNIT, 2),
        'Width': round(sprite.width * UNIT, 2),
        'Height': round(sprite.height * UNIT, 2),
    }


def _layer(kind, name, rectangle, material='Standard', collision='None'):
    return {
        'LayerType': kind,
        'Name': name,
        **rectangle,
        'MaterialType': material,
        'MaterialName': '',
        'CollisionType': collision,
    }


def runs(bits):
    """Lengths of alternating runs, starting with clear bits."""
    changes = np.flatnonzero(np.diff(np.r_[False, bits.ravel()]))
    return np.diff(np.r_[0, changes, bits.size]).tolist()


def hit_mask(sprite):
    area = _rectangle(sprite)
    alpha = sprite.image.getchannel('A').resize((round(area['Width']), round(area['Height']))).transpose(Image.FLIP_TOP_BOTTOM)
    solid = np.pad(np.asarray(alpha) > 60, FINGERTIP)
    image = Image.fromarray(solid.astype(np.uint8) * 255)
    grown = np.zeros_like(solid)
    for dx in range(-FINGERTIP, FINGERTIP + 1):
        for dy in range(-FINGERTIP, FINGERTIP + 1):
            if dx * dx + dy * dy <= FINGERTIP**2:
                grown |= np.roll(solid, (dy, dx), (0, 1))
    row, column = np.unravel_index(np.argmax(np.asarray(image.filter(ImageFilter.GaussianBlur(9))) * solid), solid.shape)
    x, y = round(area['X']) - FINGERTIP, round(area['Y']) - FINGERTIP
    return {
        'X': x,
        'Y': y,
        'Width': solid.shape[1],
        'Height': solid.shape[0],
        'Runs': runs(grown),
        'TapX': x + int(column) + 0.5,
        'TapY': y + int(row) + 0.5,
    }


def _save_cutout(folder, name, cutout, collision):
    cutout.shadow.image.save(folder / 'Shadows' / f'{name}.webp', quality=50, alpha_quality=70)
    cutout.image.image.save(folder / 'Items' / f'{name}.webp', quality=92)
    return [
        _layer('Shadow', f'Shadows/{name}', _rectangle(cutout.shadow)),
        _layer('Image', f'Items/{name}', _rectangle(cutout.image), collision=collision),
    ]


def _group(kind, name, layers, pair='', difficulty=0, variant=0):
    return {
        'GroupType': kind,
        'Name': name,
        'ID': pair,
        'Difficulty': difficulty,
        'Variant': variant,
        'Layers': [dict(x) for x in layers],
    }


def _markers(folder, recipe, painter, cutouts):
    """Where a clue lay on something level, an evidence marker stands in all later variants."""
    marker = catalogue.thing('evidence_marker')
    for variant, name in recipe.searches.items():
        clue = next(c.item for c in cutouts if c.item.name == name)
        if 0 not in recipe.searches or clue.thing.is_big or clue.basis[2, 2] < 0.95 * np.linalg.norm(clue.basis[:, 2]):
            continue
        basis = rotation(z=25) * min(1, 0.8 * (clue.thing.shape.size[:2] * clue.basis[2, 2]).min() / marker.size + 0.3)
        item = Item(
            name, marker, basis, clue.origin, tracer.Layer().add(marker.shape, basis, clue.origin), clue.x, clue.y, clue.distances
        )
        layers = _save_cutout(folder, f'marker_{variant}', painter.cutout(item), 'None')
        for later in range(variant + 1, recipe.variants):
            yield _group('Element', f'marker_{variant}_{later}', layers, variant=later)


def _variant(recipe, index):
    clue = [recipe.searches[index]] if index in recipe.searches else []
    return {
        'ElementVariant': index,
        'NonInteractable': [],
        'Obligatory': [name for name, variants in recipe.always.items() if index in variants] + clue,
        'Invisible': [name for name in recipe.clue_things if name not in clue],
    }


def write_location(recipe, painter, cutouts):
    folder = LOCATIONS / recipe.name
    shutil.rmtree(folder, ignore_errors=True)
    for part in ('Items', 'Shadows'):
        (folder / part).mkdir(parents=True)
    everyday = [c for c in cutouts if c.item.name not in recipe.clue_things]
    whole = compose(painter.backdrop, everyday)
    painter.backdrop.save(folder / 'backdrop.jpg', quality=86, optimize=True)
    whole.resize((1920, 1080), Image.LANCZOS).save(folder / 'whole.jpg', quality=80, optimize=True)
    whole.resize((640, 360), Image.LANCZOS).save(folder / 'preview.jpg', quality=86, optimize=True)

    by_ease = [c.item.name for c in sorted(everyday, key=lambda c: -c.ease)]
    picture = {'X': -WIDTH / 2, 'Y': -HEIGHT / 2, 'Width': WIDTH, 'Height': HEIGHT}
    groups = [
        _group('Element', 'backdrop', [_layer('Image', 'backdrop', picture, 'Solid')]),
        *_markers(folder, recipe, painter, cutouts),
    ]
    for variant, change in painter.scene.decoration:
        groups.append(
            _group('Element', change.name, _save_cutout(folder, change.name, painter.cutout(change), 'None'), variant=variant)
        )
    for cutout in cutouts:
        name = cutout.item.name
        difficulty = by_ease.index(name) // fairness.PER_DIFFICULTY if name in by_ease else 0
        group = _group(
            'Item', name, _save_cutout(folder, name, cutout, 'Pixel'), cutout.item.thing.name if recipe.pairs else '', difficulty
        )
        groups.append({**group, 'Hit': hit_mask(cutout.image)})
    for index, layer in enumerate(layer for group in groups for layer in group['Layers']):
        layer['Index'] = index

    def lines(rows):
        return '[\n' + ',\n'.join(json.dumps(row, separators=(',', ':')) for row in rows) + '\n]'

    head = json.dumps(
        {'Name': recipe.name, 'Width': WIDTH, 'Height': HEIGHT, 'Pairs': recipe.pairs, 'ScenarioFlashlight': recipe.dark}
    )
    variants = lines(_variant(recipe, i) for i in range(recipe.variants))
    (folder / 'location.json').write_text(f'{head[:-1]},\n"LocationVariants": {variants},\n"Groups": {lines(groups)}}}\n')


def write_names():
    for language, table in catalogue.names().items():
        path = ROOT / 'Content' / 'Texts' / language / 'Items.json'
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(table, ensure_ascii=False, indent=2) + '\n')
