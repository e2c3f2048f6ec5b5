#!/usr/bin/python3
"""The four rooms that the player restores, each its own place: Kate's office, Alan's lab, Jason's den and the garage.
Each is a shell in three states and six spots with three objects each, in the order of Content/Config/Rooms.json: plain,
fine, premium."""
import argparse
import os

os.environ.setdefault('OPENBLAS_NUM_THREADS', '1')
os.environ.setdefault('OMP_WAIT_POLICY', 'passive')

from dataclasses import dataclass, field  # noqa: E402

from recipes._kit import *  # noqa: E402,F403
from workshop import ROOT, rooms  # noqa: E402
from workshop.catalogue import clutter_of  # noqa: E402
from workshop.rooms import DIRTY, MENDED, Spot  # noqa: E402
from workshop.scene import shape_of  # noqa: E402


def patch(width, height, material, seed):
    """A ragged stain or hole, lying flat."""
    rng = chance(seed)
    return slab(
        [(x * width / 2 * k, y * height / 2 * k) for (x, y), k in zip(arc(1, 0, 345, 24), rng.uniform(0.68, 1.05, 24))],
        0.004,
        material,
    )


def boarded(width, height):
    """Planks nailed across a window."""
    return join(
        box(width + 0.3, 0.025, 0.17, DRIFTWOOD).rot(y=tilt).at(z=height * z) for z, tilt in ((0.12, 7), (0.42, -11), (0.78, 5))
    )


@dataclass
class Plan:
    """What makes a room its own: its size and view, its walls once mended and once neglected, its windows, its
    fittings, and what has been left in it. `fittings(s, r)` furnishes the mended room around its spots; `ruin(s, r)`
    is the damage that a repair mends; `junk(s, r)` is what cleaning carries out. `finish` goes to the mended Room."""

    size: tuple
    eye: tuple
    target: tuple
    paint: str
    walls: object
    floor: object
    bare_floor: object
    windows: list
    fittings: object
    ruin: object
    junk: object
    holes: list
    mood: str = 'lamplight'
    fov: float = 72
    finish: dict = field(default_factory=dict)


def shell(s, state, plan):
    """The room without its spots: neglected and full of junk, neglected and empty, or mended."""
    width, depth, height = plan.size
    s.camera(plan.eye, plan.target, plan.fov)
    s.mood(plan.mood, key=(0.05, 0.068, 0.105)[state])
    if state == MENDED:
        r = Room(s, width, depth, height, plan.walls, plan.floor, **plan.finish)
    else:
        r = Room(s, width, depth, height, flaking(plan.paint), plan.bare_floor, trim=DRIFTWOOD)
    for side, along, sill, size, options in plan.windows:
        r.window(side, along, size[0], sill, size[1], **(options if state == MENDED else {'panes': options.get('panes', (2, 3))}))
        if state != MENDED:
            r.fix(side, boarded(*size), along, sill, 0.08)
    skyline(s)
    s.sun((0.35, 1, 0.55), power=2.6, haze=2)
    if state == MENDED:
        plan.fittings(s, r)
        return
    for side, along, z, w, h in plan.holes:
        r.fix(side, patch(w, h, brick(), abs(int(z * 10 + along * 7))).upright(), along, z, 0.003)
    r.fix('back', cobweb(1.1), -width / 2, height - 0.1, 0.1, role='soft')
    r.fix('back', cobweb(0.9).scale(-1, 1, 1), width / 2, height - 0.1, 0.2, role='soft')
    plan.ruin(s, r)
    if state == DIRTY:
        plan.junk(s, r)
        s.strew(
            [piece.shape for piece in clutter_of('papers litter rags offcuts bricks'.split())],
            int(20 * width),
            (-width / 2 + 0.2, -depth * 0.42, width / 2 - 0.2, -0.2),
            (0.9, 1.3),
            below=1,
        )
    else:
        # Half done: the junk is out and the tools for the repair are in.
        s.put('step-ladder-wood', -width / 2 + 0.9, -0.8, 30)
        s.put(stock(1, 0.4, 'paint_cans', 2, 1), -width / 2 + 1.7, -0.6, 10)
        s.put(shape_of('broom'), width / 2 - 0.7, -0.25, tilt=(-8, 0))
        s.put(shape_of('bucket').fit(0.36), 0.9, -1.7)


def against_wall(shape):
    return shape.at(y=-shape.bounds[1][1] - 0.06)


def standing(name, height):
    shape = shape_of(name).grounded()
    return shape.scale(height / shape.size[2])


def on_wall(name, size):
    """A thing of the catalogue, modelled lying on its back, hung flat on a wall."""
    return shape_of(name).fit(size).rot(x=90)


