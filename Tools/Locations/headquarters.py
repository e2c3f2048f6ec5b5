#!/usr/bin/python3
"""The four rooms that the player restores. Each is a shell in three states and six spots with three objects each, in
the order of Content/Config/Rooms.json: plain, fine, premium."""
import argparse
import os

os.environ.setdefault('OPENBLAS_NUM_THREADS', '1')
os.environ.setdefault('OMP_WAIT_POLICY', 'passive')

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


def neglect(s, r, state, junk):
    """What years have done to a room; until it is cleaned, also what has been dumped in it."""
    for side, along, z, width, height in (
        ('back', -2.1, 1.9, 1.3, 1),
        ('back', 2.2, 1.1, 1.2, 1.3),
        ('back', 1.5, 2.5, 0.9, 0.5),
        ('left', -0.7, 1.2, 0.9, 1.2),
    ):
        r.fix(side, patch(width, height, brick(), int(z * 10)).upright(), along, z, 0.003)
    s.put(
        patch(1.1, 0.6, BLACK, 3)
        + join(
            box(0.9, 0.13, 0.025, DRIFTWOOD).rot(y=k * 5 - 6).turn(k * 24 - 15).at(k * 0.2 - 0.2, k * 0.17 - 0.2, 0.05)
            for k in range(3)
        ),
        -0.9,
        -1.7,
    )
    s.put(puddle(1.2, 0.7), 1, -1.75)
    s.put(shape_of('bucket').fit(0.36), 1, -1.7, z=0.004)
    s.put(pipe([(2.85, -0.12, 0), (2.85, -0.12, 2.7), (1.1, -0.12, 2.7), (1, -0.2, 2.45)], 0.035))
    s.put(bare_bulb(0.65, 3), 0.1, -1.4, z=3)
    if state != DIRTY:
        s.put('step-ladder-wood', -2.1, -0.8, 30)
        s.put(stock(1, 0.4, 'paint_cans', 2, 1), -1.3, -0.6, 10)
        s.put(shape_of('broom'), 2.3, -0.25, tilt=(-8, 0))
        return
    s.put(
        carton(0.7, 0.5, 0.5) + carton(0.6, 0.45, 0.4).turn(14).at(z=0.5) + carton(0.42, 0.36, 0.3).turn(-20).at(z=0.9),
        -2.3,
        -0.6,
        10,
    )
    s.put(carton(0.6, 0.45, 0.42) + carton(0.45, 0.36, 0.3).turn(25).at(z=0.42), 1.9, -1.7, -25)
    s.put(cloth_over(1.5, 0.7, 0.8, CLOTH('#9c988c', grime=0.9)), 1.9, -0.6, -6)
    s.put(crate(0.8, 0.55, 0.5), -1.4, -0.55, -12)
    for k, (x, y) in enumerate(((-1.9, -1.5), (-1.55, -1.25), (0.75, -0.5))):
        s.put(sack(k, '#3c403c'), x, y, k * 70)
    s.put(junk, -0.1, -1.1, 20)
    r.fix('back', cobweb(1.1), -3, 2.9, 0.1, role='soft')
    r.fix('back', cobweb(0.9).scale(-1, 1, 1), 3, 2.9, 0.2, role='soft')
    s.strew(
        [piece.shape for piece in clutter_of('papers litter rags bottles offcuts bricks'.split())],
        130,
        (-2.8, -2.6, 2.8, -0.2),
        (0.9, 1.3),
        below=1,
    )


def shell(s, state, paint, walls, floor, junk, mood='lamplight', window=None, **finish):
    """Returns the room once it is mended, for its fittings."""
    mended = state == MENDED
    s.camera((0.25, -5.3, 2.05), (0, 0, 0.92))
    s.mood(mood, key=(0.05, 0.068, 0.105)[state])
    r = (
        Room(s, 6, 6.5, 3, walls, floor, **finish)
        if mended
        else Room(s, 6, 6.5, 3, flaking(paint), CONCRETE if floor.tile == CONCRETE.tile else BOARDS, trim=DRIFTWOOD)
    )
    r.window('back', -0.2, 1.5, 1.1, 1.4, **(window or {} if mended else {}))
    skyline(s)
    s.sun((0.35, 1, 0.55), power=2.6, haze=2)
    if mended:
        return r
    r.fix(
        'back',
        join(box(1.85, 0.025, 0.17, DRIFTWOOD).rot(y=tilt).at(z=z) for z, tilt in ((0, 7), (0.4, -11), (0.9, 5))),
        -0.2,
        1.3,
        0.08,
    )
    return neglect(s, r, state, junk)


def against_wall(shape):
    return shape.at(y=-shape.bounds[1][1] - 0.06)


def standing(name, height):
    shape = shape_of(name).grounded()
    return shape.scale(height / shape.size[2])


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


def office(desks, stores, seats, pictures, corners, rugs):
    return [
        Spot(-0.05, -1.6, 0, -6, 5, desks),
        Spot(-2.1, 0, 0, 0, 2, [against_wall(each) for each in stores]),
        Spot(1.9, 0, 0, 0, 3, [against_wall(each) for each in seats]),
        Spot(1.9, -0.03, 1.9, 0, 1, pictures),
        Spot(-1.75, -1.55, 0, 25, 4, corners),
        Spot(0.15, -1.5, 0, 0, 0, rugs),
    ]


