"""Modelling from primitives. Metres, z up; a thing stands on z = 0 and faces -y, towards the camera.

Shapes never change: `at`, `rot` and `scale` return new ones, and `+` joins them.
"""
import functools
import math
from collections import namedtuple

import numpy as np

Part = namedtuple('Part', 'points normals uvs triangles material')


def rotation(x=0, y=0, z=0):
    """Degrees about x, then y, then z."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a)), math.cos(math.radians(a))) for a in (x, y, z))
    return (
        np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
        @ np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
        @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    )


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / (np.linalg.norm(vectors, axis=-1, keepdims=True) + 1e-20)


class Shape:
    """Triangles with materials. `names` says what a player would see in it; `lights` are the lamps that it carries."""

    def __init__(self, parts=(), names=(), lights=()):
        self.parts, self.names, self.lights = list(parts), frozenset(names), list(lights)
        self.handle = None

    def __add__(self, other):
        return join([self, other])

    def _moved(self, basis, offset):
        normal_basis = np.linalg.inv(basis)
        parts = [p._replace(points=p.points @ basis.T + offset, normals=p.normals @ normal_basis) for p in self.parts]
        return Shape(parts, self.names, [light.moved(basis, offset) for light in self.lights])

    def at(self, x=0, y=0, z=0):
        return Shape(
            [p._replace(points=p.points + (x, y, z)) for p in self.parts],
            self.names,
            [light.moved(np.eye(3), (x, y, z)) for light in self.lights],
        )

    def rot(self, x=0, y=0, z=0):
        return self._moved(rotation(x, y, z), 0)

    def turn(self, degrees):
        return self.rot(z=degrees)

    def scale(self, x, y=None, z=None):
        return self._moved(np.diag([x, x if y is None else y, x if z is None else z]), 0)

    def mirrored(self):
        """Itself and its mirror image across x = 0."""
        return self + self.scale(-1, 1, 1)

    def around(self, count, axis='z'):
        return join(self.rot(**{axis: 360 * i / count}) for i in range(count))

    def row(self, count, x=0, y=0, z=0):
        """Copies a step apart: centred across, rising upward."""
        return join(self.at((i - (count - 1) / 2) * x, (i - (count - 1) / 2) * y, i * z) for i in range(count))

    def upright(self):
        """A thing modelled lying on its back, raised to face the camera."""
        return self.rot(x=90)

    def flat(self):
        """A thing modelled standing, laid on its back."""
        return self.rot(x=-90)

    def warp(self, function):
        """Moves every point to function(x, y, z); meant for gentle bends, since normals stay as they are."""
        return Shape([p._replace(points=np.stack(function(*p.points.T), 1)) for p in self.parts], self.names, self.lights)

    def paint(self, material):
        return self.repaint(lambda old: material)

    def repaint(self, function):
        return Shape([p._replace(material=function(p.material)) for p in self.parts], self.names, self.lights)

    def named(self, *names):
        return Shape(self.parts, self.names | set(names), self.lights)

    @functools.cached_property
    def bounds(self):
        return (np.min([p.points.min(0) for p in self.parts], 0), np.max([p.points.max(0) for p in self.parts], 0))

    @property
    def size(self):
        return self.bounds[1] - self.bounds[0]

    def grounded(self):
        """Centred, and standing on z = 0."""
        low, high = self.bounds
        return self.at(-(low[0] + high[0]) / 2, -(low[1] + high[1]) / 2, -low[2])

    def fit(self, size):
        return self.grounded().scale(size / self.size.max())

    def merged(self):
        """One part for each material."""
        groups = {}
        for part in self.parts:
            groups.setdefault(part.material, []).append(part)
        for material, parts in groups.items():
            starts = np.cumsum([0] + [len(p.points) for p in parts])
            yield Part(
                np.vstack([p.points for p in parts]),
                unit(np.vstack([p.normals for p in parts])),
                np.vstack([p.uvs for p in parts]),
                np.vstack([p.triangles + s for p, s in zip(parts, starts)]),
                material,
            )


def join(shapes):
    shapes = list(shapes)
    return Shape(
        [p for s in shapes for p in s.parts], [n for s in shapes for n in s.names], [light for s in shapes for light in s.lights]
    )


@functools.cache
def _lattice(rows, columns):
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows)), -1).reshape(-1, 2)
    return uvs, np.stack([a, b, c, a, c, d], -1).reshape(-1, 3)


def _grid(points, material, normals=None):
    if normals is None:
        normals = np.cross(np.gradient(points, axis=1), np.gradient(points, axis=0))
    return Shape([Part(points.reshape(-1, 3), unit(normals.reshape(-1, 3)), *_lattice(*points.shape[:2]), material)])


def sheet(function, material, columns=24, rows=24):
    """The surface function(u, v) -> x, y, z, with u and v from 0 to 1."""
    u, v = np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows))
    return _grid(np.stack(np.broadcast_arrays(*function(u, v), u)[:3], -1).astype(float), material)


def card(width, depth, material):
    """A flat picture lying on the ground, its top edge towards +y."""
    return sheet(lambda u, v: ((u - 0.5) * width, (v - 0.5) * depth, 0), material, 2, 2)


@functools.cache
def _cube(steps):
    """A cube's faces, each point as the corner that it belongs to and its direction from that corner's rounding."""
    lean = np.tan(np.linspace(math.pi / 4, 0, steps + 1))
    sides, leans = np.repeat([-1, 1], steps + 1), np.r_[-lean, lean[::-1]]
    corners, directions, triangles = [], [], []
    for axis in range(3):
        for sign in (-1, 1):
            triangles.append(_lattice(len(sides), len(sides))[1] + len(corners) * len(sides) ** 2)
            for values, into in ((sides, corners), (leans, directions)):
                u, v = np.meshgrid(values, values)
                into.append(np.roll(np.stack([np.full(u.size, sign), u.ravel(), v.ravel()], 1), axis, 1))
    return np.vstack(corners), unit(np.vstack(directions)), np.vstack(triangles)


def box(width, depth, height, material, round=None):
    half = np.abs([width, depth, height]) / 2
    radius = min(half.min() * 0.98, round or min(half.max() * 0.025, half.min() * 0.22))
    corners, normals, triangles = _cube(3 if round else 1)
    points = corners * (half - radius) + normals * radius + (0, 0, half[2])
    return Shape([Part(points, normals, points[:, :2] / (2 * half[:2]) + 0.5, triangles, material)])


def curve(points, steps=6, closed=False):
    """A smooth line through the points."""
    p = np.asarray(points, float)
    p = np.vstack([p[-1], p, p[:2]] if closed else [2 * p[0] - p[1], p, 2 * p[-1] - p[-2]])
    t = np.linspace(0, 1, steps, endpoint=False)[:, None]
    spans = [
        b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
        for a, b, c, d in zip(p, p[1:], p[2:], p[3:])
    ]
    return np.vstack(spans if closed else spans + [p[-2]])


def arc(radius, start=0, end=360, steps=24, x=0, y=0):
    return [(x + radius * math.cos(a), y + radius * math.sin(a)) for a in np.radians(np.linspace(start, end, steps))]


def _creased(line):
    """Each segment's two ends with their normals, shared with the neighbour unless the corner is sharp."""
    along = unit(np.diff(line, axis=0))
    out = along[:, ::-1] * (1, -1)
    first, last = out.copy(), out.copy()
    soft = (out[1:] * out[:-1]).sum(1) > 0.75
    last[:-1][soft] = first[1:][soft] = unit(out[1:] + out[:-1])[soft]
    return np.stack([line[:-1], line[1:]], 1).reshape(-1, 2), np.stack([first, last], 1).reshape(-1, 2)


