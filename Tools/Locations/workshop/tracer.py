"""Builds and calls the ray tracer in Tracer/."""
import ctypes as c
import functools
import hashlib
import subprocess

import numpy as np

from . import HOME, cached, textures

SHADOW_LAMPS, MAX_LAMPS = 10, 48
Vec = c.c_float * 3


def _fields(*groups):
    return [(name, kind) for kind, names in groups for name in names.split()]


class Material(c.Structure):
    _fields_ = _fields(
        (Vec, 'colour glow'), (c.c_float, 'rough metal clear bump tile grime'), (c.c_int, 'texture cutout shadowless')
    )


class Lamp(c.Structure):
    _fields_ = _fields((Vec, 'position colour aim'), (c.c_float, 'radius cone reach haze'), (c.c_int, 'distant'))


class View(c.Structure):
    _fields_ = _fields(
        (Vec, 'eye forward right down'),
        (c.c_int, 'width height'),
        (Vec, 'ambient zenith horizon moon_direction moon_colour fog_colour air_low air_high'),
        (c.c_float, 'cloud stars fog shafts'),
        (c.c_int, 'lamp_count'),
        (Lamp * MAX_LAMPS, 'lamps'),
    )


@functools.cache
def _library():
    sources = sorted((HOME / 'Tracer').iterdir())
    digest = hashlib.sha1(b''.join(path.read_bytes() for path in sources)).hexdigest()[:12]
    command = [
        'g++',
        '-std=c++20',
        '-O3',
        '-march=native',
        '-fno-math-errno',
        '-fno-trapping-math',
        '-flto',
        '-fopenmp',
        '-shared',
        '-fPIC',
        *(str(path) for path in sources if path.suffix == '.cpp'),
        '-lembree3',
        '-o',
    ]
    return c.CDLL(str(cached(f'tracer-{digest}.so', lambda path: subprocess.run([*command, str(path)], check=True))))


def _data(array, kind=np.float32):
    return np.ascontiguousarray(array, kind).ctypes.data_as(c.c_void_p)


@functools.cache
def _texture(name):
    texels = textures.load(name)[::-1]
    return _library().AddTexture(texels.shape[1], texels.shape[0], _data(texels, np.uint8))


def _mesh(shape):
    if shape.handle is None:
        shape.handle = _library().AddMesh()
        for part in shape.merged():
            look = part.material
            material = Material(
                Vec(*look.colour),
                Vec(*look.glow),
                look.rough,
                look.metal,
                look.clear,
                look.bump,
                look.tile,
                look.grime,
                _texture(look.texture) if look.texture else -1,
                look.cutout,
                look.shadowless,
            )
            _library().AddPart(
                shape.handle,
                len(part.points),
                _data(part.points),
                _data(part.normals),
                _data(part.uvs),
                len(part.triangles),
                _data(part.triangles, np.uint32),
                c.byref(material),
            )
        _library().FinishMesh(shape.handle)
    return shape.handle


class Layer:
    """Shapes placed in space, to be rendered or probed with rays."""

    def __init__(self):
        self.handle = _library().AddLayer()

    def add(self, shape, basis, origin, tint=(1, 1, 1)):
        _library().AddInstance(self.handle, _mesh(shape), _data(np.vstack([basis.T, origin])), _data(tint))
        return self

    def cast(self, origins, directions, through_glass=False):
        """For each ray the distance (huge for a miss), the normal and the index of the shape that it hit."""
        origins, directions = np.broadcast_arrays(np.atleast_2d(origins), np.atleast_2d(directions))
        answers = np.empty((len(origins), 5), np.float32)
        _library().Cast(self.handle, len(origins), _data(origins), _data(directions), int(through_glass), _data(answers))
        return answers[:, 0], answers[:, 1:4], answers[:, 4].astype(int)


def _handle(layer):
    return layer.handle if layer else -1


def fill_air(scenery, view, columns):
    _library().FillAir(_handle(scenery), c.byref(view), columns)


def render(scenery, item, view, region, spacing, rays, grid):
    """Linear colour and coverage of `region` (x, y, width, height); with an item, only the item is covered."""
    pixels = np.empty((region[3], region[2], 4), np.float32)
    _library().Render(
        _handle(scenery), _handle(item), c.byref(view), _data(region, np.int32), c.c_float(spacing), rays, grid, _data(pixels)
    )
    return np.nan_to_num(pixels, copy=False)


def render_shadow(scenery, item, view, region, step, rays):
    shares = np.empty((region[3] // step, region[2] // step), np.float32)
    _library().RenderShadow(scenery.handle, item.handle, c.byref(view), _data(region, np.int32), step, rays, _data(shares))
    return np.nan_to_num(shares, copy=False)
