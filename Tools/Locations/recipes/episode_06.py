"""The Bullet Catch."""
from ._kit import *

CIRCUS = ('#b82838', '#d8a828', '#286c9c', '#7c3490', '#d8d0c0', '#208068', '#e07898')


@location('dressing stage music', 'tablecloth photograph key')
def makeup_room(s):
    s.camera((-0.9, -4.1, 2.0), (0.3, 0, 0.85))
    s.mood('carnival', key=0.09, ambient='#8c88c0')
    r = Room(s, 5, 5.5, 2.9, striped('#8c242c', '#c0a078', 0.9), PLANKS('#5c3c2c'), trim=None)
    bulb = ball(0.032, glow('#ffd090', 9), 10)
    mirror = (
        framed(0.85, 0.8, MIRROR, GOLD).upright()
        + bulb.row(5, 0.23).at(0, -0.08, 0.46)
        + bulb.row(4, z=0.22).row(2, 0.94).at(0, -0.08, -0.38)
        + light(WARM, 1.1, radius=0.35).at(0, -0.45, 0.2)
    )
    r.stand('back', cabinet(2.9, 0.65, 0.78, PAINT('#c8b498'), 6, 3, MARBLE('#c8a8a0')), -0.1)
    for x in (-0.8, 0.6):
        r.fix('back', mirror, x, 1.5)
    r.fix('back', wall_shelf(2.6, 'cosmetics boxes', PAINT('#c8b498'), fullness=0.4), -0.1, 2.15)
    r.fix('back', drape(0.9, 2.9, CLOTH('#8c1424', rough=0.6), -0.45), -2.05, 0, 0.05, role='bare')
    r.fix('back', bill(0.6, 0.85, 'poster:top_hat:#283c78'), 1.9, 1.7, role='bare')
    r.stand('right', clothes_rail(1.7, CIRCUS), -1.45, role='bare')
    r.fix('right', wall_shelf(1.6, 'boxes'), -1.3, 1.95)
    s.put(join(cyl(0.24 - k * 0.035, 0.22, striped(CIRCUS[k + 1], '#d8d0c0', 0.12)).at(z=k * 0.225) for k in range(3)), 1.7, -0.5)
    s.put(cyl(0.24, 0.12, CLOTH('#b82838')).at(z=0.38) + turned_leg(0.38, 0.025, GOLD).at(0.16).around(4), -0.25, -1.05)
    s.put(round_table(0.6, 0.68, cloth=CLOTH('#4c2468')), -1.15, -1.75)
    s.put(trunk(1.1, LEATHER('#28486c'), 0.6, 0.55), 0.7, -1.7, -22)
    s.put('japanese_style_screen', -2.2, -1.2, 75, scale=0.95, role='bare')
    s.put(rug(2.8, 2, '#7c2848', '#8c6c28'), 0, -1.7)
    s.put(festoon((-2.5, -1, 2.6), (2.5, -0.7, 2.6), 0.25), role='soft')
    s.lamp(0, -2, 2.6, '#ffb890', 2.4, radius=0.2)
    s.clutter('cosmetics linen papers', 30)


