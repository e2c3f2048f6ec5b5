"""The daily challenge's pairs scenes."""
from ._kit import *


@location('toy music sport stage', pairs=True)
def toy_shop(s):
    s.camera((0, -4.2, 1.9), (0, 0, 1.0))
    s.mood('amber', key=0.095, ambient='#a8a0c8')
    r = Room(s, 5.2, 6, 3, wallpaper('#30587c', '#c8a858', 'diamonds'), checker('#d0bc94', '#8c3428'), trim=PAINT('#d8c8a0'))
    red, cream = PAINT('#7c302c'), PAINT('#c8b488')
    r.stand('back', shelves(1.45, 2.15, 'blocks packets books', red, seed=1, fullness=0.5), -1.7)
    # a lower, open rack of another colour on the other side, with a shelf above it, so the shop is no mirror
    r.stand('back', shelves(1.3, 1.6, 'blocks packets books', PAINT('#2c6c64'), seed=2, fullness=0.45, back=False), 1.8)
    r.fix('back', wall_shelf(1.2, 'blocks packets', red, 2), 1.8, 2.05)
    r.arch('back', 0, 1.4, 1.6, 0.85)
    s.put(
        window_frame(1.4, 1.5, cream, 3, 3, 0.3).warp(lambda x, y, z: (x, np.where(z > 0.7, y * 0.1 + 0.1, y), z)), 0, 0, z=0.85
    )
    s.put(house_front(14, 6, brick(), [(x, z, 0.8, 1.1, 1.5) for x in range(-6, 7, 2) for z in (0.2, 2.2)]), 0, 7, role='bare')
    s.sun((0.2, 1, 1.1), power=1.2)
    r.stand('left', shelves(1.6, 1.7, 'packets blocks', PAINT('#2c6c64'), seed=3, fullness=0.5), -1.3)
    r.stand('right', cabinet(1.7, 0.55, 0.9, PAINT('#2c6c64'), 4, 3, OAK), -1.4)
    s.on(table_lamp(1, '#f09878'), 2.3, -0.8)
    s.put(
        cyl(0.95, 0.45, striped('#b83028', '#e0d0a8', 0.35), sides=48)
        + cyl(0.98, 0.03, cream, sides=48).at(z=0.45)
        + cyl(0.48, 0.3, PAINT('#2c5890'), sides=40).at(z=0.48)
        + cyl(0.5, 0.02, cream, sides=40).at(z=0.78)
        + ring(0.8, 0.006, STEEL).at(z=0.485)
        + ring(0.86, 0.006, STEEL).at(z=0.485),
        0,
        -1.55,
    )
    s.put('doll-house', -1.55, -1.45, 35, 0.3, 0.85, role='bare')
    s.put(trunk(0.8, PAINT('#2c5890'), height=0.3), -1.55, -1.45, 35)
    s.put('tricycle', 1.45, -1.7, -50, scale=1.2)
    s.put(bunting((-2.6, -0.6, 2.6), (0, -0.5, 2.55), 0.25) + bunting((0, -0.5, 2.55), (2.6, -0.6, 2.6), 0.25), role='soft')
    s.put(festoon((-2.5, -0.45, 2.25), (-0.9, -0.45, 2.25), 0.1, ('#ffc070', '#ff7060', '#70c8ff'), 0.12).mirrored(), role='soft')
    s.put(
        join(
            egg(0.13, 0.13, 0.16, PLASTIC(c)).at(x, y, z) + rod((x, y, z), (0, 0, 0.9), 0.002, WHITE)
            for c, x, y, z in (('#d03030', -0.15, 0, 1.9), ('#e8c030', 0.12, -0.1, 2), ('#3888d0', 0, 0.12, 2.15))
        ).named('balls'),
        2.15,
        -1.9,
        role='soft',
    )
    s.put(pendant(0.4, 4, red), -1.1, -1.9, z=3)
    s.put(pendant(0.3, 3, cream), 0.85, -1.2, z=3)
    s.clutter('blocks blocks blocks packets', 35)


