"""Findable things of the dressing room, the potting bench, the police, the stable, the beach, the painter and the band."""
from ._kit import *

# The dressing room: greasepaint, powder and what the clowns wear on their faces.


@findable('dressing', 0.1)
def powder_puff():
    puff = lathe([(0, 0), (3.6, 0), (4.4, 0.8), (4.4, 1.6), (3.6, 2.4), (0, 2.6)], CLOTH('#f2b8c4', rough=1), 28, True)
    return (
        puff
        + tube([(-2, 0, 2.6), (0, 0, 4.4), (2, 0, 2.6)], 0.45, CLOTH('#c43c64', rough=0.5))
        + ring(4.45, 0.3, CLOTH('#c43c64')).at(z=1.2)
    )


@findable('dressing', 0.18, 'lie')
def makeup_brush():
    return (
        rod((-9, 0, 0.7), (1, 0, 0.7), (0.45, 0.7), BLACK, 14)
        + rod((1, 0, 0.7), (3.6, 0, 0.7), 0.75, GOLD, 14)
        + lathe([(0, 0), (1, 0.4), (1.5, 2.4), (1.3, 4), (0, 4.6)], CLOTH('#d8b088', rough=1), 16, True).rot(y=90).at(3.5, 0, 0.9)
    )


@findable('dressing stage', 0.16)
def greasepaint():
    colours = ['#f4f0e8', '#c41c1c', '#1c1c1e', '#2a5cc4', '#e8b41c', '#2a8c3c']
    return (
        box(15, 10, 1.4, STEEL('#8c8c84', rough=0.4), 0.5)
        + join(
            cyl(1.9, 0.3, PAINT(c, rough=0.3)).at(-4.6 + 4.6 * (i % 3), -2.3 + 4.6 * (i // 3), 1.3) for i, c in enumerate(colours)
        )
        + box(15, 10, 0.8, STEEL('#8c8c84', rough=0.4), 0.4).rot(x=-75).at(0, 5.4, 1.2)
        + box(13, 0.2, 8.4, MIRROR).rot(x=-75).at(0, 4.8, 1.4)
    )


@findable('dressing', 0.06)
def clown_nose():
    elastic = tube(arc(4.6, 200, 340, 14, 0, 3.2), 0.12, BLACK).at(z=0.2)
    return (
        ball(2.6, PLASTIC('#e4141c', rough=0.15), 24).scale(1, 0.9, 1).at(z=2.4)
        + elastic
        + egg(0.8, 0.5, 0.4, WHITE).at(-0.9, -1.6, 4)
    )


@findable('dressing', 0.14, 'lie')
def false_moustache():
    hair = CLOTH('#5a3418', rough=1)
    half = tube(
        [(0, 0, 0.5), (2.4, -0.6, 0.9), (5, -0.2, 0.8), (6.6, 1, 0.6), (6.2, 2.4, 0.4)], (1.1, 1.4, 1, 0.6, 0.3), hair, sides=10
    )
    return half.mirrored()


@findable('dressing stage', 0.6, 'drape')
def feather_boa():
    path = curve([(-20, -6), (-10, 4), (0, -4), (8, 6), (16, -2), (22, 8)], 12)
    rng = chance(5)
    return join(
        lump(3.6 + rng.uniform(0, 1.6), 3.2, 2.8, CLOTH(['#e84c9c', '#f07cb4', '#d43c8c'][i % 3], rough=1), 0.45, i)
        .rot(z=rng.uniform(0, 360))
        .at(x + rng.uniform(-0.8, 0.8), y + rng.uniform(-0.8, 0.8), 0)
        for i, (x, y) in enumerate(path)
    )


@findable('dressing', 0.14)
def hair_curlers():
    def curler(colour):
        return rod((-3.4, 0), (3.4, 0), 1.6, PLASTIC(colour, rough=0.3), 16) + join(
            ring(1.7, 0.18, PLASTIC(colour)).rot(y=90).at(x) for x in (-2.4, -0.8, 0.8, 2.4)
        )

    return (
        curler('#e87ca4').at(z=1.6) + curler('#5cb4e8').turn(30).at(1.6, 3.2, 1.6) + curler('#f4d45c').turn(-20).at(0.6, 1.4, 4.6)
    )


@findable('dressing', 0.09)
def cold_cream():
    return (
        lathe([(0, 0), (3.8, 0), (4, 0.4), (4, 4), (3.6, 4.4), (0, 4.4)], CHINA('#f4f0e6'), 28)
        + cyl(4.2, 1.6, CHINA('#c43c64', rough=0.1)).at(z=4.4)
        + lathe([(4.05, 1.2), (4.05, 3.4)], picture('label:#c43c64:#f4ecdc'), 28)
    )


# The potting bench: the greenhouse and the garden shed.


@findable('potting', 0.14, 'lean')
def seed_packet():
    flower = slab(star(6, 2.6, 1.2), 0.05, PAINT('#e85c1c'), True) + cyl(0.9, 0.06, YELLOW)
    return (
        box(9, 14, 0.6, PAPER('#f0e4c4'), 0.25)
        + box(9.05, 4, 0.62, PAPER('#3c7c3c')).at(0, -5)
        + flower.at(0, 1.6, 0.6)
        + leaf(3, LEAF('#3c8c2c')).rot(z=-30).at(0.6, -2.8, 0.5)
        + box(9, 1, 0.64, PAPER('#e8d8b0')).at(0, 6.5)
    )


@findable('potting', 0.2, 'hang')
def secateurs():
    handle = tube([(0.4, 0), (1.4, -4), (2.2, -9), (1.6, -12)], (0.7, 0.9, 0.9, 0.7), PLASTIC('#c41c14', rough=0.3))
    blade = slab([(0, 0), (1.4, 1.6), (1.2, 5), (0, 7), (-0.6, 4)], 0.3, STEEL('#d0d4d8', rough=0.1))
    return (
        handle + handle.scale(-1, 1, 1) + blade.at(z=0.4) + blade.scale(-0.8, 0.7, 1).at(z=-0.1) + cyl(0.8, 1.2, STEEL).at(z=-0.3)
    )


@findable('potting garden', 0.18)
def flower_pot():
    sprout = join(leaf(4 + i % 2, LEAF('#5c9c34'), 0.5).rot(x=-70 + 10 * (i % 3)).turn(i * 72) for i in range(5))
    return (
        lathe([(0, 0), (4.6, 0), (6.2, 9), (6.8, 9), (6.8, 11), (5.8, 11), (5.6, 10.4), (0, 10.4)], CLAY('#b8643c'), 28)
        + cyl(5.6, 0.3, EARTH).at(z=10)
        + sprout.at(z=10.2)
        + rod((0, 0, 10), (0, 0, 12), 0.25, LEAF('#4c7c2c'))
    )


@findable('potting garden', 0.28, 'hang')
def hand_fork():
    steel = STEEL('#9ca0a4', rough=0.35)
    tines = join(tube([(x * 0.4, 0, 0), (x, 6, 0), (x * 1.1, 10, -0.8)], 0.4, steel) for x in (-1.8, 0, 1.8))
    return tines.at(0, 2) + rod((0, -1), (0, 2.4), 0.7, steel) + rod((0, -12), (0, -1), (1.1, 1.3, 1.1), OAK('#a0703c'))


@findable('potting', 0.1)
def twine():
    return (
        cyl(3.4, 5.6, ROPE('#c8a46c'), sides=28)
        + join(ring(3.45, 0.12, ROPE('#b08c54')).at(z=0.5 + 0.45 * i) for i in range(11))
        + cyl(1, 5.7, BLACK('#3a2c1c'))
        + tube([(3.4, 0, 3), (5, -2, 1.4), (4, -6, 0.2), (7, -8, 0.2)], 0.15, ROPE('#c8a46c'))
    )


@findable('potting', 0.36)
def seed_tray():
    seedling = lambda i: join(leaf(3.6, LEAF('#7cc444'), 0.7).rot(x=-55).turn(a + i * 40).at(z=1.6) for a in (0, 180)) + rod(
        (0, 0, 0), (0, 0, 1.8), 0.2, LEAF('#6cac3c')
    )
    return (
        box(34, 22, 4, PLASTIC('#b8562c', rough=0.6), 0.4)
        + box(33, 21, 0.3, EARTH).at(z=3.6)
        + join(seedling(i + j).at(-13.5 + 4.5 * i, -7.5 + 5 * j, 3.9) for i in range(7) for j in range(4))
    )


@findable('potting garden', 0.46, 'lie')
def garden_hose():
    green = PLASTIC('#2c8c3c', rough=0.3)
    loops = join(coil(12 - 1.2 * k, 0.9, 1, 0.1, green).turn(k * 50).at(0, 0, 0) for k in range(4))
    nozzle = rod((0, 0), (6, 0), (1, 0.6), PLASTIC('#e8b41c'), 12) + box(1.6, 2.4, 3, BLACK).at(1, 0, -1.6)
    return loops + tube([(11, 0, 1), (16, -5, 1), (19, -10, 1)], 0.9, green) + nozzle.turn(-60).at(19, -10, 1)


# The police: the evidence room, the cells and the beat.


@findable('police', 0.22, 'lie')
def evidence_bag():
    film = GLASS('#eef4f4', clear=0.7, rough=0.12)
    return (
        box(14, 20, 0.5, film, 0.2)
        + box(14, 2.4, 0.6, PLASTIC('#c41c1c')).at(0, 9)
        + card(10, 4, picture('label:#c41c1c:#f4f0e4')).at(0, 4.4, 0.52)
        + ring(2.4, 0.35, SILVER).at(-2, -3.6, 0.25)
        + box(1, 3.6, 0.4, SILVER).at(0.6, -6, 0.15).turn(30)
    )


@findable('police', 0.16)
def fingerprint_kit():
    return (
        lathe([(0, 0), (2.6, 0), (2.6, 5), (2.2, 5.6), (0, 5.6)], GLASS('#303034', clear=0.4), 24)
        + cyl(2.5, 3, PAINT('#1a1a1c', rough=0.9)).at(z=0.2)
        + rod((0, 0, 3), (2.6, 0, 14), 0.35, BLACK)
        + lathe([(0, 0), (1.3, 0.6), (1.7, 2), (0, 3)], CLOTH('#2a2a2c', rough=1), 14, True).at(0, 0, 3).rot(y=13).at(0.2)
        + ring(1.5, 0.4, SILVER).at(0, 0, 5.6)
    )


@findable('police office', 0.12)
def ink_pad():
    return (
        box(12, 8, 1.6, STEEL('#4c5c6c', rough=0.4), 0.4)
        + box(10.8, 6.8, 0.3, CLOTH('#14141c', rough=0.6)).at(z=1.4)
        + box(12, 8, 0.6, STEEL('#4c5c6c', rough=0.4), 0.3).rot(x=-110).at(0, 4.2, 1.6)
    )


@findable('police', 0.6, 'lean')
def nightstick():
    black = RUBBER('#1a1a1c', rough=0.35)
    return (
        rod((0, -28), (0, 30), (1.6, 1.7), black, 16)
        + rod((0, -22), (5.6, -22), 1.3, black, 12)
        + ball(1.7, black).at(0, 30)
        + ring(1.75, 0.25, SILVER).rot(x=90).at(0, -24)
    )


@findable('police', 0.2)
def walkie_talkie():
    black = PLASTIC('#1c1c1e', rough=0.4)
    return (
        box(6, 3.6, 13, black, 1)
        + rod((-1.8, 0, 12), (-1.8, 0, 21), (0.6, 0.35), black)
        + cyl(0.6, 1.2, PLASTIC('#e8a41c')).at(1.2, 0, 13)
        + join(box(4, 0.3, 0.35, BLACK('#0a0a0a')).at(0, -1.82, 4 + 0.8 * i) for i in range(5))
        + box(3.6, 0.3, 2.4, GLASS('#7cb45c', clear=0.2)).at(0, -1.85, 9.2)
        + box(0.8, 1.6, 3, PAINT('#c41c1c')).at(-3.1, 0, 8)
    )


@findable('police', 0.12, 'lie')
def dominoes():
    def tile(top, bottom):
        dots = (
            lambda n: [(0, 0)] * (n % 2)
            + [(-1, -1), (1, 1)] * (n >= 2)
            + [(1, -1), (-1, 1)] * (n >= 4)
            + [(-1, 0), (1, 0)] * (n == 6)
        )
        pips = join(
            cyl(0.35, 0.1, BLACK, sides=8).at(x * 0.9, y * 0.9 + s * 2.2, 1)
            for n, s in ((top, 1), (bottom, -1))
            for x, y in dots(n)
        )
        return box(4, 8.4, 1, CHINA('#f4f0e4'), 0.35) + box(3.2, 0.15, 0.1, BLACK).at(0, 0, 1) + pips

    return tile(6, 3).turn(-10) + tile(5, 2).turn(80).at(6, 1) + tile(4, 1).turn(20).at(2, 7.6) + tile(2, 2).turn(50).at(9, 8)


@findable('police', 0.26)
def tin_plate():
    tin = STEEL('#a4a8a8', rough=0.45)
    return (
        lathe([(0, 0), (8, 0), (12, 1.6), (12.6, 1.8), (12.2, 2), (8, 0.5), (0, 0.5)], tin, 36)
        + ring(12.5, 0.3, PAINT('#1c2c5c')).at(z=1.9)
        + slab(symmetric([(0, -10), (0.8, -9.4), (0.4, 3), (0, 3)]), 0.4, tin).turn(20).at(0, 0, 1.4)
        + lathe([(0, 0), (1.6, 0.2), (2.2, 0.8)], tin, 12, True).scale(1, 1.4, 1).turn(20).at(-1.8, 5, 1.2)
    )


# The stable and the feed store.


@findable('animal', 0.16)
def pet_bowl():
    steel = STEEL('#c4c8cc', rough=0.18)
    kibble = join(
        lump(1.1, 1, 0.7, PAINT('#7a4a24', rough=0.8), 0.2, i).at(*(chance(i).uniform(-3, 3, 2)), 3.2 + 0.3 * (i % 3))
        for i in range(26)
    )
    return (
        lathe([(0, 0), (7.6, 0), (7.8, 0.6), (5.6, 4.2), (5.2, 4.2), (4.6, 0.8), (0, 0.8)], steel, 36)
        + cyl(4.8, 3, PAINT('#6a3c1c', rough=0.9)).at(z=0.5)
        + kibble
    )


@findable('animal', 0.5, 'drape')
def leash():
    leather = LEATHER('#8c2c1c', rough=0.4)
    strap = tube(curve([(-10, 10), (-4, 2), (2, 6), (6, -2), (14, -4)], 10), 0.4, leather, sides=4).scale(1, 1, 0.4).at(z=0.3)
    loop = ring(3.4, 0.5, leather).scale(1, 1.6, 0.5).at(-12, 14, 0.3)
    clip = ring(1, 0.3, SILVER).at(15, -4.4, 0.4) + box(2.6, 1, 0.8, SILVER).at(17.4, -4.6, 0.4)
    return strap + loop + clip


@findable('animal', 0.18, 'lie')
def grooming_brush():
    wood = WOOD('#9c6434', rough=0.3)
    return (
        egg(5, 9, 1.2, wood).scale(1, 1, 1).at(z=2.4)
        + join(
            cyl(0.25, 2.4, PAINT('#3a2a1c', rough=0.9), sides=5).at(x * 1.1, y * 1.1, 0)
            for x in range(-3, 4)
            for y in range(-6, 7)
            if (x / 4) ** 2 + (y / 7.4) ** 2 < 1
        )
        + box(7, 2.4, 0.6, LEATHER('#5c2c14'), 0.3).rot(z=90).at(0, 0, 3.5)
    )


@findable('animal', 0.14, 'lie')
def dog_collar():
    leather = LEATHER('#2c5cac', rough=0.35)
    band = lathe([(5.2, 0), (5.9, 0), (5.9, 2.2), (5.2, 2.2)], leather, 36).scale(1, 1, 0.5)
    studs = join(ball(0.3, SILVER).at(5.95, 0, 0.6).turn(a) for a in range(30, 330, 30))
    return (
        band
        + studs
        + box(1.6, 2.8, 1.6, SILVER, 0.2).at(0, -5.6, 0)
        + ring(0.8, 0.2, SILVER).upright().at(0, 6.2, 0)
        + cyl(1.5, 0.3, GOLD).upright().at(0, 7.6, -0.7)
    )


@findable('animal garden', 1.2, 'lean')
def pitchfork():
    steel = IRON('#6c6e70', rough=0.4)
    tines = join(tube([(0, 0, 0), (x, 4, 0), (x * 1.05, 34, 0)], (0.5, 0.5, 0.3), steel) for x in (-5, -1.7, 1.7, 5))
    return tines.at(0, 50) + rod((-5, 50), (5, 50), 0.6, steel) + rod((0, -80), (0, 52), (1.4, 1.6), PINE('#a8845c'))


@findable('animal garden', 0.3, 'hang')
def bird_feeder():
    seeds = PAINT('#c8a05c', rough=0.9)
    return (
        (
            cyl(4, 14, GLASS('#e8f0f0', clear=0.7)).at(z=3)
            + cyl(3.7, 10, seeds).at(z=3.4)
            + lathe([(0, 0), (7, 0), (0, 4.4)], PAINT('#2c5c3c', rough=0.4), 28).at(z=17)
            + lathe([(0, 0), (6.4, 0), (6.4, 1.2), (5.6, 1.2), (5.6, 0.6), (0, 0.6)], PAINT('#2c5c3c'), 28).at(z=1.6)
            + rod((-6.5, 0, 5), (6.5, 0, 5), 0.3, OAK)
            + ring(1.6, 0.3, STEEL).upright().at(z=22.6)
        )
        .rot(x=-90)
        .at(0, 0, 0)
    )


# The beach.


@findable('beach toy', 0.3)
def beach_ball():
    colours = ['#e4141c', '#f4f0e8', '#2a6cd4', '#f4f0e8', '#e8c41c', '#f4f0e8']
    return join(lathe(arc(14, -90, 90, 18), PLASTIC(c, rough=0.15), 4, True, 60).turn(i * 60) for i, c in enumerate(colours)).at(
        z=14
    ) + cyl(2.2, 0.3, PLASTIC('#f4f0e8')).at(z=28)


@findable('beach', 0.24, 'lie')
def flip_flops():
    def sandal(colour):
        sole = slab(
            [
                (x * 4.2, y)
                for x, y in curve(
                    [(0, -11), (1, -9), (0.8, -2), (1.1, 6), (0.7, 11), (-0.7, 11), (-1.1, 6), (-0.9, -2), (-1, -9)], 5, True
                )
            ],
            1.2,
            RUBBER(colour, rough=0.5),
        )
        strap = tube([(-4, -2, 1.2), (-2.4, 2, 2.4), (0, 6.4, 1.4), (2.4, 2, 2.4), (4, -2, 1.2)], 0.5, PLASTIC('#f4f0e8'))
        return sole + strap

    return sandal('#2a8cc4').turn(-8).at(-5) + sandal('#2a8cc4').scale(-1, 1, 1).turn(14).at(5, 3)


@findable('beach', 0.16)
def sun_cream():
    bottle = PLASTIC('#f4a41c', rough=0.2)
    sun = cyl(1.6, 0.1, PAINT('#e8481c')) + join(
        box(0.3, 1.1, 0.1, PAINT('#e8481c')).at(0, 2.4).turn(a) for a in range(0, 360, 45)
    )
    return (
        lathe([(0, 0), (3.4, 0), (3.6, 1), (3.4, 11), (2.4, 13), (0, 13)], bottle, 28, True).scale(1.3, 0.7, 1)
        + cyl(1.6, 3, WHITE).at(z=12.6)
        + sun.upright().at(0, -2.6, 7)
    )


@findable('beach sea', 0.22, 'lie')
def snorkel_mask():
    rubber = RUBBER('#2a6cc4', rough=0.4)
    lens = egg(5, 3.4, 1.2, GLASS('#dcecf4', clear=0.7)).at(0, 0, 1.4)
    return (
        ring(5.4, 0.9, rubber).scale(1, 0.7, 1).at(z=1)
        + lens
        + tube([(-5.6, 0, 1), (-9, 4, 0.5), (-8, 10, 0.5), (0, 12, 0.5), (8, 10, 0.5), (9, 4, 0.5), (5.6, 0, 1)], 0.5, BLACK)
        + tube([(6.5, -1, 1.4), (8, -6, 1.8), (8, -16, 1.6), (6, -18, 1.4)], 0.8, PLASTIC('#e8c41c', rough=0.2))
    )


@findable('beach toy', 0.3, 'lean')
def sand_spade():
    plastic = PLASTIC('#e4141c', rough=0.25)
    return (
        slab(symmetric([(0, -1), (4, 0), (4.4, 8), (0, 11)]), 0.6, plastic).at(z=-0.3)
        + rod((0, -12), (0, 0), 0.8, plastic)
        + rod((-2.6, -13), (2.6, -13), 0.8, plastic)
    )


# The painter's and restorer's studio.


@findable('painter', 0.12, 'lie')
def paint_tube():
    tin = STEEL('#d4d4d0', rough=0.3)
    body = sheet(
        lambda u, v: ((u - 0.5) * (2.4 + 1.8 * v), v * 11 - 5.5, 0.9 * np.sin(u * math.pi) * (1 - 0.8 * v**3)), tin, 12, 12
    )
    label = sheet(lambda u, v: ((u - 0.5) * (2.3 + 1.2 * v), v * 6 - 4.6, 0.92 * np.sin(u * math.pi)), PAINT('#2a4cb4'), 8, 4)
    return (
        body
        + body.scale(1, 1, -1)
        + label
        + rod((0, -5.4), (0, -7.6), 1, BLACK)
        + egg(1.3, 0.6, 0.5, PAINT('#2a4cb4')).at(0, -8.4)
    )


@findable('painter', 0.22, 'lie')
def palette_knife():
    steel = STEEL('#c8ccd0', rough=0.15)
    return (
        slab(symmetric([(0, 12), (1.1, 11.4), (1.6, 8), (1.2, 5.6), (0.3, 5), (0, 5)]), 0.15, steel).at(z=0.9)
        + tube([(0, 5, 0.9), (0, 4, 0.3), (0, 2.6, 0.4)], 0.25, steel)
        + rod((0, -8), (0, 2.6), (0.7, 0.9, 0.6), WOOD('#8a3c1c', rough=0.25))
        + ring(0.65, 0.2, BRASS).rot(x=90).at(0, 2.4, 0.1)
        + egg(0.9, 2, 0.3, PAINT('#c43c1c')).at(0, 9.4, 1.1)
    )


@findable('painter', 0.22)
def brush_jar():
    brush = (
        lambda i: rod((0, 0, 1), (0, 0, 18 + i % 3 * 2), 0.35, PAINT(['#c41c14', '#1c1c1e', '#d8b070'][i % 3]))
        + cyl(0.45, 2, SILVER).at(z=18 + i % 3 * 2)
        + lathe([(0, 0), (0.5, 0.2), (0.4, 2), (0, 2.6)], CLOTH('#3a2a1c', rough=1), 10, True).at(z=20 + i % 3 * 2)
    )
    return (
        lathe([(0, 0), (3.6, 0), (3.6, 9), (3.2, 9.4), (3.1, 0.4), (0, 0.4)], GLASS('#e4ecec', clear=0.6), 28)
        + cyl(3.2, 3, GLASS('#8c6c3c', clear=0.3)).at(z=0.4)
        + join(
            brush(i).rot(y=6 * math.cos(i * 2.1), x=6 * math.sin(i * 2.1)).at(1.4 * math.cos(i * 2.1), 1.4 * math.sin(i * 2.1))
            for i in range(6)
        )
    )


@findable('painter', 0.14)
def varnish_tin():
    tin = STEEL('#c0b89c', rough=0.3)
    return (
        cyl(5, 11, tin, sides=32)
        + lathe([(5.02, 2), (5.02, 8.4)], picture('label:#7a3c14:#e8d8b4'), 32)
        + ring(4.6, 0.4, tin).at(z=11)
        + cyl(4.6, 0.3, PAINT('#6a3c14', rough=0.15)).at(z=10.8)
        + egg(2, 0.4, 1.6, PAINT('#6a3c14', rough=0.15)).at(2, -4.8, 9.8)
        + tube([(-5, 0, 10), (-5, 0, 15), (0, 0, 17), (5, 0, 15), (5, 0, 10)], 0.2, STEEL)
    )


@findable('painter', 0.32)
def lay_figure():
    wood = WOOD('#c8a070', rough=0.35)
    limb = lambda a, b, r: rod(a, b, r, wood, 10) + ball(r * 1.2, wood, 10).at(*b)
    return (
        cyl(5, 1.2, wood)
        + rod((0, 0, 1), (0, 0, 12), 0.35, WOOD('#6a4424'))
        + egg(2.6, 1.6, 4, wood).at(0, 0, 16)
        + egg(2.2, 1.4, 2.2, wood).at(0, 0, 11.6)
        + egg(1.6, 1.7, 2.1, wood).at(0, 0, 22.4)
        + limb((1.6, 0, 11), (2.6, -1.2, 5.4), 0.8)
        + limb((2.6, -1.2, 5.4), (2.2, -0.8, 0.6), 0.7)
        + limb((-1.6, 0, 11), (-3.6, 1, 6.4), 0.8)
        + limb((-3.6, 1, 6.4), (-3.2, 1.6, 1.6), 0.7)
        + limb((2.6, 0, 19), (5.2, -1, 15), 0.6)
        + limb((5.2, -1, 15), (7.6, -2.6, 18), 0.55)
        + limb((-2.6, 0, 19), (-4, 0, 14.6), 0.6)
        + limb((-4, 0, 14.6), (-4.4, -1, 10.6), 0.55)
    ).at(0, 0, 0)


# The band: music rooms, the circus and the dance hall.


@findable('music church', 0.12, 'lie')
def tuning_fork():
    steel = STEEL('#c8ccd0', rough=0.12)
    return (
        tube([(-1.2, 11), (-1.2, 3), (-1.1, 1), (0, 0), (1.1, 1), (1.2, 3), (1.2, 11)], 0.5, steel, smooth=True)
        + rod((0, 0), (0, -4), 0.5, steel)
        + ball(0.8, steel).at(0, -4.4)
    )


@findable('music church', 0.32, 'lean')
def sheet_music():
    return leaf_of_paper(22, 30, 'score', 0.02) + leaf_of_paper(22, 30, 'score', 0.04).turn(6).at(1.4, -0.6, -0.3)


@findable('music church', 0.36, 'lie')
def conductor_baton():
    return rod((-4, 0), (30, 0), (0.45, 0.15), WHITE('#f4f0e8'), 10) + lathe(
        [(0, 0), (1.2, 0.4), (1.4, 2.4), (0.8, 5.6), (0.5, 6)], WOOD('#6a3418', rough=0.2), 16, True
    ).rot(y=90).at(-9.4)


@findable('music', 0.5, 'lie')
def flute():
    silver = SILVER('#e4e4e0', rough=0.1)
    keys = join(cyl(0.55, 0.35, silver).at(x, 0, 1) for x in (-2, 1.4, 4.6, 8, 11, 14.6, 18))
    return (
        rod((-22, 0, 0), (22, 0, 0), 0.95, silver, 18)
        + ring(1, 0.2, silver).rot(y=90).at(-12).row(3, x=6)
        + box(2, 1.4, 0.6, silver, 0.3).at(-18, 0, 0.9)
        + cyl(0.35, 0.2, BLACK).at(-18, 0, 1.4)
        + keys
    ).at(z=1)


@findable('music stage', 0.36, 'lie')
def drumsticks():
    stick = rod((-16, 0), (14, 0), (0.6, 0.6, 0.5, 0.35), PINE('#d4b07c', rough=0.3), 12) + egg(
        0.8, 0.55, 0.55, PINE('#d4b07c')
    ).at(15)
    return stick.at(z=0.6) + stick.turn(8).at(1.2, 1.8, 0.6)


@findable('music stage', 0.22)
def maracas():
    def maraca(colour):
        return (
            egg(4, 4, 4.6, PAINT(colour, rough=0.3)).at(z=12)
            + rod((0, 0, 0), (0, 0, 8.6), (0.9, 0.7), WOOD('#6a3c1c'))
            + ring(4.1, 0.4, PAINT('#f4e41c')).at(z=12)
        )

    return maraca('#c41c1c').rot(y=60).at(-4, 0, 1) + maraca('#2a8c3c').rot(y=50).turn(200).at(5, 2, 1)


# More of the painter's studio.


@findable('painter', 0.4)
def table_easel():
    wood = PINE('#b88c5c', rough=0.5)
    return (
        rod((-7, 4, 0), (-1, 0, 38), 0.7, wood).mirrored()
        + rod((0, 14, 0), (0, 1, 30), 0.6, wood)
        + box(18, 3, 1, wood).at(0, -1, 10)
        + card(15, 20, picture('landscape:studio', 0.6)).upright().rot(x=-8).at(0, -0.6, 12)
        + box(15.6, 0.6, 20.6, PAPER('#f0e8d4')).rot(x=-8).at(0, -0.1, 11.6)
    )


@findable('painter', 0.2)
def turpentine():
    return (
        lathe([(0, 0), (3.6, 0), (3.6, 11), (2.4, 13.4), (1.1, 14), (1.1, 16), (0, 16)], GLASS('#6c4c1c', clear=0.45), 28, True)
        + lathe([(3.62, 2.4), (3.62, 8)], picture('label:#2a4c2c:#e8dcc0'), 28)
        + cyl(1.4, 1.6, BLACK).at(z=16)
    )


@findable('painter', 0.14)
def charcoal_box():
    sticks = join(
        rod((-5, -2.8 + 1.1 * i, 1.4), (5 - (i % 3), -2.8 + 1.1 * i, 1.4), 0.45, PAINT('#1a1a1a', rough=0.95), 6)
        for i in range(6)
    )
    return (
        box(12, 8, 1.4, CARDBOARD('#c8a070'), 0.2)
        + box(11.4, 7.4, 0.2, PAPER('#f0e8d4')).at(z=1)
        + sticks
        + box(12, 8, 0.4, CARDBOARD('#2a4c6c'), 0.1).rot(x=-120).at(0, 4.2, 1.4)
    )


# The restorer's bench: what mends a frame and a canvas.


@findable('painter', 0.16)
def pigment_jars():
    def jar(powder, height):
        return (
            lathe([(0, 0), (2.4, 0), (2.5, height), (1.9, height + 0.6), (1.9, height + 1.2)], GLASS('#eef2ee', clear=0.85), 24)
            + lathe([(0, 0.2), (2.3, 0.2), (2.35, height * 0.7), (0, height * 0.78)], PAINT(powder, rough=0.95), 20, True)
            + cyl(2.1, 1.2, WOOD('#b08858', rough=0.9)).at(z=height + 0.9)
        )

    return jar('#1c3c9c', 6).at(-4.8) + jar('#c8401c', 7.2) + jar('#d8a418', 5.4).at(4.8) + jar('#2c6c3c', 4.6).at(-2.4, 4.2)


@findable('painter antique', 0.14, 'lie')
def gold_leaf():
    gold = GOLD('#f0c458', rough=0.3)
    pages = join(box(12, 12, 0.18, PAPER(('#e8d8b8', '#c84c3c')[i % 2])).turn(i * 2.5 - 5).at(z=i * 0.2) for i in range(6))
    sheet_ = sheet(lambda u, v: ((u - 0.5) * 10, (v - 0.5) * 10, 0.25 * np.sin(u * 9) * v), gold, 10, 10)
    return pages + sheet_.turn(12).at(3, 2, 1.35) + box(12.4, 12.4, 0.3, PAPER('#3c2a1c')).at(0, 0, -0.3)


@findable('painter', 0.6, 'lie')
def mahl_stick():
    wood = PINE('#c09868', rough=0.45)
    return (
        rod((0, -34, 0.7), (0, 32, 0.7), 0.6, wood)
        + ball(1.8, CLOTH('#d8ccb0'), 14).at(0, 33.2, 1.8)
        + cyl(0.8, 2, BRASS).rot(x=-90).at(0, -34, 0.8)
    )


# The carpenter's bench.


@findable('tool painter', 0.24, 'lie')
def chisel():
    return (
        lathe([(0, 0), (1.3, 0), (1.6, 3), (1.4, 9), (1.1, 10), (0.9, 10.6), (0, 10.6)], WOOD('#a0643a', rough=0.35), 16, True)
        .rot(x=90)
        .at(0, 11, 1.6)
        + cyl(1, 1, BRASS).rot(x=90).at(0, 11.6, 1.6)
        + box(1.4, 11, 0.5, STEEL('#9ea2a6', rough=0.3)).at(0, 5.2, 1.3)
        + slab([(-0.7, 0), (0.7, 0), (0.7, 1.2), (-0.7, 0.4)], 0.5, STEEL('#d8dcdc', rough=0.15)).at(0, -0.8, 1.3)
    )


@findable('tool', 0.26)
def wood_plane():
    beech = WOOD('#b88a58', rough=0.4)
    return (
        box(6, 24, 5, beech, 0.5)
        + box(4.8, 1.2, 7, STEEL('#a4a8ac')).rot(x=-45).at(0, -1, 5)
        + box(5, 3, 2.6, beech, 0.6).rot(x=-45).at(0, 1, 5.4)
        + lathe([(0, 0), (2.4, 0), (2.6, 2), (0, 3.4)], beech, 18, True).scale(1, 1.3, 1).at(0, -9, 5)
        + tube([(0, 4, 5), (0, 6, 10), (0, 9, 11), (0, 11, 7), (0, 10, 5)], 1.2, beech)
    ).turn(90)


@findable('tool painter', 0.16)
def c_clamp():
    iron = PAINT('#b42c20', rough=0.4)
    frame = tube([(6, 0, 1), (0, 0, 1), (-1.4, 0, 3), (-1.4, 0, 11), (0, 0, 13), (6, 0, 13)], 1.2, iron, smooth=False)
    return (
        frame
        + box(3, 2.6, 1.4, iron).at(5.4, 0, 12.3)
        + rod((5.4, 0, -2.4), (5.4, 0, 9), 0.55, STEEL('#b8bcc0'))
        + cyl(1.6, 0.6, STEEL('#b8bcc0')).at(5.4, 0, 9)
        + rod((3, 0, -2.4), (7.8, 0, -2.4), 0.45, STEEL('#b8bcc0'))
        + box(3, 2.6, 0.4, iron).at(5.4, 0, 0.4)
    ).grounded()


@findable('tool', 0.5, 'lie')
def spirit_level():
    body = box(4, 50, 2.6, PAINT('#e0b01c', rough=0.35), 0.3)
    vial = cyl(0.5, 3, GLASS('#9ce05c', clear=0.5)).rot(y=90).at(-1.5, 0, 1.3)
    return (
        body
        + box(3, 6, 0.2, BLACK).at(0, 0, 2.6)
        + vial.at(1.5, 0, 1.35)
        + box(2.4, 0.12, 0.22, BLACK).row(2, y=1.6).at(0, 0, 2.65)
        + box(4.2, 2, 2.8, PLASTIC('#2a2a2c'), 0.2).row(2, y=48).at(0, 0, -0.1)
    )


@findable('tool painter', 0.3, 'hang')
def mallet():
    beech = WOOD('#c09060', rough=0.45)
    return (
        box(11, 6, 6, beech, 0.8).at(0, 10, 0)
        + box(11.1, 0.6, 6.1, WOOD('#8c6038')).at(0, 7.6, 0)
        + box(2.2, 18, 1.8, beech, 0.6).at(0, -1, 2.1)
    )
