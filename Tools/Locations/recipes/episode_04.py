"""The Guest in Room Nine."""
from ._kit import *


def log_wall(length, height, material=DRIFTWOOD('#6c543c')):
    return rod((-length / 2, 0, 0.11), (length / 2, 0, 0.11), 0.125, material, 12).row(int(height / 0.22), z=0.22)


@location('lodging desk wild', 'guest_book desk_bell vial map')
def reception(s):
    s.camera((-0.3, -4.7, 2.15), (0.15, 0, 1.0))
    s.mood('amber', ambient='#84a498')
    r = Room(s, 6, 6.5, 3.6, BOARDS('#7c5834', bump=0.012), PLANKS('#584028'), dado=(WALNUT, 1), panelled=True)
    holes = (
        box(1.5, 0.02, 0.8, BLACK).at(y=-0.01)
        + box(1.54, 0.16, 0.018, OAK).row(5, z=0.2).at(y=-0.08)
        + box(0.018, 0.16, 0.8, OAK).row(9, 0.19).at(y=-0.08)
        + egg(0.016, 0.004, 0.035, BRASS).row(8, 0.19).row(4, z=0.2).at(0, -0.15, 0.13)
    )
    r.fix('back', holes, -0.9, 1.25, role='bare')
    r.stand('back', cabinet(2.4, 0.4, 0.95, WALNUT, 4, 1), -1.2)
    s.put(cabinet(2.3, 0.7, 0.92, MAHOGANY, 5, 1, LEATHER('#2c4834')), -1.05, -1.5, 8)
    s.on(desk_lamp(0.9), -1.9, -1.55, 25)
    s.on(desk_lamp(0.7), 0.15, -0.25, -10)
    antler = tube([(0.04, -0.06, 0), (0.2, -0.14, 0.1), (0.38, -0.18, 0.3), (0.4, -0.2, 0.5)], (0.02, 0.006), BONE) + join(
        rod(p, np.add(p, (-0.05, -0.04, 0.19)), (0.013, 0.003), BONE)
        for p in ((0.14, -0.11, 0.06), (0.26, -0.15, 0.15), (0.35, -0.18, 0.26))
    )
    r.fix('back', antler.mirrored() + cyl(0.13, 0.04, WALNUT).upright(), -0.9, 2.25)
    r.fix('back', painting(0.5, 0.65, 'landscape:5'), -2.35, 1.7)
    s.put(stairs(1.15, 12, WALNUT, OAK, CARPET('#7c2424'), -1), 2.35, -1.75)
    r.opening('back', 2.35, 1.2, 1.2, 3.6)
    s.put(
        block(1.6, 3.1, 1.5, 1.7, 0, 5, BOARDS)
        + block(1.55, 1.75, 0.2, 1.5, 0, 5, BOARDS)
        + block(3, 3.2, 0.2, 1.5, 0, 5, BOARDS),
        role='bare',
    )
    s.lamp(2.3, 0.6, 3.2, WARM, 2)
    s.put(iron_stove(2.8), 1.05, -0.45, -10)
    r.window('left', -1.7, 1.1, 1.1, 1.4, drapes=plaid('#6c2420', '#243c2c'))
    s.sun((-1, -0.2, 0.6), power=2.2, haze=2)
    s.put(rug(2.6, 1.6, '#2c4834', '#6c2420'), 0.8, -2.2)
    s.put(luggage(2), 1.2, -1.75, -20)
    s.put(trunk(0.9, LEATHER('#30404c')), 1.55, -2.55, -35)
    s.put(round_table(0.38, 0.55, WALNUT), -0.2, -2.6)
    s.put(chandelier(1, 3.2, IRON(shadowless=True)), 0.4, -1.9, z=3.6)
    s.clutter('papers books frames flowerpots', 32)


