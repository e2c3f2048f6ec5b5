"""Harbor Precinct."""
from ._kit import *


@location(
    'desk police office antique',
    'casket newspaper black_envelope note',
    office=True,
    always={'coffee_pot': (0, 1), 'snow_globe': (0, 1)},
)
def detective_room(s):
    s.camera((0.7, -4.3, 2.0), (-0.1, 0, 0.85))
    s.mood('lamplight')
    r = Room(s, 5.2, 6, 3, wallpaper('#3a5450', '#486660', 'stripes'), PLANKS, dado=(WALNUT, 0.9), panelled=True)
    r.window('back', -0.1, 1.4, 1, 1.5, slats=0.62)
    skyline(s)
    s.put(rain(4, 1.5, 3), 0, 1.3, role='soft')
    s.sun((0.35, 1, 0.55), power=3, haze=2)
    r.stand('back', shelves(1.3, 2.25, 'books books files boxes', seed=1), -1.8)
    r.fix('back', pin_board(1.35, 1, seed=2), 1.6, 1.75)
    r.stand('back', cabinet(1.5, 0.5, 0.92, OAK('#6c4826'), 4, 4), 1.65)
    r.stand('back', model('radiator', PAINT('#6c7068')), -0.1, scale=0.9)
    r.fix('left', door(pane=glow('#e0b070', 0.5, 'plaster')), -1.15)
    r.fix('left', wall_clock(), -2, 2.1)
    r.stand('left', 'winchesterSofa', -2.7, scale=0.8, tint='#b98', role='seat')
    s.put(rug(3.2, 2.5), 0.1, -2)
    s.put(desk(1.9, 0.95), 0.45, -2.15, -8)
    s.put('winchesterArmchair', 0.55, -1.15, -12, scale=0.85, tint='#cba', role='seat')
    s.on(desk_lamp(1.1), -0.2, -1.85, 25)
    s.on(table_lamp(1.3), 2.15, -0.3)
    s.put(pendant(0.55, 3.5), -0.9, -1.7, z=3)
    s.put(carton(0.55, 0.42, 0.38) + carton(0.45, 0.36, 0.3).turn(20).at(z=0.385), -1.05, -1.0, 15)
    s.put(carton(0.5, 0.4, 0.34), -1.25, -1.75, 30)
    s.put(round_table(0.34, 0.62), -1.0, -2.45)
    s.put(cabinet(0.48, 0.6, 1.3, PAINT('#4c5c54', grime=0.8), 1, 4, knob=STEEL), 2.25, -1.3, -90)
    s.put(trunk(0.8), 1.95, -2.1, -70)
    s.hide('coffee_pot', 1.05, -2.05, 10)
    s.hide('snow_globe', 0.2, -2.1, 10)
    s.clutter('papers files books boxes notices', 110)


@location('lab clinic office', 'master_keys tweezers black_suitcase', office=True)
def laboratory(s):
    s.camera((-1.4, -4.2, 2.05), (0.5, 0, 0.85))
    s.mood('clinical')
    units, top = PAINT('#7c9890'), MARBLE('#384040')
    r = Room(s, 5.2, 6, 2.9, PLASTER('#7c948c'), checker('#a8b0a4', '#3c5450'), trim=PAINT('#30484a'), dado=(TILES, 1.6))
    r.stand('back', cabinet(3.4, 0.62, 0.9, units, 6, 3, top, STEEL), -0.5)
    for k in (0, 1):
        r.fix('back', wall_shelf(1.9, 'medicines glassware jars', STEEL, k), -1.1, 1.42 + k * 0.45)
    r.fix(
        'back',
        (framed(0.95, 0.55, BLACK, STEEL) + card(0.42, 0.5, glow('#fff', 1.8, 'radiograph')).row(2, 0.46).at(z=0.026)).upright()
        + light(COLD, 0.4, reach=2).at(y=-0.3),
        0.6,
        1.98,
    )
    r.stand('back', shelves(1.1, 2.1, 'medicines jars boxes files', PAINT('#a0aca4'), seed=3), 1.95)
    r.window('right', -1.5, 1.5, 1.1, 1.3, slats=0.5)
    skyline(s, turn=-70)
    s.sun((1, -0.15, 0.5), power=2, haze=2)
    r.stand('right', cabinet(2.2, 0.6, 0.85, units, 4, 1, top, STEEL), -1.7)
    s.on(monitor(), 2.25, -1.1, -60)
    s.on(instrument(), 0.7, -0.32)
    s.put(table(2.1, 0.95, 0.86, STEEL, top('#8c9490'), False, True), -0.1, -2.15, 4)
    still = (
        cyl(0.09, 0.015, IRON)
        + cyl(0.007, 0.55, STEEL).at(y=0.07)
        + ball(0.085, GLASS(clear=0.7)).at(z=0.24)
        + egg(0.075, 0.075, 0.05, glow('#40e0a0', 1.2)).at(z=0.215)
        + cyl(0.02, 0.09, BRASS)
        + flame(0.06).at(z=0.09)
        + tube([(0, 0, 0.32), (0, 0, 0.46), (0.15, 0, 0.45), (0.38, 0, 0.26), (0.4, 0, 0.12)], 0.012, GLASS(clear=0.5))
        + cyl(0.05, 0.13, GLASS(clear=0.6)).at(0.4)
        + light('#40e0a0', 0.06, reach=0.9).at(0, -0.12, 0.22)
    )
    s.on(still.named('glassware'), 0.3, -1.85)
    s.on(desk_lamp(0.8, '#d8d0b0'), -0.9, -1.9, 40)
    s.put(trolley(), 1.3, -2.9, 60)
    s.put('bar-stool', 1.25, -1.4, 40, scale=0.85, tint='#9aa', role='seat')
    s.put(strip_light(3.5), -0.6, -0.9, z=2.9)
    s.put(pendant(0.7, 2.6, STEEL), 0.3, -2.2, z=2.9)
    s.put(pipe([(-2.6, -0.1, 2.45), (1.25, -0.1, 2.45), (1.25, -0.1, 0.9)], 0.03, COPPER))
    s.clutter('glassware medicines papers files boxes jars notices', 100)
