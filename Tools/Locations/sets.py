#!/usr/bin/python3
"""The story's shared sets, rendered like the searches: the interrogation room behind conversations, the city across
the water, the harbour, a street, the lighthouse and the forest road; the two events' entry pictures and maps, and the
stage on which the wheel of fortune turns."""
import argparse
import os
from pathlib import Path

os.environ.setdefault('OPENBLAS_NUM_THREADS', '1')
os.environ.setdefault('OMP_WAIT_POLICY', 'passive')

import numpy as np  # noqa: E402

from recipes._kit import *  # noqa: E402,F403
from workshop import ROOT  # noqa: E402
from workshop.layers import Painter  # noqa: E402
from workshop.rooms import DRAFT, FINAL  # noqa: E402
from workshop.scene import Scene, shape_of  # noqa: E402


def quay(s, length, y, z=0.6):
    """A stone quay edge towards the water, with bollards."""
    s.put(block(-length / 2, length / 2, y - 6, y, -3, z, FLAGSTONES('#5c5a54')))
    s.put(block(-length / 2, length / 2, y - 0.3, y, z - 0.02, z + 0.06, STONE('#8a887c')))
    for x in np.arange(-length / 2 + 1, length / 2, 3.2):
        s.put(cyl(0.13, 0.5, IRON('#22282a')) + ball(0.16, IRON('#22282a')).at(z=0.5), x, y - 0.35, z=z)


def lamps_along(s, points, height=3.4, power=7):
    for x, y, z in points:
        s.put(street_lamp(height, power, reach=9), x, y, z=z)


def interrogation(s):
    s.camera((0.9, -4.5, 1.7), (-0.15, 0, 1.15), 64)
    s.mood('cellar', key=0.07, ambient='#4c7c80')
    r = Room(
        s,
        5.2,
        5.5,
        2.8,
        PAINT('#44605c', grime=0.7),
        CONCRETE('#4c5250', grime=0.6),
        trim=PAINT('#1c2a2a'),
        dado=(TILES('#2c4a48', grime=0.5), 1.25),
    )
    mirror = box(2.3, 0.04, 1.15, MIRROR('#6c7c7c', rough=0.06)) + box(2.42, 0.08, 0.08, STEEL('#555')).row(2, z=1.19).at(z=-0.04)
    mirror += box(0.08, 0.08, 1.27, STEEL('#555')).row(2, 2.38).at(z=-0.06)
    r.fix('back', mirror, -0.75, 1.15, 0.02)
    r.fix('right', door(PAINT('#2c3c3c'), pane=glow('#b0c8c0', 0.3, 'plaster')), -1.6)
    r.fix('back', wall_clock(0.19, STEEL), 1.4, 2.2)
    r.stand('back', model('radiator', PAINT('#5c6c68')), 1.5, scale=0.7)
    s.put(shape_of('security_camera').fit(0.32).rot(z=-135), -2.45, -0.2, z=2.5)
    s.put(pipe([(-2.6, -0.1, 2.65), (2.6, -0.1, 2.65)], 0.04, IRON('#3c4444')))
    s.put(table(1.7, 0.9, 0.76, STEEL('#8c9090'), turned=False), -0.1, -1.75)
    chair = standing('chair', 0.95)
    s.put(chair, -0.15, -1.05, 180)
    s.put(chair, 0.1, -2.5, 8)
    s.put(shape_of('red_folder'), -0.35, -1.8, 12, 0.76)
    s.put(leaf_of_paper(0.21, 0.3, 'page:#f4f0e4'), 0.2, -1.9, -20, 0.765)
    s.put(shape_of('paper_cup'), 0.5, -1.55, 0, 0.76)
    s.put(shape_of('tape_player'), -0.6, -1.45, 25, 0.76)
    s.put(model('ashtray').fit(0.14), 0.3, -1.45, 0, 0.76)
    s.put(pendant(0.95, 7, PAINT('#1c2c2c'), radius=0.28), -0.1, -1.75, z=2.8)


def standing(name, height):
    shape = shape_of(name).grounded()
    return shape.scale(height / shape.size[2])


