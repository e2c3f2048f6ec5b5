"""Finds each findable thing a fair place in a finished set, then fills what room is left with clutter.

Places are found by looking: rays from the camera show every surface that the player can see.
Screen positions here are pixels of a 1280x720 picture.
"""
import itertools
import math
from dataclasses import dataclass

import numpy as np

from . import catalogue, fairness, tracer
from .fairness import SAFE
from .materials import BRASS, ROPE, WOOD
from .shapes import ball, box, rod, rotation, unit

UP = np.array([0, 0, 1.0])
CORNERS = np.array(list(itertools.product((-0.5, 0.5), (-0.5, 0.5), (0, 1))))
MAX_HUNG, HUNG_PER_PIECE, DRESSING = 8, 6, 16
HOOK_BOARD, CORD = WOOD('#4a2e1c'), ROPE('#5c4630')
PAIR_APART = 300  # pixels between the two things of a pair, at the least
CLONES = 3  # identical copies of one piece of clutter in a view; any more are replaced by another piece or told apart
SPARES = 8  # placed beyond the need, for those that turn out too faint once lit


def _probes():
    """Line segments that criss-cross the unit box; if none meets anything, the box is free."""
    steps, lines = np.linspace(-0.5, 0.5, 6), []
    for a, b in itertools.product(steps, steps):
        lines += [((a, b, 1), (a, b, 0)), ((-0.5, a, b + 0.5), (0.5, a, b + 0.5)), ((a, -0.5, b + 0.5), (a, 0.5, b + 0.5))]
    lines += [((0, 0, 0.5), corner) for corner in CORNERS]
    return np.array(lines).transpose(1, 0, 2)


PROBES = _probes()
FEET = np.array([(x, y, 0) for x in (-0.36, 0, 0.36) for y in (-0.36, 0, 0.36)])
_STEPS = np.linspace(-0.5, 0.5, 9)
BACK = np.array([(x, y, 0) for x in _STEPS for y in _STEPS])  # under a hung thing: flat wall
RIM = np.array([p for t in _STEPS for p in ((t, -0.54, 0), (t, 0.54, 0), (-0.54, t, 0), (0.54, t, 0))])  # no gap past its sides
# Behind a leaning thing: where its top touches the wall, and lower down, where the wall must go on behind it.
TOP = np.array([(x, y, 0) for y in (0.38, 0.1, -0.2) for x in _STEPS * 0.9])
INNER = np.array([0.02, 0.02, 0.03])  # a thing's box less these shares of its sides: what is there, runs through it


def _corners(shape, basis, origin):
    return np.array(list(itertools.product(*np.transpose(shape.bounds)))) @ basis.T + origin


def _extent(body):
    if not body[0].parts:
        return np.full(3, np.inf), np.full(3, -np.inf)  # near nothing
    corners = _corners(*body)
    return corners.min(0), corners.max(0)


def _triangles_meet_box(triangles, half):
    """For triangles (n, 3, 3) in the frame of a box centred on the origin with half sides `half`, which meet the box."""
    edges = np.roll(triangles, -1, 1) - triangles
    apart = (triangles.min(1) > half).any(1) | (triangles.max(1) < -half).any(1)
    normal = np.cross(edges[:, 0], edges[:, 1])
    apart |= abs((normal * triangles[:, 0]).sum(1)) > abs(normal) @ half
    for axis in np.eye(3):
        across = np.cross(axis, edges)  # (n, 3 edges, 3)
        reach = abs(across) @ half
        spans = np.einsum('nev,nkv->nek', across, triangles)
        apart |= ((spans.min(2) > reach) | (spans.max(2) < -reach)).any(1)
    return ~apart


def _spread(seeds, within):
    """The pixels of `within` that connect to `seeds` (side by side or corner to corner)."""
    reached = seeds & within
    while True:
        grown = reached.copy()
        grown[1:] |= grown[:-1].copy()
        grown[:-1] |= grown[1:].copy()
        grown[:, 1:] |= grown[:, :-1].copy()
        grown[:, :-1] |= grown[:, 1:].copy()
        grown &= within
        if (grown == reached).all():
            return reached
        reached = grown


