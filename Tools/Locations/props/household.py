"""Findable things of the house, the office and the kitchen."""
from ._kit import *


@findable('kitchen', 0.28)
def coffee_pot():
    enamel = CHINA('#c8301e')
    return (
        lathe([(0, 0), (7, 0), (7.3, 1), (5, 18), (5.3, 18.5)], enamel)
        + lathe([(5.3, 18.5), (4, 20.5), (0, 21.3)], CHINA, smooth=True)
        + ball(1.2, BLACK).at(z=22.2)
        + tube([(-6, 0, 5), (-9.5, 0, 9), (-10, 0, 15), (-12.5, 0, 18)], (1.8, 0.8), enamel)
        + tube([(5, 0, 16), (10, 0, 16), (11, 0, 10), (6.5, 0, 4)], 0.8, BLACK)
        + ring(7.1, 0.35, CHINA).at(z=1)
    )


@findable('toy', 0.19)
def snow_globe():
    flakes = join(
        ball(0.22, glow('#fff', 0.8), 6).at(*p * 4.6).at(z=10.5)
        for p in unit(chance(1).normal(size=(46, 3))) * chance(2).uniform(0.6, 1.2, (46, 1))
    )
    return (
        lathe([(0, 0), (6.4, 0), (6.4, 1), (5, 4.2), (0, 4.2)], MAHOGANY)
        + ring(5, 0.45, GOLD).at(z=4.2)
        + egg(4.8, 4.8, 1.6, WHITE).at(z=5.4)
        + cyl(2.6, 3.4, GREEN, 0.6).row(3, z=1.9).at(-1.3, 0, 6.4)
        + box(2.6, 2.4, 2.4, RED).at(2.2, -1, 6.4)
        + cyl(2.3, 1.6, WHITE, 0, 4).turn(45).at(2.2, -1, 8.8)
        + flakes
        + ball(6.5, GLASS('#d8ecff', clear=0.88, glow=(0.01, 0.02, 0.03)), 32).at(z=10)
    )


@findable('lodging', 0.18)
def alarm_clock():
    face = cyl(6, 4, RED) + ring(5.7, 0.5, SILVER).at(z=4) + disc(5.4, picture('dial')).at(z=4.05)
    bell = lathe(arc(2.7, 0, 90, 6), BRASS).at(z=6.4) + rod((0, 0, 5), (0, 0, 9.8), 0.3, SILVER)
    return face.upright().at(y=2) + (bell.rot(y=32) + rod((3, 0, -4), (4.6, 0, -7.2), 0.45, SILVER)).mirrored()


@findable('desk', 0.25)
def telephone():
    shell = PLASTIC('#9c1c18', rough=0.18)
    dial = (cyl(4.6, 0.6, CHINA) + cyl(0.75, 0.7, BLACK).at(3.2).around(10) + cyl(1.6, 0.8, BRASS)).rot(x=56).at(0, -6.7, 6.6)
    handset = (
        tube([(-9, 0, 12), (-5, 0, 14), (5, 0, 14), (9, 0, 12)], 1.4, shell)
        + lathe([(0, 0), (3.2, 0), (3, 2), (0, 3.6)], shell).at(9.3, 0, 9.3).mirrored()
    )
    return (
        lathe([(0, 0), (12, 0), (12, 3), (6, 10), (0, 10)], shell, 4).turn(45)
        + dial
        + handset
        + cyl(0.6, 3, SILVER).at(3, 0, 10).mirrored()
    )


@findable('police', 0.24, 'hang')
def magnifying_glass():
    return (
        ring(5, 0.6, BRASS)
        + egg(4.8, 4.8, 0.4, GLASS(clear=0.7))
        + tube([(0, -5.4), (0, -8)], 0.7, BRASS)
        + tube([(0, -8), (0, -12), (0, -17)], (0.8, 1.2, 0.9), MAHOGANY)
    )


@findable('antique', 0.22)
def hourglass():
    return (
        cyl(6, 1.2, MAHOGANY).row(2, z=18)
        + cyl(0.5, 17, BRASS).at(5, 0, 1).around(4).turn(45)
        + cyl(3.6, 4, SAND('#e8c880'), 0.2).at(z=1.2)
        + cyl(0.3, 3, SAND('#e8c880'), 2.8).at(z=10.4)
        + lathe([(3, 1), (4, 4), (2.6, 7.5), (0.5, 9.6), (2.6, 11.7), (4, 15), (3, 18)], GLASS, smooth=True)
    )


@findable('antique', 0.36)
def globe():
    world = (ball(10, picture('chart:#3c7c94', 0.35), 32) + ring(11, 0.5, BRASS, 180).turn(-90).upright()).rot(y=20).at(z=18)
    return world + lathe([(0, 0), (7, 0), (6, 1.4), (1.4, 2.6), (2, 5), (0.8, 7.5)], WALNUT)


@findable('sea', 0.17)
def smoking_pipe():
    return (
        lathe([(0, 0), (1.8, 0.4), (2.5, 2.4), (2.1, 5.2), (1.5, 5.2), (1.4, 2)], WOOD('#a04c1c', rough=0.2), smooth=True)
        + tube([(1, 0, 1.2), (4, 0, 1.6), (6, 0, 3.2)], (1.1, 0.7), WOOD('#a04c1c'))
        + tube([(6, 0, 3.2), (8.5, 0, 5), (12, 0, 5.4)], (0.7, 0.35), BLACK)
        + ball(0.85, GOLD).at(6, 0, 3.2)
    )