def workplace(top, height, seat, *things):
    """A desk with a chair behind it; each thing is (shape or name, x, y, turn)."""
    return (
        top
        + standing(seat, 1.08).at(0.05, 0.68)
        + join(shape_of(what).turn(turn).at(x, y, height) for what, x, y, turn in things)
    )


def potted(name, height, stand=None):
    return standing(name, height) if stand is None else stand + standing(name, height).at(z=stand.size[2])


def neon_star(radius, colour):
    outline = star(5, radius, radius * 0.45)
    return neon([*outline, outline[0]], colour, 0.2).paint(glow(colour, 1.3))


def round_rug(radius, *colours):
    return join(
        cyl(radius * (1 - k / len(colours)), 0.006 + k * 0.001, CARPET(colour), sides=64) for k, colour in enumerate(colours)
    ).scale(1, 0.66, 1)


def heap(*cartons):
    """Cartons stacked on each other, each (width, depth, height, turn)."""
    shape, z = Shape(), 0
    for width, depth, height, turn in cartons:
        shape += carton(width, depth, height).turn(turn).at(z=z)
        z += height
    return shape


def spill(width, depth, colour, seed):
    return patch(width, depth, PAINT(colour, rough=0.2), seed)


def leak(s, x, z):
    """A dripping pipe from the ceiling and the puddle under it."""
    s.put(pipe([(x, -0.12, z), (x, -0.12, 2), (x - 0.25, -0.3, 1.85)], 0.035))
    s.put(puddle(1.2, 0.7), x - 0.2, -1.1)


def coat_stand(colour='#3c2418'):
    arms = join(rod((0, 0, 1.72), (0.2 * k, 0.2 * (1 - abs(k)), 1.78), 0.012, WALNUT) for k in (-1, 0, 1))
    return cyl(0.2, 0.03, WALNUT) + cyl(0.022, 1.82, WALNUT) + arms + drape(0.42, 0.95, CLOTH(colour), 0.3).at(0.12, 0.1, 0.8)


# The spots of an office, as each room places them: the (x, y, z, turn) of the desk, the store by the back wall's left,
# the seat by its right, the picture above the seat, the corner and the rug; and the order in which they are drawn.
DEPTHS = 5, 2, 3, 1, 4, 0


def office(places, desks, stores, seats, pictures, corners, rugs):
    choices = desks, [against_wall(each) for each in stores], [against_wall(each) for each in seats], pictures, corners, rugs
    return [Spot(*place, depth, options) for place, depth, options in zip(places, DEPTHS, choices)]


# Kate's office: the precinct's old front office, panelled and papered, with a pair of tall windows over the harbour.
# She was born on the docks: a lifebuoy and a ship's wheel hang on her walls, and coffee is never far.
KATE = ((0, -1.75, 0, -6), (-2.2, 0, 0, 0), (1.9, 0, 0, 0), (1.9, -0.03, 1.95, 0), (-1.75, -1.7, 0, 25), (0.1, -1.7, 0, 0))


def kate_fittings(s, r):
    r.stand('back', model('radiator', PAINT('#a8a490')), -0.2, scale=0.75)
    r.fix('right', door(pane=glow('#e0b070', 0.5, 'plaster')), -2.5)
    r.stand('right', coat_stand(), -3.4)
    r.fix('back', curtains(2.7, 2.78, CLOTH('#8c3028')), -0.2, 0.03, 0.1, role='bare')
    r.fix('back', wall_clock(0.2), -2.3, 2.55)
    r.fix('left', on_wall('lifebuoy', 0.62), -1.2, 1.75, 0.02)
    r.fix('left', on_wall('ship_wheel', 0.7), -2.6, 1.9, 0.02)
    r.fix('left', sconce(0.9), -1.9, 2.1)
    s.put(pendant(0.6, 4.5, PAINT('#24503c')), -0.9, -1.8, z=3.2)
    s.put(pendant(0.6, 4.5, PAINT('#24503c')), 1.3, -1.8, z=3.2)


def kate_ruin(s, r):
    leak(s, 2.9, 3.2)
    s.put(cloth_over(1.3, 0.5, 0.06, CLOTH('#5c2a24', grime=0.9), 0.25), -0.2, -0.75, 8)  # the fallen curtains
    r.fix('left', patch(1.4, 0.9, PAINT('#4a3c2c'), 5).upright(), -2, 2.7, 0.003)