def city(s):
    s.camera((0, -6, 1.9), (0, 30, 2.6), 64)
    s.mood('moonlit', cloud=0.6, stars=2, key=0.07)
    water(s, 0)
    quay(s, 30, -1.2)
    for x, y, turn in ((-6, 9, 20), (5, 14, -30), (12, 22, 10)):
        s.put(
            hull(4, 1.5, 0.8, peeling('#2c4c5c'), peeling('#b8b098'), 0.4) + lit_window(0.4, 0.3).at(0.6, -0.76, 0.9),
            x,
            y,
            turn,
            -0.3,
        )
    skyline(s, 48)
    skyline(s, 75, 6, -3)
    skyline(s, 62, -9, -6)
    s.sun((-0.4, 1, 0.35), power=1.6, disc=(0.35, 1, 0.32))
    lamps_along(s, [(-2.6, -1.7, 0.6)], 2.6, 6)
    for x, y in ((-7, 14), (9, 18), (-1, 24)):
        s.put(light('#ffc070', 1.5, reach=4), x, y, z=0.4)


def harbor(s):
    s.camera((-1.2, -5.5, 2.2), (0.8, 6, 1.3), 66)
    s.mood('moonlit', cloud=0.7, key=0.075)
    water(s, 0)
    deck = BOARDS('#5c5444')
    s.put(block(-2.2, 2.2, -8, 14, 0.4, 0.55, deck))
    s.put(cyl(0.16, 1.6, DRIFTWOOD).row(8, 0, 2.8).row(2, 4.6).at(0, 0, -1), 0, -4, role='bare')
    for y in (-2.5, 3, 8.5):
        s.put(cyl(0.13, 0.45, IRON('#22282a')) + ball(0.16, IRON('#22282a')).at(z=0.45), 1.95, y, z=0.55)
    s.put(coil(0.3, 0.03, 4, 0.03, ROPE), 1.3, -1.6, z=0.55)
    s.put(crate(0.9, 0.7, 0.6), -1.5, 0.5, 10, 0.55)
    s.put(crate(0.7, 0.6, 0.5), -1.3, 1.3, -15, 1.15)
    s.put(model('barrel'), -1.6, -1.2, z=0.55, scale=0.9)
    lamps_along(s, [(-2, -0.8, 0.55), (-2, 7, 0.55)])
    s.put(
        hull(7, 2.4, 1.6, peeling('#8c2c24'), peeling('#c8c0a8'), 0.9)
        + box(2, 1.5, 1.1, PAINT('#4c6466', grime=0.8)).at(-0.8, 0, 1.2)
        + box(2.3, 1.8, 0.08, PAINT('#2c3434')).at(-0.8, 0, 2.3)
        + lit_window(0.5, 0.4).at(-0.8, -0.81, 1.8),
        4,
        6,
        92,
        -0.4,
    )
    s.put(hull(4, 1.5, 0.8, peeling('#2c5c6c'), peeling('#b8b098'), 0.4), -4.5, 9, -10, -0.2)
    skyline(s, 50)
    s.sun((-0.3, 1, 0.4), power=1.5, disc=(0.2, 1, 0.36))


def street(s):
    s.camera((0.2, -8, 1.65), (0, 10, 1.9), 66)
    s.mood('moonlit', cloud=0.8, fog=0.02, key=0.075)
    s.put(block(-20, 20, -12, 60, -0.2, 0, COBBLES('#4c4a48', rough=0.15)))
    for side in (-1, 1):
        s.put(block(-20, 20, -12, 60, 0, 0.15, FLAGSTONES('#5c5a54')).at(side * 24.5))
        for k in range(9):
            height = 7 + (k * 37 % 5)
            wall = (brick, PLASTER, brick, PAINT)[k % 4](('#6c4434', '#8c8470', '#5c3c30', '#6c7c78')[k % 4])
            windows = [
                (x, z, 0.9, 1.3, 1.3 if (k + row + int(x * 3)) % 3 == 0 else 0)
                for x in (-1.2, 1.2)
                for row, z in enumerate(np.arange(1.1, height - 1.5, 2.6))
            ]
            front = house_front(6, height, wall, windows, WHITE, 5).turn(-90 * side)
            s.put(front, side * 5, k * 6.2 - 4, z=0.15)
        lamps_along(s, [(side * 4, y, 0.15) for y in (-2, 9, 20, 31)], 3.6, 8)
    for x, y in ((-1.2, -3), (1.5, 2), (-0.4, 8)):
        s.put(puddle(1.6, 0.9, int(y) + 4), x, y, z=0.002)
    s.sun((0.2, 1, 0.5), power=1.2, disc=(0.12, 1, 0.42))