@findable('police', 0.24, 'hang')
def handcuffs():
    return (ring(3.6, 0.55, SILVER).at(7.4) + box(2.4, 3.4, 1.3, SILVER).at(3.8, 0, -0.6)).turn(-18).mirrored() + links(
        [(-3.4, -1), (0, 0.2), (3.8, -1)], 1.3, SILVER
    )


@findable('sport', 0.28)
def trophy():
    return (
        box(9, 9, 4, BLACK)
        + lathe([(3.6, 4), (1, 6), (0.9, 10), (4.4, 13), (5.8, 21), (5.4, 21), (3, 13)], GOLD, smooth=True)
        + tube([(5.4, 0, 19), (9, 0, 19), (8, 0, 15), (4, 0, 12.6)], 0.5, GOLD).mirrored()
    )


@findable('police', 0.28)
def gavel():
    head = lathe([(0, -5), (2.8, -5), (2.8, -3), (2.2, -2.6), (2.2, 2.6), (2.8, 3), (2.8, 5), (0, 5)], MAHOGANY) + cyl(
        2.35, 2, BRASS
    ).at(z=-1)
    return (head.upright() + tube([(0, 0, 0), (10, 0, -0.7), (20, 0, -1.5)], (0.7, 0.8, 1.3), MAHOGANY)).turn(-15)


@findable('wild', 0.27, 'hang')
def feather():
    vane = slab(
        [
            (0, -8),
            (2.2, -4),
            (2.9, 2),
            (1.4, 3),
            (2.8, 4),
            (2, 10),
            (-0.4, 14),
            (-2, 9),
            (-2.5, 2),
            (-1, 0),
            (-2.3, -1),
            (-1.6, -5),
        ],
        0.25,
        CLOTH('#e4e0d8'),
        True,
    )
    return vane + tube([(0, -13, 0.3), (0.1, 0, 0.4), (-0.3, 12, 0.3)], (0.3, 0.08), BONE('#8a7850'))


@findable('desk', 0.2)
def inkwell():
    return box(8, 8, 6, CHINA('#1c2c6c'), 1.2) + cyl(2.4, 2, BRASS).at(z=6) + rod((0, 0, 7), (6, 0, 20), (0.4, 0.75, 0.3), RED)


@findable('antique', 0.19, 'drape')
def medal():
    return (
        slab([(-3, 14), (3, 14), (3, 7), (0, 4), (-3, 7)], 0.3, CLOTH('#b42020'))
        + box(1.6, 9, 0.36, CLOTH('#eee')).at(y=9.5)
        + cyl(4.4, 0.6, GOLD)
        + slab(star(5, 3.4, 1.4), 1, GOLD('#fff0a0'))
    )


@findable('antique', 0.17, 'hang')
def key():
    return (
        ring(2.6, 0.65, BRASS).at(y=7)
        + rod((0, 4.4), (0, -8), 0.65, BRASS)
        + ball(1.05, BRASS).at(y=3.6)
        + slab(
            [(0, -7.6), (3.6, -7.6), (3.6, -6.5), (2.4, -6.5), (2.4, -5.6), (3.6, -5.6), (3.6, -4.4), (0, -4.4)], 0.8, BRASS
        ).at(z=-0.4)
    )


@findable('street motor', 0.15, 'hang')
def padlock():
    return (
        box(9, 7.5, 3, BRASS, 1)
        + tube([(-2.8, 3), *arc(2.8, 180, 0, 6, y=6.5), (2.8, 3)], 0.7, SILVER).at(z=1.5)
        + cyl(0.9, 3.1, BLACK).at(y=0.5)
        + box(0.8, 2.4, 3.1, BLACK).at(y=-0.8)
    )


@findable('church occult', 0.26)
def candle():
    return (
        lathe([(0, 0), (6, 0), (6.6, 1.2), (6, 0.7), (1.4, 1), (1.2, 3.6), (2.4, 4.4), (0, 4.4)], BRASS)
        + ring(1.9, 0.35, BRASS).upright().at(7, 0, 2.6)
        + cyl(1.5, 13, BONE('#f0e4c4')).at(z=4)
        + flame(4).at(z=17)
    )


@findable('church antique', 0.38)
def candelabra():
    light_of = cyl(1.7, 1.5, SILVER) + cyl(0.95, 10, RED)
    return (
        lathe([(0, 0), (6, 0), (4, 1.4), (1, 3), (1.8, 7), (0.8, 10), (1.2, 16), (0.7, 22)], SILVER, smooth=True)
        + light_of.at(z=22)
        + (tube([(0, 0, 15), (4, 0, 12), (8, 0, 14), (9, 0, 19)], 0.6, SILVER) + light_of.at(9, 0, 19)).mirrored()
    )


@findable('church antique', 0.19)
def bell():
    return lathe([(6, 0), (5, 1.6), (3.8, 5), (3, 8.4), (0, 9.6)], BRASS, smooth=True) + lathe(
        [(0.8, 9), (0.8, 12), (1.6, 16), (0, 18)], WALNUT, smooth=True
    )


@findable('dressing', 0.16)
def perfume():
    return (
        egg(4.6, 3, 4.6, CHINA('#d8509c')).at(z=4.4)
        + cyl(1.2, 3, GOLD).at(z=8.4)
        + tube([(0, 0, 10.6), (3, 0, 11), (6, 0, 9)], 0.35, GOLD)
        + egg(2.4, 1.8, 1.8, CLOTH('#7c2c8c')).at(7.6, 0, 8)
    )


