"""Findable things of the workshop, the sea, the wild, the laboratory and the crypt."""
from ._kit import *


@findable('motor', 0.26, 'hang')
def wrench():
    jaw = slab(
        [(-1.2, -3.4), (1.2, -3.4), (3.2, -1), (3.2, 1.6), (1.6, 3.4), (1.4, 0), (-1.4, 0), (-1.6, 3.4), (-3.2, 1.6), (-3.2, -1)],
        1,
        SILVER,
    )
    return box(2.2, 17, 0.9, SILVER) + jaw.turn(15).at(y=10) + jaw.scale(0.85, 0.85, 1).turn(195).at(y=-10)


@findable('tool', 0.22, 'hang')
def pliers():
    return (
        tube([(-0.8, 2), (1.6, -2), (2.8, -7), (2.2, -12)], 0.8, RED)
        + slab([(0.1, 1), (1.8, 2), (1.7, 4.6), (0.8, 8), (0.3, 8)], 1.2, STEEL).at(z=-0.6)
    ).mirrored() + cyl(1.5, 1.6, STEEL).at(0, 1.4, -0.8)


@findable('camp', 0.46, 'hang')
def axe():
    return (
        tube([(0, 19), (0.4, 4), (-0.8, -12), (0.6, -20)], (1.2, 1.2, 1.6), PINE)
        + slab([(2.4, 19), (-3, 19), (-9, 21), (-10, 16.4), (-9, 11.6), (-3, 14), (2.4, 14)], 2.6, RED).at(z=-1.3)
        + slab([(-9, 21), (-11, 21.4), (-12, 16.4), (-11, 11), (-9, 11.6)], 1.4, SILVER).at(z=-0.7)
    )


@findable('painter', 0.24, 'hang')
def paintbrush():
    return (
        slab(symmetric([(0, 13), (1.3, 12), (0.8, 4), (3, 1), (0, 1)]), 1.2, OAK)
        + box(6.2, 3, 1.4, SILVER).at(y=-0.4)
        + box(6.4, 4, 1.2, WOOD('#c8b080')).at(y=-3.8)
        + box(6.6, 2.6, 1.3, BLUE).at(y=-6.8)
    )


@findable('motor', 0.24)
def oil_can():
    return (
        lathe([(0, 0), (6, 0), (6, 6), (1.6, 9.6), (0, 9.6)], RED)
        + tube([(0, 0, 9), (-1, 0, 15), (-8, 0, 21)], (1, 0.25), BRASS)
        + ring(3, 0.45, BRASS).upright().at(6.6, 0, 5)
    )


@findable('motor', 0.4)
def fuel_can():
    tin = rusty('#b82c1c')
    return (
        box(24, 11, 29, tin, 2)
        + tube([(-2, 0, 28), (-1, 0, 33), (8, 0, 33), (9, 0, 28)], 1.1, tin)
        + cyl(2.4, 4, BLACK).rot(y=-25).at(-7.4, 0, 28)
        + rod((-8, -5.4, 5), (8, -5.4, 23), 0.8, tin).mirrored()
    )


@findable('motor', 0.44)
def fire_extinguisher():
    return (
        lathe([(0, 0), (6, 0), (6, 26), (4.4, 30), (1.6, 32), (1.6, 35), (0, 35)], CHINA('#c41c14'))
        + lathe([(6.1, 10), (6.1, 20)], picture('label:#222'))
        + rod((0, 0, 35), (7, 0, 39), 0.6, BLACK)
        + rod((0, 0, 34), (7, 0, 34), 0.6, BLACK)
        + tube([(0, 0, 34), (-6, 0, 33), (-8, 0, 24), (-8, 0, 12)], (0.7, 0.7, 0.7, 1.6), RUBBER)
    )


@findable('tool', 0.27)
def hard_hat():
    shell = PLASTIC('#f0bc18')
    return (
        lathe(arc(9, 0, 90, 8), shell) + cyl(10.6, 0.7, shell).scale(1.15, 1, 1).at(-1.6) + ring(8.6, 1.1, shell, 180).upright()
    )