@location('home lodging desk toy painter', 'wallet handkerchief battery')
def apartments(s):
    s.camera((-1.2, -4.1, 1.9), (0.45, 0, 0.9))
    s.mood('moonlit', shafts=0.012, key=0.075, fill='#f0d8c0')
    r = Room(s, 5, 6, 2.8, wallpaper('#8c9880', '#94545c', 'sprigs'), PLANKS('#7c5c3c'), trim=PAINT('#b8b4a0'))
    r.stand('back', 'iron_bed', 1.05, scale=1.05, role='seat')
    for x in (-0.05, 2.1):
        r.stand('back', cabinet(0.5, 0.42, 0.62, OAK, 1, 2), x)
    s.on(table_lamp(1.2, '#f0c090', 0.5), 2.1, -0.25)
    r.fix('back', painting(0.75, 0.48, 'landscape:7', OAK), 1.05, 1.8)
    r.window('back', -0.95, 1, 0.95, 1.35, drapes=CLOTH('#7c5c64'))
    # Four floors up: across the street stands the next block of flats, some of its windows lit, and more behind it.
    s.put(block(-40, 40, 0.3, 40, -9.2, -9, ASPHALT), role='bare')
    rng = chance(52)
    flats = [(x, z, 1.1, 1.4, rng.choice((0, 0, 0.7, 1.1))) for x in np.arange(-13, 14, 2.6) for z in np.arange(-7.6, 12, 3)]
    balconies = join(
        box(1.9, 0.9, 0.12, CONCRETE).at(x, -0.45, z - 0.1) + box(1.9, 0.04, 0.9, IRON('#3a3c40')).at(x, -0.9, z)
        for x, z, *_ in flats[::3]
    )
    s.put(house_front(30, 21, brick('#7c5444', '#5c5650'), flats, PAINT('#c8c0b0')) + balconies, 1.5, 11, -3, -9, role='bare')
    s.put(
        house_front(
            16,
            27,
            CONCRETE('#8c8880'),
            [(x, z, 1, 1.3, rng.choice((0, 0.9))) for x in np.arange(-6, 7, 2.2) for z in np.arange(-7, 16, 2.8)],
        ),
        -19,
        17,
        25,
        -9,
        role='bare',
    )
    skyline(s, 45, 0, -9)
    s.sun((-0.25, 1, 0.75), power=3.2, haze=2, disc=(0.03, 1, 0.06))
    crack = [(0.2 + 0.05 * math.sin(k * 2.3) + k * 0.012, -0.002, 0.9 + k * 0.1) for k in range(19)]
    r.fix('back', tube(crack, (0.002, 0.011), BLACK, False), 0)
    r.stand('left', cabinet(1.15, 0.55, 2, OAK('#74502c'), 2, 1), -0.85)
    r.stand('right', cabinet(1.2, 0.48, 0.88, OAK('#74502c'), 2, 3), -2.1)
    r.fix('right', framed(0.5, 0.7, MIRROR, OAK).upright(), -2.1, 1.55)
    r.fix('right', wall_shelf(0.9, 'books'), -0.9, 1.5)
    s.put(table(1.35, 0.7, 0.75), -1.05, -2.15, 20)
    s.on(desk_lamp(0.7, '#d8b878'), -1.5, -2.1, 45)
    s.put('oakChair', -1.3, -1.45, 20, scale=0.85, role='seat')
    s.put(bench(1.1, CLOTH('#7c5c64'), False, OAK), 1, -2.55, role='seat')
    s.put(rug(1.3, 2, '#56607c', '#7c5048'), -0.25, -1.5)
    s.lamp(0.3, -2, 2.5, WARM, 1.2, radius=0.2)
    s.clutter('books papers frames', 20)


@location('camp wild tool garden animal potting', 'orange_coat flashlight ladder')
def forest_house(s):
    s.camera((-0.4, -5, 2.0), (0.1, 0, 1.05))
    s.mood('mist', fog=0.05, shafts=0.0015, horizon='#7c9c98', zenith='#3c5450', moon=0)
    ground(s, EARTH('#4c4830'), hills=0.8)
    s.sun((-0.8, -0.4, 0.5), '#ffc890', 0.9, 0.08)
    boarded = box(0.85, 0.06, 0.8, BLACK) + join(
        box(1.05, 0.025, 0.15, DRIFTWOOD('#9c8c70')).rot(y=a).at(0, -0.05, z) for a, z in ((6, 0.08), (-9, 0.33), (4, 0.58))
    )
    house = (
        log_wall(4.4, 2.45)
        + log_wall(4, 2.3).turn(90).at(-2, 1.8, 0.11)
        + block(-2, 2, 0, 3.8, 0, 2.4, BOARDS)
        + gable(4.2, 1.4, 3.8, BOARDS, MOSS, 0.5).at(z=2.4)
        + boarded.at(0.8, -0.12, 1.1)
        + block(-2.1, 2.1, -1.15, 0, 0, 0.25, BOARDS('#6c6450'))
        + block(-0.8, 0.4, -1.5, -1.15, 0, 0.12, BOARDS('#6c6450'))
        + railing(1.4, DRIFTWOOD, 0.7).at(1.35, -1.08, 0.25)
        + storm_lantern(1.6).at(-0.95, -0.35, 1.65)
        + beam((-0.95, 0, 2.05), (-0.95, -0.4, 2.05), 0.03, IRON)
    )
    s.put(house, 1.35, 0.75, -14, role='wall')
    # nothing hangs on the door: things hang from pegs in the log wall
    s.put(door(DRIFTWOOD('#54442f'), 0.85, 1.8).at(-0.2, -0.1, 0.25), 1.35, 0.75, -14, role='bare')
    s.put(woodpile(6, 5), -0.15, 0.45, -14, 0.25, scale=0.85)
    well = (
        lathe([(0.6, 0), (0.6, 0.68), (0.4, 0.68), (0.4, 0)], MASONRY(tile=1.6))
        + box(0.08, 0.08, 1.7, DRIFTWOOD).row(2, 1.05)
        + rod((-0.6, 0, 1.25), (0.68, 0, 1.25), 0.05, DRIFTWOOD)
        + rod((-0.15, 0, 1.25), (0.15, 0, 1.25), 0.07, ROPE)
        + gable(0.9, 0.35, 1.1, BOARDS, MOSS, 0.12).at(y=-0.55).turn(90).at(z=1.7)
    )
    s.put(well, -2.15, -0.55, 20)
    s.put(wheelbarrow(), -1.15, -1.95, -20)
    s.put(stump(0.33, 0.45), 0.2, -1.75)
    s.put(log(1.7, 0.2), 1.6, -1.95, 15)
    s.put(crate(), 2.2, -1.2, -20)
    for k, (x, y) in enumerate(((-1.6, 1.6), (-3.6, 1), (-2.8, 3))):
        s.put(lump(1.9, 1.6, 0.8, EARTH('#848480', tile=1), 0.16, k), x, y)
    woods(s, 70, (-16, 3.5, 16, 20), scale=(0.9, 1.7))
    s.strew([grass('#586030'), fallen_leaves(), straw('#6c5030')], 600, (-5, -3, 5, 3), below=0.11)
    s.strew(fern(), 50, (-5, -2.6, 5, 2), avoid=(-2, -3, 2.3, 1), below=0.11)
    s.hide('ladder', 2.048, 0.244, -14, 1.13, 0.9, (78, 0))
    s.put(crate(0.7, 0.5, 0.35), -0.75, -1.0, 10)
    s.clutter('stones offcuts tins rope_coil', 40)