@findable('dressing', 0.26, 'hang')
def hand_mirror():
    return (ring(6, 0.9, GOLD) + disc(5.8, PLASTIC('#b8d4dc', rough=0.05))).scale(0.85, 1, 1) + tube(
        [(0, -6), (0, -12), (0, -17)], (0.7, 0.9, 1.3), GOLD
    )


@findable('dressing', 0.32, 'hang')
def hand_fan():
    folds = sheet(
        lambda u, v: (
            np.cos(0.35 + u * 2.44) * (6 + 11 * v),
            np.sin(0.35 + u * 2.44) * (6 + 11 * v),
            0.4 * np.cos(u * 14 * math.pi),
        ),
        CLOTH('#c42838'),
        15,
        2,
    )
    return folds + join(rod((0, 0), (7, 0), 0.3, BONE).turn(a) for a in range(20, 161, 20)) + tube(arc(17, 20, 160), 0.35, GOLD)


@findable('jeweller dressing', 0.22, 'drape')
def necklace():
    line = curve([(0, 10), (5, 6), (6, -2), (0, -9), (-6, -2), (-5, 6)], 5, True)
    return join(ball(0.95, CHINA('#f4ece0'), 10).at(x, y) for x, y in line) + egg(1.6, 2.3, 1, CHINA('#c01830')).at(y=-11.6)


@findable('jeweller', 0.1)
def ring_with_gem():
    return ring(4, 0.7, GOLD).upright() + lathe(
        [(0, 3.6), (2.8, 6.2), (1.7, 7.6), (0, 7.6)], CHINA('#30c8a0', glow=(0, 0.04, 0.03)), 8
    )


@findable('stage', 0.2)
def crown():
    band = sheet(
        lambda u, v: (
            (7 + 1.6 * v) * np.cos(u * 2 * math.pi),
            (7 + 1.6 * v) * np.sin(u * 2 * math.pi),
            v * (4 + 5 * abs(u * 16 % 2 - 1)),
        ),
        GOLD,
        49,
        2,
    )
    return (
        band
        + ring(7, 0.7, GOLD).at(z=0.7)
        + (ball(0.8, CHINA).at(8.6, 0, 9.4) + ball(0.9, CHINA('#c01830')).at(7.4, 0, 3)).around(8)
        + egg(6.4, 6.4, 4, CLOTH('#8c1420')).at(z=4)
    )


@findable('stage', 0.3)
def top_hat():
    felt = CLOTH('#303036', rough=0.5)
    return lathe([(0, 0), (13, 0.4), (14, 1.2), (8, 1.2), (8, 8), (9, 18), (0, 18)], felt).warp(
        lambda x, y, z: (x, y, z + 0.012 * x * x * (z < 2))
    ) + cyl(8.25, 3.6, CLOTH('#c02424')).at(z=1.6)


@findable('stage dressing', 0.15, 'hang')
def bow_tie():
    return slab(
        [(1, 0.8), (6, 3.2), (6.6, 0), (6, -3.2), (1, -0.8)], 1.2, plaid('#d02828', '#801414', 0.04), round=0.5
    ).mirrored() + box(2.4, 2.6, 1.7, CLOTH('#d02828'), 0.7)


@findable('wear', 0.42, 'drape')
def necktie():
    return slab(symmetric([(0, -20), (4, -15), (1.2, 13), (2.6, 18), (0, 18)]), 0.6, striped('#2c50a0', '#d8b848', 0.05)) + box(
        3.4, 4, 1.4, CLOTH('#2c50a0'), 0.6
    ).at(y=15.5)


@findable('wear seat', 0.24, 'lie')
def glove():
    hide = LEATHER('#d0a030')
    fingers = join(
        tube([(x, 3), (x * 1.25, 3 + n * 0.6), (x * 1.4, 3 + n)], (1.25, 1.15, 0.9), hide)
        for x, n in ((-3.2, 6), (-1.1, 8), (1.1, 8.6), (3.2, 7.6))
    )
    return (
        box(9, 11, 2.6, hide, 1.2).at(0, -1, -1.3)
        + fingers
        + tube([(3.6, -3), (6.4, -0.5), (8, 2.6)], (1.5, 1), hide)
        + box(9.6, 4, 2.8, LEATHER, 1).at(0, -7.6, -1.4)
    )


@findable('stage', 0.24, 'hang')
def mask():
    half = tube([(1.2, 0), (4, 2.2), (8, 1.8), (6, -1.8), (2.6, -1.6), (1.2, 0)], 1.15, CHINA('#7c30a8')).scale(1, 1, 0.6) + tube(
        [(7.6, 1.6), (10, 3), (11, 6)], (1.2, 0.1), GOLD
    )
    return half.mirrored() + ball(1.1, GOLD).at(y=2)


@findable('home', 0.2)
def ball_of_yarn():
    wool = CLOTH('#c83c64')
    return (
        ball(5.6, wool)
        + join(ring(math.sqrt(34 - z * z), 0.4, wool).at(z=z).rot(a * 50, a * 67) for a in range(4) for z in (-2, -1, 0, 1, 2))
        + rod((-5, 0, -4), (7, 0, 10), 0.3, SILVER)
        + rod((4, 1, -4), (-5, -1, 11), 0.3, SILVER)
    )