@findable('lab', 0.16, 'hang')
def magnet():
    return tube([(-4, -2), *arc(4, 180, 0, 7, y=2), (4, -2)], 1.5, RED) + rod((4, -2), (4, -5), 1.5, SILVER).mirrored()


@findable('animal', 0.16, 'hang')
def horseshoe():
    return slab(arc(6, 125, 415, 18) + arc(3.9, 415, 125, 18), 0.8, STEEL('#c8c0b4')) + join(
        cyl(0.35, 0.85, BLACK).at(x, y) for x, y in arc(5, 150, 390, 7)
    )


@findable('potting garden', 0.38)
def watering_can():
    tin = PAINT('#3c9474', metal=0.3)
    return (
        cyl(8, 17, tin)
        + rod((-7, 0, 3), (-19, 0, 17), (1.7, 1), tin)
        + rod((-19, 0, 17), (-21, 0, 19.4), (1, 3), BRASS)
        + tube([(7, 0, 3), (13, 0, 10), (9, 0, 21), (-3, 0, 17)], 0.7, tin)
    )


@findable('potting garden', 0.3, 'hang')
def trowel():
    return (
        slab(symmetric([(0, -14), (3, -8), (3.8, 0), (0, 1)]), 0.4, STEEL)
        + rod((0, -2, 0.4), (0, 5, 1), 0.5, STEEL)
        + rod((0, 4, 1), (0, 14, 1), (1.1, 1.5, 1.2), ORANGE)
    )


@findable('garden', 0.34)
def garden_gnome():
    return (
        lathe([(0, 2), (5.4, 2), (5.6, 8), (3.4, 14)], BLUE, smooth=True)
        + ball(3.6, PAINT('#e4a880')).at(z=16)
        + cyl(4, 11, RED, 0.2).at(z=17.4)
        + rod((0, -2, 15), (0, -5.2, 7.4), (3.2, 2.8, 0.4), WHITE)
        + ball(1, PINK).at(0, -3.7, 16)
        + (
            egg(2.2, 3.4, 1.8, WALNUT).at(2.6, -1.4, 1.6)
            + tube([(3.6, 0, 12.6), (6.4, -1, 9), (4.6, -4, 7)], 1.4, BLUE)
            + ball(0.4, BLACK).at(1.3, -3.3, 16.9)
        ).mirrored()
    )


@findable('garden', 0.26)
def birdhouse():
    return (
        slab([(-6, 0), (6, 0), (6, 12), (0, 18), (-6, 12)], 10, PAINT('#58a0b4')).upright().at(y=5)
        + box(11.6, 13, 1, RED).rot(y=45).at(3.6, 0, 14.4).mirrored()
        + cyl(2.2, 0.2, BLACK).upright().at(0, -5, 10.6)
        + rod((0, -5, 6), (0, -9, 6), 0.4, PINE)
    )


@findable('potting', 0.34)
def rubber_boot():
    rubber = PLASTIC('#e0b420')
    return (
        lathe([(4, 2), (4.2, 12), (5.2, 26), (4.7, 26), (3.6, 8)], rubber)
        + egg(10, 4.4, 4.6, rubber).at(-5, 0, 3.6)
        + box(19.6, 8.4, 1.8, RUBBER, 0.8).at(-5, 0, -1)
    )


@findable('beach', 0.28)
def bucket():
    return lathe([(0, 0), (8, 0), (11, 19), (11.6, 19.4), (10.6, 19), (7.6, 1), (0, 1)], PAINT('#3c74b0')) + ring(
        11.4, 0.35, SILVER, 180
    ).rot(x=70).at(z=18)


@findable('wild', 0.15)
def mushroom():
    spots = join(egg(0.8, 0.8, 0.25, WHITE).at(z=6).rot(0, 14 + i * 4.4, i * 137).scale(1, 1, 0.7).at(z=7) for i in range(14))
    return (
        lathe([(0, 0), (2.2, 0.4), (1.5, 4), (1.4, 8)], BONE, smooth=True)
        + lathe([(0, 0), *arc(6, 0, 90, 8)], PAINT('#d02818')).scale(1, 1, 0.7).at(z=7)
        + spots
    )


