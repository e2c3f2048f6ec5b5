"""Lights Out."""
from ._kit import *


def drip_stand():
    return (
        cyl(0.01, 1.9, STEEL)
        + rod((0, 0, 0.1), (0.25, 0, 0.02), 0.01, STEEL).around(5)
        + tube([(0, 0, 1.85), (0.12, 0, 1.92), (0.16, 0, 1.85)], 0.005, STEEL).mirrored()
        + box(0.1, 0.035, 0.2, GLASS('#d8e8c8', clear=0), 0.017).at(0.16, 0, 1.63)
        + tube([(0.16, 0, 1.63), (0.2, -0.03, 1.1), (0.1, -0.1, 0.8), (0.02, 0, 1)], 0.004, BONE)
    )


@location('clinic lab tool', 'door_handle doctor_coat')
def operating_room(s):
    s.camera((0.9, -4.3, 2.1), (-0.2, 0, 0.9))
    s.mood('clinical', key=0.068, level=0.17, shafts=0.012)
    r = Room(
        s,
        5.4,
        6,
        3.2,
        TILES('#5c9484', grime=1),
        TILES('#7c8880', tile=0.9, grime=1),
        trim=None,
        dado=(TILES('#2c5850', grime=1), 0.5),
    )
    enamel = rusty('#b4b8a8')
    s.put(
        box(0.7, 0.5, 0.12, enamel)
        + cyl(0.11, 0.65, STEEL)
        + box(1.9, 0.66, 0.06, STEEL).at(z=0.65)
        + box(0.6, 0.62, 0.07, LEATHER('#284440'), 0.03).row(3, 0.62).at(z=0.71)
        + cloth_over(0.6, 0.62, 0.79, CLOTH('#84a8a0'), 0.4).at(0.6),
        -0.15,
        -1.75,
        18,
    )
    dish = (
        lathe([(0, 0.2), (0.3, 0.15), (0.5, 0), (0.48, -0.02), (0, 0)], enamel, smooth=True)
        + (cyl(0.085, 0.01, glow('#f0fff4', 9)).at(0.3, 0, -0.03)).around(7)
        + cyl(0.1, 0.01, glow('#f0fff4', 9)).at(z=-0.03)
    )
    s.put(
        dish.rot(-28, 10) + tube([(0, 0, 0.2), (0, 0.1, 0.45), (0.6, 0.3, 0.55), (0.6, 0.3, 1)], 0.035, STEEL, False),
        -0.35,
        -1.3,
        z=2.2,
        role='bare',
    )
    s.lamp(-0.38, -1.42, 2.08, '#f0fff4', 4, at=(-0.2, -1.8, 0.7), cone=58, radius=0.2, haze=3)
    r.stand(
        'back',
        cabinet(1.4, 0.45, 0.8, enamel, 3, 1, knob=STEEL)
        + shelves(1.35, 1.2, 'medicines glassware medicines', enamel, 0.3, seed=2).at(0, 0.07, 0.8),
        -1.7,
    )
    r.fix('back', door(peeling('#7c9890'), 0.85, 2.05, STEEL, glow('#50a090', 0.25)), 1.95)
    r.stand('back', table(1.3, 0.55, 0.85, STEEL, turned=False, shelf=True), 0.15)
    s.on(instrument(0.55, 0.32), -0.15, -0.25)
    r.fix('back', wall_clock(0.16, STEEL), 0.6, 2.3)
    r.stand('left', model('washbasin', flaking('#c8c8b8', '#7c5c38')), -1.0)
    r.fix(
        'left',
        (framed(0.5, 0.55, BLACK, STEEL) + card(0.46, 0.5, glow('#fff', 0.9, 'radiograph')).at(z=0.022)).upright(),
        -1.7,
        1.7,
    )
    r.fix('left', wall_shelf(0.8, 'medicines', STEEL), -0.8, 1.4)
    s.put(trolley(0.8), 1.55, -2.15, -25)
    s.put(trolley(0.7, enamel, 3), -1.75, -1.95, 60)
    s.put(drip_stand(), 1.05, -1.15, role='bare')
    s.put(drip_stand(), -2.3, -2.5, 40, role='bare')
    s.put(
        (lathe([(0.11, 0), (0.11, 1.05), (0.03, 1.2), (0.03, 1.28)], rusty('#286890')) + gauge(0.05).at(0, -0.03, 1.28)).row(
            2, 0.25
        ),
        2.45,
        -0.9,
        80,
        role='bare',
    )
    s.lamp(1.8, -1.2, 2.9, '#ffb070', 1.3)
    s.put(puddle(1.2, 0.8, 5), 0.9, -1.1, role='soft')
    s.clutter('medicines glassware rags linen litter', 45)


