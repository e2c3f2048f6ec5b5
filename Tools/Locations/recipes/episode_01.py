"""The Black Lantern."""
from ._kit import *


@location('potting garden wild occult animal', 'envelope')
def thorn(s):
    s.camera((0.2, -4.7, 1.95), (0, 0, 0.9))
    s.mood('moonlit', fog=0.03)
    ground(s, MOSS)
    s.sun((-0.5, 0.55, 0.75), power=1.1, disc=(-0.2, 1, 0.1))
    shed = peeling('#4c6c64')
    s.put(
        house_front(2.4, 2.05, shed, [(0.6, 1.1, 0.55, 0.6, 1.3)], DRIFTWOOD, 2.2)
        + gable(2.4, 0.8, 2.2, shed, BOARDS('#3c3830')).at(z=2.05),
        2.1,
        0.3,
        -22,
        role='wall',
    )
    s.put(door(peeling('#6c3428'), 0.75, 1.8, DRIFTWOOD).at(-0.5), 2.1, 0.3, -22, role='bare')  # nothing hangs on the door
    s.put(ivy(0.9, 1.5), 1.5, 0.53, -22, 2.1, role='soft')
    s.put(block(-6, -1.4, 0, 0.35, -0.2, 1.15, MASONRY) + block(-6, -1.4, -0.05, 0.4, 1.15, 1.22, STONE), 0, 0.9, role='wall')
    s.put(
        (box(0.42, 0.42, 1.6, MASONRY) + box(0.54, 0.54, 0.08, STONE).at(z=1.6) + ball(0.16, STONE).at(z=1.82)).row(2, 1.7),
        -0.4,
        1.05,
        role='wall',
    )
    s.put(
        bars(0.62, 1.35, spikes=True, gap=0.1).at(0.31).turn(35).at(-0.64) + bars(0.62, 1.35, spikes=True, gap=0.1).at(0.33),
        -0.4,
        1.05,
    )
    s.put(ivy(2, 1, 2), -2.4, 0.88, z=1.25, role='soft')
    for k in range(11):
        s.put(lump(0.75, 0.5, 0.05, STONE('#787a70'), 0.12, k), -0.35 + 0.3 * math.sin(k * 0.9), 1.2 - k * 0.44, k * 40)
    s.put(bench(1.5, peeling('#9c9c88')), -1.85, -0.35, 25, role='seat')
    s.put(table(1.4, 0.6, 0.8, DRIFTWOOD, turned=False, shelf=True), 1.9, -0.7, -35)
    s.put(
        lathe([(0.25, 0), (0.22, 0.08), (0.09, 0.16), (0.12, 0.45), (0.08, 0.62), (0.36, 0.74), (0.38, 0.8), (0, 0.8)], STONE),
        -1.2,
        -1.75,
    )
    s.put(wheelbarrow(), 1.35, -1.85, 25)
    s.put('barrel', 0.75, 0.25, scale=0.85)
    s.put(stump(), -2, -1.6)
    s.put(crate(), 0.35, -1.1, 20)
    s.put(
        cyl(0.03, 1.9, DRIFTWOOD)
        + tube([(0, 0, 1.8), (0.15, 0, 1.98), (0.35, 0, 1.9)], 0.012, IRON)
        + storm_lantern(3.4).at(0.35, 0, 1.52),
        -1.05,
        -0.55,
    )
    s.lamp(2.4, -0.3, 1.45, WARM, 0.9, radius=0.25)
    for k, (x, y) in enumerate(
        [(-3, 0.3), (-2.7, -1.3), (3.1, -1.5), (-1.8, 1.7), (0.9, 1.9), (-3.6, 1.6), (2.3, -2.6), (-2.1, -2.7)]
    ):
        s.put(thorn_bush(k % 3), x, y, k * 70, scale=1.3 if y > 0 else 0.8, role='soft')
    for k, (x, y) in enumerate([(-3.2, 2.6), (1.2, 5), (-6, 7), (5, 8), (-2.5, 11)]):
        s.put(bare_tree(5.5, k % 2), x, y, k * 90, role='bare')
    woods(s, 26, (-20, 14, 20, 26), ('cypress', 'pine'), (0.6, 1))
    s.strew([grass(), grass('#5c6830', 0.13), fallen_leaves()], 900, (-5, -3, 5, 5), avoid=(-0.8, -3, 0.1, 1), below=0.2)
    s.strew([fern(), wildflowers(), wildflowers('#9c88d8')], 70, (-4, -2.6, 4, 1), avoid=(-1.5, -3, 1.4, 0.2), below=0.2)
    s.clutter('flowerpots flowerpots stones bricks offcuts', 45)