def lighthouse(s):
    s.camera((-3, -9, 2.2), (2, 20, 8.5), 60)
    s.mood('moonlit', cloud=0.6, fog=0.01, key=0.065, shafts=0)
    water(s, 0)
    for k, (x, y, w) in enumerate(((4, 22, 14), (-2, 26, 9), (10, 25, 8), (-9, -4, 6))):
        s.put(lump(w, w * 0.6, w * 0.22, STONE('#3c3e3c', bump=0.04), 0.3, k), x, y, z=-0.5)
    tower = lathe([(1.5, 0), (1.45, 2), (1.1, 14), (1.25, 14.1), (1.25, 14.5), (0.9, 14.5)], PAINT('#e0d8c8'))
    bands = join(cyl(1.52 - 0.11 * z / 3.6, 1.4, PAINT('#a02c20')).at(z=z) for z in (2.4, 6.2, 10))
    lantern = cyl(0.85, 1.6, glow('#fff0c0', 6)) + cyl(1.05, 0.5, IRON('#222')).at(z=1.6) + ball(0.3, IRON('#222')).at(z=2.1)
    s.put(tower + bands + lantern.at(z=14.5) + light('#ffe0a0', 60, radius=0.6, haze=0.15).at(z=15.3), 4, 22, z=2.5)
    s.put(
        house_front(5, 3, PAINT('#d8d0c0'), [(0, 1.1, 0.9, 1, 1.4)], WHITE, 4)
        + gable(5, 1.6, 4, PAINT('#d8d0c0'), PAINT('#5c2c24')).at(z=3),
        8.5,
        21,
        -20,
        2.5,
    )
    skyline(s, 80, -30)
    s.sun((0.2, 1, 0.3), power=1.6, disc=(-0.3, 1, 0.3))


def forest(s):
    s.camera((0, -6, 1.7), (0, 10, 1.6), 66)
    s.mood('mist', fog=0.05, key=0.07)
    ground(s, MOSS('#38442c'), 0.05, 0.6)
    s.put(block(-1.8, 1.8, -10, 60, -0.1, 0.03, ASPHALT('#3c3e40', rough=0.4)))
    s.put(box(0.12, 70, 0.005, PAINT('#c8c0a0')), 0, 25, z=0.03)
    woods(s, 150, (-22, 1, -3, 45))
    woods(s, 150, (3, 1, 22, 45))
    s.strew(fern(), 60, (-8, -5, -2, 6))
    s.strew(fern(), 60, (2, -5, 8, 6))
    s.put(street_lamp(4, 6, reach=10).turn(180), 2.4, 4)
    s.sun((0.3, 1, 0.5), power=1.4, disc=(0.05, 1, 0.25))


def halloween(s):
    """The way up the graveyard hill: the gate, a chapel and pumpkins under a low moon."""
    s.camera((0, -8.5, 2.7), (0, 10, 1.3), 58)
    s.mood('dusk', zenith='#1c1038', horizon='#c8603c', stars=1.5, moon=6, fog=0.02, key=0.08)
    ground(s, EARTH('#3c3428'), 0.05, 1.2)
    s.put(block(-0.9, 0.9, -10, 30, -0.1, 0.05, COBBLES('#5c5448')))
    for x in np.arange(-6, 7, 0.22):
        if abs(x) > 1.1:
            s.put(cyl(0.015, 1.5, IRON('#1c1c1c')) + cone_tip(), x, 3)
    s.put(box(12, 0.04, 0.04, IRON('#1c1c1c')).row(2, z=1.1).at(z=0.25), 0, 3)
    for x in (-1.2, 1.2):
        s.put(box(0.5, 0.5, 2.2, STONE('#6c6660')) + storm_lantern(1.2).at(z=2.2), x, 3)
    chapel = house_front(4, 4, STONE('#6c6660'), [(0, 1.2, 0.8, 1.6, 1.5)], IRON('#222'), 6) + gable(
        4, 2.4, 6, STONE('#6c6660'), BOARDS('#2c2424')
    ).at(z=4)
    s.put(chapel, 0, 19, z=0.6)
    for k, (x, y) in enumerate(((-3, 4), (-4.5, 7), (3.2, 5), (4.8, 9), (-2.6, 10), (2.5, 12), (-5.5, 12.5))):
        s.put(gravestone(k), x, y + 3, (k * 23) % 30 - 15)
    for k, (x, y) in enumerate(((-1.5, 0.2), (1.6, -0.2), (-2.8, 1.2), (2.7, 1.6), (-0.5, 5), (0.6, 8))):
        s.put(shape_of('pumpkin').fit(0.5 - 0.04 * k) + light('#ff9030', 0.8, reach=2).at(z=0.2), x, y)
    for k in range(4):
        s.put(bare_tree(6 + k, k), (-7, 7.5, -9, 9)[k], (8, 10, 16, 18)[k])
    s.sun((0.5, 1, 0.25), '#ffb070', power=1.6, disc=(0.28, 1, 0.14))