@findable('wild', 0.15)
def pine_cone():
    return egg(2.6, 2.6, 6, WALNUT).at(z=6) + join(
        egg(1.5, 1.1, 0.4, OAK('#a87040')).rot(y=-28).at(3 * math.sin(0.6 + i * 0.031), 0, 0.6 + i * 0.15).turn(i * 137.5)
        for i in range(76)
    )


@findable('wild', 0.15)
def snail():
    shell = tube(
        [
            (4.2 * 0.88**t * math.cos(t - 1.6), -0.2 * t, 6 + 4.2 * 0.88**t * math.sin(t - 1.6))
            for t in np.linspace(0, 13, 30)
        ],
        (2.6, 1.8, 1.2, 0.7),
        WOOD('#c07c38'),
        sides=10,
    )
    flesh = PAINT('#c4b48c')
    return (
        shell
        + tube([(8, 0, 0.3), (0, 0, 1), (-6, 0, 1.4), (-8, 0, 4.4)], (0.3, 1.6, 1.5, 1.1), flesh)
        + (rod((-8, 0, 4), (-9.6, 0, 8), 0.25, flesh) + ball(0.5, BLACK).at(-9.6, 0, 8)).row(2, 1, 1.2)
    )


@findable('wild', 0.15)
def frog():
    skin = LEATHER('#5ca830', rough=0.25)
    side = (
        ball(1.3, skin).at(1.8, -4, 6.6)
        + ball(0.8, BLACK).at(2, -4.7, 6.8)
        + tube([(2.6, 3, 2), (5.6, -0.4, 3), (4.6, 3, 0.7), (6.6, -1, 0.4)], (1.9, 1.2, 0.5), skin)
        + tube([(2.4, -2.6, 3.6), (3.8, -3.4, 2), (3, -5, 0.3)], 0.7, skin)
    )
    return egg(3.6, 5.4, 3, skin).rot(x=-25).at(z=3.2) + egg(3.2, 3, 1.8, skin).at(0, -4, 5) + side.mirrored()


@findable('wild', 0.17, 'hang')
def butterfly():
    wings = [(0.4, 0), (3, 5.4), (8, 7), (8, 2.4), (4.4, -0.4), (6.2, -3.6), (4, -6.4), (1, -3.4)]
    side = (
        slab(wings, 0.15, BLACK, True)
        + slab(wings, 0.25, PLASTIC('#3894f0'), True).scale(0.84, 0.82, 1)
        + cyl(0.7, 0.3, WHITE).at(5.6, 4)
    )
    return (side.rot(y=-14) + tube([(0, 2.6), (0.8, 5), (2, 6.6)], 0.12, BLACK)).mirrored() + egg(0.7, 3.6, 0.7, BLACK)


@findable('potting', 0.13, 'hang')
def ladybird():
    spots = join(
        egg(0.85, 0.85, 0.2, BLACK).at(z=4.95).rot(a, b).scale(1, 1.15, 0.7) for a, b in ((25, 28), (-15, 45), (-40, 22))
    )
    legs = join(rod((3, y), (6.4, y * 1.5), 0.25, BLACK) for y in (-2.6, 0, 2.6))
    return (
        lathe(arc(5, 0, 90, 8), CHINA('#dc2014')).scale(1, 1.15, 0.7)
        + egg(2.6, 2, 1.6, BLACK).at(0, 5.6, 0.6)
        + (spots + legs).mirrored()
    )


@findable('occult', 0.22, 'hang')
def spider():
    hide = PLASTIC('#2c2428')
    legs = join(
        tube([(1, 0, 1.4), (5, 0, 3.6), (8, 0, 2.6), (10, 0, 0)], (0.5, 0.25), hide).turn(a).at(y=1.4) for a in (-50, -18, 18, 52)
    )
    return (
        egg(3, 4, 2.4, hide).at(0, -3, 2.4)
        + ball(1.9, hide).at(0, 2, 1.9)
        + legs.mirrored()
        + egg(1.1, 2, 0.5, RED).at(0, -3, 4.5)
    )