@location('food kitchen lab', 'key ledgers powder_compact')
def pantry(s):
    s.camera((0.15, -3.6, 1.7), (0, 0, 1.05), 76)
    s.mood('cellar', ambient='#8098a8', key=0.078, level=0.18)
    r = Room(s, 3.7, 5, 2.7, flaking('#b8a884'), checker('#8c8468', '#5c6454', 1.8), trim=None, dado=(flaking('#6c7c8c'), 1.1))
    steel = PAINT('#5c6a66', grime=0.7)
    r.stand('back', shelves(1.55, 2.3, 'linen linen boxes medicines', steel, 0.42, back=False, seed=21, fullness=0.62), -0.95)
    r.stand('back', shelves(1.15, 2.3, 'medicines bottles jars', steel, 0.42, back=False, seed=22, fullness=0.6), 1.15)
    r.stand('left', shelves(1.6, 2.3, 'boxes boxes linen', steel, 0.42, back=False, seed=23), -1.35)
    r.stand('right', shelves(1.6, 2.3, 'bottles tins packets medicines', steel, 0.42, back=False, seed=24), -1.35)
    s.put(pipe([(0.2, -0.08, 0), (0.2, -0.08, 2.5), (-1.8, -0.08, 2.5)], 0.04))
    s.put(box(0.3, 0.1, 0.4, rusty('#7c8480')) + gauge(0.06).at(0, -0.05, 0.27), 0.2, -0.17, z=1.35)
    s.put('step-ladder-wood', 0.7, -1.0, -30)
    s.put('broom', 0.38, -0.2, tilt=(-5, 0), role='bare')
    s.put(trolley(0.75, steel, height=0.7), -0.55, -1.6, 15)
    s.put(carton(0.55, 0.42, 0.42), 0.55, -1.8, -12)
    s.put(sack(3, '#b8b8a8'), -0.2, -0.7)
    s.put(bare_bulb(0.42, 2.4), 0.1, -1.3, z=2.7)
    s.put(cobweb(0.5), -1.7, -0.48, z=2.25, role='soft')
    s.clutter('medicines linen boxes tins litter', 32)


@location('clinic desk office', 'framed_photograph keyboard smartphone badge')
def corridor_lobby(s):
    s.camera((-0.6, -4.8, 2.0), (0.15, 0, 1.0))
    s.mood('moonlit', shafts=0.009, ambient='#78a0b8', key=0.07, fog=0.04, horizon='#28485c')
    walls = flaking('#9ca8a8')
    r = Room(s, 6.6, 6.5, 3.3, walls, checker('#98988c', '#6c7474', 4), trim=PAINT('#485860'), dado=(flaking('#44687c'), 1.15))
    r.arch('back', -0.35, 1.6, 1.9)
    s.put(
        block(-0.9, 0.9, 0.2, 12, -0.2, 0, TILES('#8c9490'))
        + block(0.82, 0.9, 0.2, 12, 0, 3, walls).mirrored()
        + block(-0.9, 0.9, 0.2, 12, 2.8, 3, walls)
        + block(-0.9, 0.9, 12, 12.2, 0, 3, walls)
        + door(PAINT('#44687c')).turn(90).row(4, y=2.6).at(-0.81, 5.5).mirrored()
        + box(0.4, 0.05, 0.14, glow('#40f080', 4)).at(0, 6, 2.4),
        -0.35,
        role='bare',
    )
    s.put(strip_light(2.5, SICKLY, 0.1), -0.35, 3.5, 90, 2.8)
    doors = door(peeling('#587884'), 0.75, 2.15, pane=glow('#5888b8', 0.6, 'plaster')).row(2, 0.8) + links(
        [(-0.4, -0.12, 1.15), (-0.1, -0.13, 0.85), (0.1, -0.13, 0.85), (0.4, -0.12, 1.15)], 0.06, STEEL
    )
    r.fix('back', doors.named('chains'), -2.3)
    r.window('left', -1.9, 1.6, 1, 1.7, (3, 3))
    s.sun((-1, -0.2, 0.6), power=3, haze=1.5)
    r.stand('back', cabinet(2.2, 0.45, 1.1, PAINT('#788488'), 5, 3, knob=STEEL), 2.05)
    r.fix('back', pin_board(1.2, 0.7, 'notices', 4, False), 1.5, 1.85)
    r.fix('back', wall_clock(0.2, STEEL), 2.6, 2.1)
    r.fix('back', wall_shelf(0.8, 'medicines', STEEL('#9ca4a4'), 4), 2.65, 1.55)
    s.put(cabinet(2.3, 0.8, 0.88, OAK('#7c6848'), 4, 1, PLASTIC('#8c9c98')), 1.5, -2.0, -25)
    s.on(monitor('#88d0f0'), 2.2, -2.1, -45)
    s.on(monitor(), 1.75, -1.85, -30)
    s.on(desk_lamp(0.9, '#c8b070'), 0.65, -1.45, 20)
    s.put(bench(1.8, PAINT('#4c7c84')), -2.3, -1.55, 50, role='seat')
    s.put('wheelchair', -1.25, -0.7, 35, role='seat')
    s.put(table(1.1, 0.65, 0.45, STEEL, OAK, False), -0.95, -2.3, 15)
    s.put(trolley(0.7, STEEL('#9ca4a4'), 2), 0.45, -0.75, -10)  # a nurse's trolley, left by the arch
    s.put(cyl(0.17, 0.38, CLAY, 0.22) + bare_tree(1.5, 3, 0.012, 3).at(z=0.4), 0.75, -0.3, role='bare')
    s.strew(fallen_leaves(), 30, (-3, -3, 1, 0), below=0.1)
    s.clutter('papers papers files litter medicines', 60)