def cut_fault(x, y, seen):
    """What is wrong with how the set cuts into an item of these screen pixels, of which those `seen` show, or None:
    its image must show it whole, with nothing in front of it that leaves a hole in it or cuts it in two."""
    if seen.all():
        return None
    shown = np.zeros((np.ptp(y) + 3, np.ptp(x) + 3), bool)
    hidden = shown.copy()
    shown[y[seen] - y.min() + 1, x[seen] - x.min() + 1] = True
    hidden[y[~seen] - y.min() + 1, x[~seen] - x.min() + 1] = True
    edge = np.zeros_like(shown)
    edge[[0, -1]] = edge[:, [0, -1]] = True
    least = max(12, 0.015 * len(x))  # a speck of what it rests on, showing through its foot, is no hole
    if (hidden & ~_spread(edge, ~shown)).sum() > least:
        return 'has a hole where something in front of it is cut out'
    first = np.zeros_like(shown)
    first.flat[np.argmax(shown)] = True
    if (shown & ~_spread(first, shown)).sum() > least:
        return 'is cut in two by something in front of it'
    return None


@dataclass
class Item:
    name: str
    thing: catalogue.Thing
    basis: np.ndarray
    origin: np.ndarray
    layer: tracer.Layer
    x: np.ndarray  # the screen points that it covers
    y: np.ndarray
    distances: np.ndarray
    visible: float = 1
    body: int = -1  # its place among the set's bodies
    contact: str = None  # what is wrong with what holds it or with what passes through it
    cut: str = None  # what is wrong with how the set in front of it cuts into it
    hooked: bool = False  # it hangs from a hook in the set, which would hang empty if it were left out

    @property
    def corners(self):
        return CORNERS * self.thing.shape.size @ self.basis.T + self.origin


