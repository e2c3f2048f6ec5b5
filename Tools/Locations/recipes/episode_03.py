"""A Bitter Vintage."""
from ._kit import *


@location('kitchen food home', 'invoice wine_bottle driver_cap')
def kitchen(s):
    s.camera((-0.5, -4.25, 2.0), (0.15, 0, 0.95))
    s.mood('lamplight', ambient='#78a4c0')
    r = Room(
        s, 5.4, 6, 3, TILES('#c4c4b4', tile=1), checker('#8c4c34', '#b8a484', 2), trim=None, dado=(TILES('#30546c', tile=1), 1.15)
    )
    units = STEEL('#9ca4a8', metal=0.7)
    r.stand('back', 'largeStove', -0.1, scale=1.08)
    s.put(
        lathe([(1.05, 0), (1.05, 0.12), (0.45, 0.6), (0.45, 1.2)], COPPER, 4).turn(45).scale(1, 0.5, 1),
        -0.1,
        -0.35,
        z=1.9,
        role='bare',
    )
    s.lamp(-0.1, -0.4, 1.85, WARM, 0.7, radius=0.15)
    r.stand('back', cabinet(1.9, 0.65, 0.9, units, 4, 1, knob=BLACK), -1.7)
    r.stand('back', cabinet(1.1, 0.65, 0.9, units, 2, 3, knob=BLACK), 1.1)
    for k in (0, 1):
        r.fix('back', wall_shelf(1.6, 'jars crockery pans', STEEL, k), -1.8, 1.4 + k * 0.45)
    r.fix('back', wall_shelf(0.9, 'jars tins', STEEL, 4), 1.2, 1.5)
    r.stand(
        'back',
        box(0.85, 0.3, 2.1, WALNUT)
        + (
            box(0.13, 0.02, 0.13, BLACK)
            + rod((0, 0, 0.06), (0, -0.04, 0.06), 0.04, CHINA('#1c3820'))
            + rod((0, 0, 0.06), (0, -0.13, 0.06), 0.015, COPPER)
        )
        .row(5, 0.16)
        .row(12, z=0.165)
        .at(0, -0.15, 0.08),
        2.2,
        role='bare',
    )
    r.window('right', -1.5, 1.2, 1.15, 1.2, frame=STEEL)
    s.sun((1, 0.1, 0.6), power=2.6, haze=2)
    r.stand('right', table(1.6, 0.6, 0.85, units, turned=False, shelf=True), -1.6)
    r.stand('left', shelves(1.3, 1.8, 'pans crockery packets', units, 0.45, back=False), -1.5)
    s.put(table(2.2, 1, 0.84, PINE('#94744c'), PLANKS('#b08c58'), False, True), -0.2, -2.15, -4)
    pan = (cyl(0.11, 0.05, COPPER) + box(0.025, 0.24, 0.012, BRASS).at(y=0.22)).upright().at(z=-0.36)
    herbs = join(leaf(0.26, LEAF('#5c7038'), 0.14).rot(-78 + k % 3 * 6, 0, k * 40) for k in range(18))
    s.put(
        rod((-1.1, 0, 0), (1.1, 0, 0), 0.014, IRON)
        + cyl(0.006, 0.6, IRON).row(2, 2)
        + join((herbs if k % 3 == 1 else pan.scale(0.75 + k % 4 * 0.1)).at(k * 0.26 - 1.04) for k in range(9)).named('pans'),
        1.05,
        -1.3,
        -8,
        2.42,
        role='soft',
    )
    s.put(crate(heap=PAINT('#b83020')), 1.5, -1.2, -15)
    s.lamp(-1.6, -1.1, 2.7, COLD, 1.6, radius=0.2)
    s.put(sack(2, '#b8ac90'), -1.7, -1.1)
    s.put(pendant(0.7, 3.2, COPPER), -0.7, -2, z=3)
    s.clutter('crockery pans pans jars', 34)