def kate_shell(s, state):
    if r := shell(
        s,
        state,
        '#4c6460',
        wallpaper('#3f625c', '#4e746c', 'stripes'),
        PARQUET,
        model('oakChair').rot(y=90).grounded(),
        window={'drapes': CLOTH('#8c3028')},
        dado=(WALNUT, 0.9),
        panelled=True,
    ):
        r.stand('back', model('radiator', PAINT('#a8a490')), -0.2, scale=0.9)
        r.fix('right', door(pane=glow('#e0b070', 0.5, 'plaster')), -0.85)
        r.fix('left', sconce(0.9), -0.7, 2)
        r.fix('back', wall_clock(), -2.1, 2.55)
        s.put(pendant(0.55, 4.5), -0.9, -1.7, z=3)
        s.put(pendant(0.55, 4.5), 1.3, -1.7, z=3)


def kate_spots():
    papers = stock(0.5, 0.3, 'files papers', 3, 1)
    return office(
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


def alan_shell(s, state):
    if r := shell(
        s,
        state,
        '#7c948c',
        PLASTER('#9cb4a8', grime=0.15),
        checker('#c0c4b4', '#48645c'),
        trolley().rot(x=90).grounded(),
        'amber',
        {'slats': 0.4},
        trim=PAINT('#30484a'),
        dado=(TILES(grime=0.2), 1.05),
    ):
        r.stand('back', cabinet(1.5, 0.45, 0.88, PAINT('#7c9890'), 3, 1, MARBLE, STEEL), -0.2)
        r.fix('right', door(PAINT('#48706c'), pane=glow('#c0e0d8', 0.5, 'plaster')), -0.85)
        r.fix('left', wall_clock(0.2, STEEL), -0.7, 2.1)
        s.put(pipe([(-3, -0.1, 2.72), (2.88, -0.1, 2.72), (2.88, -0.1, 0)], 0.03, COPPER))
        s.put(pendant(0.55, 4.5, WHITE), -0.9, -1.7, z=3)
        s.put(pendant(0.55, 4.5, WHITE), 1.3, -1.7, z=3)


def alan_spots():
    glass, units = stock(0.6, 0.4, 'glassware', 1, 1), PAINT('#d0d8cc')
    scan = (
        framed(1.35, 0.62, BLACK, STEEL) + card(0.42, 0.56, glow('#fff', 1.8, 'radiograph')).row(3, 0.44).at(z=0.026)
    ).upright()
    return office(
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


def jason_shell(s, state):
    if r := shell(
        s,
        state,
        '#50587c',
        wallpaper('#343c64', '#424c7c', 'diamonds'),
        PLANKS('#8c6840', grime=0.2),
        television().rot(x=-25).grounded(),
        'amber',
        {'slats': 0.75},
        trim=WHITE,
        dado=(PAINT('#2c3044'), 0.9),
    ):
        r.stand('back', model('radiator', WHITE), -0.2, scale=0.9)
        r.fix('right', door(WHITE), -0.85)
        r.fix('left', sconce(0.7, '#80c8ff'), -0.7, 2)
        s.put(festoon((-2.95, -0.15, 2.85), (2.95, -0.15, 2.85), 0.22, ('#ffc070', '#70d0ff', '#ff80b0'), 0.12))
        s.put(pendant(0.55, 4.2, ORANGE), -0.9, -1.7, z=3)
        s.put(pendant(0.55, 4.2, ORANGE), 1.3, -1.7, z=3)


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


def garage_shell(s, state):
    if r := shell(
        s,
        state,
        '#7c7460',
        brick('#945038', '#a09884'),
        CONCRETE('#788480', grime=0.25, rough=0.35, bump=0.001),
        tyres(3) + oil_drum().at(0.7, 0.1),
        window={'panes': (4, 3)},
        trim=IRON,
        dado=(PAINT('#2c4c70'), 1),
    ):
        r.fix('right', box(2.2, 0.06, 0.19, STEEL('#8c949c')).row(12, z=0.2) + box(0.12, 0.12, 2.45, YELLOW).row(2, 2.3), -1.45)
        r.fix('left', shape_of('fire_extinguisher').at(y=-0.1), -0.6, 1.15)
        s.put(pipe([(-3, -0.1, 2.72), (3, -0.1, 2.72)], 0.04, RED))
        s.put(pendant(0.55, 5, RED), -0.9, -1.7, z=3)
        s.put(pendant(0.55, 5, RED), 0.65, -1.7, z=3)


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
            0.75,
            -1.35,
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
            -2.05,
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
            2.05,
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
            1.9,
            -0.03,
            2.25,
            0,
            1,
            [
                wall_clock(0.26, RED),
                bill(0.55, 0.7, 'poster:toy_car:#28587c').row(2, 0.65),
                neon_star(0.36, '#ffb020')
                + neon([(0.45, 0.1), (0.85, 0.1), (0.75, -0.08), (0.45, -0.08)]).paint(glow('#30a0ff', 1.3)).mirrored(),
            ],
        ),
        Spot(-1.65, -1.6, 0, 50, 4, [model('bicycle').fit(1.5), model('kator/scooter').fit(1.45), model('scooter2').fit(1.6)]),
        Spot(
            0.65,
            -1.45,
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
