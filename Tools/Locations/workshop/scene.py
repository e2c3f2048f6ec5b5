"""A set under construction: what a recipe puts its camera, lamps and furniture into."""
import math
import zlib
from collections import namedtuple
from dataclasses import replace

import numpy as np

from . import catalogue, tracer
from .grade import look_of
from .library import entries, model
from .lights import MOODS, MOON, Light, light
from .materials import rgb
from .shapes import Shape, rotation, unit

# Things may rest on a 'solid' piece, and also hang from a 'wall'; they keep off a 'bare' one (a door is always bare) and
# pass through a 'soft' one.
Piece = namedtuple('Piece', 'shape basis origin role tint')


def shape_of(what):
    """A shape, or the name of a library model or of a catalogue thing."""
    if not isinstance(what, str):
        return what
    return model(what) if what in entries() else catalogue.thing(what).shape


def panes(shape):
    """The glass, lit windows and other glowing faces of a shape."""
    if not hasattr(shape, 'panes'):
        shape.panes = Shape([p for p in shape.parts if p.material.clear > 0.3 or p.material.shadowless])
    return shape.panes


class Camera:
    def __init__(self, eye, target, fov):
        self.eye, self.forward = np.array(eye, float), unit(np.subtract(target, eye))
        self.right = unit(np.cross(self.forward, (0, 0, 1)))
        self.down = np.cross(self.forward, self.right)
        self.span = 2 * math.tan(math.radians(fov) / 2)

    def rays(self, x, y, width=1280, height=720):
        across, down = (np.asarray(x) - width / 2) / width, (np.asarray(y) - height / 2) / width
        return unit(self.forward + self.span * (np.multiply.outer(across, self.right) + np.multiply.outer(down, self.down)))

    def project(self, points, width=1280, height=720):
        offset = np.asarray(points) - self.eye
        scale = width / self.span / np.maximum(offset @ self.forward, 0.05)
        return np.stack([width / 2 + offset @ self.right * scale, height / 2 + offset @ self.down * scale], -1)


