"""Light fittings. Each carries its light; `reach` turns that into a small glow without shadows."""
from ._kit import *
from .furniture import sagging, turned_leg
from .outdoor import lantern


def bare_bulb(drop=.6, power=3, colour=WARM, caged=False, **more):
    """Hangs from the origin."""
    guard = ring(.075, .003, IRON(shadowless=True)).upright().around(3).scale(1, 1, 1.3) if caged else Shape()
    return (rod((0, 0, 0), (0, 0, -drop), .005, BLACK(shadowless=True)) + (cyl(.02, .06, BRASS(shadowless=True)).at(z=.03) + ball(.04, glow(colour, 30)) + guard + light(colour, power, radius=.06, **more)).at(z=-drop - .07)).named('bare_bulb')


def pendant(drop=.8, power=4, shade=PAINT('#24503c'), colour=WARM, radius=.22, **more):
    """Hangs from the origin."""
    cone = lathe([(radius, 0), (radius * .75, .08), (.04, .15), (.03, .22), (0, .22)], shade)
    return rod((0, 0, 0), (0, 0, .2 - drop), .006, BLACK) + (cone + ball(.045, glow(colour, 30)).at(z=.01) + light(colour, power, radius=.07, cone=88, **more).at(z=-.03) + light(colour, power * .06, reach=2.2).at(z=-.1)).at(z=-drop)


def table_lamp(power=1.2, shade='#f0b868', height=.55, base=BRASS, **more):
    """With a height of 1.6 it is a standard lamp."""
    radius = .13 + height * .07
    foot = cyl(radius * .55, .025, base) + turned_leg(height - .2, .028, base)
    return (foot + lathe([(radius, 0), (radius * .6, radius * 1.15)], glow(shade, 2.2, 'stripes:#fff:#ddd')(tile=.35)).at(z=height - .2) + ring(radius, .006, BRASS(shadowless=True)).at(z=height - .2)
            + light(WARM, power, radius=.1, **more).at(z=height - .08))


def desk_lamp(power=.8, shade='#28a058', **more):
    hood = lathe([(0, -.13), (.07, -.125), (.07, .125), (0, .13)], CHINA(shade, glow=rgb(shade, .22), shadowless=True), sweep=180).rot(90, 0, 90)
    return (cyl(.08, .025, BRASS) + tube([(0, .04, 0), (0, .07, .2), (0, .03, .36)], .01, BRASS) + (hood + rod((-.08, 0, 0), (.08, 0, 0), .018, glow(WARM, 14)) + light(WARM, power, radius=.06, cone=100, **more).at(z=-.02)).at(0, -.03, .35))


def work_lamp(height=1.7, power=5, colour=WARM, dip=25, **more):
    """On a tripod, shining towards -y."""
    head = lathe([(0, .14), (.07, .12), (.15, 0)], PAINT('#c89c20'), smooth=True) + disc(.14, glow(colour, 14)) + light(colour, power, radius=.1, cone=65, **more).at(z=-.04)
    return cyl(.014, height, IRON) + rod((0, 0, height * .35), (height * .22, 0, 0), .011, IRON).around(3) + head.rot(x=dip - 90).at(0, -.1, height)


def sconce(power=.7, colour=WARM, **more):
    return (cyl(.06, .02, BRASS).upright() + tube([(0, 0, 0), (0, -.1, -.05), (0, -.17, .04)], .009, BRASS(shadowless=True))
            + (lathe([(.02, 0), (.06, .05), (.055, .11), (.08, .16)], glow(colour, 4), smooth=True) + light(colour, power, **more).at(z=.1)).at(0, -.17, .04))


def strip_light(power=4, colour=COLD, drop=.3, **more):
    return (box(1.25, .16, .05, WHITE) + rod((-.58, 0, -.015), (.58, 0, -.015), .018, glow(colour, 12)).row(2, y=.07) + cyl(.004, drop, IRON).row(2, 1) + light(colour, power, radius=.3, cone=105, **more).at(z=-.12)).at(z=-drop)


def chandelier(drop=.8, power=4, material=BRASS(shadowless=True)):
    arm = tube([(0, 0, .1), (.15, 0, -.02), (.32, 0, 0), (.37, 0, .12)], .009, material) + (cyl(.035, .012, material) + cyl(.011, .1, BONE(shadowless=True)) + flame(.06).at(z=.1)).at(.37, 0, .12) + egg(.012, .012, .03, SILVER).at(.3, 0, -.06)
    return (arm.around(8) + turned_leg(.5, .04, material).at(z=-.08) + cyl(.007, drop, material) + light(WARM, power, radius=.25).at(z=.2)).at(z=-drop).named('candles')


def storm_lantern(power=1.2, **more):
    return (lantern(IRON(shadowless=True), glow('#ffb860', 7)).fit(.38) + light('#ffb468', power, radius=.06, **more).at(z=.16)).named('storm_lantern')


def paper_lantern(colour='#f06030', strength=1.6, radius=.15, drop=.2):
    """Hangs from the origin."""
    body = egg(radius, radius, radius * 1.1, glow(colour, strength, 'plaster')) + join(ring(radius * math.cos(a), .003, BLACK).at(z=radius * 1.1 * math.sin(a)) for a in np.linspace(-1.1, 1.1, 9))
    return (body + cyl(radius * .4, .025, BLACK).row(2, z=radius * 2.05).at(z=-radius * 1.1) + cyl(.003, drop + radius, BLACK)).at(z=-drop - radius).named('lantern')


def street_lamp(height=3, power=9, colour=WARM, **more):
    iron = IRON('#2c3430')
    head = cyl(.11, .32, glow(colour, 7), .18, 4) + cyl(.24, .16, iron(shadowless=True), .02, 4).at(z=.32) + rod((.11, 0, 0), (.18, 0, .32), .012, iron(shadowless=True)).around(4) + light(colour, power, radius=.12, **more).at(z=.2)
    return lathe([(.14, 0), (.13, .12), (.08, .2), (.075, .8), (.1, .84), (.045, .92), (.035, height)], iron(shadowless=True)) + head.turn(45).at(z=height)


def festoon(start, end, sag=.3, colours=('#ffc070',), power=.25):
    line = sagging(start, end, sag, int(math.dist(start, end) / .3))
    return (tube(line, .005, BLACK, False) + join(ball(.028, glow(colours[i % len(colours)], 9), 10).at(*p).at(z=-.04) for i, p in enumerate(line))
            + join(light(colours[i % len(colours)], power, reach=2.4).at(*p).at(z=-.1) for i, p in enumerate(line[1::4]))).named('bare_bulb')


def neon(outline, colour='#ff4890', power=1, **more):
    """A bent tube on a wall."""
    return tube(outline, .014, glow(colour, 7), False).upright().at(y=-.05) + light(colour, power, radius=.25, **more).at(y=-.3)