def kate_junk(s, r):
    s.put(heap((0.7, 0.5, 0.5, 0), (0.6, 0.45, 0.4, 14), (0.42, 0.36, 0.3, -20)), -2.5, -0.6, 10)
    s.put(heap((0.6, 0.45, 0.42, 0), (0.45, 0.36, 0.3, 25)), 1.9, -1.9, -25)
    s.put(cloth_over(1.6, 0.75, 0.8, CLOTH('#9c988c', grime=0.9)), 1.9, -0.6, -6)
    s.put(model('oakChair').rot(y=90).grounded(), 0.1, -1.3, 20)
    s.put(stock(0.9, 0.4, 'files papers', 3, 1), -1.2, -0.4, -8)
    s.put(shape_of('coffee_pot'), 0.7, -0.9, 40)
    for k, (x, y) in enumerate(((-1.9, -1.6), (-1.5, -1.3), (0.8, -0.5))):
        s.put(sack(k, '#3c403c'), x, y, k * 70)
    s.strew([shape_of(name) for name in ('newspaper', 'paper_cup', 'coffee_cup')], 26, (-2.6, -2.8, 2.6, -0.3), below=1)


def kate_shell(s, state):
    shell(
        s,
        state,
        Plan(
            (6.4, 6.5, 3.2),
            (0.45, -5.4, 2.05),
            (-0.1, 0, 1.12),
            '#4c6460',
            wallpaper('#3f625c', '#4e746c', 'stripes'),
            PARQUET,
            BOARDS,
            [('back', -0.85, 0.9, (0.85, 1.75), {'panes': (2, 4)}), ('back', 0.45, 0.9, (0.85, 1.75), {'panes': (2, 4)})],
            kate_fittings,
            kate_ruin,
            kate_junk,
            [('back', -2.3, 2.5, 1.2, 0.9), ('back', 2.3, 1.2, 1.1, 1.2), ('left', -0.7, 1.3, 0.9, 1.1)],
            finish=dict(dado=(WALNUT, 0.95), panelled=True),
        ),
    )


def kate_spots():
    papers = stock(0.5, 0.3, 'files papers', 3, 1)
    return office(
        KATE,
        [
            workplace(
                table(1.5, 0.75, material=PINE, turned=False),
                0.76,
                'oakChair',
                ('coffee_cup', 0.45, -0.1, 0),
                (papers, -0.35, 0, 10),
                ('telephone', 0.2, 0.15, 0),
            ),
            workplace(
                desk(1.7, 0.85, OAK),
                0.775,
                'office_chair',
                (desk_lamp(0.7), -0.6, 0.15, 25),
                ('typewriter', 0.05, -0.05, 0),
                ('coffee_pot', 0.62, 0.1, 0),
            ),
            workplace(
                desk(2, 0.95, MAHOGANY, LEATHER('#6c1c1c')),
                0.775,
                'antiqueChair',
                (table_lamp(0.8), -0.75, 0.2, 0),
                ('globe', 0.75, 0.15, 0),
                ('telephone', 0.35, -0.1, -15),
                (papers, -0.25, -0.1, 0),
            ),
        ],
        [
            cabinet(0.5, 0.55, 1.35, PAINT('#5c7064'), 1, 4, knob=STEEL).row(2, 0.57)
            + carton(0.45, 0.36, 0.28).at(-0.25, 0, 1.35),
            shelves(1.25, 2.05, 'books files boxes', OAK, seed=1, fullness=0.95),
            cabinet(1.35, 0.5, 0.85, MAHOGANY, 3, 1)
            + shelves(1.3, 1.25, 'books', MAHOGANY, seed=4, fullness=1).at(0, 0.08, 0.85)
            + shape_of('trophy').at(0.45, 0, 2.13),
        ],
        [bench(1.5, OAK), model('mid-century-sofa', CLOTH('#b88838')).fit(1.8), model('winchesterSofa').fit(1.9)],
        [pin_board(1.1, 0.8, seed=2), painting(1.3, 0.85, 'chart', WALNUT), painting(1.45, 0.9, 'seascape:1')],
        [
            potted('spider_plant', 0.4, round_table(0.26, 0.62, OAK)),
            potted('yuccaPlant', 1.55),
            potted('gramophone', 0.6, cabinet(0.55, 0.45, 0.72, MAHOGANY, 2, 1)),
        ],
        [box(2.7, 1.7, 0.008, striped('#8c7c5c', '#4c5c58', 0.9)), rug(3.1, 1.9, '#1c3c54', '#7c5c28'), rug(3.5, 2.1)],
    )


# Alan's forensic lab: tiled to shoulder height, lit by cold tubes, a long window with blinds, and a sink bench on the
# right wall where the evidence is washed. Dirt delights him; neglect does not.
ALAN = ((0.25, -1.75, 0, -6), (-2.2, 0, 0, 0), (2, 0, 0, 0), (2, -0.03, 1.95, 0), (-1.6, -1.75, 0, 25), (0.3, -1.7, 0, 0))
LAB_WHITE = PAINT('#d0d8cc')