@findable('occult', 0.32, 'hang')
def bat():
    fur = LEATHER('#6c5044')
    wing = slab([(1, 2), (6, 6), (15, 3), (12, 1), (11, -2.6), (8.4, -0.6), (6, -3.6), (4, -1.6), (1, -3.6)], 0.3, fur) + join(
        rod((6, 6, 0.3), (*p, 0.3), 0.22, BLACK) for p in ((15, 3), (11, -2.6), (6, -3.6), (1, 2))
    )
    return (
        (wing + rod((1, 4.6, 1), (1.9, 7.8, 1), (0.9, 0.05), fur) + ball(0.35, YELLOW).at(0.7, 4.2, 2.6)).mirrored()
        + egg(2, 3.8, 1.6, fur).at(z=1)
        + ball(1.8, fur).at(0, 4, 1)
    )


@findable('wild', 0.3)
def owl():
    plumage = BARK('#9c7848', tile=0.12, bump=0.003)
    side = (
        egg(2.7, 0.9, 2.7, BONE).at(2.3, -4.1, 18)
        + egg(1.5, 0.6, 1.5, ORANGE).at(2.3, -4.7, 18)
        + ball(0.8, BLACK).at(2.3, -4.8, 18)
        + rod((3, 0, 20), (5, 0, 25), (1.8, 0.1), plumage)
        + egg(2, 4.4, 7, plumage('#6c5030')).at(5, 1, 8.4)
        + egg(1.4, 2, 0.8, YELLOW).at(2, -3, 0.6)
    )
    return (
        egg(6, 5.6, 8.6, plumage).at(z=8.6)
        + egg(5.6, 5, 4.6, plumage).at(z=17.6)
        + egg(4, 2.6, 6, plumage('#d8c49c')).at(0, -3.4, 8)
        + side.mirrored()
        + rod((0, -5, 17), (0, -6, 14.6), (0.8, 0.1), YELLOW)
    )


def bird(body, wings, beak):
    return (
        egg(8, 4, 4.2, body).rot(y=20).at(z=9)
        + ball(2.8, body).at(-6.6, 0, 14.4)
        + rod((-8.6, 0, 14.3), (-13, 0, 13.6), (1, 0.1), beak)
        + ball(0.45, RED).at(-7.6, 0, 15.2).row(2, y=4.7)
        + egg(8, 1.2, 3, wings).rot(y=22).at(2.4, 0, 8.8).row(2, y=6.6)
        + egg(6, 2, 0.6, wings).rot(y=20).at(10, 0, 5.8)
        + (cyl(0.3, 6, beak) + egg(1.8, 1, 0.3, beak).at(-0.8)).row(2, 1, 3)
    )


findable('occult', 0.32, name='raven')(lambda: bird(PLASTIC('#20242e'), PLASTIC('#182038'), PAINT('#555')))
findable('sea', 0.34, name='seagull')(lambda: bird(WHITE, PAINT('#8890a0'), YELLOW))


@findable('occult', 0.22)
def mouse():
    fur = CLOTH('#a09890')
    return (
        egg(5, 3, 3, fur).at(z=3)
        + rod((-3, 0, 3.6), (-8.6, 0, 2.6), (2.4, 1.8, 0.4), fur)
        + ball(0.5, PINK).at(-8.7, 0, 2.6)
        + egg(1.5, 0.4, 1.7, PINK).at(-3.8, 0, 6.4).row(2, 0.8, 3)
        + ball(0.4, BLACK).at(-6, 0, 3.9).row(2, y=3)
        + tube([(4.6, 0, 2), (8, -1, 0.6), (11, -3, 1.4), (12, -2, 5)], (0.45, 0.15), PINK)
    )


@findable('wild', 0.3)
def snake():
    skin = plaid('#48902c', '#c8c040', 0.04)
    path = [
        ((7.6 - t * 0.42) * math.cos(t), (7.6 - t * 0.42) * math.sin(t), 1.2 + t * 0.24) for t in np.linspace(0, 11.6, 18)
    ] + [(2, -1, 8), (1, -1, 12), (-2, -2, 13)]
    return (
        tube(path, (0.3, 1.3, 1.4, 1.4, 1.1), skin)
        + egg(2.4, 1.6, 1.1, skin).at(-3.2, -2, 13)
        + rod((-5, -2, 13), (-8, -2, 12.4), 0.18, RED)
        + ball(0.35, BLACK).at(-3.8, -3.3, 13.5)
    )