@location('potting garden wild', pairs=True)
def greenhouse(s):
    s.camera((0.35, -4.3, 1.85), (0, 0, 1.0))
    s.mood('dawn', fog=0.025, shafts=0.002, horizon='#c8d0b0', zenith='#5c94a8', ambient='#88bca8')
    iron = PAINT('#9cb0a0', grime=0.9)
    s.put(block(-30, 30, -8, 30, -0.2, 0, MOSS), role='bare')
    s.put(block(-2.5, 2.5, -6, 0.2, -0.1, 0.01, brick('#8c5c44', '#404c2c')))
    s.sun((-0.85, 0.1, 0.6), '#ffd898', 2.2)
    s.put(wall(-2.6, 2.6, 1, brick()), role='wall')
    s.put(wall(-6, 0, 1, brick()), -2.5, 0, 90, role='wall')
    s.put(wall(0, 6, 2.4, brick()), 2.5, 0, -90, role='wall')
    hoop = [(x * 2.55, 0, 1.9 + y * 1.2) for x, y in arc(1, 0, 180, 13)]
    s.put(
        tube([(2.55, 0, 1), *hoop, (-2.55, 0, 1)], 0.028, iron, False).row(8, y=0.7).at(y=-2.35)
        + join(rod((x, 0.1, z), (x, -5, z), 0.016, iron) for x, _, z in hoop)
        + join(rod((x, 0.1, 1), (x, 0.1, z), 0.02, iron) for x, _, z in hoop)
        + box(5.1, 0.04, 0.04, iron).row(2, z=0.5).at(0, 0.1, 1.45),
        role='bare',
    )
    s.put(table(3.2, 0.6, 0.72, DRIFTWOOD, turned=False, shelf=True), -0.4, -0.4)
    s.put(table(1.9, 0.75, 0.75, peeling('#5c8474'), turned=False, shelf=True), -1.2, -1.85, 25)
    s.put(shelves(1.7, 1.6, 'flowerpots', DRIFTWOOD, back=False, fullness=0.5), 2.2, -1.3, -90)
    s.put(lathe([(0.62, 0), (0.62, 0.4), (0.66, 0.4), (0.66, 0.46), (0.44, 0.46), (0.44, 0.3)], MASONRY), 0.95, -1.75)
    s.put(cyl(0.45, 0.38, PUDDLE('#386058')) + leaf(0.2, width=1).at(0.1, 0, 0.385).around(4), 0.95, -1.75, role='bare')
    for what, x, y, z, scale in (
        ('yuccaPlant', -2.1, -0.5, 0, 1.25),
        ('spatifilum', 2, -0.4, 0.3, 1.2),
        ('ficus', 1.55, -0.3, 0.0, 2),
        ('mediumIndoorPlant', -2, -2.6, 0, 1.2),
        ('maceta', -1.2, -0.35, 0.72, 0.9),
        ('plant', 1.9, -2.5, 0, 1),
    ):
        s.put(what, x, y, x * 70, z, scale, role='bare')
    s.put(crate(0.5, 0.5, 0.3), 2, -0.4)
    for x, y in ((-1.2, -1), (0.7, -0.6), (1.6, -1.4)):
        s.put(
            (
                lathe([(0, 0), (0.12, 0.04), (0.16, 0.14)], WICKER)
                + rod((0.15, 0, 0.14), (0, 0, 1), 0.004, IRON).around(3)
                + fern().scale(0.8).at(z=0.12)
                + ivy(0.2, 0.6).at(0, -0.1, 0.14)
            ),
            x,
            y,
            z=2,
            role='soft',
        )
    s.put(ivy(3.4, 1.2, 3), 2.49, -1.5, -90, 2.45, role='soft')
    woods(s, 12, (-9, 3, 12, 8), ('ficusTree', 'bush'), (0.8, 1.3))
    country_view(s, 0, 9, 2, ('poplar', 'ficusTree', 'pine'))
    s.strew([fern(), grass(), fallen_leaves()], 130, (-2.4, -3, 2.4, 0), (0.5, 1), avoid=(-1.6, -3, 1.6, -0.7), below=0.1)
    s.clutter('flowerpots', 25)


