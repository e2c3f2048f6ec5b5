"""The shells that sets are built in: rooms and cellars, open ground, woods, water and streets."""
from ._kit import *
from .furniture import blinds, curtains, glazing_bars, lit_window, panel, window_frame


def block(x0, x1, y0, y1, z0, z1, material):
    """A sharp-edged box between coordinates."""
    return box(x1 - x0, y1 - y0, z1 - z0, material, 1e-4).at((x0 + x1) / 2, (y0 + y1) / 2, z0)


def wall(start, end, height, material, openings=(), thickness=0.2, base=0):
    """Along x with its face at y = 0. Each opening is (x0, x1, z0, z1)."""
    pieces, x = [], start
    for x0, x1, z0, z1 in sorted(openings):
        pieces += [(x, x0, base, height), (x0, x1, base, min(z0, height)), (x0, x1, z1, height)]
        x = x1
    return join(block(a, b, 0, thickness, c, d, material) for a, b, c, d in pieces + [(x, end, base, height)] if b > a and d > c)


def archway(width, spring, top, material, thickness=0.2, pointed=0):
    """The masonry above an arched opening, from its spring line to `top`, with a ring of arch stones."""
    line = [(x, spring + y * (1 + pointed * (1 - abs(x) * 2 / width))) for x, y in arc(width / 2, 180, 0, 21)]
    stones = join(
        beam((a[0], thickness / 2, a[1]), (b[0], thickness / 2, b[1]), thickness + 0.08, STONE, 0.15)
        for a, b in zip(line[::2], line[2::2])
    )
    return slab(line + [(width / 2, top), (-width / 2, top)], thickness, material).upright().at(y=thickness) + stones


def arch_glass(width, spring, sill, material, pointed=0):
    """A pane cut to an arched opening's outline, from the sill up into its arch; modelled upright at y = 0."""
    line = [(x, spring + y * (1 + pointed * (1 - abs(x) * 2 / width))) for x, y in arc(width / 2, 0, 180, 21)]
    return slab([(-width / 2, sill), (width / 2, sill)] + line[1:-1], 0.01, material).upright()


