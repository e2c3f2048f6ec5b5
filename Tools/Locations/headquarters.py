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
    return slab([(x * width / 2 * k, y * height / 2 * k) for (x, y), k in zip(arc(1, 0, 345, 24), rng.uniform(.68, 1.05, 24))], .004, material)


def neglect(s, r, state, junk):
    """What years have done to a room; until it is cleaned, also what has been dumped in it."""
    for side, along, z, width, height in (('back', -2.1, 1.9, 1.3, 1), ('back', 2.2, 1.1, 1.2, 1.3), ('back', 1.5, 2.5, .9, .5), ('left', -.7, 1.2, .9, 1.2)):
        r.fix(side, patch(width, height, brick(), int(z * 10)).upright(), along, z, .003)
    s.put(patch(1.1, .6, BLACK, 3) + join(box(.9, .13, .025, DRIFTWOOD).rot(y=k * 5 - 6).turn(k * 24 - 15).at(k * .2 - .2, k * .17 - .2, .05) for k in range(3)), -.9, -1.7)
    s.put(puddle(1.2, .7), 1, -1.75)
    s.put(shape_of('bucket').fit(.36), 1, -1.7, z=.004)
    s.put(pipe([(2.85, -.12, 0), (2.85, -.12, 2.7), (1.1, -.12, 2.7), (1, -.2, 2.45)], .035))
    s.put(bare_bulb(.65, 3), .1, -1.4, z=3)
    if state != DIRTY:
        s.put('step-ladder-wood', -2.1, -.8, 30)
        s.put(stock(1, .4, 'paint_cans', 2, 1), -1.3, -.6, 10)
        s.put(shape_of('broom'), 2.3, -.25, tilt=(-8, 0))
        return
    s.put(carton(.7, .5, .5) + carton(.6, .45, .4).turn(14).at(z=.5) + carton(.42, .36, .3).turn(-20).at(z=.9), -2.3, -.6, 10)
    s.put(carton(.6, .45, .42) + carton(.45, .36, .3).turn(25).at(z=.42), 1.9, -1.7, -25)
    s.put(cloth_over(1.5, .7, .8, CLOTH('#9c988c', grime=.9)), 1.9, -.6, -6)
    s.put(crate(.8, .55, .5), -1.4, -.55, -12)
    for k, (x, y) in enumerate(((-1.9, -1.5), (-1.55, -1.25), (.75, -.5))):
        s.put(sack(k, '#3c403c'), x, y, k * 70)
    s.put(junk, -.1, -1.1, 20)
    r.fix('back', cobweb(1.1), -3, 2.9, .1, role='soft')
    r.fix('back', cobweb(.9).scale(-1, 1, 1), 3, 2.9, .2, role='soft')
    s.strew([piece.shape for piece in clutter_of('papers litter rags bottles offcuts bricks'.split())], 130, (-2.8, -2.6, 2.8, -.2), (.9, 1.3), below=1)


def shell(s, state, paint, walls, floor, junk, mood='lamplight', window=None, **finish):
    """Returns the room once it is mended, for its fittings."""
    mended = state == MENDED
    s.camera((.25, -5.3, 2.05), (0, 0, .92))
    s.mood(mood, key=(.05, .068, .105)[state])
    r = Room(s, 6, 6.5, 3, walls, floor, **finish) if mended else Room(s, 6, 6.5, 3, flaking(paint), CONCRETE if floor.tile == CONCRETE.tile else BOARDS, trim=DRIFTWOOD)
    r.window('back', -.2, 1.5, 1.1, 1.4, **(window or {} if mended else {}))
    skyline(s)
    s.sun((.35, 1, .55), power=2.6, haze=2)
    if mended:
        return r
    r.fix('back', join(box(1.85, .025, .17, DRIFTWOOD).rot(y=tilt).at(z=z) for z, tilt in ((0, 7), (.4, -11), (.9, 5))), -.2, 1.3, .08)
    return neglect(s, r, state, junk)


def against_wall(shape):
    return shape.at(y=-shape.bounds[1][1] - .06)


def standing(name, height):
    shape = shape_of(name).grounded()
    return shape.scale(height / shape.size[2])