@location('jeweller desk office', 'cartridges newspaper button_box')
def safe(s):
    s.camera((0.7, -3.7, 1.85), (-0.2, 0, 0.9))
    s.mood('lamplight', ambient='#7ca094', key=0.07)
    r = Room(s, 4.4, 5, 2.6, peeling('#8c7440'), PLANKS('#54402c'), dado=(BOARDS('#5c2c24'), 0.95))
    iron = PAINT('#243c38', rough=0.3, grime=0.6)
    cash = join(box(0.15, 0.07, 0.025, PAINT('#84a078')).row(2 + k % 3, z=0.027).at(k * 0.17 - 0.3, 0.0) for k in range(2))
    body = (
        box(0.12, 0.7, 1.5, iron).row(2, 1)
        + box(1.12, 0.7, 0.14, iron).row(2, z=1.4).at(z=0.05)
        + box(1, 0.05, 1.5, PAINT('#7c2820')).at(y=0.3)
        + box(0.9, 0.55, 0.02, STEEL).row(2, z=0.42).at(z=0.6)
        + cash.at(0, -0.1, 1.04)
        + light(WARM, 0.1, reach=1).at(0, -0.4, 1.2)
    )
    leaf_door = box(0.95, 0.12, 1.32, iron) + (
        framed(0.7, 1.05, iron, GOLD, 0.025)
        + ring(0.14, 0.016, BRASS).at(z=0.08)
        + box(0.3, 0.025, 0.03, BRASS).around(3).at(z=0.06)
        + gauge(0.08).flat().at(0, 0.32, 0.01)
    ).upright().at(0, -0.06, 0.66)
    s.put((body + leaf_door.at(0.5).turn(-28).at(0.56, -0.38, 0.15)).named('safe'), -0.95, -0.45, 6)
    r.fix('back', bill(0.62, 0.85, 'poster:horse'), 0.35, 1.95)
    r.fix('left', bill(0.62, 0.85, 'poster:drum:#28587c'), -1.1, 1.7)
    r.stand('back', shelves(1.1, 2.1, 'files books boxes', seed=11), 1.55)
    r.window('right', -1.3, 0.8, 1.2, 0.8, (2, 2), drapes=striped('#a82c28', '#d8c8a0', 0.2))
    s.sun((1, 0, 0.5), '#e890c0', 1.6)
    s.put(desk(1.6, 0.8, OAK('#6c4828')), 0.75, -1.85, 14)
    s.on(desk_lamp(1.1), 1.3, -1.55, -30, role='bare')
    s.put('oakChair', 0.7, -1.1, 10, scale=0.9, role='seat')
    s.put(trunk(0.95, LEATHER('#7c2820')) + trunk(0.7, LEATHER('#304858'), 0.4, 0.32).turn(8).at(z=0.49), -1.7, -1.55, 70)
    s.put(cyl(0.36, 0.45, striped('#c8a030', '#284878', 0.25), 0.28), -0.65, -1.75)
    s.put(bare_bulb(0.35, 1.8), -0.5, -1.3, z=2.6)
    s.clutter('files papers books scrolls notices', 60)


@location('street police stage dressing', 'footprints security_camera suitcase')
def backstreet(s):
    s.camera((0.1, -4.7, 1.95), (0, 0, 1.05))
    s.mood('carnival', fog=0.025, shafts=0.003, ambient='#7880c8', key=0.07)
    ground(s, COBBLES(rough=0.2), 0.005)
    s.sun((0.2, 0.3, 1), power=0.4)
    s.put(
        house_front(8, 6, brick(), [(-0.2, 2.6, 0.8, 1.1, 1.2), (2.5, 1.2, 0.8, 1.1, 0)], DRIFTWOOD)
        + sconce(1.6).at(-1.2, 0, 2.3)
        + pipe([(1, -0.08, 0), (1, -0.08, 6)], 0.05),
        -2.3,
        0.9,
        68,
        role='wall',
    )
    s.put(lockers(2, rusty('#7c3830')).at(-2.35, -0.25), -2.3, 0.9, 68)
    s.put(door(rusty('#28584c')).at(-1.2), -2.3, 0.9, 68, role='bare')  # nothing hangs on the door
    s.put(
        house_front(6, 6, brick('#644438'), [(1, 2.6, 0.8, 1.1, 0)], DRIFTWOOD)
        + pipe([(-0.5, -0.07, 0), (-0.5, -0.07, 2.2), (3, -0.07, 2.2)], 0.04),
        2.75,
        0.1,
        -62,
        role='wall',
    )
    s.put(bill(0.7, 1, 'poster:horse').at(0.1, 0, 1.55), -2.3, 0.9, 68, role='bare')
    s.put(bill(0.7, 1, 'poster:top_hat:#283c78').at(-1.4, 0, 1.5), 2.75, 0.1, -62, role='bare')
    tent = lathe([(6, 0), (6, 2.4), (2.6, 4.2), (0.1, 7)], glow('#fff', 0.7, 'bands:#c83030:#f0d8a8'), 48)
    s.put(Shape(p._replace(uvs=p.uvs * (14, 1)) for p in tent.parts), 0.6, 17, z=-0.5, role='bare')
    for y, z in ((-0.3, 2.75), (2, 2.9)):
        s.put(festoon((-2.6 + y * 0.55, y, z), (2.6 - y * 0.6, y, z), 0.35, ('#ffc070', '#ff7868', '#78c8ff'), 0.4), role='soft')
    s.put(crate(0.8, 0.6, 0.55) + crate(0.65, 0.5, 0.42).turn(14).at(z=0.55), 1.55, -0.35, -50)
    s.put(crate(0.8, 0.55, 0.45), 1.5, -1.9, -20)
    s.put('dustbin', 2.35, -1.15, scale=2.4)
    s.put('residential-trashcan', -0.9, 1.3, 60, scale=1.2)
    s.put(cyl(0.45, 0.5, striped('#b82838', '#d8c8a0', 0.3), 0.36), -1.3, -1.9)
    s.put('barrel', -1.55, -0.3, scale=0.8)
    s.put(hay_bale(), 0.5, 0.7, -30)
    s.put(ring(0.45, 0.018, striped('#d8a828', '#b82838', 0.1)).rot(x=78), 1.95, 0.9, -62, 0.45, role='soft')
    s.lamp(0.5, -1.4, 2.9, WARM, 3, radius=0.3)
    s.lamp(0.4, 6, 2, '#ff8870', 5, radius=0.6)
    s.put(puddle(1.2, 1.4, 4), -0.1, 0.5, z=0.004, role='soft')
    s.strew(straw(), 40, (-2, -2.5, 2, 1), below=0.1)
    s.hide('footprints', 0.1, -0.3, 25)
    s.hide(
        'security_camera', -2.3 + 0.6 * math.cos(math.radians(68)), 0.9 + 0.6 * math.sin(math.radians(68)), 68, 2.3, 1.15, (90, 0)
    )
    s.clutter('litter boxes offcuts rope_coil notices', 36)