def sink_bench(width):
    basin = box(0.6, 0.45, 0.16, STEEL).at(0, -0.02, 0.76) + pipe([(0, 0.2, 0.92), (0, 0.2, 1.2), (0, -0.05, 1.2)], 0.018, STEEL)
    return (
        cabinet(width, 0.6, 0.9, LAB_WHITE, 4, 1, MARBLE('#384040'), STEEL)
        + basin.at(-width / 4)
        + wall_shelf(width - 0.2, 'glassware jars', STEEL, seed=7, fullness=0.8).at(0, 0.12, 1.55)
    )


def alan_fittings(s, r):
    r.stand('right', sink_bench(2.2), -2.6)
    r.fix('right', framed(1, 0.7, 'chart', STEEL).upright(), -2.6, 2.2, 0.01)
    r.fix('right', door(PAINT('#48706c'), pane=glow('#c0e0d8', 0.5, 'plaster')), -0.75)
    r.fix('back', wall_clock(0.2, STEEL), 1.15, 2.5)
    r.fix('left', shape_of('first_aid_kit').fit(0.4).rot(x=90), -1.6, 1.6, 0.02)
    s.put(pipe([(-3.5, -0.1, 2.82), (3.38, -0.1, 2.82), (3.38, -0.1, 0)], 0.03, COPPER))
    for x in (-1.6, 0.2, 2):
        s.put(strip_light(3.2, '#e8f4ff', 0.35), x, -2, z=3)


def alan_ruin(s, r):
    leak(s, -1.35, 3)
    for k, (x, y, w) in enumerate(((-0.6, -1.4, 1.1), (1.4, -2.3, 0.7), (2.4, -1.0, 0.5))):
        s.put(spill(w, w * 0.6, ('#4c6438', '#6c4c20', '#3c5048')[k], k), x, y, k * 40)


def alan_junk(s, r):
    s.put(heap((0.6, 0.45, 0.4, 0), (0.55, 0.42, 0.35, 12), (0.5, 0.36, 0.3, -8)), -2.7, -0.6, 10)
    s.put(cloth_over(1.7, 0.6, 0.85, CLOTH('#b0b8b0', grime=0.9)), 2, -0.5, -4)
    s.put(trolley(0.8).rot(y=-90).grounded(), 0.3, -1.3, 70)
    s.put(standing('stool', 0.6).rot(x=90).grounded(), -1.2, -1.9, 30)
    s.put(crate(0.7, 0.5, 0.45) + stock(0.6, 0.3, 'jars glassware', 5, 1).at(z=0.45), 1.1, -1.9, -15)
    s.strew([shape_of(name) for name in ('glass_shards', 'vial', 'paper_cup', 'note')], 30, (-3, -2.8, 3, -0.3), below=1)


def alan_shell(s, state):
    shell(
        s,
        state,
        Plan(
            (7, 6, 3),
            (-0.9, -4.9, 2.1),
            (0.5, 0, 0.95),
            '#7c948c',
            PLASTER('#b8c8bc', grime=0.15),
            checker('#c0c4b4', '#48645c'),
            CONCRETE,
            [('back', -0.45, 1.05, (2, 1.35), {'panes': (4, 2), 'slats': 0.35})],
            alan_fittings,
            alan_ruin,
            alan_junk,
            [('back', -2.6, 2.3, 1.1, 0.8), ('back', 2.6, 1.2, 1.1, 1.1), ('right', -1.6, 2.1, 0.9, 0.7)],
            mood='clinical',
            finish=dict(trim=PAINT('#30484a'), dado=(TILES(grime=0.2), 1.5)),
        ),
    )


def alan_spots():
    glass, units = stock(0.6, 0.4, 'glassware', 1, 1), PAINT('#d0d8cc')
    scan = (
        framed(1.35, 0.62, BLACK, STEEL) + card(0.42, 0.56, glow('#fff', 1.8, 'radiograph')).row(3, 0.44).at(z=0.026)
    ).upright()
    return office(
        ALAN,
        [
            workplace(table(1.5, 0.75, 0.82, STEEL, turned=False), 0.82, 'stool', (glass, -0.3, 0, 0), ('teapot', 0.45, 0, 0)),
            workplace(
                desk(1.75, 0.85, units, MARBLE('#384040')),
                0.775,
                'office_chair',
                ('microscope', -0.1, 0, 20),
                (glass, 0.5, 0.1, 0),
                (desk_lamp(0.7, '#d8d0b0'), -0.65, 0.15, 30),
            ),
            workplace(
                cabinet(2, 0.85, 0.88, WALNUT, 4, 3, MARBLE),
                0.88,
                'office-chair',
                (instrument(), -0.65, 0.15, 12),
                ('microscope', -0.1, -0.1, 20),
                (glass, 0.4, -0.1, 0),
                ('scales', 0.8, 0.15, 0),
            ),
        ],
        [
            shelves(1.15, 1.7, 'jars boxes', STEEL, seed=2, fullness=0.9, back=False),
            shelves(1.25, 2.05, 'medicines glassware jars', units, seed=3, fullness=0.95),
            cabinet(1.35, 0.5, 1.05, OAK, 5, 5)
            + shelves(1.3, 1.15, 'jars glassware books', OAK, seed=5, fullness=1).at(0, 0.08, 1.05),
        ],
        [
            trolley(1) + stock(0.9, 0.4, 'medicines', 2, 1).at(z=0.85),
            cabinet(1.6, 0.55, 0.85, units, 3, 3, STEEL, STEEL) + instrument().at(-0.4, 0, 0.85) + monitor().at(0.4, 0, 0.85),
            cabinet(1.7, 0.55, 0.7, WALNUT, 4, 1)
            + standing('aquarium', 0.58).at(z=0.7)
            + light('#80e0e0', 0.5, reach=1.4).at(0, -0.05, 1.1),
        ],
        [bill(0.9, 0.8, 'blueprint'), painting(1.2, 0.8, 'landscape:2', OAK), scan],
        [
            potted('orchid', 0.5, round_table(0.26, 0.62, WHITE)),
            potted('decorativePlant', 1.25),
            column(1, 0.14, MARBLE) + bust().at(z=1),
        ],
        [
            box(2.6, 1.6, 0.008, RUBBER('#3c5450')),
            round_rug(1.6, '#2c5c5c', '#c8c0a0', '#487c74', '#487c74', '#c8c0a0'),
            rug(3.5, 2.1, '#24503c', '#6c2820'),
        ],
    )