def workplace(top, height, seat, *things):
    """A desk with a chair behind it; each thing is (shape or name, x, y, turn)."""
    return top + standing(seat, 1.08).at(.05, .68) + join(shape_of(what).turn(turn).at(x, y, height) for what, x, y, turn in things)


def potted(name, height, stand=None):
    return standing(name, height) if stand is None else stand + standing(name, height).at(z=stand.size[2])


def neon_star(radius, colour):
    outline = star(5, radius, radius * .45)
    return neon([*outline, outline[0]], colour, .2).paint(glow(colour, 1.3))


def round_rug(radius, *colours):
    return join(cyl(radius * (1 - k / len(colours)), .006 + k * .001, CARPET(colour), sides=64) for k, colour in enumerate(colours)).scale(1, .66, 1)


def office(desks, stores, seats, pictures, corners, rugs):
    return [Spot(-.05, -1.6, 0, -6, 5, desks), Spot(-2.1, 0, 0, 0, 2, [against_wall(each) for each in stores]),
            Spot(1.9, 0, 0, 0, 3, [against_wall(each) for each in seats]), Spot(1.9, -.03, 1.9, 0, 1, pictures),
            Spot(-1.75, -1.55, 0, 25, 4, corners), Spot(.15, -1.5, 0, 0, 0, rugs)]


def kate_shell(s, state):
    if r := shell(s, state, '#4c6460', wallpaper('#3f625c', '#4e746c', 'stripes'), PARQUET, model('oakChair').rot(y=90).grounded(),
                  window={'drapes': CLOTH('#8c3028')}, dado=(WALNUT, .9), panelled=True):
        r.stand('back', model('radiator', PAINT('#a8a490')), -.2, scale=.9)
        r.fix('right', door(pane=glow('#e0b070', .5, 'plaster')), -.85)
        r.fix('left', sconce(.9), -.7, 2)
        r.fix('back', wall_clock(), -2.1, 2.55)
        s.put(pendant(.55, 4.5), -.9, -1.7, z=3)
        s.put(pendant(.55, 4.5), 1.3, -1.7, z=3)


def kate_spots():
    papers = stock(.5, .3, 'files papers', 3, 1)
    return office(
        [workplace(table(1.5, .75, material=PINE, turned=False), .76, 'oakChair', ('coffee_cup', .45, -.1, 0), (papers, -.35, 0, 10), ('telephone', .2, .15, 0)),
         workplace(desk(1.7, .85, OAK), .775, 'office_chair', (desk_lamp(.7), -.6, .15, 25), ('typewriter', .05, -.05, 0), ('coffee_pot', .62, .1, 0)),
         workplace(desk(2, .95, MAHOGANY, LEATHER('#6c1c1c')), .775, 'antiqueChair', (table_lamp(.8), -.75, .2, 0), ('globe', .75, .15, 0), ('telephone', .35, -.1, -15), (papers, -.25, -.1, 0))],
        [cabinet(.5, .55, 1.35, PAINT('#5c7064'), 1, 4, knob=STEEL).row(2, .57) + carton(.45, .36, .28).at(-.25, 0, 1.35),
         shelves(1.25, 2.05, 'books files boxes', OAK, seed=1, fullness=.95),
         cabinet(1.35, .5, .85, MAHOGANY, 3, 1) + shelves(1.3, 1.25, 'books', MAHOGANY, seed=4, fullness=1).at(0, .08, .85) + shape_of('trophy').at(.45, 0, 2.13)],
        [bench(1.5, OAK), model('mid-century-sofa', CLOTH('#b88838')).fit(1.8), model('winchesterSofa').fit(1.9)],
        [pin_board(1.1, .8, seed=2), painting(1.3, .85, 'chart', WALNUT), painting(1.45, .9, 'seascape:1')],
        [potted('spider_plant', .4, round_table(.26, .62, OAK)), potted('yuccaPlant', 1.55), potted('gramophone', .6, cabinet(.55, .45, .72, MAHOGANY, 2, 1))],
        [box(2.7, 1.7, .008, striped('#8c7c5c', '#4c5c58', .9)), rug(3.1, 1.9, '#1c3c54', '#7c5c28'), rug(3.5, 2.1)])