@findable('sea', 0.24)
def turtle():
    skin = LEATHER('#88984c')
    return (
        lathe([(0, 0), (7.6, 0), *arc(7, 8, 90, 8)], COBBLES('#6c6428', tile=0.45, bump=0.004)).scale(1.15, 1, 0.75).at(z=1.6)
        + rod((-7, 0, 2.4), (-10, 0, 4), 1.3, skin)
        + egg(2.4, 1.7, 1.6, skin).at(-11, 0, 4.4)
        + egg(1.7, 2.4, 1.3, skin).at(z=1.3).row(2, 10).row(2, 0, 12)
        + ball(0.35, BLACK).at(-11.8, -1.4, 5)
    )


@findable('garden', 0.32, 'hang')
def rose():
    return (
        blossom(3.4, CLOTH('#d01828')).rot(x=-50).at(y=9)
        + tube([(0, 9), (0.8, 0), (-0.4, -14)], 0.35, LEAF)
        + leaf(6, width=0.6).turn(50).at(0.8, 0)
        + leaf(6, width=0.6).turn(-55).at(0.5, -4)
    )


@findable('garden', 0.4, 'hang')
def sunflower():
    return (
        leaf(6, YELLOW).at(y=3).around(17)
        + egg(4, 4, 1.4, CARPET('#4c2c14')).at(z=0.6)
        + tube([(0, 0), (1, -12), (0, -26)], 0.55, LEAF)
        + leaf(8, width=0.7).turn(-65).at(1, -16)
    )


@findable('sea', 0.4, 'hang')
def anchor():
    metal = STEEL('#8c949c', rough=0.45)
    return (
        rod((0, 13), (0, -14), 1.2, metal)
        + ring(2.4, 0.7, metal).at(y=15)
        + rod((-7, 9), (7, 9), 1, metal)
        + tube(arc(12, 200, 340, 7, y=-2), 1.2, metal)
        + slab([(8.4, -6.4), (13, -1.4), (13.4, -8)], 1.4, metal).at(z=-0.7).mirrored()
    )


@findable('sea', 0.46, 'hang')
def lifebuoy():
    return (ring(12, 3.6, PAINT('#e04418'), 60) + ring(12, 3.7, WHITE, 30).turn(60)).around(4) + ring(16.4, 0.4, ROPE)


@findable('sea', 0.46, 'hang')
def ship_wheel():
    return (
        ring(11, 1.4, OAK)
        + (rod((0, 0), (13, 0), 0.7, OAK) + rod((13, 0), (18, 0), (0.6, 1.2, 0.7), OAK)).around(8)
        + cyl(3, 3, BRASS).at(z=-1.5)
    )


@findable('beach sea', 0.18, 'hang')
def starfish():
    return (
        (rod((0, 0), (0, 9), (2.6, 1.7, 0.5), SAND('#ec7434', tile=0.2)) + ball(0.35, BONE, 6).at(0, 4, 1.8).row(4, y=1.4))
        .around(5)
        .scale(1, 1, 0.65)
    )


@findable('beach sea', 0.15, 'lean')
def seashell():
    return join(
        rod((0, -5, 0.4), (8.4 * math.sin(a), 10.4 * math.cos(a) - 5, 1), (0.3, 0.9, 1.15, 0.9), CHINA('#f0c4ac'))
        for a in np.linspace(-0.9, 0.9, 10)
    ) + box(5, 2, 1, CHINA('#f0c4ac'), 0.4).at(y=-4.6)


@findable('sea beach', 0.22)
def crab():
    shell = LEATHER('#d84828')
    side = (
        join(tube([(4, 0, 2.4), (7.6, 0, 3.6), (10, 0, 0)], (0.65, 0.25), shell).turn(a) for a in (-12, 10, 32, 54))
        + tube([(3.6, -2, 2.6), (7, -5, 3.6), (5.6, -7, 5)], 0.8, shell)
        + tube([(5.8, -7, 5), (4, -8.4, 6.8), (2, -8.6, 6.8)], (1.7, 0.2), shell)
        + rod((5, -7.4, 4.6), (2.2, -8.6, 4.8), (1, 0.2), shell)
        + ball(0.55, BLACK).at(1.3, -3.4, 5)
    )
    return egg(5.6, 4, 2, shell).at(z=3) + side.mirrored()