# Jason's office: a den in the basement, as he likes it. Low, with one barred window at pavement level, ducts and cable
# trays under the ceiling, a camera in the corner, and the blue light of screens.
JASON = ((0.15, -1.6, 0, -6), (-1.75, 0, 0, 0), (1.65, 0, 0, 0), (1.65, -0.03, 1.72, 0), (-1.5, -1.7, 0, 25), (0.2, -1.55, 0, 0))


def cable_tray(length):
    wires = join(
        pipe(
            [(-length / 2, -0.06 - k * 0.025, 0.03 + k % 2 * 0.02), (length / 2, -0.06 - k * 0.025, 0.03 + k % 2 * 0.02)],
            0.012,
            PLASTIC(colour),
        )
        for k, colour in enumerate(('#1c1c1c', '#c83828', '#2c68a8', '#e0b838', '#1c1c1c'))
    )
    return (
        box(length, 0.2, 0.012, STEEL('#667'))
        + box(length, 0.012, 0.06, STEEL('#667')).row(2, y=0.19).at(y=-0.1)
        + wires.at(y=0.1)
    )


def jason_fittings(s, r):
    r.stand('back', model('radiator', WHITE), -0.35, scale=0.75)
    r.fix('right', door(WHITE), -2.6)
    r.fix(
        'left', box(1.5, 0.03, 0.95, CHINA('#c4c8c0')) + box(1.56, 0.06, 0.04, STEEL).row(2, z=0.95).at(z=-0.02), -1.3, 1.2, 0.02
    )
    r.fix('back', cable_tray(5.4), 0, 2.45, 0.02)
    s.put(box(0.55, 6.5, 0.35, STEEL('#8c9094')), -1.5, -3.25, z=2.3)
    s.put(shape_of('security_camera').fit(0.3).rot(z=135), 2.6, -0.2, z=2.45)
    s.put(festoon((-2.75, -0.15, 2.3), (2.75, -0.15, 2.3), 0.18, ('#ffc070', '#70d0ff', '#ff80b0'), 0.12))
    for y in (-1.2, -3):
        s.put(strip_light(2.6, '#d8e8ff', 0.05), 0.6, y, z=2.7)


def jason_ruin(s, r):
    leak(s, 2.4, 2.7)
    s.put(box(0.6, 0.6, 0.015, PLASTER('#9c9888')).rot(x=35, y=10), -0.4, -1.2, z=0.2)  # a fallen ceiling tile


def jason_junk(s, r):
    pizza = join(carton(0.42, 0.42, 0.05, '#c8a878').turn(k * 17).at(z=k * 0.05) for k in range(5))
    s.put(television().grounded() + television().grounded().turn(12).at(z=0.5), -2, -0.6, 15)
    s.put(pizza, -0.9, -0.9, 10)
    s.put(pizza, 1.3, -1.7, -30)
    s.put(heap((0.6, 0.45, 0.42, 0), (0.45, 0.36, 0.3, 25)), 1.8, -0.5, -25)
    s.put(model('office_chair').rot(y=80).grounded(), 0.3, -1.1, 40)
    for k in range(4):
        s.put(
            coil(0.18 + k * 0.04, 0.008, 6, 0.01, PLASTIC(('#1c1c1c', '#2c68a8', '#1c1c1c', '#c83828')[k])),
            -0.3 + k * 0.5,
            -1.9 + k % 2 * 0.6,
        )
    s.strew(
        [shape_of(name) for name in ('paper_cup', 'video_tape', 'cassette', 'doughnut')], 30, (-2.5, -2.8, 2.5, -0.3), below=1
    )