@location('camp tool wild occult', 'pickaxe mine_plan hatch', variants=7, dark=True)
def into_the_house(s):
    s.camera((0.6, -4.5, 2.1), (-0.1, 0, 0.68))
    s.mood('cellar', ambient='#5c88b0', level=0.24, key=0.058, fill='#a8c0e0')
    r = Room(s, 5.4, 6, 2.7, PLANKS('#54442f', tile=3.4, bump=0.03, rough=0.85), BOARDS('#5c5040'), BOARDS, None)
    r.beams(4, DRIFTWOOD, 0.2)
    s.put(
        cyl(0.09, 2.5, BARK).row(2, 3.5) + beam((-1.75, 0, 1.9), (-1.2, 0, 2.5), 0.1, DRIFTWOOD).mirrored(), 0, -1.1, role='bare'
    )
    r.fix(
        'back', fireplace(MASONRY(tile=1.5), False) + block(-0.6, 0.6, -0.25, 0, 1.14, 2.7, MASONRY(tile=1.5)), -0.9, role='wall'
    )
    r.opening('right', -1.3, 1.1, 1.1, 2)
    r.fix(
        'right',
        join(box(1.3, 0.03, 0.15, DRIFTWOOD).rot(y=k % 3 * 3 - 3).at(z=k * 0.23) for k in range(4)),
        -1.3,
        1.12,
        role='wall',
    )
    s.sun((1, 0.2, 0.45), power=6, radius=0.01, haze=1.6)
    r.stand('back', shelves(1.3, 1.8, 'tins scrap jars', DRIFTWOOD, back=False), 1.6)
    winch = (
        (beam((0, -0.35, 0), (0, 0, 0.95), 0.08, DRIFTWOOD) + beam((0, 0.35, 0), (0, 0, 0.95), 0.08, DRIFTWOOD)).row(2, 1)
        + rod((-0.6, 0, 0.9), (0.6, 0, 0.9), 0.07, OAK)
        + coil(0.085, 0.015, 14, 0.45, ROPE).rot(y=90).at(-0.22, 0, 0.9)
        + tube([(0.6, 0, 0.9), (0.66, 0, 0.9), (0.66, 0, 1.15), (0.85, 0, 1.15)], 0.014, IRON, False)
    )
    s.put(winch, 1.35, -1.0, -65)
    s.put(table(1.4, 0.8, 0.75, DRIFTWOOD, turned=False), -1.25, -2.05, 25)
    s.on(storm_lantern(1.1), -1.6, -2)
    s.put(crate(0.75, 0.55, 0.5) + crate(0.6, 0.45, 0.4).turn(15).at(z=0.5), 2, -1.5, -20)
    s.put(crate(0.7, 0.5, 0.4), 0.9, -2.1, 10)
    s.put(crate(0.7, 0.5, 0.4, heap=STONE('#9ca4ac', metal=0.4)), -2.15, -0.75, 30)
    for k, (x, y) in enumerate(((-2.3, -1.35), (2.3, -2.3))):
        s.put(sack(k, '#787060'), x, y)
    s.put(sack(2, '#787060'), 0.15, -0.18, scale=0.65)
    s.put(storm_lantern(1.6) + cyl(0.004, 0.5, IRON).at(z=0.37), 1, -1.1, z=1.7)
    for x, turn in ((-1.66, 0), (1.66, 180)):
        s.put(cobweb(0.7), x, -1.14, turn, 2.5, role='soft')
    s.hide('hatch', 0.36, -0.8, 5, scale=0.9)
    s.change(
        6,
        framed(0.8, 0.74, PAINT('#000', rough=1), DRIFTWOOD, 0.05)
        + thing('hatch').shape.scale(0.85).rot(x=100).at(0, 0.45, 0.32),
        0.36,
        -0.8,
        5,
        -0.012,
    )
    s.clutter('stones stones offcuts tins rope_coil', 45)
