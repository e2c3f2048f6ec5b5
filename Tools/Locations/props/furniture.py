"""Furniture and fittings, at their true size. What is fixed to a wall is modelled upright with its back at y = 0."""
from dataclasses import replace

from workshop.catalogue import clutter_of

from ._kit import *
from .clutter import stock


def turned_leg(height, radius, material):
    profile = [(.55, 0), (.6, .06), (.8, .09), (.55, .13), (1, .58), (.6, .66), (1.1, .71), (.7, .76), (1, .8), (1, 1)]
    return lathe([(r * radius, z * height) for r, z in profile], material, 14)


def table(width, depth, height=.76, material=OAK, top=None, turned=True, shelf=False):
    leg = turned_leg(height - .04, .042, material) if turned else box(.05, .05, height - .04, material)
    shape = leg.row(2, width - .14).row(2, 0, depth - .14) + box(width - .12, depth - .12, .09, material).at(z=height - .13) + box(width, depth, .04, top or material).at(z=height - .04)
    return shape + box(width - .12, depth - .12, .025, top or material).at(z=.2) if shelf else shape


def round_table(radius, height=.72, material=MAHOGANY, cloth=None):
    shape = cyl(radius, .03, material, sides=40).at(z=height - .03) + turned_leg(height - .15, .06, material).at(z=.12) + tube([(0, 0, .2), (radius * .35, 0, .16), (radius * .7, 0, .015)], .022, material).around(3)
    if cloth:
        shape += cyl(radius + .006, .004, cloth, sides=40).at(z=height) + sheet(
            lambda u, v: (*((radius + .006 + v * (.03 + .025 * np.sin(u * 28 * math.pi))) * f(u * 2 * math.pi) for f in (np.cos, np.sin)), height + .003 - v * .36), cloth, 141, 4)
    return shape


def panel(width, height, material, raised=.012):
    """A raised panel, facing forward."""
    inset = min(.1, width * .25, height * .35)
    groove = replace(material, colour=tuple(c * .35 for c in material.colour))
    return (box(width, raised, height, material) + box(width - inset + .016, raised + .002, height - inset + .016, groove).at(z=inset / 2 - .008)
            + box(width - inset, raised * 2, height - inset, material).at(z=inset / 2))


def cabinet(width, depth, height, material=WALNUT, columns=2, rows=3, top=None, knob=BRASS):
    """Drawers, or doors where a front is taller than it is wide."""
    w, h = (width - .05) / columns, (height - .14) / rows
    handle = ball(.016, knob).at(w * .33, -.025, h * .55) if h > w else tube([(-.04, 0, 0), (-.03, -.025, -.008), (.03, -.025, -.008), (.04, 0, 0)], .006, knob).at(0, -.01, h * .5)
    fronts = (panel(w - .018, h - .018, material) + handle).row(columns, w).row(rows, z=h).at(0, -depth / 2, .1)
    fronts += box(width - .05, .004, height - .14, BLACK).at(0, -depth / 2, .091)
    return box(width, depth, height - .03, material) + box(width + .03, depth + .03, .07, material) + box(width + .05, depth + .05, .035, top or material).at(z=height - .035) + fronts


def desk(width=1.7, depth=.85, material=WALNUT, top=LEATHER('#28442f')):
    return (cabinet(.42, depth - .1, .73, material, 1, 3).row(2, width - .52) + box(width - .9, depth - .12, .12, material).at(z=.61) + ball(.016, BRASS).at(0, .05 - depth / 2, .67)
            + box(width, depth, .04, material).at(z=.73) + box(width - .2, depth - .2, .003, top).at(z=.77))


def shelves(width, height, kinds, material=WALNUT, depth=.34, levels=None, seed=0, fullness=.72, back=True):
    """A bookcase, or with back=False an open rack, stocked with these kinds of clutter."""
    levels = levels or round(height / .39)
    step = (height - .12) / levels
    boards = box(width, depth, .028, material).row(levels + 1, z=step).at(z=.08)
    frame = (box(.035, depth + .01, height, material).row(2, width) + box(width, .015, height, material).at(y=depth / 2) + box(width + .12, depth + .08, .05, material).at(z=height - .02)
             + box(width, depth - .02, .08, material)) if back else box(.04, .04, height, material).row(2, width).row(2, 0, depth)
    return boards + frame + join(stock(width - .06, step - .03, kinds, seed * 20 + k, fullness).at(z=.108 + k * step) for k in range(levels))