def jason_shell(s, state):
    shell(
        s,
        state,
        Plan(
            (5.6, 6.5, 2.7),
            (0.1, -5.3, 1.7),
            (0, 0, 1),
            '#50587c',
            brick('#2e3550', '#23283a'),
            checker('#3c4458', '#30384a', 1.2),
            CONCRETE,
            [('back', -0.35, 1.8, (1.3, 0.55), {'panes': (3, 1), 'slats': 0.3})],
            jason_fittings,
            jason_ruin,
            jason_junk,
            [('back', -2, 1.9, 1.1, 0.7), ('back', 2, 1.1, 1.1, 1.1)],
            mood='amber',
            finish=dict(trim=PAINT('#22263a')),
        ),
    )


def flat_screen(ink, width=0.56):
    return box(width, 0.03, width * 0.6, BLACK) + card(
        width - 0.04, width * 0.6 - 0.04, glow('#fff', 2, f'screen:{ink}')
    ).upright().at(0, -0.017, width * 0.3)


def arcade_cabinet():
    side = (
        slab(
            [
                (-0.34, 0),
                (0.3, 0),
                (0.3, 1.6),
                (-0.24, 1.6),
                (-0.24, 1.42),
                (-0.08, 1.36),
                (-0.16, 1),
                (-0.42, 0.92),
                (-0.34, 0.78),
            ],
            0.03,
            PURPLE,
        )
        .upright()
        .turn(90)
    )
    controls = (
        box(0.56, 0.3, 0.1, RED)
        + (cyl(0.008, 0.08, STEEL) + ball(0.025, YELLOW).at(z=0.08)).at(-0.14, 0, 0.1)
        + cyl(0.022, 0.015, glow('#58e89c', 2)).row(3, 0.07).at(0.1, 0, 0.1)
    )
    return (
        side.row(2, 0.58)
        + box(0.56, 0.4, 1.58, BLACK).at(y=0.09)
        + box(0.56, 0.3, 0.82, BLUE).at(y=-0.17)
        + controls.at(0, -0.25, 0.82)
        + flat_screen('#ff80b0', 0.54).at(0, -0.12, 1.02)
        + box(0.54, 0.12, 0.15, glow('#ffb040', 1.5, 'stripes:#fff:#c42')).at(0, -0.17, 1.43)
    )