def lathe(profile, material, sides=28, smooth=False, sweep=360):
    """A profile of (radius, height) pairs turned about z."""
    line, normals = _creased(curve(profile, 4) if smooth else np.asarray(profile, float))
    angle = np.radians(np.linspace(0, sweep, sides + 1))

    def spin(pairs):
        return np.stack(
            [
                np.outer(pairs[:, 0], np.cos(angle)),
                np.outer(pairs[:, 0], np.sin(angle)),
                np.outer(pairs[:, 1], np.ones(sides + 1)),
            ],
            -1,
        )

    return _grid(spin(line), material, spin(normals))


def cyl(radius, height, material, top=None, sides=24):
    top = radius if top is None else top
    edge = min(radius, height) * 0.08
    return lathe(
        [(0, 0), (radius - edge, 0), (radius, edge), (top, height - edge), (max(top - edge, 0), height), (0, height)],
        material,
        sides,
    )


def ball(radius, material, sides=18):
    """Centred on the origin."""
    return lathe(arc(radius, -90, 90, sides // 2 + 3), material, sides)


def egg(x, y, z, material):
    return ball(1, material).scale(x, y, z)


def ring(radius, thickness, material, sweep=360):
    return lathe(arc(thickness, 0, 360, 11, x=radius), material, 32, sweep=sweep)


def tube(points, radius, material, smooth=True, sides=8):
    """A pipe through 2D or 3D points. `radius` may be several values, spread along its length."""
    path = np.array([(*p, 0)[:3] for p in points], float)
    path = curve(path) if smooth and len(path) > 2 else path
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, np.size(radius)), np.atleast_1d(radius))
    along = unit(np.gradient(path, axis=0))
    across, side = [], np.array([0.31, 0.17, 0.93])
    for direction in along:
        side = unit(side - direction * (side @ direction))
        across.append(side)
    angle = np.linspace(0, 2 * math.pi, sides + 1)[None, :, None]
    out = np.array(across)[:, None] * np.cos(angle) + np.cross(along, across)[:, None] * np.sin(angle)
    wall = path[:, None] + out * radii[:, None, None]
    cap = np.ones((1, sides + 1, 1))
    return _grid(
        np.vstack([cap * path[0], wall[:1], wall, wall[-1:], cap * path[-1]]),
        material,
        np.vstack([cap * -along[0]] * 2 + [out] + [cap * along[-1]] * 2),
    )