@findable('sea', 0.32, 'lie')
def fish():
    fin = PAINT('#d87838')
    return (
        lathe([(0, -12), (2.8, -8.6), (4.2, -2), (3, 5), (1, 10)], STEEL('#9cc0c8', metal=0.5), smooth=True)
        .rot(y=90)
        .scale(1, 1, 0.45)
        + slab([(9, 0), (15, 4.4), (13.4, 0), (15, -4.4)], 0.3, fin)
        + slab([(-4, 3.6), (0, 7), (4, 3)], 0.3, fin)
        + slab([(0, -3.6), (3, -6), (4, -3)], 0.3, fin)
        + ball(0.7, BLACK).at(-8.6, 0.7, 0.9)
    )


@findable('sea', 0.13, 'hang')
def compass():
    return (
        cyl(6, 1.6, BRASS)
        + ring(5.6, 0.5, BRASS).at(z=1.6)
        + disc(5.3, picture('dial:compass')).at(z=1.62)
        + ring(1.4, 0.3, BRASS).at(0, 7.2, 0.8)
    )


@findable('sea', 0.36, 'lean')
def spyglass():
    return (
        rod((-16, 0), (-3, 0), 2.5, LEATHER, 16)
        + rod((-17, 0), (-14.6, 0), 2.9, BRASS, 16)
        + rod((-3, 0), (7, 0), 1.9, BRASS, 16)
        + rod((7, 0), (15, 0), 1.4, BRASS, 16)
        + rod((15, 0), (16, 0), 1.8, BLACK)
    )


@findable('sea', 0.18)
def binoculars():
    return (
        lathe([(0, 0), (3.3, 0), (3.3, 1.4), (2.9, 1.4), (2.7, 9), (1.6, 10), (1.6, 14), (0, 14)], LEATHER('#3c5038'))
        + ring(3.2, 0.35, BRASS).at(z=1.4)
        + cyl(1.9, 1.4, BRASS).at(z=13)
    ).at(3.6).mirrored() + box(4, 1.6, 4, BRASS).at(z=6)


@findable('toy', 0.34)
def sailboat():
    return (
        lathe(arc(1, -90, 0, 6) + [(0, 0)], RED).scale(13, 4, 4).at(z=4.6)
        + box(8, 5, 1, WALNUT)
        + cyl(0.35, 25, PINE).at(z=4)
        + (
            slab([(0.8, 7), (11, 7), (0.8, 28)], 0.2, CLOTH('#eee')) + slab([(-0.8, 7), (-12, 6), (-0.8, 25)], 0.2, CLOTH('#eee'))
        ).upright()
    )


@findable('camp', 0.32)
def lantern(paint=PAINT('#b02c1c'), pane=GLASS('#f4e4b8', clear=0.5)):
    return (
        lathe([(0, 0), (6.4, 0), (6.4, 3.4), (3.4, 5.4)], paint)
        + lathe([(3, 5), (4.6, 9), (3, 16)], pane, smooth=True)
        + lathe([(4.2, 16), (2.6, 18), (2.6, 20.6), (0, 22)], paint)
        + tube([(5.6, 0, 3), (6.6, 0, 10), (6, 0, 17), (2.6, 0, 19)], 0.6, paint).mirrored()
        + ring(6, 0.22, STEEL, 180).upright().scale(1, 1, 1.6).at(z=18)
    )


@findable('lab', 0.32)
def microscope():
    body = (cyl(1.9, 12, BLACK) + cyl(1.2, 5, BRASS).at(z=12) + cyl(0.8, 3, BRASS).at(z=-3)).rot(y=22).at(-2.6, 0, 14)
    return (
        box(15, 11, 2, WHITE, 0.9)
        + tube([(4.6, 0, 1), (7, 0, 9), (5.6, 0, 17), (0, 0, 20)], 1.7, WHITE)
        + body
        + box(10, 8, 0.7, BLACK).at(-1, 0, 8.4)
        + rod((6, -3, 12), (6, 3, 12), 1.8, BRASS)
    )