def cone_tip():
    return lathe([(0.03, 0), (0, 0.08)], IRON('#1c1c1c')).at(z=1.5)


def gravestone(seed):
    rng = chance(seed)
    if seed % 2:
        return box(0.6, 0.14, 0.8, STONE('#7c7870')) + cyl(0.3, 0.14, STONE('#7c7870'), sides=20).rot(x=90).at(0, 0.07, 0.8)
    return box(0.12, 0.12, 1.1, STONE('#7c7870')) + box(0.55, 0.12, 0.12, STONE('#7c7870')).at(z=0.75 + rng.uniform(-0.05, 0.05))


def midwinter(s):
    """The lodge at the foot of the ski lift, in the snow, with its windows lit."""
    s.camera((0, -7, 1.8), (0, 10, 2.3), 58)
    s.mood('moonlit', zenith='#0c1c40', horizon='#4c8ca8', stars=3, fog=0.015, key=0.075)
    snow = PLASTER('#e8eef4', grime=0.05, rough=0.6)
    ground(s, snow, 0.08, 0.4)
    lodge = house_front(7, 3.2, PLANKS('#6c4028'), [(x, 1, 1, 1.3, 1.6) for x in (-2.3, -0.8, 0.8, 2.3)], WHITE, 6)
    lodge += gable(7, 2.6, 6, PLANKS('#6c4028'), snow).at(z=3.2) + door(WALNUT, 1, 2.1).at(0, -0.02)
    s.put(lodge, 0, 12)
    s.put(festoon((-3.5, 11.9, 3.1), (3.5, 11.9, 3.1), 0.3, ('#ffc070', '#ff6040', '#70d0ff'), 0.2))
    for k, (x, y, h) in enumerate(((-4.5, 4, 3.5), (4.2, 5, 4.2), (-6.5, 9, 5), (6.5, 10, 5.5), (-2.8, 1, 2.4), (3, -1, 2.8))):
        s.put(snowy_fir(h), x, y)
    for x, y in ((-2.2, 3), (2.3, 5), (-1.9, 8)):
        s.put(street_lamp(2.8, 4, reach=6), x, y)
    s.put(shape_of('snowman').fit(1.3), 1.4, 1.5, -20)
    pylon = beam((0, 0, 0), (0, 0, 9), 0.35, STEEL('#8c9098')) + box(3, 0.3, 0.3, STEEL('#8c9098')).at(z=9)
    s.put(pylon, 7, 22)
    s.put(rod((-30, 40, 16), (7, 22, 9), 0.03, IRON('#222')))
    s.put(box(1.2, 1, 1.1, PAINT('#c8382e')).at(z=-1.4) + rod((0, 0, 0), (0, 0, -0.4), 0.02, IRON('#222')), -2, 30, z=13)
    s.sun((0.3, 1, 0.4), power=1.5, disc=(0.3, 1, 0.3))


def snowy_fir(height):
    tiers = join(
        lathe([(height * 0.3 * (1 - k * 0.25), 0), (0, height * 0.4)], LEAF('#1c3c34')).at(z=height * (0.15 + k * 0.22))
        + lathe([(height * 0.22 * (1 - k * 0.25), height * 0.1), (0, height * 0.42)], PLASTER('#eef2f6', grime=0.05)).at(
            z=height * (0.15 + k * 0.22)
        )
        for k in range(3)
    )
    return cyl(height * 0.04, height * 0.2, BARK) + tiers


def hall(s):
    """The Golden Gull's stage, where the wheel of fortune turns: red velvet, brass and footlights."""
    s.camera((0, -9.5, 2.1), (0, 0, 2.5), 72)
    s.mood('amber', key=0.07, level=0.12)
    r = Room(s, 18, 12, 7.5, PAINT('#2c1418', grime=0.3), PARQUET('#4c2c1c'), None, GOLD('#b08c40'))
    velvet = CLOTH('#8c1820', grime=0.2)
    r.fix('back', join(drape(1.05, 7, velvet).at(x) for x in np.arange(-8.5, 8.6, 0.95)), 0, 0, 0.2, role='bare')
    s.put(block(-9, 9, -2.6, 0, 0, 0.9, BOARDS('#5c3c24', grime=0.3)) + box(18, 0.06, 0.06, GOLD('#b08c40')).at(0, -2.63, 0.86))
    s.put(box(18, 0.4, 1.1, CLOTH('#6c141a')) + box(18, 0.42, 0.08, GOLD('#b08c40')).at(z=0.02), 0, -0.6, z=6.3)
    for x in np.arange(-6.6, 6.7, 1.1):
        s.put(ball(0.05, glow('#ffd080', 20)) + light('#ffc070', 0.5, reach=2.5).at(z=0.1), x, -2.45, z=0.92)
    for x in (-4, 4):
        s.lamp(x, -7, 6.5, '#ffe0b0', 40, at=(x * 0.2, -0.5, 2), cone=22)