class Room:
    """The back wall stands at y = 0 and the room runs towards the camera, to y = -depth.

    Walls are 'back', 'left' and 'right'. A place along the back wall is its x, along a side wall its y.
    `dado` is (material, height) for the lower part of the walls.
    """

    def __init__(
        self, scene, width, depth, height, walls, floor, ceiling=PLASTER('#8c8878'), trim=WALNUT, dado=None, panelled=False
    ):
        self.scene, self.width, self.depth, self.height = scene, width, depth, height
        self.walls, self.trim, self.dado, self.panelled = walls, trim, dado, panelled
        self.openings = {'back': [], 'left': [], 'right': []}
        scene.put(
            block(-width / 2 - 0.2, width / 2 + 0.2, -depth, 0.2, -0.2, 0, floor),
            role='bare' if floor.texture == WATER.texture else 'solid',
        )
        scene.put(block(-width / 2, width / 2, -depth - 0.2, -depth, 0, height + 3, walls))
        if ceiling:
            scene.put(block(-width / 2 - 0.2, width / 2 + 0.2, -depth, 0.2, height, height + 0.2, ceiling), role='bare')
        scene.air = (-width / 2 - 0.2, -depth, -1), (width / 2 + 0.2, 0.2, height + 3)
        scene.finishers.append(self._build)

    def fix(self, side, shape, along, z=0, gap=0, **more):
        """Fixes something modelled with its back at y = 0 to a wall."""
        x, y, turn = {
            'back': (along, -gap, 0),
            'left': (gap - self.width / 2, along, 90),
            'right': (self.width / 2 - gap, along, -90),
        }[side]
        self.scene.put(shape, x, y, turn, z, **more)

    def stand(self, side, what, along, z=0, gap=0.04, scale=1, **more):
        """Stands furniture with its back to a wall."""
        shape = model(what) if isinstance(what, str) else what
        self.fix(side, shape, along, z, gap + shape.bounds[1][1] * scale, scale=scale, **more)

    def opening(self, side, along, width, z0, z1):
        x = -along if side == 'right' else along
        self.openings[side].append((x - width / 2, x + width / 2, z0, z1))

    def window(self, side, along, width=1.2, sill=0.95, height=1.4, panes=(2, 3), frame=None, drapes=None, slats=0):
        self.opening(side, along, width, sill, sill + height)
        self.fix(side, window_frame(width, height, frame or self.trim, *panes, bars=False), along, sill)
        bars = glazing_bars(width, height, frame or self.trim, *panes)
        if bars.parts:  # a single pane has none
            self.fix(side, bars, along, sill, role='bare')
        if drapes:
            self.fix(side, curtains(width + 0.8, sill + height + 0.15, drapes), along, 0.03, 0.1, role='bare')
        if slats:
            self.fix(side, blinds(width, height * slats), along, sill + height, role='bare')

    def arch(self, side, along, width, spring, sill=0, pointed=0):
        top = spring + width / 2 * (1 + pointed) + 0.1
        self.opening(side, along, width, sill, top)
        self.fix(side, archway(width, spring, top, self.walls, pointed=pointed), along)

    def beams(self, count, material=WALNUT, size=0.16, span=4.5):
        self.scene.put(
            box(self.width, size, size, material).row(count, y=span / count), 0, -span / 2, z=self.height - size, role='bare'
        )

    def roof(self, rise, material=PLANKS, rafters=WALNUT, curved=False):
        """A pitched or barrel roof above the walls, for a room made without a ceiling."""
        half = self.width / 2
        line = [(x * half, self.height + y * rise) for x, y in (arc(1, 180, 0, 17) if curved else [(-1, 0), (0, 1), (1, 0)])]
        shell = slab(line + [(x * 1.08, z + 0.25) for x, z in line[::-1]], self.depth + 0.2, material).upright().at(y=0.2)
        self.scene.put(shell + slab(line, 0.2, self.walls).upright().at(y=0.2), role='wall')
        rib = join(
            beam((a[0], 0, a[1] - 0.03), (b[0], 0, b[1] - 0.03), 0.1, rafters, 0.16 - 0.06 * curved)
            for a, b in zip(line, line[1:])
        )
        self.scene.put(rib.row(int(self.depth), y=1), 0, -int(self.depth) / 2 + 0.45, role='bare')

    def _build(self):
        for side, (start, end) in {
            'back': (-self.width / 2 - 0.2, self.width / 2 + 0.2),
            'left': (-self.depth, 0),
            'right': (0, self.depth),
        }.items():
            holes = self.openings[side]
            shape = wall(start, end, self.height, self.walls, holes)
            if self.dado:
                material, height = self.dado
                shape += wall(start, end, height, material, holes, 0.02).at(y=-0.02)
                shape += wall(
                    start, end, height + 0.04, self.trim or material, [h for h in holes if h[2] < height], 0.045, height
                ).at(y=-0.045)
                if self.panelled:
                    shape += join(
                        panel(0.46, height - 0.28, material).at(x, -0.02, 0.2)
                        for x in np.arange(start + 0.3, end, 0.56)
                        if not any(h[0] - 0.25 < x < h[1] + 0.25 and h[2] < height - 0.1 for h in holes)
                    )
            if self.trim:
                shape += wall(start, end, 0.14, self.trim, [h for h in holes if h[2] < 0.14], 0.04).at(y=-0.04) + block(
                    start, end, -0.07, 0, self.height - 0.12, self.height, self.trim
                )
            self.fix(side, shape, 0, role='wall')


def ground(scene, material, roughness=0.04, hills=0, far=80):
    """Open ground, nearly level around the origin."""

    def surface(u, v):
        x, y = (np.sinh((t - 0.5) * 8) / math.sinh(4) * far for t in (u, v))
        return (
            x,
            y,
            roughness * (waves(x * 0.7, y * 0.7) - 0.4)
            + hills * np.clip((np.hypot(x, y + 2) - 6) / 10, 0, 1) * (1 + waves(x * 0.12, y * 0.12, seed=3)),
        )

    scene.put(sheet(surface, material, 220, 220))