class Scene:
    def __init__(self, name):
        self.name, self.rng = name, np.random.default_rng(zlib.crc32(name.encode()))
        self.pieces, self.lights, self.names = [], [], set()
        self.scenery = tracer.Layer()  # all that is drawn
        self.solids, self.roles, self.bodies = tracer.Layer(), [], []  # all that takes up room, items too
        self.glazing = tracer.Layer()  # the window panes, lit windows, screens and lamps among them: nothing hangs there
        self.fixed, self.litter, self.finishers = {}, [], []
        self.changes, self.decoration = [], []
        self.lens, self.atmosphere = None, MOODS['lamplight']
        self.moon_direction, self.air = (0, 0, -1), ((-99, -99, -9), (99, 99, 99))

    def camera(self, eye, target, fov=72):
        self.lens = Camera(eye, target, fov)

    def mood(self, name, **changes):
        self.atmosphere = replace(MOODS[name], **changes)

    def lamp(self, x, y, z, colour, power, at=None, **more):
        """A lamp without a fitting; with `at` a spot that points there."""
        if at is not None:
            more = {'cone': 40, 'aim': tuple(unit(np.subtract(at, (x, y, z)))), **more}
        self.lights += light(colour, power, **more).at(x, y, z).lights

    def sun(self, towards, colour=MOON, power=1, radius=0.025, haze=1, disc=None):
        """The moon or a low sun, lying in the direction `towards`; `disc` draws it elsewhere in the sky."""
        self.moon_direction = tuple(unit(disc or towards))
        self.lights.append(Light((0, 0, 0), rgb(colour, power), radius, tuple(-unit(towards)), haze=haze, distant=True))

    def add(self, shape, basis, origin, role='solid', tint=(1, 1, 1)):
        if 'door' in shape.names:  # nothing hangs on a door, nor half over one from the wall beside it
            if role == 'wall':
                raise ValueError(f'{self.name}: a door is no wall to hang things on; put it apart from the wall it stands in')
            role = 'soft' if role == 'soft' else 'bare'
        if 'rain' in shape.names:
            shape = self._unroofed(shape, basis, origin)
        self.names |= shape.names
        self.lights += [lamp.moved(basis, origin) for lamp in shape.lights]
        self.pieces.append(Piece(shape, basis, np.array(origin, float), role, tint))
        self.scenery.add(shape, basis, origin, tint)
        if role != 'soft':
            self.occupy(shape, basis, origin, role)

    def _unroofed(self, rain, basis, origin):
        """The drops of rain that fall in the open: none under a roof, a container's top or an awning already in the set."""
        tops = np.array([part.points[part.points[:, 2].argmax()] for part in rain.parts]) @ basis.T + origin
        open_sky = self.solids.cast(tops, (0, 0, 1))[0] > 50 if self.bodies else np.ones(len(tops), bool)
        return Shape([part for part, falls in zip(rain.parts, open_sky) if falls], rain.names, rain.lights)

    def occupy(self, shape, basis, origin, role):
        self.solids.add(shape, basis, origin)
        self.roles.append(role)
        self.bodies.append((shape, basis, np.asarray(origin, float)))
        if role != 'item' and panes(shape).parts:
            self.glazing.add(panes(shape), basis, origin)

    def put(self, what, x=0, y=0, turn=0, z=0, scale=1, tilt=(0, 0), tint='#fff', role='solid'):
        basis = rotation(*tilt, turn) * scale
        self.add(shape_of(what), basis, (x, y, z), role, rgb(tint))

    def height(self, x, y, below=1.5):
        """The height of the first surface under a point."""
        distance = self.solids.cast((x, y, below), (0, 0, -1))[0][0]
        return below - distance if distance < 50 else 0

    def on(self, what, x, y, turn=0, below=1.5, **more):
        """Stands something on whatever is at x, y."""
        self.put(what, x, y, turn, self.height(x, y, below), **more)

    def strew(self, shapes, count, area, scale=(0.7, 1.3), role='soft', avoid=None, below=0.6):
        """Scatters plants, stones or leaves over the ground of area (x0, y0, x1, y1), except inside `avoid`."""
        shapes = [shape_of(s) for s in (shapes if isinstance(shapes, list) else [shapes])]
        spots = self.rng.uniform(area[:2], area[2:], (count, 2))
        if avoid:
            spots = spots[~((spots > avoid[:2]) & (spots < avoid[2:])).all(1)]
        distances, _, hit = self.solids.cast(np.c_[spots, np.full(len(spots), below)], (0, 0, -1))
        for (x, y), distance in zip(spots[hit >= 0], distances[hit >= 0]):
            self.add(
                shapes[self.rng.integers(len(shapes))],
                rotation(z=self.rng.uniform(0, 360)) * self.rng.uniform(*scale),
                (x, y, below - distance),
                role,
                self.rng.uniform(0.6, 1.1) * self.rng.uniform(0.88, 1.1, 3),
            )

    def clutter(self, kinds, count=90):
        """Asks for odds and ends of these kinds (see props/clutter.py) on every free surface, once the items lie."""
        self.litter.append((kinds.split(), count))

    def hide(self, thing, x, y, turn=0, z=None, scale=1, tilt=(0, 0)):
        """Fixes the place of one findable thing; all others find their own."""
        self.fixed[thing] = (rotation(*tilt, turn) * scale, np.array([x, y, self.height(x, y) + 0.002 if z is None else z]))

    def change(self, variant, shape, x, y, turn=0, z=0.002):
        """Something that stands centred at x, y in one variant only."""
        self.changes.append((variant, shape, rotation(z=turn), np.array([x, y, z])))

    def finish(self):
        for finisher in self.finishers:
            finisher()
        lens = self.lens
        self.lamp(*(lens.eye - lens.right * 0.9 + (0, 0, 0.25)), self.atmosphere.fill, 1.6, radius=0.5, haze=0)
        # A rim light from behind the middle of the set, high up, that draws a bright edge round things.
        if sum(not lamp.reach for lamp in self.lights) < tracer.SHADOW_LAMPS:
            colour, power = look_of(self.name).rim
            behind = lens.eye + lens.forward * 4.2 + lens.right * 0.8
            behind[2] = max(behind[2], lens.eye[2]) + 0.9
            height = self.solids.cast(behind * (1, 1, 0) + (0, 0, 0.05), (0, 0, 1))[0][0]
            behind[2] = min(behind[2], 0.05 + height - 0.25)
            self.lamp(*behind, colour, power, at=lens.eye + (0, 0, -1.2), cone=70, radius=0.3, haze=0.3)

    def view(self, width, height):
        lens, mood, vec = self.lens, self.atmosphere, tracer.Vec
        pixel = lens.span / width
        view = tracer.View(
            vec(*lens.eye),
            vec(*lens.forward),
            vec(*lens.right * pixel),
            vec(*lens.down * pixel),
            width,
            height,
            vec(*rgb(mood.ambient, mood.level)),
            vec(*rgb(mood.zenith, 0.6)),
            vec(*rgb(mood.horizon, 0.6)),
            vec(*self.moon_direction),
            vec(*rgb('#dce8fc', mood.moon)),
            vec(*rgb(mood.horizon, 0.42)),
            vec(*self.air[0]),
            vec(*self.air[1]),
            mood.cloud,
            mood.stars,
            mood.fog,
            mood.shafts,
        )
        shadowing = [lamp for lamp in self.lights if not lamp.reach]
        if len(shadowing) > tracer.SHADOW_LAMPS:
            raise ValueError(f'{self.name}: {len(shadowing)} lamps cast shadows; give the least of them a reach')
        unused = [Light((0, 0, 0), (0, 0, 0), distant=True)] * (tracer.SHADOW_LAMPS - len(shadowing))
        glows = [lamp for lamp in self.lights if lamp.reach]
        lamps = (shadowing + (unused + glows if glows else []))[: tracer.MAX_LAMPS]
        view.lamp_count = len(lamps)
        for i, lamp in enumerate(lamps):
            view.lamps[i] = tracer.Lamp(
                vec(*lamp.position),
                vec(*lamp.colour),
                vec(*lamp.aim),
                lamp.radius,
                math.cos(math.radians(lamp.cone)),
                lamp.reach,
                lamp.haze * (1 if lamp.distant else 0.3),
                lamp.distant,
            )
        return view