# The events' maps: the game draws its path and stops over these, at the points of Scenes/Shop/Events.cpp (canvas
# units from the middle of a 1280 x 720 screen, which the map's height fills).
STOPS = [(-430, -190), (-300, 30), (-90, -150), (80, 60), (290, -150), (420, 80)]
MAP = (2688, 1152)


def stops_on_ground(s):
    """Where the stops lie on the ground, seen through the map's camera."""
    scale = MAP[1] / 720
    x, y = np.array([(MAP[0] / 2 + u * scale, MAP[1] / 2 - v * scale) for u, v in STOPS]).T
    rays = s.lens.rays(x, y, *MAP)
    return s.lens.eye + rays * ((0.2 - s.lens.eye[2]) / rays[:, 2])[:, None]


def scatter(s, stops, count, makers, area, seed):
    """Things over the ground, each kept off the stops and the path between them."""
    rng, placed = chance(seed), 0
    path = [a + (b - a) * t for a, b in zip(stops, stops[1:]) for t in np.linspace(0, 1, 9)]
    while placed < count:
        x, y = rng.uniform(area[0], area[2]), rng.uniform(area[1], area[3])
        if min(np.hypot(p[0] - x, p[1] - y) for p in path) < 3:
            continue
        s.put(makers[placed % len(makers)](placed), x, y, rng.uniform(0, 360))
        placed += 1


def trail(s, stops, material):
    for a, b in zip(stops, stops[1:]):
        length, angle = np.hypot(*(b - a)[:2]), np.degrees(np.arctan2(b[1] - a[1], b[0] - a[0]))
        s.put(box(length + 1.2, 1.2, 0.04, material), *((a + b) / 2)[:2], angle, z=0.02)


def halloween_map(s):
    s.camera((0, -36, 24), (0, 16, -2), 50)
    s.mood('dusk', zenith='#140c30', horizon='#6c3450', ambient='#5c4c8c', stars=1.5, moon=6, fog=0.003, key=0.085)
    ground(s, MOSS('#2c3424'), 0.05, 0.4)
    stops = stops_on_ground(s)
    trail(s, stops, COBBLES('#6c6458'))
    gate = join(box(0.5, 0.5, 2.2, STONE('#6c6660')).at(x) + storm_lantern(1.2).at(x, 0, 2.2) for x in (-1.3, 1.3))
    chapel = house_front(3, 3, STONE('#6c6660'), [(0, 1, 0.7, 1.3, 1.5)], IRON('#222'), 4) + gable(
        3, 2, 4, STONE('#6c6660'), BOARDS('#2c2424')
    ).at(z=3)
    crypt = (
        box(2.4, 2, 1.8, STONE('#5c5850'))
        + gable(2.4, 1, 2, STONE('#5c5850'), STONE('#4c4840')).at(y=-1, z=1.8)
        + light('#b8f08a', 1.2, reach=3).at(0, -1.2, 0.8)
    )
    cottage = house_front(3, 2.4, PLANKS('#5c3c30'), [(-0.7, 0.9, 0.6, 0.8, 1.4), (0.7, 0.9, 0.6, 0.8, 1.4)], WHITE, 3) + gable(
        3, 1.6, 3, PLANKS('#5c3c30'), BOARDS('#241a2c')
    ).at(z=2.4)
    manor = house_front(
        5, 4.5, brick('#4c3c48', '#3c3038'), [(x, z, 0.7, 1, 1.5) for x in (-1.6, 0, 1.6) for z in (0.8, 2.8)], WHITE, 4
    ) + gable(5, 2.4, 4, brick('#4c3c48', '#3c3038'), BOARDS('#1c1428')).at(z=4.5)
    for (x, y, _), landmark in zip(stops[1:], (gate, chapel, crypt, cottage, manor)):
        s.put(landmark, x, y + 3.2)
    makers = [
        lambda k: gravestone(k),
        lambda k: bare_tree(4 + k % 3, k),
        lambda k: gravestone(k + 1),
        lambda k: shape_of('pumpkin').fit(0.5) + light('#ff9030', 0.6, reach=1.5).at(z=0.2),
    ]
    scatter(s, stops, 260, makers, (-48, -14, 48, 70), 5)
    s.sun((0.5, 1, 0.3), '#ff9c60', power=0.8, haze=0.3, disc=(0.3, 1, 0.16))