@location('dressing stage toy music', 'clown_coat clown_shoes pocket_watch')
def circus_wagon(s):
    s.camera((-0.15, -3.7, 1.85), (0, 0, 0.8), 76)
    s.mood('amber', key=0.085, ambient='#88a8b0')
    r = Room(s, 3.7, 5, 1.85, peeling('#3c8080'), PLANKS('#7c5434'), None, PAINT('#c89830'), (peeling('#983028'), 0.7))
    r.roof(0.85, peeling('#c8b078'), PAINT('#983028'), curved=True)
    r.window('back', 0, 0.7, 1.15, 0.52, (2, 2))
    s.sun((0.1, 1, 0.5), power=2.5, haze=2)
    s.put(
        cabinet(2.2, 0.85, 0.62, PAINT('#28587c', grime=0.8), 4, 2)
        + box(2.1, 0.8, 0.12, CLOTH('#c8bca0'), 0.05).at(z=0.62)
        + cloth_over(1.4, 0.82, 0.75, wallpaper('#40407c', '#b8a060', 'sprigs')(rough=0.9, tile=0.8), 0.16).at(0.25)
        + box(0.42, 0.5, 0.12, striped('#d8d0c0', '#286c9c', 0.1), 0.055).at(-0.8, 0, 0.74),
        0,
        -0.47,
        role='seat',  # the bunk, over its drawers
    )
    r.fix('back', curtains(2.6, 2.15, CLOTH('#a02838'), 0.45), 0, 0, 0.85, role='bare')
    s.put(iron_stove(1.5), -1.45, -1.3, 50)
    r.fix('left', wall_shelf(0.9, 'tins crockery jars', PAINT('#c89830'), depth=0.22), -0.55, 1.3)
    r.stand('right', cabinet(1.3, 0.48, 0.8, PAINT('#c89830', grime=0.8), 3, 3), -1.45)
    r.fix('right', bill(0.45, 0.6, 'poster:bowling_pin:#7c3490'), -0.55, 1.4, role='bare')
    r.fix('back', wall_shelf(0.4, '', PAINT('#c89830'), depth=0.18), 0.8, 1.1)
    s.put(round_table(0.42, 0.6, OAK, plaid('#d8d0c0', '#b82838', 0.15)), -0.6, -1.65)
    s.put(thing('drum').shape.scale(2.3), 0.55, -1.5)
    s.put(crate(0.5, 0.4, 0.4), 1.05, -1.05, 10)
    s.put(
        join(ball(0.085, striped(CIRCUS[k], '#d8d0c0', 0.12)).at(k * 0.16, k % 2 * 0.14, 0.085) for k in range(3)).named('balls'),
        -0.1,
        -1.1,
    )
    s.put(
        join(ring(0.4 - k * 0.04, 0.013, PAINT(CIRCUS[k])).rot(x=80).at(0, -k * 0.03, 0.4 - k * 0.04) for k in range(3)),
        -1.7,
        -2.1,
        85,
        role='soft',
    )
    s.put(bunting((-1.7, -1.3, 2.15), (1.7, -1.2, 2.15), 0.15), role='soft')
    s.put(storm_lantern(1.9) + cyl(0.004, 0.5, IRON).at(z=0.37), 0.65, -1.55, z=1.78)
    s.clutter('cosmetics blocks tins rags snapshots', 40)