@location('food kitchen sea', pairs=True)
def night_market(s):
    s.camera((-0.2, -4.5, 1.95), (0, 0, 1.0))
    s.mood('carnival', fog=0.03, shafts=0.006, key=0.085)
    ground(s, COBBLES, 0.004)
    s.sun((0.3, 0.5, 1), power=0.3)
    # two stalls of their own sizes and wares, so that the market is no mirror of itself
    for x, y, turn, colour, seed, width, counter, shelves_ in (
        (-1.75, -0.35, 24, '#a82c28', 1, 2, 0.8, 2),
        (1.95, 0.25, -34, '#286c70', 2, 1.5, 0.95, 3),
    ):
        booth = (
            cabinet(width, 0.75, counter, peeling(colour), round(width * 2), 1, PLANKS).at(y=-0.35)
            + box(width, 0.05, 2.3, BOARDS).at(y=0.5)
            + cyl(0.03, 2.05, OAK).row(2, width).at(y=-0.65)
            + wall_shelf(width - 0.2, 'jars tins crockery', seed=seed, fullness=0.45).row(shelves_, z=0.38).at(0, 0.47, 1.12)
            + awning(width + 0.2, striped(colour, '#d8c8a4'), 1.3).at(0, 0.5, 2.6)
            + bare_bulb(0.25, 2.2).at(0, -0.3, 2.25)
        )
        s.put(booth, x, y, turn, role='wall')
    s.put(
        table(1.5, 0.8, 0.7, PINE, turned=False, shelf=True) + cloth_over(1.5, 0.8, 0.706, plaid('#b88c38', '#6c2c24'), 0.2),
        0,
        -2.05,
        -5,
    )
    s.put(crate(0.6, 0.42, 0.3, heap=LEAF('#88b040')), -1.45, -1.75, 24)
    s.put(crate(0.6, 0.42, 0.3) + crate(0.6, 0.42, 0.25, heap=PAINT('#e08420')).turn(10).at(z=0.3), 1.55, -1.7, -25)
    s.put(sack(1), -2.1, -1.8)
    s.put('barrel', -0.15, 0.5, scale=0.9)
    for k, (y, z) in enumerate(((-1.2, 2.75), (1.2, 3), (4, 3.3), (7, 3.5))):
        line = sagging((-4, y, z + 0.3), (4, y + 0.6, z + 0.3), 0.55, 12)
        s.put(
            tube(line, 0.005, BLACK)
            + join(
                paper_lantern(('#f05828', '#f8b040', '#f07890')[(i + k) % 3], 2, 0.13, 0.05).at(*p) for i, p in enumerate(line)
            ),
            role='soft',
        )
    for x, turn in ((-3.6, 80), (4.4, -72)):
        s.put(
            house_front(
                16, 6, flaking('#8c6c5c'), [(k, z, 0.8, 1.2, (k + z) % 3 > 1) for k in range(-7, 8, 2) for z in (0.8, 3.1)]
            ),
            x * 0.75,
            8,
            turn,
            role='bare',
        )
    s.lamp(0, -1.4, 2.4, '#ff9860', 2.4, radius=0.2)
    s.lamp(0, 4, 2.6, '#ff8850', 6, radius=0.3)
    s.put(puddle(1.2, 0.7), 0.3, -0.7, z=0.003, role='soft')
    s.clutter('jars crockery tins packets urn', 45)


@location('music stage antique', pairs=True)
def music_room(s):
    s.camera((-1.3, -4.6, 2.05), (0.35, 0, 0.85))
    s.mood('dusk', shafts=0.004, key=0.085)
    r = Room(
        s,
        5.6,
        6,
        3.3,
        wallpaper('#74788c', '#9498a4'),
        PARQUET,
        trim=PAINT('#c8c0a8'),
        dado=(PAINT('#b8b09c'), 0.8),
        panelled=True,
    )
    for x in (-0.3, 1.7):
        r.window('back', x, 1, 0.8, 1.9, (2, 4), drapes=CLOTH('#34406c', rough=0.6))
    s.put(block(-30, 30, 0.3, 30, -1.2, -1, MOSS(bump=0)), role='bare')
    country_view(s, -1, 8, 1, ('poplar', 'cypress'))
    s.sun((0.5, 1, 0.33), '#ffa860', 3.4)
    r.stand('back', shelves(1.2, 2.2, 'books books scrolls', MAHOGANY, fullness=0.55), -2.05)
    r.stand('right', cabinet(1.7, 0.5, 0.9, MAHOGANY, 3, 1, MARBLE), -1.4)
    r.fix('right', painting(0.7, 0.9, 'portrait:male02:#50384c'), -1.4, 1.9)
    s.on(bust(), 2.5, -0.85, -60)
    s.put(rug(3.4, 2.6, '#34406c', '#7c5c38'), 0.2, -1.9)
    s.put('pianoAQueue', 1.1, -1.35, -55, scale=1.05)
    s.put('pianoBench', 0.1, -1.95, -55, role='seat')
    s.put(harp(), -1.35, -0.8, 15, role='bare')
    s.put(
        cyl(0.008, 1.1, BRASS)
        + rod((0, 0, 0.25), (0.2, 0, 0), 0.007, BRASS).around(3)
        + card(0.42, 0.3, picture('score')).rot(x=70).at(0, -0.03, 1.15),
        -0.1,
        -0.9,
        -15,
        role='bare',
    )
    s.put(round_table(0.55, 0.66), -1.15, -2.25)
    s.put('antiqueChair', -2.0, -1.6, 50, role='seat')
    s.put(table(1, 0.55, 0.45, MAHOGANY), 0.55, -2.85, -20)
    s.put(table_lamp(1.6, height=1.6), 2.4, -2.5)
    s.put(chandelier(0.7, 2.5), 0, -2, z=3.3)
    s.clutter('books papers frames', 36)