@findable('lab', 0.2)
def flask():
    return (
        lathe([(0, 0), (6, 0), (6.4, 1), (1.8, 12), (1.8, 17), (2.3, 17.6)], GLASS(clear=0.7))
        + cyl(5.9, 6, CHINA('#40d060', glow=(0, 0.12, 0.02)), 3.7).at(z=0.4)
        + cyl(1.6, 2.4, PINE).at(z=16.6)
    )


@findable('clinic lab', 0.22, 'lean')
def syringe():
    return (
        rod((-5, 0), (5, 0), 1.5, CHINA('#d4e4e8'))
        + rod((0, 0), (4.6, 0), 1.55, CHINA('#30a8d8'))
        + rod((5, 0), (12, 0), (0.4, 0.14, 0.1), SILVER)
        + rod((-10, 0), (-5, 0), 0.5, SILVER)
        + rod((-10.5, 0), (-10, 0), 1.7, SILVER)
        + box(0.6, 6, 1, SILVER).at(-5, 0, -0.5)
    )


@findable('clinic', 0.36, 'hang')
def stethoscope():
    return (
        (tube([(1.4, 16), (4.6, 13), (4, 6), (0, 2)], 0.45, SILVER) + ball(0.8, BLACK).at(1.4, 16)).mirrored()
        + tube([(0, 2), (0, -7), (4, -12), (9, -8), (9, -1)], 0.65, BLUE)
        + cyl(2.8, 1.2, SILVER).at(9, 1, -0.6)
    )


@findable('clinic lab', 0.26, 'hang')
def thermometer():
    return (
        box(5.6, 24, 0.8, WHITE, 0.35)
        + rod((0, -8, 1), (0, 4, 1), 0.5, RED)
        + ball(1.3, RED).at(0, -8.6, 1)
        + box(3.8, 0.25, 0.85, BLACK).row(9, y=1.9).at(y=2)
    )


@findable('clinic', 0.15, 'lean')
def pills():
    return box(8, 13, 0.3, SILVER) + (egg(1.4, 0.8, 0.8, RED) + egg(0.9, 0.82, 0.82, WHITE).at(0.7)).at(z=0.6).row(2, 3.8).row(
        4, 0, 3
    )


@findable('lab', 0.17)
def mortar():
    return lathe([(0, 0), (4.4, 0), (3.8, 1.4), (6.4, 5), (7, 9), (6, 9), (4, 3), (0, 2.4)], MARBLE) + rod(
        (-1, 0, 4), (6, 0, 15), (1.8, 1, 1.3), MARBLE
    )


@findable('clinic', 0.26)
def first_aid_kit(case=WHITE, sign=GREEN):
    return (
        box(24, 9, 17, case, 1.4)
        + box(10, 9.2, 3.2, sign).at(z=6.9)
        + box(3.2, 9.2, 10, sign).at(z=3.5)
        + tube([(-5, 0, 17), (-4, 0, 20), (4, 0, 20), (5, 0, 17)], 0.8, BLACK)
    )


@findable('occult', 0.19)
def skull():
    return (
        egg(6.4, 7.6, 6.4, BONE).at(0, 1, 9.6)
        + box(7.4, 6, 7, BONE, 2).at(0, -3.4, 0)
        + (egg(1.9, 1, 1.8, BLACK).at(2.5, -5.6, 8) + egg(1.6, 2, 1.2, BONE).at(4, -3.8, 5.8)).mirrored()
        + cyl(1, 2.2, BLACK, 0.2).at(0, -6, 4.4)
        + box(5.6, 0.4, 2.2, BLACK).at(0, -6.25, 1.3)
        + box(0.75, 0.6, 0.95, WHITE).row(6, 0.9).row(2, z=1.15).at(0, -6.35, 1.35)
    )


@findable('animal', 0.24, 'lean')
def bone():
    return rod((-8, 0), (8, 0), (1.6, 1.1, 1.6), BONE) + ball(2, BONE).row(2, y=2.8).row(2, 17.6)