def rod(start, end, radius, material, sides=10):
    return tube([start, end], radius, material, sides=sides)


def beam(start, end, width, material, depth=None):
    """A squared timber between two points."""
    x, y, z = np.subtract(end, start)
    timber = box(math.hypot(x, y, z), width, depth or width, material).at(math.hypot(x, y, z) / 2, 0, -(depth or width) / 2)
    return timber.rot(0, -math.degrees(math.atan2(z, math.hypot(x, y))), math.degrees(math.atan2(y, x))).at(*start)


def _triangulate(outline):
    def turn(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])

    points, left, triangles = outline.tolist(), list(range(len(outline))), []
    while len(left) > 2:
        for k in range(len(left)):
            ear = left[k - 2], left[k - 1], left[k]
            a, b, c = (points[i] for i in ear)
            if turn(a, b, c) >= 0 and not any(
                turn(a, b, points[i]) > 0 and turn(b, c, points[i]) > 0 and turn(c, a, points[i]) > 0
                for i in left
                if i not in ear
            ):
                break
        triangles.append(ear)
        left.remove(ear[1])
    return np.array(triangles)


def slab(outline, thickness, material, smooth=False, round=None):
    """An outline in the ground plane, given a thickness and eased edges."""
    line = curve(outline, 4, closed=True) if smooth else np.asarray(outline, float)
    line = line[np.linalg.norm(line - np.roll(line, 1, 0), axis=1) > 1e-7]
    if np.cross(line, np.roll(line, -1, 0)).sum() < 0:
        line = line[::-1]
    edge = round or min(thickness * 0.25, np.ptp(line, axis=0).max() * 0.008)
    along = unit(np.roll(line, -1, 0) - line)
    inward = unit(along + np.roll(along, 1, 0))[:, ::-1] * (-1, 1)
    rim, normals = _creased(np.vstack([line, line[:1]]))
    inset = _creased(np.vstack([inward, inward[:1]]))[0]
    rows = [(a, edge + edge * math.sin(a)) for a in np.radians([-90, -60, -30, 0])]
    rows += [(-a, thickness - z) for a, z in rows[::-1]]
    shape = _grid(
        np.array([np.c_[rim + inset * edge * (1 - math.cos(a)), np.full(len(rim), z)] for a, z in rows]),
        material,
        np.array([np.c_[normals * math.cos(a), np.full(len(rim), math.sin(a))] for a, z in rows]),
    )
    face, triangles = line + inward * edge, _triangulate(line)
    uvs = (line - line.min(0)) / np.ptp(line, axis=0)
    return shape + Shape(
        Part(np.c_[face, np.full(len(face), z)], np.tile([0, 0, 1.0], (len(face), 1)), uvs, triangles, material)
        for z in (0, thickness)
    )


def symmetric(half):
    """An outline from its right half."""
    return list(half) + [(-x, y) for x, y in half[::-1] if x]


def star(points, outer, inner):
    return [
        (
            (inner if i % 2 else outer) * math.sin(math.pi * i / points),
            (inner if i % 2 else outer) * math.cos(math.pi * i / points),
        )
        for i in range(2 * points)
    ]


def waves(x, y, z=0, seed=0):
    """Smooth unevenness between about -1 and 1, with features a metre or so across."""
    rng = np.random.default_rng(seed)
    return sum(
        np.sin(k[0] * x + k[1] * y + k[2] * z + rng.uniform(0, 6)) / (1.6 + 0.6 * i)
        for i, k in enumerate(rng.normal(size=(7, 3)) * np.geomspace(1.6, 7, 7)[:, None])
    )


def lump(width, depth, height, material, rough=0.15, seed=0):
    """A boulder, sack or heap, a little sunk into the ground."""

    def surface(u, v):
        tilt = (v * 0.998 + 0.001) * math.pi
        x, y, z = np.sin(tilt) * np.cos(u * 2 * math.pi), np.sin(tilt) * np.sin(u * 2 * math.pi), -np.cos(tilt)
        r = 1 + rough * waves(x, y, z, seed)
        return x * r * width / 2, y * r * depth / 2, np.maximum(z * r * 0.6 + 0.4, -0.02 * v) * height

    return sheet(surface, material, 41, 25)
