"""Light fittings. Each carries its light; `reach` turns that into a small glow without shadows."""
from ._kit import *
from .furniture import sagging, turned_leg
from .outdoor import lantern


def bare_bulb(drop=0.6, power=3, colour=WARM, caged=False, **more):
    """Hangs from the origin."""
    guard = ring(0.075, 0.003, IRON(shadowless=True)).upright().around(3).scale(1, 1, 1.3) if caged else Shape()
    return (
        rod((0, 0, 0), (0, 0, -drop), 0.005, BLACK(shadowless=True))
        + (
            cyl(0.02, 0.06, BRASS(shadowless=True)).at(z=0.03)
            + ball(0.04, glow(colour, 30))
            + guard
            + light(colour, power, radius=0.06, **more)
        ).at(z=-drop - 0.07)
    ).named('bare_bulb')


def pendant(drop=0.8, power=4, shade=PAINT('#24503c'), colour=WARM, radius=0.22, **more):
    """Hangs from the origin."""
    cone = lathe([(radius, 0), (radius * 0.75, 0.08), (0.04, 0.15), (0.03, 0.22), (0, 0.22)], shade)
    return rod((0, 0, 0), (0, 0, 0.2 - drop), 0.006, BLACK) + (
        cone
        + ball(0.045, glow(colour, 30)).at(z=0.01)
        + light(colour, power, radius=0.07, cone=88, **more).at(z=-0.03)
        + light(colour, power * 0.06, reach=2.2).at(z=-0.1)
    ).at(z=-drop)


def table_lamp(power=1.2, shade='#f0b868', height=0.55, base=BRASS, **more):
    """With a height of 1.6 it is a standard lamp."""
    radius = 0.13 + height * 0.07
    foot = cyl(radius * 0.55, 0.025, base) + turned_leg(height - 0.2, 0.028, base)
    return (
        foot
        + lathe([(radius, 0), (radius * 0.6, radius * 1.15)], glow(shade, 2.2, 'stripes:#fff:#ddd')(tile=0.35)).at(z=height - 0.2)
        + ring(radius, 0.006, BRASS(shadowless=True)).at(z=height - 0.2)
        + light(WARM, power, radius=0.1, **more).at(z=height - 0.08)
    )


def desk_lamp(power=0.8, shade='#28a058', **more):
    hood = lathe(
        [(0, -0.13), (0.07, -0.125), (0.07, 0.125), (0, 0.13)], CHINA(shade, glow=rgb(shade, 0.22), shadowless=True), sweep=180
    ).rot(90, 0, 90)
    return (
        cyl(0.08, 0.025, BRASS)
        + tube([(0, 0.04, 0), (0, 0.07, 0.2), (0, 0.03, 0.36)], 0.01, BRASS)
        + (
            hood
            + rod((-0.08, 0, 0), (0.08, 0, 0), 0.018, glow(WARM, 14))
            + light(WARM, power, radius=0.06, cone=100, **more).at(z=-0.02)
        ).at(0, -0.03, 0.35)
    )


def work_lamp(height=1.7, power=5, colour=WARM, dip=25, **more):
    """On a tripod, shining towards -y."""
    head = (
        lathe([(0, 0.14), (0.07, 0.12), (0.15, 0)], PAINT('#c89c20'), smooth=True)
        + disc(0.14, glow(colour, 14))
        + light(colour, power, radius=0.1, cone=65, **more).at(z=-0.04)
    )
    return (
        cyl(0.014, height, IRON)
        + rod((0, 0, height * 0.35), (height * 0.22, 0, 0), 0.011, IRON).around(3)
        + head.rot(x=dip - 90).at(0, -0.1, height)
    )


def sconce(power=0.7, colour=WARM, **more):
    return (
        cyl(0.06, 0.02, BRASS).upright()
        + tube([(0, 0, 0), (0, -0.1, -0.05), (0, -0.17, 0.04)], 0.009, BRASS(shadowless=True))
        + (
            lathe([(0.02, 0), (0.06, 0.05), (0.055, 0.11), (0.08, 0.16)], glow(colour, 4), smooth=True)
            + light(colour, power, **more).at(z=0.1)
        ).at(0, -0.17, 0.04)
    )