def wall_shelf(width, kinds='', material=OAK, seed=0, depth=.28, fullness=.6):
    bracket = tube([(0, -.01, -.2), (0, -.06, -.08), (0, .04 - depth, -.03)], .011, IRON)
    return (box(width, depth, .03, material).at(z=-.03) + stock(width, .33, kinds, seed, fullness)).at(y=-depth / 2) + bracket.row(2, width * .75)


def lockers(count, material=rusty('#4c6850'), height=1.85):
    door = box(.36, .02, height - .14, material).at(z=.1) + box(.2, .01, .012, BLACK).row(4, z=.035).at(0, -.01, height - .35) + box(.02, .03, .11, STEEL).at(.13, -.02, 1) + box(.07, .01, .04, BRASS).at(0, -.01, height - .15)
    return box(count * .39, .45, height, material) + box(count * .385, .004, height - .11, BLACK).at(0, -.225, .085) + door.row(count, .385).at(y=-.225)


def crate(width=.6, depth=.45, height=.4, material=PINE('#94744a'), heap=None):
    """A slatted crate, lidded, or heaped with balls of the material `heap`."""
    slats = max(2, round(height / .13))
    sides = (box(width, .016, height / slats - .018, material).row(2, y=depth) + box(.016, depth, height / slats - .018, material).row(2, width)).row(slats, z=height / slats)
    shape = sides + box(.045, .045, height - .02, material).row(2, width - .02).row(2, 0, depth - .02) + box(width - .03, depth - .03, height - .08, BLACK)
    if not heap:
        return shape + box(width + .02, depth / 4 - .005, .018, material).row(4, y=depth / 4).at(z=height - .02)
    rng = chance(3)
    return shape.named('produce') + join(ball(.042, heap, 10).at(x + rng.normal(0, .006), y, height - .05 + rng.uniform(0, .045))
                                         for x in np.arange(.06 - width / 2, width / 2 - .04, .078) for y in np.arange(.06 - depth / 2, depth / 2 - .04, .078))


def pallet(count=1, material=DRIFTWOOD('#94805c')):
    one = box(1.15, .13, .02, material).row(6, y=.17).at(z=.1) + box(.09, .98, .08, material).row(3, .53).at(z=.02) + box(1.15, .1, .02, material).row(3, y=.44)
    return join(one.turn(k * 7 % 11 - 5).at(z=k * .121) for k in range(count))


def trunk(width=.9, hide=LEATHER('#4c3020'), depth=.5, height=.48):
    return (box(width, depth, height, hide, .025) + box(.05, depth + .014, height + .006, OAK).row(2, width * .6) + box(width + .008, depth + .008, .018, BRASS).at(z=height * .7)
            + box(.07, .02, .1, BRASS).at(0, -depth / 2, height * .58) + box(.07, .07, .07, BRASS, .02).row(2, width - .06).row(2, 0, depth - .06).row(2, z=height - .064))


def luggage(seed=0, count=3):
    rng = chance(seed)
    return join((box(.72 - k * .1, .46 - k * .05, .19, LEATHER(rng.choice(SPINES)), .025) + box(.03, .47 - k * .05, .194, LEATHER).row(2, .34) + tube([(-.06, 0, 0), (0, -.04, 0), (.06, 0, 0)], .011, BLACK).at(0, k * .025 - .23, .1))
                .turn(rng.normal(0, 8)).at(z=k * .192) for k in range(count)).named('luggage')


def wheelbarrow(tin=rusty('#486c58')):
    tub = lathe([(0, .3), (.3, .3), (.46, .54), (.48, .54), (.31, .28), (0, .28)], tin, 4).turn(45).scale(1.35, .95, 1)
    frame = beam((.6, .06, .17), (-.9, .27, .32), .035, DRIFTWOOD) + rod((-.3, .19, .26), (-.34, .22, 0), .014, IRON)
    return tub + frame + frame.scale(1, -1, 1) + (ring(.15, .025, IRON) + box(.3, .015, .015, IRON).around(4)).upright().at(.6, 0, .175)


def oil_drum(paint='#2c5478'):
    tin = rusty(paint)
    return cyl(.29, .86, tin) + ring(.29, .012, tin).row(4, z=.283).at(z=.01) + cyl(.03, .01, IRON).at(.17, 0, .86)