@findable('home', 0.24)
def flat_iron():
    outline = [(-9, -5), (2, -5), (8, -3), (12, 0), (8, 3), (2, 5), (-9, 5)]
    return (
        slab(outline, 1, SILVER)
        + slab(outline, 4.4, PAINT('#3c8c9c'), round=1.6).scale(0.95).at(z=1)
        + tube([(-7, 0, 5), (-6, 0, 10), (3, 0, 10), (5, 0, 5)], 1.2, BLACK)
    )


@findable('toy', 0.19)
def piggy_bank():
    glaze = CHINA('#ec98a8')
    return (
        egg(8, 6, 6, glaze).at(z=7.6)
        + cyl(1.6, 4, glaze).row(2, x=8).row(2, y=6)
        + cyl(2.3, 3, CHINA('#d87088')).rot(y=-90).at(-6.8, 0, 7.4)
        + (cyl(1.6, 3, glaze, 0).at(-4.4, 0, 11.6)).row(2, y=5)
        + ball(0.55, BLACK).at(-6.3, 0, 9.8).row(2, y=5.6)
        + cyl(1.8, 0.3, GOLD).upright().at(z=14)
    ).turn(25)


@findable('tool', 0.15)
def light_bulb():
    return (
        lathe([(1.5, 3), (2, 5), (3.8, 8), (3.6, 11), (0, 13)], CHINA('#f4ecc4'), smooth=True)
        + cyl(1.5, 3, BRASS)
        + ring(1.5, 0.25, BRASS).row(3, z=0.9).at(z=0.5)
    ).rot(y=76)


@findable('kitchen', 0.4, 'hang')
def frying_pan():
    return (
        lathe([(0, 0), (9, 0), (11.5, 3.4), (11, 3.4), (8.8, 0.5), (0, 0.5)], IRON)
        + box(2.6, 16, 1.4, RED, 0.6).at(0, 19, 2.2)
        + egg(5, 4.4, 0.5, CHINA).at(z=0.7)
        + egg(2, 2, 1, YELLOW).at(z=1)
    )


@findable('kitchen', 0.38, 'lean')
def rolling_pin():
    return rod((-11, 0), (11, 0), 2.8, PINE('#d0ac74'), 16) + rod((11, 0), (19, 0), (0.8, 1.4, 1.1), RED).mirrored()


@findable('kitchen', 0.22, 'lie')
def fork():
    return slab(symmetric([(0, -12), (1.2, -11), (0.5, 2), (1.9, 5), (1.9, 6.6), (0, 6.6)]), 0.5, SILVER) + box(
        0.6, 6, 0.5, SILVER
    ).at(y=9).row(4, x=1.08)


@findable('kitchen', 0.22, 'lie')
def spoon():
    return slab(symmetric([(0, -12), (1.2, -11), (0.45, 4), (0, 4)]), 0.5, SILVER) + lathe(
        [(0, 0), (1.8, 0.3), (2.7, 1)], SILVER, smooth=True
    ).scale(1, 1.45, 1).at(y=7.2)


@findable('kitchen', 0.15, 'lie')
def corkscrew():
    return (
        rod((-5, 6), (5, 6), (1, 1.4, 1), OAK)
        + rod((0, 6), (0, 1), 0.35, SILVER)
        + coil(0.9, 0.3, 4.5, 8, SILVER).rot(x=90).at(y=1.4)
    )


@findable('kitchen', 0.18)
def funnel():
    return lathe([(6.4, 0), (6.4, 1.4), (1.1, 8), (0.6, 14), (0, 14)], ORANGE) + ring(1.4, 0.3, ORANGE).at(7.4, 0, 0.4)


@findable('food garden', 0.11)
def apple():
    return (
        lathe([(0, 1), (2, 0), (4.2, 3), (4.2, 6.4), (2, 7.8), (0, 6.8)], PAINT('#c42418', rough=0.25), smooth=True)
        + rod((0, 0, 6.6), (0.6, 0, 9.6), 0.22, WALNUT)
        + leaf(4).rot(35, 0, -70).at(0.3, 0, 8.4)
    )


@findable('food garden', 0.13)
def pear():
    return lathe([(0, 0.4), (2.6, 0.2), (4, 3), (3, 6.4), (1.8, 9), (0, 10.6)], PAINT('#b4bc38'), smooth=True) + rod(
        (0, 0, 10), (0.8, 0, 13), 0.22, WALNUT
    )


@findable('food', 0.21, 'lean')
def banana():
    return tube(arc(10, 205, 335, 7), (0.4, 1.7, 2, 2, 1.6, 0.5), PAINT('#ecc830'), sides=6) + rod(
        (9, -4.3), (10, -1.8), 0.5, WALNUT
    )


@findable('food animal', 0.24, 'lie')
def carrot():
    return rod((0, 5), (0.6, -12), (1.7, 1.9, 1.4, 0.9, 0.15), ORANGE) + join(
        leaf(9, LEAF('#4c9430'), 0.25).turn(a).at(y=4.6) for a in (-28, -10, 8, 26)
    )


@findable('garden', 0.26)
def pumpkin():
    return egg(5.6, 4, 7, PAINT('#dc701c')).at(4.4).around(10) + tube(
        [(0, 0, 5), (0.3, 0, 8.6), (1.8, 0, 10)], (1.4, 0.7), BARK('#5a6030')
    )