class Placer:
    def __init__(self, scene):
        self.scene, self.lens, self.rng = scene, scene.lens, np.random.default_rng(scene.rng.integers(1 << 30))
        self.items, self.unasked, self.hung = [], [], 0
        self.copies = {}  # piece of clutter -> how many of it lie
        self.themes = ()  # of the recipe whose things are placed
        self.extents, self.triangles = [], {}  # of the set's bodies, as `pierced` needs them
        self.taken = np.zeros((720, 1280), bool)
        x, y = (grid.ravel() for grid in np.meshgrid(np.arange(2, 1280, 5), np.arange(2, 720, 4)))
        rays = self.lens.rays(x, y)
        distances, normals, hit = scene.solids.cast(self.lens.eye, rays)
        roles = np.array(scene.roles + ['bare'])[hit]
        level, wall = (normals[:, 2] > 0.95) & (roles != 'bare'), (abs(normals[:, 2]) < 0.3) & (roles == 'wall')
        keep = (level | wall) & (distances < 11)
        self.screen, self.normals, self.wall = np.c_[x, y][keep], normals[keep], wall[keep]
        self.seat, self.piece = roles[keep] == 'seat', hit[keep]  # a seat, bed or car holds only what belongs there
        self.hung_on = {}  # piece of the set -> how many things hang on it
        self.points = self.lens.eye + rays[keep] * distances[keep, None]
        self.steepness = -(rays[keep] * self.normals).sum(1)
        self.metres = (self.points - self.lens.eye) @ self.lens.forward * self.lens.span / 1280  # one pixel, there
        # Table tops and shelves show few pixels, but they are where things belong.
        self.appeal = np.where(
            self.wall, 0.16, np.where(self.points[:, 2] > 0.25, 1.6, 0.5) / np.maximum(self.steepness, 0.12) * 0.4
        )
        self.safe = ((self.screen > np.add(SAFE[:2], 16)) & (self.screen < np.subtract(SAFE[2:], (16, 4)))).all(1)
        self.room = np.full(len(self.points), 200.0)

    def _facing(self, point):
        x, y, _ = self.lens.eye - point
        return math.degrees(math.atan2(x, -y))

    def _is_free(self, size, basis, origin):
        lift = min(0.012, size[2] * 0.4)
        start, end = (PROBES * (size[0], size[1], max(size[2] - lift, 0.012)) + (0, 0, lift + 0.002)) @ basis.T + origin
        return (self.scene.solids.cast(start, unit(end - start))[0] > np.linalg.norm(end - start, axis=1)).all()

    def _is_held(self, feet, inward, slack):
        distances, _, hit = self.scene.solids.cast(feet - inward * 0.03, inward)
        return (abs(distances - 0.03) < slack).all() and all(self.scene.roles[i] in ('solid', 'wall', 'seat') for i in hit)

    def _rest(self, spot, size, scale, spin):
        normal, point = self.normals[spot], self.points[spot]
        side = unit(np.cross(rotation(z=self._facing(point) + self.rng.uniform(-spin, spin))[:, 1], normal))
        basis = np.c_[side, np.cross(normal, side), normal] * scale
        if self._is_held(FEET * size @ basis.T + point, -normal, 0.012):
            return basis, point + normal * 0.001

    @staticmethod
    def _against(normal):
        side = unit(np.cross(UP, normal))
        return np.c_[side, np.cross(normal, side), normal]

    def _hang(self, spot, size, scale):
        normal, point = self.normals[spot], self.points[spot]
        basis = self._against(normal) @ rotation(z=self.rng.uniform(-7, 7)) * scale
        if 2.4 > point[2] > 0.55 and not self.wall_fault(size, basis, point + normal * 0.004):
            return basis, point + normal * 0.004

    def _panes(self, starts, direction, distances):
        """Which rays met a window pane, a screen or a lamp where they stopped."""
        panes = self.scene.glazing.cast(starts, direction)[0]
        return (panes < distances + 0.006) & (panes < 50)

    def _set_without(self, own, low, high):
        """The bodies near a box but body `own`, and their indices among all bodies."""
        near = [i for i in self._bodies_near(low, high) if i != own]
        layer = tracer.Layer()
        for i in near:
            layer.add(*self.scene.bodies[i])
        return layer, np.array(near + [len(self.scene.roles)], int)

    def wall_fault(self, size, basis, origin, own=-1):
        """What is wrong with the wall behind a thing hung or leant against one, or None. A wall holds a hung thing
        only if its whole back lies flat on it with no gap past its sides, and a leaning one only if it goes on behind
        the thing across its width and down its height: nothing hangs or leans on a window, over the edge of a board or
        on the bars of a grille. `own` is the thing's own body, if it takes up room already."""
        normal = unit(basis[:, 2])
        if abs(normal[2]) > 0.6:
            return None  # it lies on something
        hung = abs(normal[2]) < 0.15
        if not hung:
            normal = unit(normal * (1, 1, 0))
        touches = (np.vstack([BACK, RIM]) if hung else TOP) * size @ basis.T + origin + normal * 0.01
        solids, index = self.scene.solids, None
        if own >= 0:
            solids, index = self._set_without(own, touches.min(0) - 0.3, touches.max(0) + 0.3)
        distances, normals, hit = solids.cast(touches, -normal)
        roles = np.array(self.scene.roles + ['bare'])[hit if index is None else index[hit]]
        if self._panes(touches, -normal, distances).any():
            return 'hangs on a window' if hung else 'leans on a window'
        if hung:
            # Past its sides and top the wall goes on, though perhaps a step back; below it may stand on something.
            reach = np.r_[np.full(len(BACK), 0.035), np.where(RIM[:, 1] < -0.5, 0.26, 0.06)]
            held = (distances < reach) & (np.isin(roles, ('wall', 'solid')) | (np.arange(len(touches)) >= len(BACK)))
        else:
            gap = 0.07 + 0.32 * size[1] * np.linalg.norm(basis[:, 1]) * (0.38 - TOP[:, 1])
            held = ~np.isin(roles, ('item', 'bare')) & (distances < gap) & (abs(normals[:, 2]) < 0.3)
        if not held.all():
            return 'hangs over the edge of its wall' if hung else 'leans on no wall as wide as itself'
        return None

    def _bodies_near(self, low, high):
        self.extents += [_extent(body) for body in self.scene.bodies[len(self.extents) :]]
        return [i for i, (a, b) in enumerate(self.extents) if (a < high).all() and (b > low).all()]

    def _world_triangles(self, index):
        cache = self.triangles
        if index not in cache:
            shape, basis, origin = self.scene.bodies[index]
            triangles = (np.concatenate([p.points[p.triangles] for p in shape.parts]) @ basis.T + origin).astype(np.float32)
            cache[index] = triangles, triangles.min(1), triangles.max(1)
        return cache[index]

    @staticmethod
    def _inside(shape, basis):
        """The inside of a thing's box, in its own frame: its centre, half sides, and the box's corners in the set."""
        low, high = shape.bounds
        scale = np.linalg.norm(basis, axis=0)
        margin = np.maximum(INNER * (high - low), 0.004 / scale)
        margin[2] = max(margin[2], (min(0.012, (high - low)[2] * scale[2] * 0.4) + 0.002) / scale[2])
        inner_low, inner_high = low + margin, high - margin
        thin = inner_low >= inner_high
        inner_low[thin] = inner_high[thin] = ((low + high) / 2)[thin]
        centre, half = (inner_low + inner_high) / 2, np.maximum((inner_high - inner_low) / 2, 0.0005 / scale)
        return centre, half, np.array(list(itertools.product(*zip(centre - half, centre + half)))) @ basis.T

    @staticmethod
    def _meet(triangles, lows, highs, shape, basis, origin):
        """Whether any of these triangles of the set (with their lowest and highest corners) run through the inside of a thing."""
        centre, half, corners = Placer._inside(shape, basis)
        low, high = (corners + origin).min(0), (corners + origin).max(0)
        near = (lows < high).all(1) & (highs > low).all(1)
        return near.any() and _triangles_meet_box((triangles[near] - origin) @ np.linalg.inv(basis).T - centre, half).any()

    def pierced(self, shape, basis, origin, own=-1):
        """The index of a body that runs through the inside of a thing's box, or None: a rope, a rail or a glazing bar
        that slips between the probes of `_is_free`, or a piece of furniture that it was pushed into."""
        corners = self._inside(shape, basis)[2] + origin
        for index in self._bodies_near(corners.min(0), corners.max(0)):
            if index != own and self._meet(*self._world_triangles(index), shape, basis, origin):
                return index
        return None

    def _runs_through_an_item(self, shape, basis, origin):
        """Whether a thing would run through an item that lies already."""
        triangles = (np.concatenate([p.points[p.triangles] for p in shape.parts]) @ basis.T + origin).astype(np.float32)
        lows, highs = triangles.min(1), triangles.max(1)
        low, high = lows.min(0), highs.max(0)
        return any(
            (item.corners.min(0) < high).all()
            and (item.corners.max(0) > low).all()
            and self._meet(triangles, lows, highs, item.thing.shape, item.basis, item.origin)
            for item in self.items
        )

    def _lean(self, spot, size, scale):
        point, length = self.points[spot], size[1] * scale
        away = rotation(z=self._facing(point) + self.rng.uniform(-40, 40))[:, 1]
        distance, normal, hit = (answer[0] for answer in self.scene.solids.cast(point + UP * length * 0.85, away))
        if (
            distance > 0.45
            or abs(normal[2]) > 0.3
            or normal @ unit(self.lens.eye - point) < 0.55
            or self.scene.roles[hit] == 'item'
        ):
            return None
        normal = unit(normal * (1, 1, 0))
        basis = self._against(normal) @ rotation(x=-17) * scale
        foot = point + away * distance + normal * (length * 0.29 + 0.004)
        origin = foot + basis[:, 1] * size[1] / 2
        if self._is_held(foot + np.outer((-0.3, 0.3), basis[:, 0] * size[0]), -UP, 0.01) and not self.wall_fault(
            size, basis, origin
        ):
            return basis, origin

    def _pose(self, spot, thing, scale):
        size = thing.shape.size
        if self.wall[spot]:
            pose = self._hang(spot, size, scale)
        elif thing.is_flat:
            pose = self._lean(spot, size, scale) if thing.leans else None
            if not pose and self.steepness[spot] > 0.3:
                across = 60 * self.rng.choice((-1, 1)) if size[1] > 1.8 * size[0] else 0
                pose = self._rest(spot, size, scale, 0 if across else 35)
                if pose and across:
                    pose = pose[0] @ rotation(z=across), pose[1]
                    pose = pose if self._is_held(FEET * size @ pose[0].T + pose[1], -UP, 0.012) else None
        else:
            pose = self._rest(spot, size, scale, 35)
        if pose and self._is_free(size, *pose) and self.pierced(thing.shape, *pose) is None:
            return None if self._runs_through_an_item(thing.shape, *pose) else pose
        return None

    def _sight(self, name, thing, basis, origin):
        layer = tracer.Layer().add(thing.shape, basis, origin)
        outline = self.lens.project(CORNERS * thing.shape.size @ basis.T + origin)
        low, high = np.maximum(outline.min(0), 0).astype(int), np.minimum(outline.max(0) + 1, (1280, 720)).astype(int)
        x, y = (grid.ravel() for grid in np.meshgrid(np.arange(low[0], high[0]), np.arange(low[1], high[1])))
        distances, _, hit = layer.cast(self.lens.eye, self.lens.rays(x + 0.5, y + 0.5))
        item = Item(name, thing, basis, origin, layer, x[hit >= 0], y[hit >= 0], distances[hit >= 0])
        item.visible = self._share_seen(item, self.scene.scenery)
        return item

    def _seen(self, item, layer):
        return layer.cast(self.lens.eye, self.lens.rays(item.x + 0.5, item.y + 0.5))[0] > item.distances

    def _share_seen(self, item, layer):
        return self._seen(item, layer).mean() if len(item.x) else 0

    def _cut(self, item):
        return cut_fault(item.x, item.y, self._seen(item, self.scene.scenery)) if len(item.x) else None

    def _accept(self, item):
        self.items.append(item)
        self._reserve(item)

    def _reserve(self, item):
        item.body = len(self.scene.bodies)
        self.scene.occupy(item.thing.shape, item.basis, item.origin, 'item')
        if len(item.x):
            self.taken[max(item.y.min() - 6, 0) : item.y.max() + 7, max(item.x.min() - 6, 0) : item.x.max() + 7] = True
            self.room = np.minimum(self.room, np.hypot(*(self.screen - (item.x.mean(), item.y.mean())).T))

    @staticmethod
    def _hook(item):
        """What a hung thing hangs from: a peg in a little board on the wall above it, and a cord down to its top.
        As (shape, basis, origin, role) for the set."""
        shape = item.thing.shape
        points = np.vstack([part.points for part in shape.parts])
        low, high = shape.bounds
        top = points[points[:, 1] > high[1] - 0.15 * (high[1] - low[1])]
        # The cord meets the thing's top edge at its back, behind it, so that it cuts nothing out of its image.
        ends = [
            item.basis @ (0.7 * end[0] + 0.3 * top[:, 0].mean(), end[1], low[2]) + item.origin
            for end in (top[np.argmin(top[:, 0])], top[np.argmax(top[:, 0])])
        ]
        across, up, out = (unit(axis) for axis in item.basis.T)
        peg = item.basis @ (top[:, 0].mean(), high[1], low[2]) + item.origin + up * 0.04 - out * 0.004
        width = min(max(0.1, 0.4 * np.linalg.norm(ends[1] - ends[0])), 0.3)
        board = box(width, 0.016, 0.05, HOOK_BOARD, round=0.004)
        tip = peg + out * 0.05 + up * 0.01
        return [
            (board.named('hook'), np.c_[across, -out, up], peg - up * 0.025 + out * 0.008, 'bare'),
            ((rod(peg, tip, 0.006, BRASS) + ball(0.011, BRASS).at(*tip)).named('hook'), np.eye(3), np.zeros(3), 'bare'),
        ] + [(rod(peg + out * 0.035, end, 0.0025, CORD).named('hook'), np.eye(3), np.zeros(3), 'soft') for end in ends]

    def _hook_fits(self, item, hook, whole=True):
        """Whether a hook's board and peg keep clear of the items and of the screen around them, and, unless `whole` is
        False, whether the hung thing's image stays whole with its own hook and cord in front of the set."""
        for shape, basis, origin, _ in hook[:2]:
            outline = self.lens.project(_corners(shape, basis, origin))
            (left, top), (right, bottom) = np.maximum(outline.min(0), 0).astype(int), outline.max(0).astype(int) + 1
            if self.taken[top:bottom, left:right].any() or self._runs_through_an_item(shape, basis, origin):
                return False
        if not whole:
            return True
        layer = tracer.Layer()
        for shape, basis, origin, _ in hook:
            layer.add(shape, basis, origin)
        seen = self._seen(item, self.scene.scenery) & self._seen(item, layer)
        return cut_fault(item.x, item.y, seen) is None

    def _hang_from(self, item, hook):
        item.hooked = True
        for shape, basis, origin, role in hook:
            self.scene.add(shape, basis, origin, role)

    def place(self, thing, name, tries=160, must=False, whole=True, apart=PAIR_APART):
        """Tries to give a thing a fair place, and says whether it found one. A thing whose place the recipe fixed takes
        it, unless it is not a `must` and would overlap another there. Unless `whole` is False, as when a place's own
        thing is tried again, harder, nothing in front of it may cut a hole into its image or cut it in two."""
        if name in self.scene.fixed:
            item = self._sight(name, thing, *self.scene.fixed[name])
            if not must and (fairness.layout_fault(item) or self.taken[item.y, item.x].any()):
                return False
            self._accept(item)
            if thing.hangs and not thing.wall_only and abs(unit(item.basis[:, 2])[2]) < 0.15:
                self._hang_from(item, self._hook(item))
            return True
        # Only a place's own things hang on its walls: a stray on a hook is kept when spares are left out.
        stray = self.themes and catalogue.belonging(thing, self.themes) == 2
        may_hang = thing.hangs and ('clue' in thing.themes or (self.hung < MAX_HUNG and not stray))
        crowded = np.isin(self.piece, [piece for piece, count in self.hung_on.items() if count >= HUNG_PER_PIECE])
        natural = thing.shape.size.max() / self.metres
        slender = np.sort(thing.shape.size)[1] < 0.3 * thing.shape.size.max()
        scales = np.clip(natural, self.rng.uniform(40, 52) * (1.45 if slender else 1), 210 if thing.is_big else 105) / natural
        fits = (
            np.where(self.wall, may_hang * (self.steepness > 0.45) * ~crowded, not thing.wall_only)
            * (~self.seat | thing.sits)
            * self.safe
            * (scales > 0.55)
            * (scales < 2.5)
            * (self.metres < 0.0085)
        )
        if thing.is_big:
            fits = fits * (self.wall | (self.points[:, 2] < 0.35))
        weights = fits * self.appeal * self.room**2.5 * np.exp(-2.5 * np.log(scales) ** 2)
        for twin in (item for item in self.items if item.thing is thing):  # the two of a pair lie far apart
            distance = np.hypot(*(self.screen - (twin.x.mean(), twin.y.mean())).T)
            weights = weights * (distance > apart) * distance
        if not weights.any():
            return False
        for spot in self.rng.choice(len(weights), tries, p=weights / weights.sum()):
            pose = self._pose(spot, thing, scales[spot])
            item = pose and self._sight(name, thing, *pose)
            hooked = self.wall[spot] and not thing.wall_only
            if (
                item
                and item.visible > 0.8
                and not fairness.layout_fault(item, margin=5)
                and not self.taken[item.y, item.x].any()
                and not (whole and self._cut(item))
                and not (hooked and not self._hook_fits(item, hook := self._hook(item), whole))
            ):
                self._accept(item)
                self.hung += self.wall[spot]
                if self.wall[spot]:
                    self.hung_on[self.piece[spot]] = self.hung_on.get(self.piece[spot], 0) + 1
                if hooked:
                    self._hang_from(item, hook)
                return True
        return False

    def place_all(self, recipe, reserved):
        """Places the recipe's own things, then others that suit it. Nothing is chosen that a name in `reserved` could mean."""
        for variant, shape, basis, origin in self.scene.changes:
            change = self._sight(f'change_{variant}', catalogue.Thing('change', (), 0, 'stand', lambda: shape), basis, origin)
            self.scene.decoration.append((variant, change))
            self._reserve(change)
        seen, self.themes = self.scene.names | reserved, recipe.themes
        for name in sorted(recipe.required, key=lambda name: (name not in self.scene.fixed, -catalogue.thing(name).size)):
            clash = catalogue.lookalikes(name) & seen
            if clash:
                raise fairness.Unfair(f'{recipe.name}: "{name}" could be mistaken for {sorted(clash)}')
            if not self.place(catalogue.thing(name), name, 2500, must=True):
                raise fairness.Unfair(f'{recipe.name}: no fair place for "{name}"')
        seen |= set(recipe.required)
        wanted = len(recipe.clue_things) + fairness.EVERYDAY_ITEMS + SPARES
        choices = catalogue.suited(recipe.themes, self.rng, recipe.allotted)
        first = [t for t in choices if t.name in recipe.allotted]
        at_home = [t for t in choices if catalogue.belonging(t, recipe.themes) < 2]

        def offer(thing, tries, taken, whole=True):
            """Tries a thing unless the set is full or it could be taken for a thing of `taken`; False if it found no place."""
            if len(self.items) >= wanted or catalogue.lookalikes(thing.name) & taken:
                return True
            return self._try(thing, recipe.pairs, tries, seen, whole)

        # Things whose place the recipe fixed go first, so that nothing else is put where they stand.
        for thing in [t for t in choices if t.name in self.scene.fixed and t.name not in recipe.required]:
            offer(thing, 160, seen)
        # Things allotted to the place that found no room are tried again, harder, before any other.
        for thing in [t for t in first if not offer(t, 160, seen)]:
            offer(thing, 1200, seen - {thing.name})
        for thing in [t for t in choices if t.name not in recipe.allotted]:
            offer(thing, 160, seen)
        # A set still short of things lets what stands in front cut into those of its own themes, rather than fail.
        if len(self.items) < wanted - SPARES:
            placed = {item.thing.name for item in self.items}
            for thing in [t for t in choices if catalogue.belonging(t, recipe.themes) < 2 and t.name not in placed]:
                offer(thing, 400, seen - {thing.name}, whole=False)
        self.unasked = [t for t in at_home if not catalogue.lookalikes(t.name) & seen and not t.wall_only]

    def _try(self, thing, pairs, tries, seen, whole=True):
        seen.add(thing.name)
        if not pairs:
            return self.place(thing, thing.name, tries, whole=whole)
        if self.place(thing, thing.name + '_a', tries, whole=whole):
            # far apart if it can be, or else a little nearer, in a set too small for that
            for apart in (PAIR_APART, PAIR_APART * 0.6):
                if self.place(thing, thing.name + '_b', max(tries, 1200), whole=whole, apart=apart):
                    return True
            lone = self.items.pop()
            if lone.hooked:  # its hook is in the set already, so it stays on it, as the set's and not to be found
                self.scene.add(thing.shape, lone.basis, lone.origin)
        return False

    def _hides_an_item(self, shape, basis, origin):
        outline = self.lens.project(CORNERS * shape.size @ basis.T + origin)
        (left, top), (right, bottom) = outline.min(0), outline.max(0)
        near = [
            i for i in self.items if len(i.x) and i.x.min() < right and i.x.max() > left and i.y[0] < bottom and i.y[-1] > top
        ]
        if near and abs(basis[2, 2]) < 0.5:  # hung on a wall, where even the thinnest item would cut through it
            return True
        layer = near and tracer.Layer().add(shape, basis, origin)
        return any(self._share_seen(item, layer) < 1 for item in near)  # its image would have a hole where this stands

    def _copy(self, thing, kin):
        """The piece to lay next in place of `thing`, and how to tell it apart from its twins: a scale and a tint.
        Past a few copies a less used piece of the same kind takes its place, and if every one is used as often,
        the new copy gets a size and a shade of its own."""
        if self.copies.get(id(thing), 0) >= CLONES:
            thing = min(kin, key=lambda piece: self.copies.get(id(piece), 0))
        copies = self.copies.get(id(thing), 0)
        grey = self.rng.uniform(0.55, 0.95)
        if copies < CLONES:
            return thing, self.rng.uniform(0.9, 1.25), (grey,) * 3
        band = (0.72, 1.38, 0.84, 1.2)[copies % 4]
        return thing, band * self.rng.uniform(0.97, 1.03), tuple(grey * self.rng.uniform(0.62, 1.08, 3))

    def scatter(self, things, pool=()):
        """Clutter gathers against walls and furniture, and on top of things, rather than in the open. `pool` holds the
        pieces that may stand in for one that lies too often already."""
        around = np.min([self.scene.solids.cast(self.points + UP * 0.1, rotation(z=a)[0])[0] for a in range(0, 360, 45)], 0)
        raised = self.points[:, 2] > 0.25
        resting = (
            ~self.wall
            * self.appeal
            * np.minimum(self.metres, 0.005) ** 1.5
            * (self.metres < 0.0085)
            * np.where(raised, 1, 0.12 + 1.6 * np.exp(-around * 3))
        )
        hanging = self.wall * (self.points[:, 2] > 1.1) * (self.points[:, 2] < 2.25) * 1.0
        for thing in things:
            thing, scale, tint = self._copy(thing, [piece for piece in pool if piece.name == thing.name] or [thing])
            weights = (
                hanging if thing.wall_only else resting * (~raised if thing.is_big else np.where(raised | thing.is_flat, 1, 0.3))
            ) * (~self.seat | thing.sits)
            weights = weights * (
                max(thing.shape.size[0] * 0.6, thing.shape.size[2]) < 95 * self.metres
            )  # nothing looms in the foreground
            for spot in (
                self.rng.choice(len(weights), 10 if thing.wall_only else 40, p=weights / weights.sum()) if weights.any() else ()
            ):
                size = thing.shape.size
                pose = (
                    self._hang(spot, size, scale)
                    if self.wall[spot]
                    else self._rest(spot, size, scale, 180 if thing.is_flat else 50)
                )
                if (
                    pose
                    and self._is_free(size, *pose)
                    and self.pierced(thing.shape, *pose) is None
                    and not self._runs_through_an_item(thing.shape, *pose)
                    and not self._hides_an_item(thing.shape, *pose)
                ):
                    self.scene.add(thing.shape, *pose, tint=tint)
                    self.copies[id(thing)] = self.copies.get(id(thing), 0) + 1
                    resting *= 1 - 0.75 * np.exp(-((self.points - pose[1]) ** 2).sum(1) / 0.12)
                    break

    def dress(self):
        """Things that suit the place but are never asked for, so that the set stays rich when few items are shown."""
        self.scatter([thing for thing in self.unasked if thing.size < 0.45][:DRESSING])

    def litter(self, things, count):
        picks = self.rng.integers(len(things), size=count)
        self.scatter([things[i] for k, i in enumerate(picks) if not things[i].wall_only or i not in picks[:k]], things)

    def measure(self):
        for item in self.items:
            item.visible = self._share_seen(item, self.scene.scenery)
            item.cut = self._cut(item)
            item.contact = (
                self.wall_fault(item.thing.shape.size, item.basis, item.origin, item.body) if item.thing.is_flat else None
            )
            through = self.pierced(item.thing.shape, item.basis, item.origin, item.body)
            if not item.contact and through is not None:
                other = next((i.name for i in self.items if i.body == through), None)
                names = sorted(self.scene.bodies[through][0].names)
                item.contact = (
                    f'is run through by "{other}"' if other else f'is run through by a piece of the set {names or ""}'.strip()
                )