def tyres(count=1):
    tyre = lathe([(.19, .05), (.21, .01), (.29, 0), (.33, .04), (.33, .16), (.29, .2), (.21, .19), (.19, .15)], RUBBER) + box(.012, .03, .13, RUBBER).at(.33, 0, .035).around(30)
    return join(tyre.at(*chance(k).normal(0, .025, 2), k * .2) for k in range(count))


def sack(seed=0, colour='#94805a'):
    cloth = CLOTH(colour, tile=.5, bump=.002, grime=.7)
    return lump(.48, .4, .6, cloth, .09, seed) + lathe([(.1, .54), (.04, .62), (.09, .7), (0, .66)], cloth, 9, True) + ring(.045, .01, ROPE).at(z=.62)


def hay_bale():
    rng, straw = chance(1), WOOD('#b89844', tile=.3, bump=.01, rough=.9)
    wisps = join(rod(p, p + rng.normal(0, .05, 3) * (2, 1, .5), .002, straw, 3) for p in rng.uniform((-.47, -.25, 0), (.47, -.2, .41), (160, 3)))
    return box(.92, .46, .4, straw, .05) + box(.012, .468, .406, ROPE('#5c4828'), .005).row(2, .46) + wisps


def bench(width=1.4, material=DRIFTWOOD, back=True, frame=IRON):
    seat = box(width, .13, .035, material).row(3, y=.14).at(z=.42) + box(.05, .05, .42, frame).row(2, width - .2).row(2, 0, .32)
    return seat + (box(width, .025, .11, material).row(3, z=.14).at(z=.08) + box(.05, .04, .5, frame).row(2, width - .2).at(y=.03)).rot(x=-10).at(0, .2, .42) if back else seat


def cloth_over(width, depth, height, material, drop=None, seed=0):
    """A cloth thrown over something box-shaped."""
    drop = drop or height

    def surface(u, v):
        x, y = (u - .5) * (width + 2 * drop), (v - .5) * (depth + 2 * drop)
        inner_x, inner_y = np.clip(x, -width / 2, width / 2), np.clip(y, -depth / 2, depth / 2)
        over = np.hypot(x - inner_x, y - inner_y) + 1e-6
        flare = (.035 * (1 - np.exp(-over * 30)) + over * (.1 + .07 * waves(inner_x * 5 + (x - inner_x) / over, inner_y * 5 + (y - inner_y) / over, seed=seed))) / over
        return inner_x + (x - inner_x) * flare, inner_y + (y - inner_y) * flare, np.maximum(height + .004 * waves(x * 4, y * 4) - np.maximum(over - .015, 0), .004)

    return sheet(surface, material, 90, 90)


def bed(width=1.4, cover=plaid('#7c2c28', '#283848'), frame=WALNUT, head=1.15, length=2):
    """Its head towards +y."""
    def end(height):
        return panel(width, height - .3, frame, .03).at(z=.25) + (turned_leg(height, .04, frame) + ball(.05, frame).at(z=height + .03)).row(2, width + .06)

    pillows = box(min(.6, width - .1), .38, .13, CLOTH('#d8d4c4'), .064).rot(x=18).row(1 + (width > 1.2), .66).at(0, length / 2 - .27, .55)
    return (end(head).at(y=length / 2) + end(.6).at(y=-length / 2 - .03) + box(width, length, .3, CLOTH('#d0ccbc'), .06).at(z=.22) + pillows
            + cloth_over(width - .02, length - .75, .535, cover, .3).warp(lambda x, y, z: (x, np.maximum(y, -length / 2 + .34), z)).at(y=-.33))


def cot(blanket=CLOTH('#58604c'), frame=IRON, levels=1):
    """Lengthwise along x."""
    berth = (box(1.9, .75, .04, frame).at(z=.3) + box(1.84, .7, .1, striped('#b8b09c', '#6c7480', .1), .04).at(z=.34) + box(.36, .5, .1, CLOTH('#c0bcac'), .049).at(-.7, 0, .43) + cloth_over(1.1, .68, .452, blanket, .16).at(.25))
    return berth.row(levels, z=1.05) + cyl(.02, levels * 1.05 - .4, frame).row(2, 1.9).row(2, 0, .74)