@findable('food kitchen', 0.17)
def cheese():
    holes = join(
        egg(r, 0.12, r, PAINT('#a87818')).at(x, 0, z)
        for x, z, r in ((-4, 3, 1.1), (0, 1.6, 0.7), (2, 4, 1), (5, 2, 0.9), (-1.6, 4.6, 0.5))
    )
    return slab([(-8, 0), (7, 0), (6.4, 4), (4.6, 8)], 6, PAINT('#f0c848', rough=0.6)) + holes


@findable('food', 0.19, 'lean')
def grapes():
    return (
        join(
            ball(1.5, PLASTIC('#64287c'), 10).at((i - n / 2) * 2.6 + 0.3 * (n % 2), n * 2.3, 1.5 * ((i + n) % 2))
            for n in range(5)
            for i in range(n + 1)
        )
        + rod((0, 10), (1, 14), 0.3, WALNUT)
        + leaf(7, width=0.9).turn(60).at(0, 11, 2)
    )


@findable('food', 0.13)
def doughnut():
    sprinkles = join(
        box(0.9, 0.25, 0.25, (WHITE, YELLOW, BLUE)[i % 3]).turn(i * 70).at(3.3 + i % 3 * 0.6, 0, 2.35).turn(i * 47)
        for i in range(22)
    )
    return ring(4, 2.2, PAINT('#c88c48', rough=0.7)) + ring(4, 2.05, CHINA('#ec6c9c')).at(z=0.45) + sprinkles


@findable('food', 0.22)
def watermelon():
    return join(
        slab(arc(r, 180, 360, 16), t, m).at(z=-t / 2)
        for r, t, m in ((10, 3, GREEN), (9.2, 3.1, WHITE), (8.5, 3.2, PAINT('#e43c40')))
    ).upright() + join(egg(0.3, 1.7, 0.5, BLACK).at(x, 0, z) for x, z in arc(5.4, 205, 335, 6))


@findable('food', 0.3)
def pineapple():
    knobs = join(
        ball(1.25, PAINT('#c89028'), 6).at(5.2 * math.sin(0.5 + i * 0.0185), 0, 1 + i * 0.125).turn(i * 137.5) for i in range(115)
    )
    return (
        egg(5, 5, 8, WALNUT).at(z=8)
        + knobs
        + join(leaf(7 + i * 0.35, width=0.22).rot(45 + i * 2.2, 0, i * 137).at(z=15) for i in range(19))
    )


@findable('food toy', 0.2, 'lean')
def lollipop():
    swirl = tube(
        [(t * 0.36 * math.cos(t), t * 0.36 * math.sin(t), 0.8) for t in np.linspace(0, 13, 40)], 0.55, WHITE, smooth=False
    )
    return cyl(5.2, 1, CHINA('#e02c4c')) + swirl + rod((0, -5, 0.5), (0, -16, 0.5), 0.35, WHITE)


@findable('food kitchen', 0.11)
def lemon():
    return lathe(
        [(0, -5.4), (0.9, -4.4), (3, -2.4), (3.4, 0), (3, 2.4), (0.9, 4.4), (0, 5.4)], LEATHER('#f0d428'), smooth=True
    ).rot(y=90)


@findable('toy', 0.1)
def dice():
    pip = egg(0.6, 0.6, 0.12, BLACK).at(z=3)
    return (
        box(6, 6, 6, CHINA, 0.7).at(z=-3)
        + pip
        + pip.row(2, 3.2).row(2, 0, 3.2)
        + pip.row(3, 1.6, 1.6).rot(x=90)
        + pip.row(2, 3, 3).rot(y=90).mirrored()
    )


@findable('toy', 0.17)
def spinning_top():
    return (
        lathe([(0, 0), (7, 5), (7, 6)], BLUE)
        + lathe([(7, 6), (4, 8)], YELLOW)
        + lathe([(4, 8), (0, 9.4)], RED)
        + cyl(0.5, 5, SILVER).at(z=9)
        + ball(1.2, RED).at(z=14)
    ).rot(y=35)


@findable('toy beach', 0.14)
def rubber_duck():
    rubber = PLASTIC('#f4cc1c')
    return (
        egg(6, 4.4, 3.8, rubber)
        + ball(3.1, rubber).at(-3, 0, 5)
        + egg(2, 1.6, 0.6, ORANGE).at(-6, 0, 4.6)
        + ball(0.45, BLACK).at(-4.6, 0, 6).row(2, y=4.6)
        + rod((4, 0, 0.6), (7, 0, 3.8), (2.2, 0.3), rubber)
        + egg(3, 1, 1.9, rubber).at(0.6, 0, 0.6).row(2, y=7.6)
    )


@findable('toy', 0.26)
def robot():
    tin = PAINT('#5c94b4', metal=0.4)
    side = (
        box(3, 4, 7, RED).at(2.2)
        + tube([(4.4, 0, 14), (6.6, 0, 12), (6.6, -2, 8.6)], 1, SILVER)
        + ball(0.9, YELLOW).at(1.4, -2.4, 19.4)
    )
    return (
        box(9, 6, 9, tin).at(z=7)
        + box(6, 5, 5, tin).at(z=16.4)
        + side.mirrored()
        + disc(2.2, picture('dial:gauge')).upright().at(0, -3.05, 12)
        + cyl(0.25, 3, SILVER).at(z=21)
        + ball(0.7, RED).at(z=24)
    )


