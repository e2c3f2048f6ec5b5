"""Blind Corner."""
from ._kit import *


def shop(s, x, y, turn, front, width, paint, glow_colour, wares, cloth, seed):
    """A house `front` with a shop at its foot: things may hang on the wall, but not on the shop's door."""
    s.put(front + shop_front(width, paint, glow_colour, wares, cloth, seed).at(z=0.1), x, y, turn, role='wall')
    s.put(door(paint, 0.8, 2.1, pane=glow(glow_colour, 0.5)).at(width / 2 - 0.55, z=0.1), x, y, turn)


def shop_front(width, paint, glow_colour, wares, cloth, seed):
    window = box(width - 1.5, 0.02, 1.5, glow(glow_colour, 0.45, 'stripes:#fff:#ccc')(tile=0.8)).at(-0.55, -0.02, 0.75) + join(
        (box(width - 1.5, 0.24, 0.025, paint).at(z=-0.025) + stock(width - 1.6, 0.4, wares, seed + k, 0.55)).at(
            -0.55, -0.15, 0.78 + k * 0.5
        )
        for k in range(3)
    )
    return (
        panel(width - 1.4, 0.62, paint, 0.14).at(-0.55, -0.1, 0.1)
        + window
        + box(0.16, 0.3, 2.5, paint).row(2, width - 1.35).at(-0.55, -0.1)
        + box(width, 0.3, 0.45, paint).at(0, -0.1, 2.4)
        + awning(width - 1.2, cloth, 0.7).at(-0.55, -0.25, 2.85)
        + light(glow_colour, 1.4, radius=0.3).at(-0.55, -0.7, 2)
    )


@location('street police sport', 'spider satchel license_plate')
def videcam(s):
    s.camera((0.1, -5.2, 2.05), (0, 0, 1.05))
    s.mood('storm', zenith='#141c38', horizon='#3c4870', ambient='#6c88c0', fog=0.03, key=0.064)
    ground(s, ASPHALT(rough=0.18), 0.002)
    s.sun((-0.4, -0.3, 1), power=0.3, radius=0.2)
    upper = [(x, 3.4, 0.8, 1.2, x % 3 == 0) for x in (-1, 1)]
    front = house_front(3.8, 7, brick(), upper, depth=3.8)
    shop(s, -1.45, 1.15, -32, front, 3.6, PAINT('#1c4c44'), '#ffc878', 'urn jars', striped('#286050', '#d0c8a8'), 1)
    front = house_front(3.8, 7, flaking('#a89070'), upper)
    shop(s, 3.3, 2.4, -20, front, 3.6, PAINT('#6c2028'), '#ff9c88', 'bottles packets', striped('#8c2830', '#d0c8a8'), 5)
    s.put(
        slab(
            [(-6, 1.3), (-0.4, -1.75), (0.9, -1.6), (1.9, -0.4), (7, -1.2), (7, 6), (-6, 6)],
            0.12,
            MASONRY('#7c7c78', rough=0.35, bump=0.008),
            round=0.02,
        )
    )
    s.put(box(0.45, 2, 0.004, flaking('#c8c8c0', '#444')).row(5, 0.9), 2.4, -2.5, 25, 0.002, role='soft')
    s.put(
        street_lamp(2.9, 7)
        + thing('security_camera').shape.upright().scale(1.2).at(0, -0.04, 2.2)
        + cobweb(0.4).at(0.04, -0.05, 2.05),
        0.85,
        -0.75,
        z=0.12,
        role='bare',
    )
    s.put(model('kator/scooter').rot(y=72).grounded(), -2.1, -1.2, 100, 0.02, 0.9)
    s.put(thing('traffic_cone').shape.scale(1.4).row(2, 0.9, 0.3), 1.9, -1.75, role='bare')
    s.put('park-trashcan', -2.75, 0.5, z=0.12, scale=0.85)
    s.put('fire-hydrant', -0.35, -1.35, z=0.12, scale=0.85)
    s.put(bench(1.4, PAINT('#385848')), 2.3, 0.35, -15, 0.12, role='seat')
    s.put(crate(0.7, 0.5, 0.45), -0.9, -0.1, -30, 0.12)
    s.put(
        house_front(12, 8, brick('#4c4048'), [(x, z, 0.8, 1.2, (x + z) % 3 > 1.5) for x in range(-5, 6, 2) for z in (1, 3.3)]),
        -8,
        9,
        20,
        role='bare',
    )
    s.strew(fallen_leaves(), 40, (-3, -2.6, 3, 1), below=0.2)
    s.clutter('litter boxes papers bottles notices', 28)