@location('lodging wear desk', pairs=True)
def sleeper_car(s):
    s.camera((0, -3.35, 1.6), (0, 0, 1.02), 76)
    s.mood('lamplight', zenith='#203060', horizon='#6c88b8', key=0.08)
    plush = CLOTH('#1f6058', rough=0.7)
    r = Room(s, 3.5, 5, 2.15, MAHOGANY, CARPET('#4c2c38'), None, BRASS, (MAHOGANY('#4c241c'), 0.72), True)
    r.roof(0.5, PAINT('#c8b890'), MAHOGANY, curved=True)
    r.window('back', 0, 1.5, 0.85, 1, (1, 1), MAHOGANY, CLOTH('#a87830'))
    s.put(block(-40, 40, 2, 60, -2.2, -2, SAND('#c8d4e4')), role='bare')
    woods(s, 40, (-14, 10, 14, 40), ('pineSnow',), (0.7, 1.1))
    s.sun((0.3, 0.6, 0.6), power=1.2, disc=(0.1, 1, 0.03))
    seat = (
        box(1.9, 0.62, 0.3, MAHOGANY)
        + box(0.62, 0.62, 0.17, plush, 0.06).row(3, 0.63).at(z=0.3)
        + box(0.2, 0.14, 0.62, plush, 0.06).row(9, 0.208).at(0, 0.24, 0.47)
    )
    rack = (
        rod((-0.95, 0, 0), (0.95, 0, 0), 0.012, BRASS).row(7, y=0.06)
        + box(1.9, 0.36, 0.008, WICKER)
        + tube([(0, 0.2, -0.2), (0, -0.1, -0.06), (0, -0.2, 0.06)], 0.012, BRASS).row(3, 0.9)
    )
    # a seat on one side of the compartment and the washstand on the other
    r.stand('left', seat, -1.15, role='seat')
    r.stand('left', rack, -1.15, 1.58)
    r.stand('left', luggage(1, 2).scale(0.75), -1.6, 1.595)
    r.fix('left', sconce(0.55), -0.45, 1.3)
    r.fix('left', painting(0.42, 0.24, 'landscape:1'), -1.2, 1.3)
    r.stand('right', cabinet(1.1, 0.45, 0.82, MAHOGANY, 2, 2, MARBLE('#c8c0b0')), -1.5)
    r.fix('right', framed(0.45, 0.6, MIRROR, BRASS).upright(), -1.5, 1.05)
    r.fix('right', wall_shelf(0.9, 'bottles', MAHOGANY, 4, 0.18), -0.5, 1.5)
    r.fix('right', sconce(0.55), -2.2, 1.3)
    r.stand('right', rack, -1.15, 1.72)
    r.stand('right', luggage(4, 1).scale(0.75), -0.7, 1.735)
    r.fix('left', wall_shelf(0.7, 'books', MAHOGANY, 6, 0.2), -2.2, 1.2)
    r.stand('right', table(0.5, 0.4, 0.62, MAHOGANY), -2.35)  # a night table by the door
    r.fix('right', wall_shelf(0.8, '', MAHOGANY, depth=0.36), -0.45, 0.8)  # a drop-leaf table under the window's side
    r.fix('left', wall_shelf(0.8, 'papers', MAHOGANY, 7, 0.2), -0.4, 1.22)
    s.put(
        box(0.95, 1.35, 0.035, MAHOGANY).at(z=0.68)
        + cloth_over(0.95, 1.35, 0.722, CLOTH('#5c2a2c'), 0.12)
        + turned_leg(0.68, 0.05, BRASS).at(y=-0.4),
        0,
        -0.85,
    )
    s.on(table_lamp(0.7, '#f08868', 0.42), 0.28, -0.35)
    s.put(trunk(0.85, height=0.42), 0.05, -1.95, 8)
    s.put(luggage(5, 2).scale(0.9), 1.05, -0.3, -84)  # two cases set down by the washstand
    s.put(trolley(0.6, MAHOGANY, 2, 0.75), -0.85, -0.55, 90)  # the steward's trolley, left between the seat and the table
    s.put(pendant(0.35, 1.6, BRASS, radius=0.15), 0, -1.7, z=2.6)
    s.clutter('books crockery papers', 8)