def strip_light(power=4, colour=COLD, drop=0.3, **more):
    return (
        box(1.25, 0.16, 0.05, WHITE)
        + rod((-0.58, 0, -0.015), (0.58, 0, -0.015), 0.018, glow(colour, 12)).row(2, y=0.07)
        + cyl(0.004, drop, IRON).row(2, 1)
        + light(colour, power, radius=0.3, cone=105, **more).at(z=-0.12)
    ).at(z=-drop)


def chandelier(drop=0.8, power=4, material=BRASS(shadowless=True)):
    arm = (
        tube([(0, 0, 0.1), (0.15, 0, -0.02), (0.32, 0, 0), (0.37, 0, 0.12)], 0.009, material)
        + (cyl(0.035, 0.012, material) + cyl(0.011, 0.1, BONE(shadowless=True)) + flame(0.06).at(z=0.1)).at(0.37, 0, 0.12)
        + egg(0.012, 0.012, 0.03, SILVER).at(0.3, 0, -0.06)
    )
    return (
        (
            arm.around(8)
            + turned_leg(0.5, 0.04, material).at(z=-0.08)
            + cyl(0.007, drop, material)
            + light(WARM, power, radius=0.25).at(z=0.2)
        )
        .at(z=-drop)
        .named('candles')
    )


def storm_lantern(power=1.2, **more):
    return (
        lantern(IRON(shadowless=True), glow('#ffb860', 7)).fit(0.38) + light('#ffb468', power, radius=0.06, **more).at(z=0.16)
    ).named('storm_lantern')


def paper_lantern(colour='#f06030', strength=1.6, radius=0.15, drop=0.2):
    """Hangs from the origin."""
    body = egg(radius, radius, radius * 1.1, glow(colour, strength, 'plaster')) + join(
        ring(radius * math.cos(a), 0.003, BLACK).at(z=radius * 1.1 * math.sin(a)) for a in np.linspace(-1.1, 1.1, 9)
    )
    return (
        (body + cyl(radius * 0.4, 0.025, BLACK).row(2, z=radius * 2.05).at(z=-radius * 1.1) + cyl(0.003, drop + radius, BLACK))
        .at(z=-drop - radius)
        .named('lantern')
    )


def street_lamp(height=3, power=9, colour=WARM, **more):
    iron = IRON('#2c3430')
    head = (
        cyl(0.11, 0.32, glow(colour, 7), 0.18, 4)
        + cyl(0.24, 0.16, iron(shadowless=True), 0.02, 4).at(z=0.32)
        + rod((0.11, 0, 0), (0.18, 0, 0.32), 0.012, iron(shadowless=True)).around(4)
        + light(colour, power, radius=0.12, **more).at(z=0.2)
    )
    return lathe(
        [(0.14, 0), (0.13, 0.12), (0.08, 0.2), (0.075, 0.8), (0.1, 0.84), (0.045, 0.92), (0.035, height)], iron(shadowless=True)
    ) + head.turn(45).at(z=height)


def festoon(start, end, sag=0.3, colours=('#ffc070',), power=0.25):
    line = sagging(start, end, sag, int(math.dist(start, end) / 0.3))
    return (
        tube(line, 0.005, BLACK, False)
        + join(ball(0.028, glow(colours[i % len(colours)], 9), 10).at(*p).at(z=-0.04) for i, p in enumerate(line))
        + join(light(colours[i % len(colours)], power, reach=2.4).at(*p).at(z=-0.1) for i, p in enumerate(line[1::4]))
    ).named('bare_bulb')


def neon(outline, colour='#ff4890', power=1, **more):
    """A bent tube on a wall."""
    return tube(outline, 0.014, glow(colour, 7), False).upright().at(y=-0.05) + light(colour, power, radius=0.25, **more).at(
        y=-0.3
    )