def stairs(width, steps, material=OAK, rail=WALNUT, runner=None, side=1):
    """Rising towards +y from the origin, with a banister on one side."""
    shape = join(box(width, .27, .19 * (k + 1) - .03, material).at(y=.135 + k * .27) + box(width + .04, .3, .035, material).at(0, .12 + k * .27, .19 * (k + 1) - .035) for k in range(steps))
    if runner:
        shape += join(box(width * .6, .31, .195, runner).at(0, .118 + k * .27, k * .19) for k in range(steps))
    if rail:
        x = side * (width / 2 - .05)
        shape += (join(turned_leg(.8 + k % 2 * .095, .022, rail).at(x, .06 + k * .135, .19 * (k // 2 + 1)) for k in range(2 * steps)) + beam((x, 0, .96), (x, steps * .27, .96 + steps * .19), .06, rail)
                  + box(.11, .11, 1.1, rail).at(x, -.04) + ball(.075, rail).at(x, -.04, 1.16))
    return shape


def door(material=WALNUT, width=.9, height=2.05, frame=None, pane=None):
    panels = panel(width * .36, height * .3, material).row(2, width * .43).at(0, -.04, .16)
    upper = framed(width * .66, height * .38, pane(texture='frosted', tile=0, glow=rgb(pane.glow, 1.4)), material, .03).upright().at(0, -.04, height * .7) if pane else panel(width * .36, height * .46, material).row(2, width * .43).at(0, -.04, height * .46)
    return (box(width, .05, height, material).at(y=-.015) + panels + upper + ball(.03, BRASS).at(width * .42, -.08, 1)
            + box(.1, .09, height, frame or material).row(2, width + .1).at(y=-.03) + box(width + .26, .11, .12, frame or material).at(0, -.03, height))


def window_frame(width, height, material=WHITE, columns=2, rows=3, sill=.2):
    return (box(.07, .26, height, material).row(2, width) + box(width + .16, .27, .07, material).at(z=height - .03) + box(width + .24, sill + .24, .045, material).at(0, -sill / 2, -.03)
            + box(.028, .04, height, material).row(columns - 1, width / columns) + box(width, .04, .028, material).row(rows - 1, z=height / rows).at(z=height / rows)).at(y=.09)


def lit_window(width, height, colour='#ffb860', power=1.2, material=WHITE, columns=2, rows=2):
    """A window seen from the street."""
    return (window_frame(width, height, material, columns, rows, .12).at(y=-.13).scale(1, .5, 1) + card(width, height, glow(colour, power * 1.7, 'lit_room') if power else MIRROR('#405060', rough=.1, shadowless=True)).upright().at(0, -.012, height / 2))


def blinds(width, height, material=PAINT('#a89c80')):
    return box(width, .05, .003, material).rot(x=-18).row(int(height / .065), z=.065).at(0, -.06, -height) + box(width, .06, .05, material).at(0, -.06, -.03)


def drape(width, height, material, gather=0):
    """One curtain hanging from z = height; `gather` draws its waist towards -x (negative) or +x."""
    def surface(u, v):
        pull = abs(gather) * np.where(v > .35, np.cos((v - .35) / .65 * math.pi / 2) ** 1.5, .85 + .15 * v / .35)
        return (u - .5) * width * (1 - pull) + np.sign(gather) * pull * width / 2, -.09 + .04 * np.sin(u * width * 48 + 1.4 * np.sin(u * 9 + v * 2)) * (1.15 - .5 * v), v * height
    return sheet(surface, material, int(width * 90) + 8, 18)


def curtains(width, height, material, each=.55):
    return (drape(each, height, material, .5).at(width / 2 - each / 2).mirrored() + rod((-width / 2 - .08, -.09, height), (width / 2 + .08, -.09, height), .016, BRASS)).named('curtain')


def rug(width, depth, field='#6e1c1c', border='#1c2c44'):
    return box(width, depth, .008, picture(f'rug:{field}:{border}', 1, grime=.5))


def painting(width, height, texture, material=GOLD('#b08c40')):
    """Centred on the origin."""
    return framed(width, height, texture, material).upright().named('painting')


def bill(width, height, texture):
    """A poster or chart pasted on a wall, centred on the origin."""
    return leaf_of_paper(width, height, texture, .015).upright().at(y=-.004).named('wall_map' if 'chart' in texture else 'bill', *texture.split(':')[1:2])


def pin_board(width, height, kinds='notices snapshots', seed=0, thread=True):
    rng, pieces = chance(seed), clutter_of(kinds.split())
    spots = [(x + rng.normal(0, .025), y + rng.normal(0, .025)) for x in np.arange(.16 - width / 2, width / 2 - .1, .22) for y in np.arange(.17 - height / 2, height / 2 - .1, .27) if rng.random() < .8]
    shape = framed(width, height, CARPET('#8c6438'), WALNUT, .04) + join(pieces[rng.integers(len(pieces))].shape.scale(.9).turn(rng.normal(0, 7)).at(x, y, .012 + i % 4 * .002) for i, (x, y) in enumerate(spots))
    pins = [(spots[i][0], spots[i][1] + .075, .036) for i in rng.permutation(len(spots))[:4 + len(spots) // 3]]
    return (shape + join(rod(a, b, .0028, PAINT('#d01818'), 4) for a, b in zip(pins, pins[1:] if thread else []))).upright()


def wall_clock(radius=.17, material=WALNUT):
    return (cyl(radius, .04, material) + ring(radius * .9, radius * .07, BRASS).at(z=.04) + disc(radius * .86, picture('dial')).at(z=.041)).upright().named('wall_clock')


def grandfather_clock(material=MAHOGANY):
    return (cabinet(.5, .3, .5, material, 1, 1) + box(.38, .24, 1.1, material).at(z=.5) + box(.24, .01, .9, BLACK).at(0, -.12, .6) + (cyl(.07, .01, GOLD).upright() + cyl(.006, .68, GOLD)).at(0, -.13, .8)
            + box(.5, .3, .46, material).at(z=1.58) + slab(arc(.28, 0, 180, 12), .34, material).scale(1, .5, 1).upright().at(0, .17, 2.04) + wall_clock(.2).at(0, -.13, 1.82))


def fireplace(material=MARBLE, lit=True, width=1.5):
    shape = (panel(.26, 1.05, material, .03).at(y=-.3) + box(.28, .3, 1.05, material).at(y=-.15)).row(2, width - .3) + box(width - .04, .32, .26, material).at(0, -.16, .82)
    shape += box(width + .14, .42, .06, material).at(0, -.21, 1.08) + box(width - .4, .02, .85, brick('#2c201c', '#181818')).at(y=-.02) + box(width + .1, .7, .035, STONE('#484440')).at(y=-.35)
    return shape + (fire(.3, 1.6) if lit else model('wood_logs').fit(.45).turn(80).repaint(lambda m: m('#555'))).at(0, -.22, .035)


def fire(size=.35, power=3):
    rng = chance(5)
    logs = rod((size, 0, .04), (-size * .1, 0, size * .45), size * .13, BARK('#30241c')).around(6).scale(1, .7, 1) + lump(size * 1.3, size, .07, glow('#ff4810', 2.5, 'soil'))
    tongues = join(tube([(x, y, .05), (x * .9 + rng.normal(0, .02), y, h * .4), (x * .6 + rng.normal(0, .03), y, h * .7), (x * .5, y, h)], (size * .1, size * .15, size * .06, .001), GLASS('#fff', clear=.9, glow=rgb('#ff8424', .9)))
                   for x, y, h in zip(*rng.normal(0, size * .22, (2, 16)), rng.uniform(.7, 1.6, 16) * size))
    return logs + tongues + light(FLAME, power, radius=.12).at(0, -size * .3, size * 1.1)


def iron_stove(pipe=2.2, lit=True):
    body = lathe([(0, .16), (.2, .16), (.27, .3), (.28, .55), (.22, .76), (.28, .8), (.28, .83), (0, .83)], IRON) + tube([(.16, 0, .2), (.24, 0, .1), (.25, 0, 0)], .025, IRON).around(4).turn(45)
    grate = box(.24, .06, .2, IRON).at(0, -.26, .36) + box(.026, .01, .13, glow('#ff7020', 5) if lit else BLACK).row(4, .048).at(0, -.29, .395)
    return body + grate + cyl(.065, pipe, IRON).at(0, .14, .83) + ring(.066, .008, IRON).row(3, z=.6).at(0, .14, 1.1) + (light(FLAME, .5, reach=1.8).at(0, -.45, .4) if lit else Shape())


def pipe(points, radius=.05, material=rusty('#5c6460')):
    """Straight runs with a collar at every bend."""
    return join(rod(a, b, radius, material, 14) + ball(radius * 1.3, material).at(*b) + rod(np.add(a, np.subtract(b, a) * .5), np.add(a, np.subtract(b, a) * .5) + unit(np.subtract(b, a)) * .05, radius * 1.4, material, 14)
                for a, b in zip(points, points[1:]))


def gauge(radius=.08):
    return (cyl(radius, .04, BRASS) + disc(radius * .86, picture('dial:gauge')).at(z=.041)).upright()


def boiler(radius=.55, height=1.7, material=rusty('#4c4844'), lit=True):
    rivets = (ring(radius, .014, IRON) + ball(.014, IRON, 6).at(radius, 0, .05).around(30)).row(3, z=height * .38).at(z=.15)
    hatch = box(.44, .12, .36, IRON).at(0, -radius + .02, .3) + box(.04, .01, .2, glow('#ff6018', 5) if lit else BLACK).row(5, .07).at(0, -radius - .042, .38)
    return (lathe([(radius, 0), (radius, height), (radius * .7, height + .16), (.12, height + .24), (.12, height + 1.6)], material) + rivets + hatch + gauge().row(2, .22).at(0, -radius + .01, height * .72)
            + (light(FLAME, .9, reach=2.6).at(0, -radius - .25, .45) if lit else Shape()))


def bars(width, height, material=IRON, gap=.13, spikes=False):
    bar = cyl(.012, height, material, sides=8) + (cyl(.026, .1, material, 0, 4).at(z=height) if spikes else Shape())
    return bar.row(int(width / gap) + 1, gap) + box(width, .03, .04, material).row(3 - spikes, z=(height - .3) / (2 - spikes)).at(z=.12)


def wire_mesh(width, height, material=STEEL('#888')):
    mesh = Shape(p._replace(uvs=p.uvs * (width, height) * .8) for p in card(width, height, cutout('netting:16:3', '#999')).parts)
    return mesh.upright().at(z=height / 2) + cyl(.022, height, material).row(2, width) + rod((-width / 2, 0, 0), (width / 2, 0, 0), .018, material).row(2, z=height - .04).at(z=.03)


def cage(width, depth, height, material=STEEL('#8c8878')):
    return (bars(width, height, material, .06).scale(1, .5, 1).row(2, y=depth) + bars(depth, height, material, .06).turn(90).row(2, width) + box(width + .04, depth + .04, .03, DRIFTWOOD).row(2, z=height))


def cobweb(size=.6):
    """Spans the corner at the origin, towards +x and down."""
    return card(size, size, cutout('cobweb', '#b8bcc0', shadowless=True)).at(size / 2, -size / 2).upright()


def fishing_net(width, height, colour='#8c8460'):
    net = sheet(lambda u, v: ((u - .5) * width * (.75 + .25 * v), -.06 + .04 * np.sin(u * 17 + v * 3), (v - 1) * height * (.75 + .25 * np.sin(u * 7)) - .22 * abs(np.sin(u * 2 * math.pi))), cutout('netting:32:3', colour), 50, 12)
    return net + join(egg(.05, .035, .035, CARDBOARD('#c07838')).at((u - .5) * width, -.09, -.22 * abs(math.sin(u * 2 * math.pi))) for u in np.linspace(0, 1, 9))


def easel(texture=None, width=.7, height=.85):
    frame = beam((.34, 0, 0), (.08, .22, 1.85), .04, OAK).mirrored() + beam((0, .8, 0), (0, .24, 1.75), .04, OAK) + box(.8, .1, .03, OAK).at(0, .03, .72)
    canvas = box(width, height, .025, CLOTH('#d0c8b0')) + (card(width, height, picture(texture)).at(z=.026).named('painting') if texture else Shape())
    return frame + canvas.at(y=height / 2).rot(x=83).at(0, .06, .75)


def column(height, radius=.2, material=STONE):
    return (box(radius * 2.7, radius * 2.7, .14, material).row(2, z=height - .14)
            + lathe([(radius * 1.25, .14), (radius * 1.25, .2), (radius, .26), (radius * .88, height - .3), (radius * 1.25, height - .14)], material))


def statue(sitter='female02', height=1.5, material=MARBLE):
    return model(sitter).paint(material).fit(height)


def bust(sitter='male02', material=MARBLE):
    whole = model(sitter)
    cut = whole.size[2] - .42
    head = Shape(p._replace(triangles=p.triangles[(p.points[p.triangles, 2] > cut).all(1)]) for p in whole.parts)
    head = Shape(p._replace(points=np.where(p.points[:, 2:] > cut, p.points, p.points[p.triangles[0, 0]])) for p in head.parts if len(p.triangles))
    return head.paint(material).grounded().at(z=.1) + egg(.19, .11, .12, material).at(z=.18) + lathe([(0, 0), (.11, 0), (.1, .03), (.05, .06), (.08, .12)], material)


def monitor(ink='#58e89c', case=PLASTIC('#a8a48c')):
    return box(.24, .22, .04, case) + box(.42, .36, .34, case, .025).at(z=.04) + card(.34, .25, glow('#fff', 1.6, f'screen:{ink}')).upright().at(0, -.181, .22) + light(ink, .08, reach=1).at(0, -.35, .2)


def television(on=False):
    tube_face = box(.44, .04, .34, glow('#a8c8e8', 1.1, 'concrete') if on else CHINA('#24302c'), .019).at(-.06, -.21, .06)
    return (box(.64, .42, .46, WALNUT, .02) + tube_face + cyl(.025, .02, BRASS).upright().row(3, z=.1).at(.24, -.21, .12) + rod((0, .1, .46), (.22, .1, .85), .004, STEEL).mirrored()
            + (light('#a8c8e8', .4, reach=2.2).at(0, -.5, .25) if on else Shape()))


def instrument(width=.5, height=.26, case=PAINT('#58625c')):
    """A box of dials and knobs: a wireless set, an analyser, a control panel."""
    return (box(width, .3, height, case, .012) + gauge(height * .22).scale(1, .3, 1).row(2, width * .32).at(-width * .14, -.15, height * .64) + cyl(.016, .02, BLACK).upright().row(5, width / 6).at(0, -.15, height * .2)
            + ball(.009, glow('#f84')).row(2, .04).at(width * .33, -.15, height * .7))


def trolley(width=.7, material=STEEL, levels=2, height=.85):
    return (box(width, .46, .02, material).row(levels, z=(height - .24) / (levels - 1)).at(z=.22) + (cyl(.012, height, material).at(z=.07) + cyl(.04, .025, RUBBER).upright().at(0, .012, .04)).row(2, width).row(2, 0, .46))


def clothes_rail(width=1.3, colours=SPINES, seed=0):
    rng = chance(seed)

    def garment(length, colour):
        return sheet(lambda u, v: ((.035 + .016 * np.sin(u * 50)) * np.sin(u * 2 * math.pi), .22 * np.minimum(1, v * 12 + .05) * (1 + .2 * v) * np.cos(u * 2 * math.pi), 1.6 - v * length), CLOTH(colour, rough=.6), 61, 14)

    frame = tube([(-width / 2, 0, 0), (-width / 2, 0, 1.66), (width / 2, 0, 1.66), (width / 2, 0, 0)], .015, BRASS, False) + box(.04, .5, .03, BRASS).row(2, width)
    return (frame + join((garment(rng.uniform(.8, 1.35), rng.choice(colours)) + cyl(.004, .08, STEEL).at(z=1.59)).turn(rng.normal(22, 8)).at(x) for x in np.arange(.14 - width / 2, width / 2 - .1, .12))).named('clothes')


def bunting(start, end, sag=.3, colours=('#b83028', '#e0b838', '#2c68a8', '#e0d8c0')):
    line = sagging(start, end, sag, int(math.dist(start, end) / .22))
    flag = slab([(-.085, 0), (.085, 0), (0, -.22)], .002, CLOTH).upright().turn(math.degrees(math.atan2(end[1] - start[1], end[0] - start[0])))
    return tube(line, .004, ROPE, False) + join(flag.paint(CLOTH(colours[i % len(colours)])).at(*p) for i, p in enumerate(line))


def sagging(start, end, sag, count=16):
    t = np.linspace(0, 1, count)[:, None]
    return np.add(start, np.subtract(end, start) * t) - 4 * sag * t * (1 - t) * (0, 0, 1)