def alan_shell(s, state):
    if r := shell(s, state, '#7c948c', PLASTER('#9cb4a8', grime=.15), checker('#c0c4b4', '#48645c'), trolley().rot(x=90).grounded(), 'amber',
                  {'slats': .4}, trim=PAINT('#30484a'), dado=(TILES(grime=.2), 1.05)):
        r.stand('back', cabinet(1.5, .45, .88, PAINT('#7c9890'), 3, 1, MARBLE, STEEL), -.2)
        r.fix('right', door(PAINT('#48706c'), pane=glow('#c0e0d8', .5, 'plaster')), -.85)
        r.fix('left', wall_clock(.2, STEEL), -.7, 2.1)
        s.put(pipe([(-3, -.1, 2.72), (2.88, -.1, 2.72), (2.88, -.1, 0)], .03, COPPER))
        s.put(pendant(.55, 4.5, WHITE), -.9, -1.7, z=3)
        s.put(pendant(.55, 4.5, WHITE), 1.3, -1.7, z=3)


def alan_spots():
    glass, units = stock(.6, .4, 'glassware', 1, 1), PAINT('#d0d8cc')
    scan = (framed(1.35, .62, BLACK, STEEL) + card(.42, .56, glow('#fff', 1.8, 'radiograph')).row(3, .44).at(z=.026)).upright()
    return office(
        [workplace(table(1.5, .75, .82, STEEL, turned=False), .82, 'stool', (glass, -.3, 0, 0), ('teapot', .45, 0, 0)),
         workplace(desk(1.75, .85, units, MARBLE('#384040')), .775, 'office_chair', ('microscope', -.1, 0, 20), (glass, .5, .1, 0), (desk_lamp(.7, '#d8d0b0'), -.65, .15, 30)),
         workplace(cabinet(2, .85, .88, WALNUT, 4, 3, MARBLE), .88, 'office-chair', (instrument(), -.65, .15, 12), ('microscope', -.1, -.1, 20), (glass, .4, -.1, 0), ('scales', .8, .15, 0))],
        [shelves(1.15, 1.7, 'jars boxes', STEEL, seed=2, fullness=.9, back=False), shelves(1.25, 2.05, 'medicines glassware jars', units, seed=3, fullness=.95),
         cabinet(1.35, .5, 1.05, OAK, 5, 5) + shelves(1.3, 1.15, 'jars glassware books', OAK, seed=5, fullness=1).at(0, .08, 1.05)],
        [trolley(1) + stock(.9, .4, 'medicines', 2, 1).at(z=.85), cabinet(1.6, .55, .85, units, 3, 3, STEEL, STEEL) + instrument().at(-.4, 0, .85) + monitor().at(.4, 0, .85),
         cabinet(1.7, .55, .7, WALNUT, 4, 1) + standing('aquarium', .58).at(z=.7) + light('#80e0e0', .5, reach=1.4).at(0, -.05, 1.1)],
        [bill(.9, .8, 'blueprint'), painting(1.2, .8, 'landscape:2', OAK), scan],
        [potted('orchid', .5, round_table(.26, .62, WHITE)), potted('decorativePlant', 1.25), column(1, .14, MARBLE) + bust().at(z=1)],
        [box(2.6, 1.6, .008, RUBBER('#3c5450')), round_rug(1.6, '#2c5c5c', '#c8c0a0', '#487c74', '#487c74', '#c8c0a0'), rug(3.5, 2.1, '#24503c', '#6c2820')])


def jason_shell(s, state):
    if r := shell(s, state, '#50587c', wallpaper('#343c64', '#424c7c', 'diamonds'), PLANKS('#8c6840', grime=.2), television().rot(x=-25).grounded(), 'amber',
                  {'slats': .75}, trim=WHITE, dado=(PAINT('#2c3044'), .9)):
        r.stand('back', model('radiator', WHITE), -.2, scale=.9)
        r.fix('right', door(WHITE), -.85)
        r.fix('left', sconce(.7, '#80c8ff'), -.7, 2)
        s.put(festoon((-2.95, -.15, 2.85), (2.95, -.15, 2.85), .22, ('#ffc070', '#70d0ff', '#ff80b0'), .12))
        s.put(pendant(.55, 4.2, ORANGE), -.9, -1.7, z=3)
        s.put(pendant(.55, 4.2, ORANGE), 1.3, -1.7, z=3)


def flat_screen(ink, width=.56):
    return box(width, .03, width * .6, BLACK) + card(width - .04, width * .6 - .04, glow('#fff', 2, f'screen:{ink}')).upright().at(0, -.017, width * .3)