@findable('toy beach', 0.42, 'hang')
def kite():
    quarter = [
        slab([(0, 0), (x, 0), (0, y)], 0.2, m) for x, y, m in ((10, 8, RED), (-10, 8, YELLOW), (10, -17, BLUE), (-10, -17, RED))
    ]
    return (
        join(quarter)
        + tube([(0, -17), (2, -21), (-2, -25), (1, -29)], 0.25, WHITE)
        + slab(star(2, 2, 0.7), 0.3, YELLOW).turn(90).at(y=-26).row(2, y=4).at(y=2)
    )


@findable('antique', 0.16)
def chess_knight():
    head = slab(
        [(-3, 0), (3.4, 0), (3.6, 5), (2, 9), (0, 10.2), (-0.6, 11.4), (-1.4, 9.8), (-4.8, 6.4), (-4, 5), (-1, 6), (-2.8, 2)],
        2.6,
        BONE,
        round=0.6,
    )
    return (
        lathe([(0, 0), (4.4, 0), (4.4, 1), (3.2, 2), (3.7, 3), (0, 3)], BONE)
        + head.upright().at(0, 1.3, 3)
        + ball(0.35, BLACK).at(-1.5, -1.3, 11.2)
    )


@findable('sport', 0.34)
def bowling_pin():
    return lathe([(0, 0), (2.6, 0), (5.4, 9), (4.6, 17), (2.2, 25), (3, 32), (0, 36)], CHINA, smooth=True) + cyl(2.5, 1, RED).row(
        2, z=2
    ).at(z=24)


@findable('sport', 0.26)
def dumbbell():
    return (
        rod((-11, 0), (11, 0), 1.2, SILVER)
        + (rod((6, 0), (8, 0), 5.4, BLUE, 20) + rod((8.2, 0), (10, 0), 4.2, BLUE, 20)).mirrored()
    )


@findable('sport', 0.38, 'hang')
def boomerang():
    return slab(
        [(-16, -6), (-7, 3), (0, 7), (7, 3), (16, -6), (13.6, -7.6), (0, 1.4), (-13.6, -7.6)],
        1,
        striped('#c88438', '#7c2c18', 0.14),
        True,
    )


@findable('music stage', 0.56, 'hang')
def violin():
    varnish = WOOD('#b0501c', rough=0.2)
    body = slab(
        symmetric([(0, -17), (7, -15.6), (10, -10), (8.4, -3.6), (5.6, -1), (5.6, 3), (7.6, 6), (8, 12), (5, 16.6), (0, 17.6)]),
        3.6,
        varnish,
        True,
        0.7,
    )
    return (
        body
        + box(2.8, 27, 1, BLACK).at(0, 17, 3.8)
        + box(2.2, 18, 2, varnish).at(0, 26, 2)
        + ball(2, varnish).at(0, 36, 3)
        + rod((-3.4, 32, 3), (3.4, 32, 3), 0.55, BLACK).row(2, y=2)
        + box(3, 9, 0.8, BLACK).at(0, -11, 3.8)
        + box(4, 0.5, 1.6, PINE).at(0, -2, 3.6)
        + tube([(4.6, -6), (3.8, -4), (3.6, 0), (2.6, 2)], 0.35, BLACK).at(z=3.5).mirrored()
        + rod((0, -8, 5), (0, 30, 5), 0.07, SILVER).row(4, 0.6)
    )


@findable('music stage', 0.46, 'hang')
def trumpet():
    return (
        lathe([(0.7, 0), (0.9, 8), (2, 13), (6, 16.4)], GOLD, smooth=True).rot(y=90).at(6)
        + tube([(6, 0), (-9, 0), (-12, -3), (-9, -6), (7, -6), (9.6, -4), (7, -2), (-20, -2)], 0.7, GOLD)
        + (rod((0, -7, 1), (0, 2, 1), 0.9, GOLD) + ball(0.9, CHINA).at(0, 3.4, 1)).row(3, 2.4)
        + rod((-20, -2), (-23, -2), (0.6, 1.4), SILVER)
    )


@findable('music stage', 0.26)
def drum():
    cords = (rod((10.2, 0, 1), (9.4, 3.9, 11), 0.25, WHITE) + rod((10.2, 0, 1), (9.4, -3.9, 11), 0.25, WHITE)).around(8)
    return (
        cyl(10, 12, RED)
        + cyl(9.6, 12.2, PAPER)
        + ring(10, 0.7, GOLD).row(2, z=11).at(z=0.7)
        + cords
        + (rod((-9, -4, 13), (7, 3, 13), 0.4, PINE) + ball(1, PINE).at(7, 3, 13.2)).mirrored()
    )


@findable('music stage', 0.23, 'hang')
def tambourine():
    return (
        lathe([(0, 3), (9, 3), (9, 0)], PAPER)
        + lathe([(9.1, 0), (9.8, 0), (9.8, 3.3), (9.1, 3.3)], RED)
        + cyl(2, 0.5, GOLD).row(2, z=1).at(9.8, 0, 1).around(6)
        + slab(star(5, 4, 1.7), 0.1, RED).at(z=3)
    )


@findable('music', 0.28, 'hang')
def vinyl_record():
    return (
        cyl(15, 0.3, PLASTIC('#18181c', rough=0.22))
        + join(ring(r, 0.08, PLASTIC('#444')).at(z=0.3) for r in (8, 10.4, 12.6, 14.4))
        + cyl(5.4, 0.4, ORANGE)
        + cyl(0.5, 0.45, BLACK)
    )