@location('home desk wear lodging toy clinic', 'pill_case diary smartphone')
def room(s):
    s.camera((1.5, -4.1, 1.95), (-0.6, 0, 0.85))
    s.mood('amber', ambient='#8898bc')
    r = Room(s, 5, 6, 2.8, wallpaper('#8c6038', '#a07444', 'diamonds'), PLANKS('#5c4028'), trim=WALNUT)
    r.beams(4)
    r.window('back', 0.55, 1.2, 1.05, 1.3, drapes=CLOTH('#5c2430'))
    skyline(s, 26, 20)
    s.put(rain(4, 1.2, 3), 0, 1.1, role='soft')
    s.sun((0.1, 1, 0.6), power=2)
    r.stand('left', bed(1.35, plaid('#30486c', '#a8a088')), -1.15, role='seat')
    r.stand('left', cabinet(0.45, 0.4, 0.6, WALNUT, 1, 2), -2.2)
    s.on(table_lamp(1.1), -2.25, -2.2)
    r.fix('left', painting(0.8, 0.5, 'landscape:3'), -1.15, 1.8)
    for k in (0, 1):
        r.fix('back', wall_shelf(1.7, 'books books jars', WALNUT, k), -1.4, 1.35 + k * 0.45)
    s.put(thing('trophy').shape.row(3, 0.3), -1.4, -0.15, z=2.25)
    r.fix('back', wall_shelf(1.2, '', WALNUT), -1.4, 2.25)
    r.stand('back', desk(1.5, 0.7, OAK, LEATHER('#5c2c20')), 0.55, gap=0.25)
    s.on(desk_lamp(0.8, '#d89838'), 1.05, -0.45, -20)
    s.put('thonet', 0.5, -1.2, 160)
    r.stand('back', shelves(0.9, 2.1, 'books crockery', seed=6), 1.98)
    s.put(rug(2.6, 2, '#7c4424', '#303c34'), 0.3, -2.1)
    s.put('scopia/armchair2', 1.85, -1.75, -70, role='seat')
    s.put(round_table(0.55, 0.62, WALNUT), 0.6, -2.3)
    s.put(trunk(1, height=0.42), -0.75, -2.3, 10)
    s.put(pendant(0.45, 1.8, PAINT('#c8b088')), 0.3, -2, z=2.8)
    s.clutter('papers books crockery frames', 32)


@location('motor tool street', 'cd car_key safe')
def garage(s):
    s.camera((-1.1, -4.4, 2.05), (0.4, 0, 0.9))
    s.mood('clinical', ambient='#7098b0', key=0.075)
    r = Room(
        s,
        6,
        6,
        3.1,
        brick('#8c8878', '#5c5c54'),
        CONCRETE('#686860', rough=0.35),
        trim=None,
        dado=(brick('#34506c', '#2c4058'), 1.1),
    )
    r.opening('back', -1.3, 2.6, 0, 2.5)
    s.put(  # the roller door, half up
        (
            box(2.6, 0.04, 0.115, rusty('#7c5040'), 0.018).row(15, z=0.12).at(z=0.72)
            + box(0.1, 0.14, 2.5, IRON).row(2, 2.65)
            + rod((-1.35, -0.1, 2.6), (1.35, -0.1, 2.6), 0.16, IRON)
        ).named('door'),
        -1.3,
        0.03,
    )
    s.put(block(-6, 6, 0.2, 8, -0.2, 0, ASPHALT), role='bare')
    s.lamp(-1.6, 2.6, 1, MOON, 26, at=(-1, -1, 0), radius=0.15)
    r.stand('back', table(2.3, 0.7, 0.9, rusty('#485860'), PLANKS('#8c7048'), False, True), 1.5)
    r.fix(
        'back',
        box(2.2, 0.02, 1.05, CARDBOARD('#8c6c44')) + ball(0.006, BLACK, 6).row(22, 0.095).row(10, z=0.1).at(0, -0.008, 0.07),
        1.5,
        1.15,
        0.02,
        role='wall',
    )
    r.fix('back', wall_shelf(2.2, 'paint_cans tins', STEEL), 1.5, 2.25)
    s.on(monitor('#c8d8e0'), 2.35, -0.4, -25)
    r.fix('back', thing('security_camera').shape.upright(), 0.2, 2.3)
    r.stand('right', shelves(1.7, 1.9, 'paint_cans boxes scrap', rusty('#a86828'), 0.5, 4, back=False), -1.7)
    for x, y, z, turn in (
        (-2.4, -0.7, 0, 5),
        (-2.4, -0.7, 0.4, -6),
        (-2.38, -0.7, 0.8, 10),
        (-1.68, -0.75, 0, -4),
        (-1.7, -0.72, 0.4, 2),
        (-1.9, -1.35, 0, 20),
    ):
        s.put(crate(material=PINE('#a88858')), x, y, turn, z)
    s.put(tyres(3), -0.1, -0.5)
    s.put(tyres(2), -1.65, -2.15)
    s.put(cabinet(0.85, 0.5, 0.85, PAINT('#a82820'), 1, 5, RUBBER, STEEL), 1.45, -2.3, -35)
    s.put(pallet(3), -0.25, -1.85, 15)
    s.put(oil_drum('#c89828'), 2.3, -2.9)
    s.put(puddle(1, 0.6), 0.7, -1.1, role='soft')
    s.put(strip_light(3.2, drop=0.45), 1.4, -0.9, z=3.1)
    s.put(bare_bulb(0.7, 2.6, caged=True), -0.8, -1.7, z=3.1)
    s.put('step-ladder-metal', -1.0, -0.55, 10, role='bare')
    s.put(box(0.7, 0.02, 0.95, PAPER) + bill(0.68, 0.93, 'poster:toy_car:#28587c').at(0, -0.01, 0.475), 2.98, -0.45, -90, 1.3)
    r.fix(
        'back',
        join(
            thing(name).shape.upright().at(k * 0.24, -0.01, 0)
            for k, name in enumerate(('wrench', 'pliers', 'paintbrush', 'trowel'))
        ),
        1.0,
        1.95,
        0.04,
    )
    s.clutter('paint_cans scrap tins boxes offcuts', 45)