def arcade_cabinet():
    side = slab([(-.34, 0), (.3, 0), (.3, 1.6), (-.24, 1.6), (-.24, 1.42), (-.08, 1.36), (-.16, 1), (-.42, .92), (-.34, .78)], .03, PURPLE).upright().turn(90)
    controls = box(.56, .3, .1, RED) + (cyl(.008, .08, STEEL) + ball(.025, YELLOW).at(z=.08)).at(-.14, 0, .1) + cyl(.022, .015, glow('#58e89c', 2)).row(3, .07).at(.1, 0, .1)
    return (side.row(2, .58) + box(.56, .4, 1.58, BLACK).at(y=.09) + box(.56, .3, .82, BLUE).at(y=-.17) + controls.at(0, -.25, .82)
            + flat_screen('#ff80b0', .54).at(0, -.12, 1.02) + box(.54, .12, .15, glow('#ffb040', 1.5, 'stripes:#fff:#c42')).at(0, -.17, 1.43))


def jason_spots():
    def display(ink):
        return flat_screen(ink).at(z=.12) + cyl(.02, .14, STEEL).at(y=.03) + cyl(.1, .012, STEEL)

    lamps = join(ball(.009, glow(('#58e89c', '#f84', '#6cf')[k % 3], 8), 6).at(k * .05 - .18, -.285, .08) for k in range(5))
    rack = box(.58, .54, 1.95, BLACK) + (box(.5, .02, .15, STEEL('#667')).at(y=-.27) + lamps).row(10, z=.18).at(z=.08)
    poster_of = 'poster:robot:#28587c', 'poster:guitar:#a82820'
    return office(
        [workplace(table(1.5, .75, material=WHITE, turned=False), .76, 'plastic_chair', (monitor(), -.35, 0, 20), ('doughnut', .2, -.15, 0), ('paper_cup', .5, 0, 0)),
         workplace(desk(1.75, .8, PAINT('#48506c'), BLACK), .775, 'office_chair', (display('#6cc8ff'), -.5, .1, 20), ('laptop', .2, -.05, -10), ('hamburger', .65, -.1, 0)),
         workplace(desk(2.05, .9, BLACK, LEATHER('#243c64')) + box(1.9, .01, .015, glow('#40c8ff', 6)).at(0, -.455, .735), .775, 'office-chair',
                   (display('#58e89c'), -.62, .05, 22), (display('#6cc8ff'), 0, .18, 0), (display('#ffb050'), .62, .05, -22), ('robot', .85, -.28, -20))],
        [shelves(1.15, 1.7, 'boxes files packets', PINE, seed=6, fullness=.9, back=False),
         cabinet(1.3, .5, .8, PAINT('#586070'), 3, 3, knob=STEEL) + instrument(.58, .3).row(2, .62).row(2, z=.31).at(z=.8) + monitor().at(0, 0, 1.42), rack.row(2, .62)],
        [model('futon-couch').fit(1.6), model('sofa2').fit(1.75), model('leather_sofa').fit(1.9)],
        [bill(.6, .8, poster_of[0]).at(-.36) + bill(.6, .8, poster_of[1]).at(.36), neon_star(.5, '#ff3890') + neon_star(.3, '#30c0ff'),
         join(flat_screen(ink, .62).at((k % 2 - .5) * .64, -.03, k // 2 * .39 - .39) for k, ink in enumerate(('#58e89c', '#6cc8ff', '#ffb050', '#ff80b0')))],
        [standing('water_cooler', 1.25), standing('fridge', 1.05) + standing('coffee_machine', .34).at(z=1.05), arcade_cabinet()],
        [box(2.6, 1.6, .008, CARPET('#485068')), box(3, 1.9, .008, plaid('#a84828', '#283858', .9)), round_rug(1.75, '#e0a030', '#c85030', '#903870', '#384890', '#28a0b0')])


def garage_shell(s, state):
    if r := shell(s, state, '#7c7460', brick('#945038', '#a09884'), CONCRETE('#788480', grime=.25, rough=.35, bump=.001), tyres(3) + oil_drum().at(.7, .1),
                  window={'panes': (4, 3)}, trim=IRON, dado=(PAINT('#2c4c70'), 1)):
        r.fix('right', box(2.2, .06, .19, STEEL('#8c949c')).row(12, z=.2) + box(.12, .12, 2.45, YELLOW).row(2, 2.3), -1.45)
        r.fix('left', shape_of('fire_extinguisher').at(y=-.1), -.6, 1.15)
        s.put(pipe([(-3, -.1, 2.72), (3, -.1, 2.72)], .04, RED))
        s.put(pendant(.55, 5, RED), -.9, -1.7, z=3)
        s.put(pendant(.55, 5, RED), .65, -1.7, z=3)


def garage_spots():
    def beacon(body):
        lights = box(.32, .16, .08, glow('#ff3020', 4)).at(-.17) + box(.32, .16, .08, glow('#3070ff', 4)).at(.17)
        return body + lights.at(0, .25, body.size[2] - .02)

    def tools(width, material):
        hung = ('wrench', 'hammer', 'pliers', 'screwdriver', 'saw', 'axe')[:int(width / .22)]
        return (framed(width, .6, material, STEEL, .02) + join(shape_of(name).fit(.3).at((k + .5) * width / len(hung) - width / 2, 0, .02) for k, name in enumerate(hung))).upright()

    def bay(colour):
        return (box(3.4, .07, .004, colour).row(2, y=1.7) + box(.07, 1.77, .004, colour).row(2, 3.4))

    cans = stock(.8, .4, 'paint_cans tins', 4, 1)
    return [Spot(.75, -1.35, 0, -70, 5, [pickup_truck(PAINT('#48785c')).grounded().fit(3.1), beacon(car(CHINA('#d8dce0')).fit(3)), car(CHINA('#b01818'), '02-sport').fit(3.05)]),
            Spot(-2.05, 0, 0, 0, 2, [against_wall(each) for each in (
                table(1.4, .6, .88, PINE, turned=False, shelf=True) + cans.at(z=.88),
                cabinet(1.5, .6, .9, BLUE, 3, 3, OAK, STEEL) + shape_of('drill').at(-.4, 0, .9) + shape_of('oil_can').at(.3, 0, .9) + tools(1.1, CARDBOARD).at(0, .3, 1.45),
                cabinet(1.6, .6, .95, RED, 3, 5, STEEL, STEEL) + cabinet(.6, .4, .4, RED, 1, 3, knob=STEEL).at(-.45, .05, .95) + shape_of('radio').at(.4, 0, .95) + tools(1.4, BLACK).at(0, .3, 1.75))]),
            Spot(2.05, 0, 0, 0, 3, [against_wall(each) for each in (
                tyres(7) + tyres(5).at(-.7), shelves(1.4, 1.75, 'paint_cans tins boxes', STEEL, seed=2, fullness=.95, back=False), lockers(4, PAINT('#2c5c94'), 1.75))]),
            Spot(1.9, -.03, 2.25, 0, 1, [wall_clock(.26, RED), bill(.55, .7, 'poster:toy_car:#28587c').row(2, .65),
                                         neon_star(.36, '#ffb020') + neon([(.45, .1), (.85, .1), (.75, -.08), (.45, -.08)]).paint(glow('#30a0ff', 1.3)).mirrored()]),
            Spot(-1.65, -1.6, 0, 50, 4, [model('bicycle').fit(1.5), model('kator/scooter').fit(1.45), model('scooter2').fit(1.6)]),
            Spot(.65, -1.45, 0, 0, 0, [bay(YELLOW), box(3.3, 1.7, .006, RUBBER('#30363c')) + bay(WHITE), box(3.4, 1.75, .006, checker('#d8d8d0', '#202428')) + bay(RED).at(z=.004)])]


ROOMS = {'KateOffice': (kate_shell, kate_spots), 'AlanOffice': (alan_shell, alan_spots),
         'JasonOffice': (jason_shell, jason_spots), 'Garage': (garage_shell, garage_spots)}

if __name__ == '__main__':
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('room', choices=ROOMS)
    parser.add_argument('--draft', action='store_true', help='small and quick')
    options = parser.parse_args()
    build_shell, spots = ROOMS[options.room]
    rooms.write_room(options.room, build_shell, spots(), ROOT / 'Content/Art/Customization' / options.room, rooms.DRAFT if options.draft else rooms.FINAL)