@location('motor tool street toy animal', 'glass_shards cigarette_butt whiskey')
def junk_yard(s):
    s.camera((-0.3, -5.2, 2.15), (0, 0, 0.85))
    s.mood('dusk', zenith='#242c50', horizon='#a86858', fog=0.018, key=0.075, ambient='#7890b8')
    ground(s, EARTH('#54483c'), 0.03)
    s.sun((0.2, 1, 0.16), '#ff8850', 0.9, disc=(0.2, 1, 0.02))
    # Stacks of scrapped cars, each resting on the crushed roof of the one below.
    for k, (x, y, cars) in enumerate(
        (
            (-2.6, 1, (('#3c6c8c', 62), ('#b89030', -110), ('#8c3428', 70))),
            (3.2, 2.2, (('#587c5c', -60), ('#a8a490', 115), ('#5c4c78', -70))),
            (1.75, -0.45, (('#a85828', -48),)),
            (-4.5, 7, (('#486078', 80), ('#884030', 95))),
        )
    ):
        z = -0.12
        for level, (paint, turn) in enumerate(cars):
            body = wreck(paint, (3 * k + level) % 5, 0.75 if level < len(cars) - 1 else 0.35)
            # the front one is near enough to search, but its bonnet and roof are no shelf
            s.put(body, x + 0.1 * level, y + 0.1 * level, turn, z, role='seat' if y < 1.1 else 'bare')
            z += body.size[2] + 0.01
    s.put(wire_mesh(1.5, 2).row(2, 1.56), 0.3, 4.4, role='bare')
    s.put(box(5, 0.04, 2.1, CORRUGATED('#7c6858')).row(2, 8.2), 0.3, 4.5, role='wall')
    s.put(
        beam((4, 0, 0), (0, 0, 6.5), 0.35, rusty('#b88820')) + cyl(0.02, 2.5, IRON).at(z=4) + cyl(0.6, 0.3, IRON).at(z=3.7),
        0.6,
        14,
        role='bare',
    )
    s.put(pallet(5), 0.4, 1.3, 20)
    s.put(tyres(4), -0.75, 0.6)
    s.put(tyres(2), -2.1, -1.75)
    s.put(tyres(1), 1.9, -2.3)
    s.put(oil_drum('#3c6848'), -1.5, -0.75)
    s.put(oil_drum('#6c3828').scale(1, 1, 0.85) + fire(0.24, 2.4).at(z=0.72), -0.1, -0.2, role='bare')
    s.put(cabinet(0.6, 0.55, 0.85, rusty('#b8b4a4'), 1, 3, knob=STEEL), -2.4, -0.9, 30)
    s.put(box(1.4, 0.75, 0.04, peeling('#486c7c')).at(z=0.4) + tyres(2).scale(0.9, 0.9, 1).row(2, 0.7), -0.5, -1.9, 10)
    s.put(work_lamp(2.7, 12, COLD, 35), 2.9, -1.9, -95)
    # the scrap dealer's bench, rack and crates: what is sorted from the wrecks is laid out there
    s.put(table(1.5, 0.7, 0.85, rusty('#58605c'), PLANKS('#7c6848'), False, True), 0.75, -2.6, -8)
    s.put(shelves(1.4, 1.8, 'scrap tins paint_cans', rusty('#586058'), 0.45, 4, seed=7, fullness=0.5, back=False), -0.9, 2.5, 8)
    s.put(crate(0.7, 0.5, 0.45) + crate(0.6, 0.45, 0.35).turn(14).at(z=0.45), 2.65, -1.2, -20)
    s.put(table(1.2, 0.6, 0.8, rusty('#6c5c48'), BOARDS('#6c5c48'), False, True), -1.45, -2.45, 18)
    s.put(puddle(1.3, 0.7, 3), 0.8, -1.8, z=0.005, role='soft')
    s.strew(grass('#6c6838'), 160, (-5, -3, 5, 4), below=0.08)
    s.clutter('scrap offcuts paint_cans bricks tins', 25)