@findable('music stage', 0.26)
def microphone():
    return (
        cyl(5, 1, BLACK)
        + cyl(0.6, 11, SILVER)
        + box(6, 5, 10, SILVER, 2.4).at(z=11)
        + box(6.1, 5.1, 0.45, BLACK, 0.2).row(5, z=1.2).at(z=13.4)
    )


@findable('music', 0.5)
def gramophone():
    horn = tube([(8, 7, 9), (10, 8, 17), (6, 5, 26), (-3, -2, 31)], (0.9, 1, 1.4, 2.2, 3.8), BRASS, sides=14) + lathe(
        [(3.6, 0), (6, 4), (12, 7.4)], BRASS, 10, True
    ).rot(0, -68, 38).at(-3, -2, 31)
    return (
        box(22, 22, 9, MAHOGANY)
        + cyl(9.6, 0.7, BLACK).at(z=9)
        + cyl(3, 0.8, RED).at(z=9)
        + horn
        + tube([(11, 0, 5), (15, 0, 5), (15, 0, 1), (18, 0, 1)], 0.4, SILVER, False)
    )


@findable('music church', 0.22)
def metronome():
    return cyl(8, 20, MAHOGANY, 2.4, 4).turn(45) + (
        box(2.6, 0.3, 13, BONE) + (cyl(0.2, 14, SILVER) + box(1.8, 0.6, 1.6, BRASS).at(z=9)).rot(y=22).at(y=-0.6)
    ).rot(x=-11).at(0, -4.9, 5)


@findable('lab jeweller', 0.32)
def scales():
    pan = lathe([(0, 0), (3.6, 0.6), (5, 2)], BRASS) + rod((4.8, 0, 2), (0, 0, 15), 0.14, BRASS).around(3)
    return (
        lathe([(0, 0), (6, 0), (5, 1.4), (1, 2.4), (0.7, 22), (1.3, 23), (0, 25)], BRASS)
        + rod((-11, 0, 20), (11, 0, 22), 0.5, BRASS)
        + pan.at(-11, 0, 5)
        + pan.at(11, 0, 7)
    )


@findable('desk', 0.38)
def typewriter():
    keys = join(
        (cyl(0.85, 0.5, BONE) + cyl(0.2, 2, IRON).at(z=-2)).row(10 - r % 2, 2.3).at(0, -12 + r * 2.3, 4 + r * 1.2)
        for r in range(4)
    )
    return (
        box(28, 27, 3, BLACK, 1)
        + box(27, 15, 11, PAINT('#28403c'), 2.4).at(y=5)
        + keys
        + rod((-16, 8, 12.6), (16, 8, 12.6), 2, RUBBER)
        + rod((-18, 8, 12.6), (18, 8, 12.6), 1.1, SILVER)
        + card(18, 14, picture('page')).rot(x=72).at(0, 11.6, 19)
        + cyl(2.8, 1, SILVER).at(8, 1, 11).mirrored()
    )


@findable('office any', 0.2, 'lean')
def pencil():
    return (
        rod((-8, 0), (7, 0), 0.8, YELLOW, 6)
        + rod((7, 0), (10, 0), (0.8, 0.2), PINE)
        + rod((9.6, 0), (10.6, 0), (0.3, 0.02), BLACK)
        + rod((-9, 0), (-8, 0), 0.82, SILVER)
        + rod((-10.4, 0), (-9, 0), 0.78, PINK)
    )


@findable('desk', 0.17, 'lean')
def calculator():
    return (
        box(10, 15, 1.4, PLASTIC('#586068'), 0.5)
        + box(8, 2.8, 1.5, PLASTIC('#b0c49c')).at(y=5)
        + box(1.6, 1.6, 1.8, WHITE).row(3, 2.2).row(4, 0, 2.2).at(-1.1, -2.2)
        + box(1.6, 1.6, 1.8, ORANGE).row(4, 0, 2.2).at(3.3, -2.2)
    )


@findable('painter', 0.32, 'hang')
def palette():
    board = slab([(-13, 0), (-9, 8), (2, 10), (12, 5), (13, -3), (8, -4), (6, -2), (4, -4), (5, -8), (-6, -8)], 0.6, PINE, True)
    return board + join(
        egg(1.8, 1.6, 0.7, m).at(x, y * 0.72, 0.6)
        for m, (x, y) in zip((RED, YELLOW, BLUE, GREEN, WHITE, PURPLE), arc(9, 30, 215, 6))
    )


@findable('police painter', 0.17)
def camera():
    lens = (cyl(3.2, 4, SILVER) + cyl(2.6, 4.2, CHINA('#14203c')) + ring(3.2, 0.35, BLACK).at(z=2)).upright().at(0, -2, 4)
    return (
        box(14, 4.6, 6, LEATHER('#5c3018'), 1)
        + box(14, 4.6, 2.8, SILVER, 0.7).at(z=5.6)
        + lens
        + box(3, 4.7, 1.6, CHINA('#14203c')).at(-4.4, 0, 6.4)
        + cyl(1.1, 1.2, SILVER).at(4.8, 0, 8.4).mirrored()
    )