@location('clinic tool lab', 'valve bolt_cutter rope', dark=True)
def hospital_basement(s):
    s.camera((0.9, -4.9, 2.0), (-0.2, 0, 0.75))
    s.mood('cellar', ambient='#5890a8', key=0.06, level=0.17)
    r = Room(s, 5.8, 6, 3, brick('#5c4c48'), WATER('#90b0b8', metal=0.9, tile=2.5, bump=0.03), CONCRETE, None)
    deck = CONCRETE('#6c6c68', rough=0.35)
    s.put(block(-2.9, 2.9, -1.0, 0, 0, 0.14, deck) + block(1.3, 2.9, -3, -1.1, 0, 0.14, deck))
    s.put(boiler(0.6, 1.7, rusty('#4c6068'), False), -1.9, -0.7, 25, 0.14, role='bare')
    tank = (
        lathe([(0, -0.95), (0.3, -0.88), (0.45, -0.7), (0.45, 0.7), (0.3, 0.88), (0, 0.95)], rusty('#8c8c70'))
        .rot(y=90)
        .at(z=1.55)
        + (box(0.08, 0.6, 1.2, IRON) + ring(0.455, 0.015, IRON).rot(y=90).at(z=1.55)).row(2, 1.1)
        + gauge(0.1).at(0, -0.45, 1.55)
    )
    s.put(tank + box(1.1, 0.55, 0.03, STEEL).at(z=0.5), -0.1, -0.5, z=0.14)
    for k, (colour, radius) in enumerate((('#8c3428', 0.06), ('#486c7c', 0.045), ('#a89040', 0.035))):
        s.put(
            pipe(
                [
                    (-2.9, -0.15 - k * 0.1, 2.65 - k * 0.16),
                    (1.05 + k * 0.17, -0.15 - k * 0.1, 2.65 - k * 0.16),
                    (1.05 + k * 0.17, -0.15 - k * 0.1, 0.1),
                ],
                radius,
                rusty(colour),
            )
        )
    s.put(
        pipe([(-2.75, -3, 1.5), (-2.75, -1.6, 1.5), (-2.3, -1.6, 1.5), (-2.3, -1.6, 1.3)], 0.08)
        + tube([(-2.3, -1.6, 1.3), (-2.28, -1.6, 0.6), (-2.25, -1.6, 0)], (0.05, 0.035, 0.06), GLASS(clear=0.6))
        + ring(0.2, 0.008, GLASS(clear=0.5)).at(-2.25, -1.6, 0),
        role='bare',
    )
    s.put(wire_mesh(1.2, 2.3).at(0.6) + wire_mesh(1, 2.3).turn(90).at(y=0.5), 1.65, -1.05, z=0.14, role='bare')
    r.stand('back', shelves(1, 1.8, 'paint_cans boxes', rusty('#788078'), back=False), 2.3, 0.14)
    s.put(table(1.4, 0.7, 0.78, rusty('#586468'), DRIFTWOOD, False, True), 1.85, -1.95, -60, 0.14)
    s.put(crate(0.7, 0.5, 0.4), -1.15, -1.75, 20, 0.1)
    s.put(pallet(), -0.9, -1.75, 12, -0.02)
    s.put(oil_drum('#486850'), -2.25, -2.3, z=-0.2)
    s.put(bare_bulb(0.85, 2.6, '#ff3820', True), -0.9, -1.2, z=3)
    s.put(bare_bulb(0.8, 2.8, COLD, True), 1.1, -1.9, z=3)
    r.fix('back', egg(0.1, 0.06, 0.07, glow(COLD, 12)) + light('#90e0e0', 1.1).at(y=-0.25), 0.85, 0.75)
    s.lamp(-0.2, -2.4, 1.3, '#90e0e0', 0.8, radius=0.2)
    s.clutter('scrap paint_cans tins rags medicines bricks', 50)