@location('jeweller garden wear potting', 'pink_flowers headlight handbag')
def jeweler_house(s):
    s.camera((-0.5, -5.2, 2.0), (0.1, 0, 1.1))
    s.mood('dusk', horizon='#f0a088', zenith='#484c90', key=0.1, ambient='#a0a8d8')
    ground(s, MOSS('#4c6830'), 0.003)
    s.put(block(-1.4, 6, -5, 1.2, -0.1, 0.012, MASONRY('#a89880', tile=1.3, bump=0.005)))
    s.sun((-1, -0.1, 0.28), '#ffb080', 1.2, 0.05)
    stucco = PLASTER('#d0c4ac', grime=0.35)
    porch = (
        column(2.5, 0.13, MARBLE).row(2, 2).at(0, -1, 0.3)
        + box(2.5, 1.3, 0.22, stucco).at(0, -0.6, 2.8)
        + block(-1.3, 1.3, -1.25, 0, 0, 0.3, MARBLE)
        + block(-1.1, 1.1, -1.6, -1.25, 0, 0.15, MARBLE)
        + door(PAINT('#1c3458', rough=0.2), 1, 2.1, WHITE, glow('#ffc878', 1)).at(z=0.3)
        + sconce(0.9).at(0.78, 0, 2).mirrored()
    )
    s.put(
        house_front(8, 6, stucco, [(x, z, 0.95, 1.5, 1.3) for x in (-3.2, -1.9, 2, 3.3) for z in (0.9, 3.6)]) + porch, 1.1, 2, -4
    )
    s.put(ivy(2.2, 2.2, 4, '#3c6430') + ivy(1.4, 1.6, 5, '#8c78c0').at(0.3, -0.04), -1.45, 2.15, -4, 3.3, role='soft')
    s.put(car(CHINA('#1c4034', rough=0.15, grime=0.05), '02'), 3.3, -0.1, -32, 0.01, role='seat')
    s.put(ring_sign(), -0.04, 1.05, -94, 2.25)  # the jeweller's sign and clock, on the porch's columns
    s.put(bracket_clock(), 2.24, 0.95, 86, 2.35)
    s.put(model('cafe-table', WHITE), -1.45, -1.75, scale=1.3, z=-0.18)
    s.put(model('thonet').paint(WHITE), -2.2, -1.4, 70)
    # the jeweller's potting table against the house, with a shelf beneath, and a pair of crates by the path
    s.put(table(1.4, 0.5, 0.8, PAINT('#e0d8c4', grime=0.2), PLANKS('#8c6c48'), False, True), -1.4, 0.95, 5)
    s.put(crate(0.55, 0.4, 0.32) + crate(0.45, 0.35, 0.28).turn(-12).at(z=0.32), -0.2, -0.95, 16)
    s.put(
        lathe([(0.85, 0), (0.85, 0.32), (0.9, 0.32), (0.9, 0.38), (0.66, 0.38), (0.66, 0.2)], MARBLE)
        + column(0.55, 0.1, MARBLE)
        + statue('female01', 0.85).at(z=0.55),
        -3,
        0.1,
        30,
    )
    s.put(cyl(0.67, 0.28, PUDDLE('#5890a0')), -3, 0.1, role='bare')
    s.put(table(1, 0.55, 0.42, WICKER, turned=False), 0.05, -1.9, -8)
    topiary = lathe([(0.14, 0), (0.2, 0.36), (0.23, 0.38), (0, 0.38)], MARBLE) + model('hedge').fit(0.62).at(z=0.4)
    s.put(topiary.row(2, 2.9), 1.05, 0.45, role='bare')
    s.put(street_lamp(1.7, 2.4), -0.75, -0.2)
    for x in (-3.4, -4.6, -5.8):
        s.put('hedge', x, 2.4, scale=1.1, role='bare')
    woods(s, 14, (-14, 5, -4, 14), ('cypress', 'cypress', 'peachBlossom'), (0.7, 1.1))
    s.strew(grass('#587830', 0.08), 900, (-5, -3.2, -1.5, 2), below=0.05)
    s.strew([wildflowers('#e8d060'), wildflowers('#9c88e0')], 60, (-2.8, 1.3, -0.3, 1.9), below=0.05)
    s.put(table(1.2, 0.4, 0.7, WHITE, turned=False, shelf=True), -0.35, 1.6, -4)
    s.put(crate(0.6, 0.45, 0.4, WHITE), 1.15, -1.35, 30)
    woods(s, 10, (6, 5, 14, 12), ('cypress', 'peachBlossom'), (0.7, 1.1))
    s.clutter('flowerpots', 10)