@findable('sport', 0.6, 'hang')
def tennis_racket():
    strings = join(rod((-math.sqrt(100 - a * a), a), (math.sqrt(100 - a * a), a), 0.14, WHITE) for a in range(-8, 9, 2))
    return (
        (ring(10, 0.9, OAK) + strings + strings.turn(90)).scale(1, 1.25, 1)
        + tube([(5, -11), (1, -19), (0.4, -26)], 0.7, OAK).mirrored()
        + rod((0, -24), (0, -38), 1.4, RED)
    )


@findable('kitchen', 0.18)
def beer_mug():
    ale = CHINA('#e09c20', glow=(0.04, 0.02, 0))
    return (
        cyl(4.6, 12, ale, sides=12)
        + lump(10, 10, 4.4, WHITE, 0.1).at(z=11.4)
        + tube([(4, 0, 10), (8, 0, 9.6), (8, 0, 4), (4, 0, 3)], 0.8, CHINA('#c8d4d4'))
    )


@findable('sport', 0.6, 'lean')
def skateboard():
    axle = rod((-6, 0, 3), (6, 0, 3), 0.8, SILVER) + rod((6, 0, 3), (9, 0, 3), 2.2, YELLOW, 14).mirrored()
    return slab(arc(8, 0, 180, 9, y=22) + arc(8, 180, 360, 9, y=-22), 1.2, striped('#28a0a8', '#e85030', 0.1)) + axle.row(2, y=36)


@findable('tool', 0.26)
def drill():
    shell = PLASTIC('#e0a018')
    return (
        box(10, 6.6, 4, BLACK, 1).at(2)
        + rod((3, 0, 3), (2, 0, 15), 2.1, RUBBER)
        + rod((7, 0, 16), (-7, 0, 16), (3, 3.3, 2.6), shell, 16)
        + rod((-7, 0, 16), (-11, 0, 16), (2, 1.3), BLACK)
        + rod((-11, 0, 16), (-19, 0, 16), 0.45, SILVER)
        + box(2, 1.2, 2.4, RED).at(-1, 0, 10.6)
    )


@findable('music', 0.13, 'lie')
def harmonica():
    cover = box(13, 3, 0.7, SILVER, 0.3)
    return (
        box(12, 3.2, 1.6, WALNUT).at(z=0.3)
        + cover
        + cover.at(z=1.6)
        + box(0.45, 0.2, 0.9, BLACK).row(10, x=1.15).at(0, -1.62, 0.55)
        + slab(symmetric([(0, 0.4), (5.8, 0.4), (6.4, 0), (6.4, -0.4), (0, -0.4)]), 0.2, BRASS).rot(x=90).at(0, 1.5, 1.2)
    )


@findable('jeweller', 0.1, 'lie')
def brooch():
    return (
        lathe([(0, 0), (4.6, 0), (5, 0.6), (4.6, 1.2), (0, 1.2)], GOLD, 32)
        + ball(0.42, GOLD, 8).at(4.1, 0, 1.2).around(16)
        + egg(3.4, 2.7, 1.4, CHINA('#a0203c', glow=(0.03, 0, 0.01))).at(z=1)
    ).scale(1, 0.78, 1)


@findable('office', 0.12)
def rubber_stamp():
    return (
        box(4.6, 3, 0.8, RUBBER)
        + box(4.8, 3.2, 1.2, WALNUT('#8c5a30')).at(z=0.8)
        + lathe([(1.1, 0), (0.7, 1.2), (0.8, 3.6), (1.8, 5), (1.5, 6.2), (0, 6.6)], RED, smooth=True).at(z=2)
    )


@findable('music', 0.16)
def music_box():
    lid = box(9, 6, 1, WALNUT('#6c3c20')) + box(7.6, 4.6, 0.2, RED).at(z=1)
    return (
        box(9, 6, 4.2, WALNUT('#6c3c20'))
        + box(8, 5, 0.15, RED).at(z=4.2)
        + lid.rot(x=-100).at(0, 3.2, 4.2)
        + rod((0, -1, 4.2), (0, -1, 6.6), 0.12, SILVER)
        + lathe([(0, 0), (1.4, 0.15), (0.25, 0.5), (0.35, 1.6), (0.3, 2.2), (0, 2.4)], PINK, 16).at(0, -1, 6.3)
        + ball(0.4, CHINA('#f0d8c0')).at(0, -1, 8.9)
        + rod((4.5, 0, 1.6), (5.6, 0, 1.6), 0.25, BRASS)
        + rod((5.6, 0, 1.6), (5.6, 0, 3), 0.25, BRASS)
    )


@findable('dressing', 0.09)
def spool_of_thread():
    return lathe([(0, 0), (3, 0), (3, 0.8), (2.3, 0.8), (2.3, 5.2), (3, 5.2), (3, 6), (0, 6)], PINE('#c89c64'), 24) + lathe(
        [(2.2, 1), (2.75, 1.2), (2.8, 4.8), (2.2, 5)], CLOTH('#2c6cb4'), 24, smooth=True
    )


@findable('tool', 0.11)
def tape_measure():
    return (
        cyl(3.4, 2.6, YELLOW)
        + box(3.4, 6.8, 2.6, YELLOW, 0.6).at(1.7)
        + cyl(1.2, 2.75, PAINT('#3a3a3a'))
        + box(0.5, 2.2, 0.9, BLACK).at(3.5, 0, 0.1)
        + box(2, 1.9, 0.12, STEEL('#e8d070')).at(4.6, 0, 0.15)
        + box(0.2, 2, 0.8, SILVER).at(5.6, 0, 0.15)
    )