@findable('occult', 0.34, 'hang')
def dagger():
    return (
        slab(symmetric([(0, -17), (1.7, -10), (2, 4), (0, 4)]), 0.7, SILVER).at(z=-0.35)
        + tube([(-5, 3), (0, 4.4), (5, 3)], 0.7, GOLD)
        + rod((0, 4), (0, 12), (0.9, 1.3, 0.9), RED)
        + ball(1.5, GOLD).at(y=13)
    )


@findable('church occult', 0.21)
def goblet():
    return lathe(
        [(0, 0), (4.6, 0), (1, 2), (1.4, 5), (0.8, 8), (4, 11), (5, 18), (4.5, 18), (0, 10.4)], GOLD, smooth=True
    ) + ball(0.8, CHINA('#c01830')).at(4.5, 0, 14).around(6)


@findable('occult', 0.2)
def crystal_ball():
    return lathe([(0, 0), (6, 0), (3.4, 2.4), (5, 4.6)], BRASS, smooth=True) + ball(
        6.4, MARBLE('#a070e8', rough=0.05, tile=0.3, glow=(0.12, 0.04, 0.3)), 28
    ).at(z=9.4)


@findable('occult', 0.16)
def crystal():
    prism = lathe([(1.8, 0), (2, 8), (0, 11)], CHINA('#9c58dc', glow=(0.03, 0.01, 0.07)), 6)
    return lump(10, 8, 3, STONE) + prism + join(prism.scale(0.55 + i % 2 * 0.2).rot(0, 32, i * 72) for i in range(5))


@findable('jeweller', 0.2)
def bag_of_coins():
    return (
        lathe([(0, 0), (5.6, 0.6), (6.4, 5), (2, 11), (3.8, 14)], CLOTH('#a88450'), smooth=True)
        + ring(2.2, 0.45, RED).at(z=11)
        + egg(3, 3, 1, GOLD).at(z=13.6)
        + join(cyl(1.8, 0.5, GOLD).row(n, z=0.55).at(x, y) for x, y, n in ((7, -4, 7), (3.6, -7, 4), (9.4, -6.6, 2)))
    )


@findable('stage', 0.3)
def megaphone():
    return (
        lathe([(0, 0), (2.6, 0), (2.6, 6), (8, 20), (7.4, 20), (0, 8)], WHITE) + ring(7.8, 0.6, RED).at(z=20) + cyl(3, 5, RED)
    ).rot(y=-80).at(z=8) + box(2.6, 2.2, 8, BLACK).at(-3, 0, -2)


@findable('police sport', 0.13, 'hang')
def whistle():
    return (
        cyl(2.8, 2.8, SILVER)
        + box(7, 1.6, 2.8, SILVER).at(-3.6, 2)
        + box(1.2, 1.7, 2, BLACK).at(-1.6, 2.05, 0.9)
        + tube([(2.6, 0, 1), (6, 4, 0.4), (4, 9, 0.4), (2, 5, 0.4), (2.6, 0, 1)], 0.35, RED)
    )


@findable('camp', 0.28)
def vacuum_flask():
    return (
        cyl(4.4, 20, plaid('#c02820', '#203828', 0.08))
        + lathe([(4.4, 20), (4.4, 22), (3.6, 27), (0, 27)], SILVER)
        + tube([(4, 0, 18), (7.6, 0, 17), (7.6, 0, 8), (4, 0, 7)], 0.6, BLACK)
    )


@findable('toy', 0.22, 'hang')
def slingshot():
    return (
        rod((0, -10), (0, 0), 1.1, OAK)
        + tube([(0, -1), (3.4, 3), (4.4, 9)], 0.95, OAK).mirrored()
        + tube([(-4.4, 8, 1), (-1, 3.6, 1.4), (1, 3.6, 1.4), (4.4, 8, 1)], 0.35, RED)
    )


@findable('wild', 0.55, 'hang')
def arrow():
    return (
        rod((0, -20), (0, 18), 0.5, PINE)
        + slab([(-2.4, 16), (2.4, 16), (0, 24)], 0.6, SILVER)
        + slab(symmetric([(0, -19), (2.8, -21), (2.8, -14), (0, -11)]), 0.4, RED)
    )