@location('sea camp tool kitchen beach', 'note sailor_cap')
def boat(s):
    s.camera((1.0, -4.3, 2.05), (-0.1, 0, 0.85))
    s.mood('mist', fog=0.045)
    water(s, -0.7)
    s.sun((0.6, 0.7, 0.6), power=0.7, radius=0.1, disc=(0.22, 1, 0.1))
    s.put(hull(10, 4.4, 1.65, peeling('#284858'), peeling('#8c9488'), 1), 0, -0.6, z=-1, role='wall')
    cabin = peeling('#b0ac98')
    s.put(
        house_front(1.9, 2.05, cabin, [(0.42, 1.2, 0.62, 0.55, 1.6)], OAK, 1.6)
        + box(2.2, 2, 0.08, peeling('#8c3024')).at(0, 0.75, 2.05),
        -0.65,
        0.2,
        role='wall',
    )
    s.put(door(peeling('#34586c'), 0.62, 1.8, OAK).at(-0.48), -0.65, 0.2, role='bare')  # nothing hangs on the door
    s.put(wall_shelf(0.8, 'tins', DRIFTWOOD), -0.2, 0.2, z=0.85)
    s.put(cyl(0.09, 5, OAK) + rod((0, 0, 2), (0.3, -2.8, 2.7), 0.05, OAK), 0.85, 0.9, role='bare')
    for x, y in ((2.1, -1.2), (2, 0.3), (1.4, 2.2), (-2.1, -1)):
        s.put(rod((0.85, 0.9, 4.6), (x, y, 0.7), 0.012, ROPE), role='bare')
    s.put(fishing_net(2.2, 1.5), 0.9, -0.25, 96, 2.26, tilt=(0, 14), role='soft')
    s.put(storm_lantern(3.2), 0.4, -0.15, z=1.62)
    s.put(beam((0.3, 0.2, 2.02), (0.4, -0.2, 2.02), 0.03, IRON))
    s.put(box(1.5, 1.15, 0.36, peeling('#7c3428')) + box(1.6, 1.25, 0.05, BOARDS).at(z=0.36), 0.05, -1.75, 3)
    s.on(storm_lantern(1), -0.55, -1.35)
    s.put('barrel', 1.55, -0.2, scale=0.9)
    s.put('barrel', -1.65, -0.35, scale=0.8)
    s.put(crate(0.7, 0.5, 0.42) + crate(0.6, 0.45, 0.32).turn(14).at(z=0.42), -1.6, -1.35, 80)
    s.put(crate(0.7, 0.5, 0.4), 1.6, -1.35, -75)
    s.put(crate(0.6, 0.45, 0.3), 1.35, -2.4, 12)
    s.put(cage(0.65, 0.45, 0.36, ROPE), -1.35, -2.45, 30)
    s.put(crate(0.6, 0.45, 0.5, PINE('#5c7078')), 0.75, -0.45, 10)
    s.put(block(-12, -2.6, -8, 30, -2, 0.75, MASONRY), role='bare')
    s.put(cyl(0.16, 2.3, DRIFTWOOD).row(8, y=2.2), -2.5, 5, z=-1, role='bare')
    s.put(street_lamp(2, 7), -3.1, 2.4, z=0.75)
    s.put(
        house_front(14, 5, brick('#5c4038'), [(x, z, 0.9, 1.2, (x + z) % 3 > 1.2) for x in range(-6, 7, 2) for z in (1, 3.2)]),
        -6,
        9,
        70,
        0.7,
        role='bare',
    )
    for x, y, turn in ((5, 9, 40), (1.5, 17, -60)):
        s.put(
            hull(7, 2.6, 1.3, peeling('#6c3028'), cabin, 0.9)
            + house_front(1.3, 2.6, cabin, [(0, 1.8, 0.7, 0.4, 2)], depth=1.5)
            + cyl(0.06, 6, OAK).at(y=2),
            x,
            y,
            turn,
            -0.9,
            role='bare',
        )
    s.put(crate(0.9, 0.6, 0.7) + crate(0.6, 0.5, 0.4).turn(20).at(z=0.7), 1.25, 1.2, -20)
    s.put(fishing_net(1.6, 1.2, '#4c786c'), -1.62, 1, 90, 2, role='soft')
    s.put(crate(0.8, 0.8, 0.7) + crate(0.7, 0.6, 0.5).turn(25).at(z=0.7), -3.3, -0.2, 10, 0.75)
    s.put('barrel', -3.2, 1.1, z=0.75)
    s.put(tyres().upright().row(3, 1.5), -2.4, 0.8, 90, 0.25, role='bare')
    s.clutter('rope_coil tins bottles rags offcuts paint_cans', 50)