def midwinter_map(s):
    s.camera((0, -36, 24), (0, 16, -2), 50)
    s.mood('moonlit', zenith='#0c1c40', horizon='#4c8ca8', stars=3, fog=0.01, key=0.075)
    snow = PLASTER('#e8eef4', grime=0.05, rough=0.6)
    ground(s, snow, 0.08, 0.6)
    stops = stops_on_ground(s)
    trail(s, stops, PLASTER('#c8d4e0', grime=0.1))
    cabin = lambda colour: house_front(
        3, 2.2, PLANKS(colour), [(-0.7, 0.8, 0.6, 0.8, 1.6), (0.7, 0.8, 0.6, 0.8, 1.6)], WHITE, 3
    ) + gable(3, 1.6, 3, PLANKS(colour), snow).at(z=2.2)
    pylon = beam((0, 0, 0), (0, 0, 6), 0.3, STEEL('#8c9098')) + box(2.4, 0.3, 0.3, STEEL('#8c9098')).at(z=6)
    lodge = house_front(5, 3, PLANKS('#6c4028'), [(x, 1, 0.8, 1.1, 1.6) for x in (-1.6, 0, 1.6)], WHITE, 4) + gable(
        5, 2.4, 4, PLANKS('#6c4028'), snow
    ).at(z=3)
    for (x, y, _), landmark in zip(stops[1:], (cabin('#6a7488'), pylon, lodge, cabin('#8a3c34'), snowy_fir(5))):
        s.put(landmark, x, y + 3.2)
    makers = [lambda k: snowy_fir(2.5 + k % 4), lambda k: snowy_fir(3 + k % 3), lambda k: street_lamp(2.6, 3, reach=4)]
    scatter(s, stops, 240, makers, (-48, -14, 48, 70), 7)
    s.sun((0.3, 1, 0.4), power=1.4, disc=(0.3, 1, 0.26))


SETS = {
    'interrogation': (interrogation, 'Art/Story/Sets/interrogation.jpg', (1920, 1080)),
    'city': (city, 'Art/Story/Sets/city.jpg', (1920, 1080)),
    'harbor': (harbor, 'Art/Story/Sets/harbor.jpg', (1920, 1080)),
    'street': (street, 'Art/Story/Sets/street.jpg', (1920, 1080)),
    'lighthouse': (lighthouse, 'Art/Story/Sets/lighthouse.jpg', (1920, 1080)),
    'forest': (forest, 'Art/Story/Sets/forest.jpg', (1920, 1080)),
    'halloween': (halloween, 'Art/Daily/Event_1/set.jpg', (1240, 540)),
    'midwinter': (midwinter, 'Art/Daily/Event_2/set.jpg', (1240, 540)),
    'halloween_map': (halloween_map, 'Art/Daily/Event_1/map.jpg', MAP),
    'midwinter_map': (midwinter_map, 'Art/Daily/Event_2/map.jpg', MAP),
    'hall': (hall, 'Art/Daily/hall.jpg', MAP),
}


def render(name, folder, draft):
    build, path, (width, height) = SETS[name]
    scene = Scene(name)
    build(scene)
    scene.finish()
    quality = DRAFT if draft else FINAL
    scale = quality.width / 1920
    quality = quality._replace(width=round(width * scale), height=round(height * scale))
    target = folder / path if folder else ROOT / 'Content' / path
    target.parent.mkdir(parents=True, exist_ok=True)
    Painter(scene, quality).backdrop.save(target, quality=88)
    print(f'{name}: {target}', flush=True)


if __name__ == '__main__':
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('names', nargs='*', help=f'which sets (default: all): {" ".join(SETS)}')
    parser.add_argument('--draft', metavar='FOLDER', help='small and quick, into FOLDER')
    options = parser.parse_args()
    if unknown := set(options.names) - set(SETS):
        parser.error(f'no set {" ".join(sorted(unknown))}')
    for name in options.names or SETS:
        render(name, Path(options.draft) if options.draft else None, bool(options.draft))