@location('lodging wear street kitchen dressing', 'cigarettes driving_glasses vent_grille')
def motel(s):
    s.camera((1.3, -4.1, 1.95), (-0.35, 0, 0.85))
    s.mood('carnival', ambient='#6c9cb8', key=0.075, shafts=0.01)
    r = Room(
        s,
        5,
        6,
        2.6,
        wallpaper('#5c8480', '#7c9c88', 'diamonds'),
        CARPET('#6c5030'),
        dado=(BOARDS('#7c5430', bump=0.002), 0.95),
        trim=OAK,
    )
    r.window('back', 0.35, 1.7, 1, 1.2, (2, 1), STEEL, slats=1)
    s.put(
        block(-6, 6, 3, 3.2, -1, 5, brick('#40303c'))
        + neon(star(5, 0.7, 0.3) + star(5, 0.7, 0.3)[:1], '#ff4890', 3).at(-0.9, 3, 1.6)
        + neon([(-0.9, 0), (0.9, 0), (0.6, 0.25), (0.9, 0), (0.6, -0.25)], '#40d8f0', 1, reach=3).at(-0.3, 3, 0.7),
        role='bare',
    )
    s.lamp(1.2, 1.8, 2.6, '#ff4890', 46, radius=0.03, haze=2.5)
    r.fix('back', door(PAINT('#a85830'), 0.85, 2), 1.95)
    r.stand('left', bed(1.45, striped('#b86028', '#d8b060', 0.45), OAK, 1), -1.35, role='seat')
    r.stand('left', cabinet(0.45, 0.42, 0.58, OAK, 1, 2), -0.3)
    s.on(table_lamp(1, '#e8d090'), -2.25, -0.3)
    r.fix('left', painting(0.9, 0.45, 'seascape:5', OAK), -1.35, 1.6)
    r.stand('back', model('internal-unity-air-conditioning', PAINT('#a8a488')), 0.35, 0.5)
    r.fix('back', wall_shelf(0.9, 'linen'), -1.3, 1.35)
    r.stand('right', cabinet(1.5, 0.5, 0.72, OAK, 3, 3), -1.5)
    s.on(television(True), 2.15, -1.15, -55)
    open_case = (
        box(0.7, 0.48, 0.15, LEATHER('#386078'), 0.02)
        + box(0.64, 0.42, 0.155, CLOTH('#b8a890'))
        + box(0.7, 0.48, 0.05, LEATHER('#386078'), 0.02).at(y=0.24).rot(x=100).at(0, 0.26, 0.15)
    )
    s.put(open_case.named('luggage'), -1.35, -1.0, 15, 0.54)
    s.put(round_table(0.52, 0.66, PLASTIC('#c8b890')), 0.8, -2.15)
    s.put(model('mid-century-chair', CLOTH('#b8902c')), 0.75, -0.85, -20, role='seat')
    s.put(luggage(5, 2), -0.35, -2.35, 25)
    s.put(pendant(0.4, 1.5, ORANGE, radius=0.16), 0.7, -2.1, z=2.6)
    s.clutter('rags bottles litter linen papers tins', 42)