@location('food motor street garden animal potting', 'receipt work_jacket notepad')
def pickup(s):
    s.camera((2.3, -4.3, 2.25), (-0.1, 0, 0.8))
    s.mood('moonlit', fog=0.025, key=0.07)
    ground(s, COBBLES('#5c5854'), 0.006)
    s.sun((0.5, -0.1, 1), power=0.4)
    s.put(pickup_truck(rusty('#3c8078', 2.4, 0.3)), -0.45, 0.1, 181, role='seat')
    s.on(crate(0.6, 0.42, 0.3, heap=PAINT('#c03020')), -0.8, -0.5, 2, 1.2)
    s.on(crate(0.6, 0.42, 0.3) + crate(0.55, 0.4, 0.26, heap=LEAF('#90b048')).at(z=0.3), -0.1, -0.4, 2, 1.2)
    s.put(
        house_front(5, 4.5, brick(), [(0.9, 1.2, 0.9, 1, 1.3), (-1, 3, 0.9, 1, 0)], DRIFTWOOD)
        + sconce(1).at(-0.25, 0, 2)
        + pipe([(-2.2, -0.08, 0), (-2.2, -0.08, 4.5)], 0.05),
        2.3,
        2.1,
        -12,
        role='wall',
    )
    s.put(door(peeling('#385838')).at(-1), 2.3, 2.1, -12, role='bare')  # nothing hangs on the door
    s.put(fence(8, 1.9, BOARDS, 0.125), -3.3, 1.6, 40, role='wall')
    s.put(street_lamp(2.55, 7), -1.95, -1.75)
    s.put(crate(0.7, 0.5, 0.42) + crate(0.65, 0.48, 0.36).turn(12).at(z=0.42), 1.9, 0.2, -20)
    s.put(crate(0.7, 0.5, 0.42), 1.45, -1.2, 10)
    s.put('barrel', 2.5, -0.7)
    s.put(crate(0.6, 0.45, 0.3, heap=PAINT('#d8a028')), 0.9, -2.1, 40)
    s.put(sack(), 1.15, 0.9)
    s.put('dustbin', 2.9, 1.2, scale=2.3)
    s.put(puddle(1.3, 0.8, 2), 0.9, -1.4, z=0.005, role='soft')
    s.put(bare_tree(7, 1), -3, 4.5, role='bare')
    skyline(s, 30, 20, -4)
    s.strew([grass(), fallen_leaves()], 90, (-4, -2.5, 4, 2), (0.5, 1), below=0.1)
    s.clutter('boxes bottles tins offcuts packets', 45)