def jason_spots():
    def display(ink):
        return flat_screen(ink).at(z=0.12) + cyl(0.02, 0.14, STEEL).at(y=0.03) + cyl(0.1, 0.012, STEEL)

    lamps = join(ball(0.009, glow(('#58e89c', '#f84', '#6cf')[k % 3], 8), 6).at(k * 0.05 - 0.18, -0.285, 0.08) for k in range(5))
    rack = box(0.58, 0.54, 1.95, BLACK) + (box(0.5, 0.02, 0.15, STEEL('#667')).at(y=-0.27) + lamps).row(10, z=0.18).at(z=0.08)
    poster_of = 'poster:robot:#28587c', 'poster:guitar:#a82820'
    return office(
        JASON,
        [
            workplace(
                table(1.5, 0.75, material=WHITE, turned=False),
                0.76,
                'plastic_chair',
                (monitor(), -0.35, 0, 20),
                ('doughnut', 0.2, -0.15, 0),
                ('paper_cup', 0.5, 0, 0),
            ),
            workplace(
                desk(1.75, 0.8, PAINT('#48506c'), BLACK),
                0.775,
                'office_chair',
                (display('#6cc8ff'), -0.5, 0.1, 20),
                ('laptop', 0.2, -0.05, -10),
                ('hamburger', 0.65, -0.1, 0),
            ),
            workplace(
                desk(2.05, 0.9, BLACK, LEATHER('#243c64')) + box(1.9, 0.01, 0.015, glow('#40c8ff', 6)).at(0, -0.455, 0.735),
                0.775,
                'office-chair',
                (display('#58e89c'), -0.62, 0.05, 22),
                (display('#6cc8ff'), 0, 0.18, 0),
                (display('#ffb050'), 0.62, 0.05, -22),
                ('robot', 0.85, -0.28, -20),
            ),
        ],
        [
            shelves(1.15, 1.7, 'boxes files packets', PINE, seed=6, fullness=0.9, back=False),
            cabinet(1.3, 0.5, 0.8, PAINT('#586070'), 3, 3, knob=STEEL)
            + instrument(0.58, 0.3).row(2, 0.62).row(2, z=0.31).at(z=0.8)
            + monitor().at(0, 0, 1.42),
            rack.row(2, 0.62),
        ],
        [model('futon-couch').fit(1.6), model('sofa2').fit(1.75), model('leather_sofa').fit(1.9)],
        [
            bill(0.6, 0.8, poster_of[0]).at(-0.36) + bill(0.6, 0.8, poster_of[1]).at(0.36),
            neon_star(0.5, '#ff3890') + neon_star(0.3, '#30c0ff'),
            join(
                flat_screen(ink, 0.62).at((k % 2 - 0.5) * 0.64, -0.03, k // 2 * 0.39 - 0.39)
                for k, ink in enumerate(('#58e89c', '#6cc8ff', '#ffb050', '#ff80b0'))
            ),
        ],
        [
            standing('water_cooler', 1.25),
            standing('fridge', 1.05) + standing('coffee_machine', 0.34).at(z=1.05),
            arcade_cabinet(),
        ],
        [
            box(2.6, 1.6, 0.008, CARPET('#485068')),
            box(3, 1.9, 0.008, plaid('#a84828', '#283858', 0.9)),
            round_rug(1.75, '#e0a030', '#c85030', '#903870', '#384890', '#28a0b0'),
        ],
    )


# The garage: high and wide, with a roller door on the right, strip windows under steel trusses, and an oily floor.
def roller_door(width, height):
    slats = box(width, 0.06, 0.19, STEEL('#8c949c')).row(int(height / 0.2), z=0.2)
    return (
        slats
        + box(0.12, 0.12, height + 0.25, YELLOW).row(2, width + 0.1)
        + box(width + 0.3, 0.3, 0.3, STEEL('#667')).at(0, -0.1, height)
    )


def hose_reel():
    return cyl(0.32, 0.06, RED).rot(x=90) + coil(0.27, 0.022, 5, 0.01, RUBBER).rot(x=90).at(y=-0.05)


def garage_fittings(s, r):
    r.fix('right', roller_door(2.8, 3.1), -2)
    r.fix('left', shape_of('fire_extinguisher').at(y=-0.1), -1.6, 1.15)
    r.fix('left', hose_reel(), -3.2, 1.6, 0.02)
    r.beams(4, IRON, 0.2, 6.4)
    s.put(pipe([(-4.2, -0.1, 3.6), (4.2, -0.1, 3.6)], 0.05, RED))
    s.put(box(0.5, 0.5, 0.006, IRON('#333')), 0.9, -3.6)  # the drain
    for k, (x, y, w) in enumerate(((-0.6, -3.5, 0.9), (2.2, -2.4, 0.6))):
        s.put(spill(w, w * 0.5, '#34373a', k), x, y, k * 50)
    for x in (-2.4, 0.4, 2.8):
        s.put(strip_light(4, WARM, 0.6), x, -2.4, z=4.2)


def garage_ruin(s, r):
    leak(s, -3.4, 4.2)
    for k, (x, y, w) in enumerate(((0.2, -2.1, 1.6), (2.3, -1.4, 0.9), (-1.7, -3.3, 1.1))):
        s.put(spill(w, w * 0.55, '#141516', k + 3), x, y, k * 50)
    r.fix('right', box(2.9, 0.05, 3.2, rusty('#6c7078')), -2)


def garage_junk(s, r):
    s.put(tyres(4) + tyres(3).at(0.7, 0.1) + oil_drum().at(-0.8), -2.8, -0.7, 10)
    s.put(oil_drum('#8c2c20') + oil_drum().at(0.65, 0.1) + oil_drum('#4c5c3c').rot(x=90).grounded().at(0.3, -0.8), 2.6, -0.8, -20)
    s.put(cloth_over(1.9, 1, 0.9, CLOTH('#5c6450', grime=0.9)), 0.4, -1.6, 12)  # a tarpaulin over an old engine
    s.put(pallet(3).turn(10), -1.4, -2.6, 10)
    s.put(crate(0.8, 0.55, 0.5), 1.6, -2.9, -12)
    for k, (x, y) in enumerate(((-2.2, -2.1), (-1.7, -1.6), (1.3, -0.5))):
        s.put(sack(k, '#3c403c'), x, y, k * 70)
    s.strew(
        [piece.shape for piece in clutter_of(['scrap'])] + [shape_of('wrench'), shape_of('oil_can')],
        40,
        (-3.8, -4, 3.8, -0.3),
        below=1,
    )


def garage_shell(s, state):
    shell(
        s,
        state,
        Plan(
            (8.4, 7.6, 4.2),
            (0.3, -6.9, 2.85),
            (0.3, 0, 1.4),
            '#7c7460',
            brick('#7c4834', '#8c887c'),
            CONCRETE('#788480', grime=0.25, rough=0.35, bump=0.001),
            CONCRETE,
            [('back', -2.6, 2.75, (1.7, 0.9), {'panes': (4, 2)}), ('back', -0.4, 2.75, (1.7, 0.9), {'panes': (4, 2)})],
            garage_fittings,
            garage_ruin,
            garage_junk,
            [('back', -3.4, 1.5, 1.2, 1.1), ('back', 1.2, 1.5, 1.3, 1), ('left', -2.2, 2.4, 1, 0.9)],
            fov=76,
            finish=dict(trim=IRON, dado=(PAINT('#2c4c70'), 1.2)),
        ),
    )


def garage_spots():
    def beacon(body):
        lights = box(0.32, 0.16, 0.08, glow('#ff3020', 4)).at(-0.17) + box(0.32, 0.16, 0.08, glow('#3070ff', 4)).at(0.17)
        return body + lights.at(0, 0.25, body.size[2] - 0.02)

    def tools(width, material):
        hung = ('wrench', 'hammer', 'pliers', 'screwdriver', 'saw', 'axe')[: int(width / 0.22)]
        return (
            framed(width, 0.6, material, STEEL, 0.02)
            + join(shape_of(name).fit(0.3).at((k + 0.5) * width / len(hung) - width / 2, 0, 0.02) for k, name in enumerate(hung))
        ).upright()

    def bay(colour):
        return box(3.4, 0.07, 0.004, colour).row(2, y=1.7) + box(0.07, 1.77, 0.004, colour).row(2, 3.4)

    cans = stock(0.8, 0.4, 'paint_cans tins', 4, 1)
    return [
        Spot(
            0.9,
            -2,
            0,
            -70,
            5,
            [
                pickup_truck(PAINT('#48785c')).grounded().fit(3.1),
                beacon(car(CHINA('#d8dce0')).fit(3)),
                car(CHINA('#b01818'), '02-sport').fit(3.05),
            ],
        ),
        Spot(
            -2.95,
            0,
            0,
            0,
            2,
            [
                against_wall(each)
                for each in (
                    table(1.4, 0.6, 0.88, PINE, turned=False, shelf=True) + cans.at(z=0.88),
                    cabinet(1.5, 0.6, 0.9, BLUE, 3, 3, OAK, STEEL)
                    + shape_of('drill').at(-0.4, 0, 0.9)
                    + shape_of('oil_can').at(0.3, 0, 0.9)
                    + tools(1.1, CARDBOARD).at(0, 0.3, 1.45),
                    cabinet(1.6, 0.6, 0.95, RED, 3, 5, STEEL, STEEL)
                    + cabinet(0.6, 0.4, 0.4, RED, 1, 3, knob=STEEL).at(-0.45, 0.05, 0.95)
                    + shape_of('radio').at(0.4, 0, 0.95)
                    + tools(1.4, BLACK).at(0, 0.3, 1.75),
                )
            ],
        ),
        Spot(
            2.9,
            0,
            0,
            0,
            3,
            [
                against_wall(each)
                for each in (
                    tyres(7) + tyres(5).at(-0.7),
                    shelves(1.4, 1.75, 'paint_cans tins boxes', STEEL, seed=2, fullness=0.95, back=False),
                    lockers(4, PAINT('#2c5c94'), 1.75),
                )
            ],
        ),
        Spot(
            2.9,
            -0.03,
            2.35,
            0,
            1,
            [
                wall_clock(0.26, RED),
                bill(0.55, 0.7, 'poster:toy_car:#28587c').row(2, 0.65),
                neon_star(0.36, '#ffb020')
                + neon([(0.45, 0.1), (0.85, 0.1), (0.75, -0.08), (0.45, -0.08)]).paint(glow('#30a0ff', 1.3)).mirrored(),
            ],
        ),
        Spot(-2, -2.6, 0, 50, 4, [model('bicycle').fit(1.5), model('kator/scooter').fit(1.45), model('scooter2').fit(1.6)]),
        Spot(
            0.9,
            -2.1,
            0,
            0,
            0,
            [
                bay(YELLOW),
                box(3.3, 1.7, 0.006, RUBBER('#30363c')) + bay(WHITE),
                box(3.4, 1.75, 0.006, checker('#d8d8d0', '#202428')) + bay(RED).at(z=0.004),
            ],
        ),
    ]


ROOMS = {
    'KateOffice': (kate_shell, kate_spots),
    'AlanOffice': (alan_shell, alan_spots),
    'JasonOffice': (jason_shell, jason_spots),
    'Garage': (garage_shell, garage_spots),
}

if __name__ == '__main__':
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('room', choices=ROOMS)
    parser.add_argument('--draft', action='store_true', help='small and quick')
    options = parser.parse_args()
    build_shell, spots = ROOMS[options.room]
    rooms.write_room(
        options.room,
        build_shell,
        spots(),
        ROOT / 'Content/Art/Customization' / options.room,
        rooms.DRAFT if options.draft else rooms.FINAL,
    )