def water(scene, level):
    scene.put(card(600, 600, WATER), z=level, role='bare')


def woods(scene, count=40, area=(-18, 4, 18, 22), kinds=('pine',), scale=(1, 1.9)):
    scene.strew(list(kinds), count, area, scale, 'soft', below=9)


def skyline(scene, distance=30, turn=0, z=-8):
    """Far blocks with lit windows, lying `turn` degrees to the left of +y."""
    rng = chance(distance)
    towers = join(
        (box(w, 5, h, BLACK) + card(w, h, glow('#fff', 0.9, f'facade:{i % 3}')).upright().at(0, -2.52, h / 2)).at(
            i * 5.5 - 44, distance + rng.uniform(0, 14)
        )
        for i, (w, h) in enumerate(rng.uniform((4, 8), (6, 15), (17, 2)))
    )
    scene.put(towers.repaint(lambda m: m(shadowless=True)), turn=turn, z=z, role='soft')


def house_front(width, height, material, windows=(), trim=WHITE, depth=4):
    """A building with its face at y = 0. Each window is (x, sill, width, height, how brightly it is lit)."""
    return block(-width / 2, width / 2, 0, depth, -0.3, height, material) + join(
        lit_window(w, h, power=power, material=trim).at(x, 0, z) for x, z, w, h, power in windows
    )


def gable(width, rise, depth, material, roofing, overhang=0.35):
    """A pitched roof whose gable end is at y = 0 and whose eaves are at z = 0."""
    drop = overhang * rise * 2 / width
    slope = (
        slab(
            [(0, rise), (width / 2 + overhang, -drop), (width / 2 + overhang, 0.1 - drop), (0, rise + 0.1)],
            depth + 2 * overhang,
            roofing,
        )
        .upright()
        .at(y=depth + overhang)
    )
    return slab([(-width / 2, 0), (width / 2, 0), (0, rise)], depth, material).upright().at(y=depth) + slope.mirrored()


def awning(width, material, reach=1):
    return sheet(
        lambda u, v: (
            (u - 0.5) * width,
            -np.minimum(v * 1.25, 1) * reach,
            -v * 0.55 - (v > 0.9) * 0.07 * abs(np.sin(u * width * 4 * math.pi)),
        ),
        material,
        int(width * 40),
        6,
    )


def fence(length, height=1.1, material=DRIFTWOOD, gap=0.15, seed=0):
    rng = chance(seed)
    picket = slab([(-0.06, 0), (0.06, 0), (0.06, height - 0.08), (0, height), (-0.06, height - 0.08)], 0.02, material).upright()
    return join(
        picket.rot(y=rng.normal(0, 1.4)).at(x, 0, rng.uniform(-0.07, 0)) for x in np.arange(-length / 2, length / 2, gap)
    ) + box(length, 0.04, 0.07, material).row(2, z=height * 0.5).at(0, 0.02, height * 0.2)


def railing(length, material=WHITE, height=0.95):
    return (
        box(length, 0.13, 0.04, material).at(z=height - 0.04)
        + box(length, 0.05, 0.05, material).at(z=0.1)
        + box(0.035, 0.035, height - 0.15, material).row(int(length / 0.16), 0.16).at(z=0.12)
    )


def country_view(scene, level=0, near=7, seed=0, trees=('poplar', 'cypress', 'pine')):
    """What a window looks out on: a hedge near by, trees further off and hills far away, lying in layers."""
    rng = chance(seed + 5)
    for k in range(4):
        scene.put(
            lump(
                rng.uniform(50, 80),
                rng.uniform(18, 30),
                rng.uniform(7, 15),
                MOSS(('#5c7060', '#687c6c', '#4c6450', '#748878')[k], bump=0),
                0.1,
                k,
            ),
            rng.uniform(-60, 60),
            rng.uniform(70, 110),
            z=level - 2,
            role='soft',
        )
    woods(scene, 30, (-30, near + 8, 30, 45), trees, (0.8, 1.4))
    scene.strew(['hedge'], 9, (-12, near, 12, near + 0.6), (1, 1.3), 'soft', below=9)
