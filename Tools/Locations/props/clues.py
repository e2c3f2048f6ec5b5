"""The things that the story's searches turn up."""
from ._kit import *
from .household import key
from .outdoor import first_aid_kit


def clue(size, pose='stand', name=None):
    return findable('clue', size, pose, name)


@clue(0.13)
def evidence_marker():
    side = box(9, 0.3, 11, PLASTIC('#f4c818')) + cyl(2.2, 0.1, BLACK).upright().at(0, -0.16, 6)
    return side.rot(x=-20).at(y=-3.8).around(2)


@clue(0.26)
def casket(lacquer=CHINA('#7c1428')):
    lid = lathe([(0, -10), (6.5, -10), (6.5, 10), (0, 10)], lacquer).rot(y=90).scale(1, 1, 0.55).at(z=8)
    band = box(1.4, 13.4, 8, BRASS) + ring(6.5, 0.5, BRASS, 180).upright().turn(90).scale(1.4, 1, 0.58).at(z=8)
    return box(20, 13, 8, lacquer) + lid + band.row(2, 15) + box(3, 0.8, 3.6, BRASS).at(0, -6.6, 5.4)


@clue(0.24)
def button_box():
    return (
        box(20, 14, 9, CHINA('#6c309c'), 0.8)
        + box(20.4, 14.4, 0.6, GOLD).at(z=6)
        + join(cyl(1.5, 1.2, m).at(x, y, 9) for m, (x, y) in zip((RED, YELLOW, GREEN, BLUE, WHITE), arc(5, 0, 288, 5)))
    )


clue(0.26, name='blue_box')(
    lambda: box(22, 15, 9, PAINT('#2c64c4', metal=0.3), 0.8)
    + box(22.6, 15.6, 2.6, PAINT('#2458b0'), 0.8).at(z=7.4)
    + box(3, 0.6, 3, SILVER).at(0, -7.8, 6)
)


def _envelope(paper):
    flap = slab([(-10, 6.4), (10, 6.4), (0, -1.4)], 0.25, paper)
    return (
        box(20, 13, 0.4, paper)
        + flap.at(z=0.4)
        + tube([(-10, 6.4), (0, -1.4), (10, 6.4)], 0.12, PAINT('#887c60'), False).at(z=0.6)
        + cyl(1.7, 0.5, RED).at(0, -0.8, 0.6)
    )


clue(0.22, 'lean', 'envelope')(lambda: _envelope(PAPER('#f0e4c0')))
clue(0.22, 'lean', 'black_envelope')(lambda: _envelope(PAPER('#26262c')))
clue(0.22, 'hang', 'note')(
    lambda: slab([(-7, -8), (-4, -9), (-2, -7.4), (1, -9.4), (4, -7.6), (7, -9), (7, 9), (-7, 9)], 0.15, picture('handwriting'))
)
clue(0.24, 'hang', 'invoice')(lambda: leaf_of_paper(15, 21, 'page:#f0e0e0') + ring(2.2, 0.25, RED).at(3, -6, 0.5))
clue(0.22, 'hang', 'receipt')(lambda: leaf_of_paper(8, 21, 'page:#f4f4f0', 0.1))
clue(0.34, 'lean', 'newspaper')(lambda: box(26, 20, 1, PAPER('#c8c0a8')) + leaf_of_paper(26, 20, 'newsprint').at(z=1.02))
clue(0.19, 'hang', 'photograph')(lambda: leaf_of_paper(13, 16, 'photograph:female02'))
clue(0.24, name='framed_photograph')(
    lambda: framed(13, 17, 'photograph:male02', SILVER, 1.6).rot(x=75) + rod((0, 1.4, 4), (0, 7, -9.6), 0.5, BLACK)
)
clue(0.36, 'hang', 'map')(lambda: sheet(lambda u, v: (u * 30, v * 21, abs(u * 4 % 2 - 1) * 1.2), picture('chart'), 5, 2))
clue(0.4, 'hang', 'mine_plan')(lambda: leaf_of_paper(30, 22, 'blueprint:#2c6c48'))
clue(0.28, 'lean', 'magazine')(
    lambda: box(19, 26, 0.5, WHITE) + card(18, 20, picture('seascape', 0.3)).at(0, -2.4, 0.52) + box(19, 5, 0.54, RED).at(y=10.5)
)
clue(0.6, 'wall', 'portrait')(lambda: framed(36, 48, 'portrait:female02:#6c5838:#30a860', edge=5))
clue(0.55, 'wall', 'angel_painting')(lambda: framed(34, 44, 'portrait:angel:#34507c', edge=4))
clue(0.6, 'wall', 'ferry_painting')(lambda: framed(48, 34, 'portrait:ferry:#6c98b0', OAK, 4))
clue(0.6, 'wall', 'mirror')(
    lambda: (ring(15, 2, GOLD) + ball(1.6, GOLD).at(17).around(18) + disc(15, PLASTIC('#a4c0c8', rough=0.03, metal=0.5))).scale(
        0.75, 1, 1
    )
)
clue(0.5, 'wall', 'poster')(
    lambda: box(34, 46, 0.1, PAPER)
    + box(28, 5, 0.15, RED).at(y=18)
    + join(
        card(10, 14, picture(f'photograph:{sitter}')).at(i % 3 * 10.6 - 10.6, 6 - i // 3 * 17, 0.2)
        for i, sitter in enumerate('male01 female01 male03 female03 male02 female02'.split())
    )
)
clue(0.22, name='calendar')(
    lambda: (box(18, 17, 0.4, CARDBOARD) + card(17, 16, picture('month')).at(z=0.42)).rot(x=70).at(y=-2.9).around(2)
)
clue(0.5, 'wall', 'red_mark')(
    lambda: box(26, 40, 1.4, DRIFTWOOD('#a89c84'))
    + join(
        slab(o, 1.5, PAINT('#d01810'))
        for o in (
            [(-6, -17), (6, -17), (3, 7), (-3, 7)],
            [(-4.6, 8), (4.6, 8), (2.6, 13), (0, 17), (-2.6, 13)],
            [(4.6, 11), (12, 15), (12, 8)],
            [(-4.6, 11), (-12, 15), (-12, 8)],
        )
    )
)


def _card(colour):
    return (
        box(17, 11, 0.3, PLASTIC(colour))
        + card(5.6, 7, picture('photograph:male03')).at(-4.6, -1, 0.32)
        + box(17, 2, 0.34, BLUE).at(y=4.4)
        + box(7.6, 0.6, 0.34, BLACK).row(3, y=2).at(3.6, -1)
    )


clue(0.15, 'lean', 'driving_licence')(lambda: _card('#ecc4cc'))
clue(0.15, 'hang', 'badge')(lambda: _card('#f0f0ec') + box(2.4, 5, 0.9, SILVER).at(y=7))


def _book(colour, height=3.6):
    return tome(16, 22, height, colour) + slab(star(4, 3.6, 1.5), 0.1, GOLD).at(0.6, 1, height)


clue(0.27, 'lean', 'red_book')(lambda: _book('#b41c18', 5))
clue(0.24, 'lean', 'green_book')(lambda: _book('#2c8c48', 2))
clue(0.22, 'lean', 'diary')(
    lambda: tome(15, 21, 3, '#94582c') + box(6, 3, 3.3, LEATHER('#402410')).at(4.8) + cyl(1, 3.6, BRASS).at(4)
)
clue(0.28, 'lean', 'phone_book')(
    lambda: tome(21, 27, 7, '#ecc820', PAINT)
    + tube([(-5, -2), (-4, 2), (4, 2), (5, -2)], (2, 1, 1, 2), BLACK).scale(1, 1, 0.1).at(z=7)
)
clue(0.24, 'lean', 'catalog')(
    lambda: box(15, 22, 0.7, PAINT('#2c7c4c')) + card(10, 12, picture('portrait:vase:#c8b888')).at(0, 1, 0.72)
)
clue(0.16, 'lean', 'passport')(
    lambda: box(9, 13, 0.6, LEATHER('#8c1824'))
    + ring(2, 0.25, GOLD).at(0, 0.6, 0.6)
    + slab(star(5, 1.5, 0.6), 0.7, GOLD).at(y=0.6)
    + box(5, 0.6, 0.65, GOLD).row(2, y=9)
)
clue(0.32, name='ledgers')(
    lambda: join(
        tome(22, 30, 4, c).turn(90 + i * 7).at(z=i * 4) for i, c in enumerate(('#2c4c7c', '#7c2c20', '#2c5c3c', '#2c4c7c'))
    )
)
clue(0.32, 'lean', 'red_folder')(
    lambda: box(23, 31, 0.4, PAINT('#c42018')).row(2, z=1.2)
    + box(22, 29, 0.8, PAPER).turn(-4).at(1.4, 0, 0.4)
    + box(11, 5, 0.1, WHITE).at(0, 7, 1.6)
)
clue(0.19, 'lean', 'notepad')(
    lambda: box(11, 16, 1, YELLOW)
    + card(10.6, 14, picture('handwriting')).at(0, -0.8, 1.02)
    + ring(0.9, 0.15, SILVER).rot(y=90).row(8, 1.3).at(0, 7.6, 0.9)
    + rod((1, -7, 1.5), (7, 5, 1.5), 0.45, RED)
)


@clue(0.46, 'lean')
def guest_book():
    page = sheet(lambda u, v: (u * 19, v * 27 - 13.5, 1.4 + 2 * np.sin(u**0.6 * 2.9)), picture('handwriting'), 10, 2)
    return (
        box(41, 29, 1, LEATHER('#6c1c18'))
        + (page + box(19, 27, 0.9, PAPER).at(9.5, 0, 1)).mirrored()
        + box(1.2, 32, 0.2, RED).at(0.8, -2, 2.6)
    )


def _cap(cloth, badge):
    return (
        lathe([(8.4, 0), (8.6, 3.4), (11, 6), (10, 7.6), (0, 8.6)], cloth, smooth=True)
        + cyl(8.8, 2.4, BLACK)
        + egg(8, 6.4, 0.6, CHINA('#181818')).rot(x=10).at(0, -7.6, 0.8)
        + egg(1.6, 0.5, 1.6, badge).at(0, -9.4, 4.2)
    )


clue(0.27, name='sailor_cap')(lambda: _cap(CLOTH('#2c447c'), WHITE))
clue(0.27, name='driver_cap')(lambda: _cap(CLOTH('#348c48'), YELLOW))
clue(0.28, name='peaked_cap')(lambda: _cap(CLOTH('#68788c'), GOLD) + tube(arc(9, 215, 325, 8), 0.35, GOLD).at(z=2))


def _coat(cloth, length, trim=BLACK):
    def panel(u, v):
        shoulder = np.minimum(1, (1.02 - v) * length / 5) ** 0.5
        x = (u * 2 - 1) * (15 + (1 - v) * 3) * shoulder
        return x, (v - 1) * length, np.sin(u * math.pi) ** 0.4 * 4.6 * shoulder + np.sin(u * 19 + v * 3) * (1 - v) * 1.1

    side = (
        tube([(11, -5, 2), (17, -12, 2.4), (20, -28, 2.6), (19, -46, 3)], (4.2, 4.4, 3.4), cloth).scale(1, 1, 0.8)
        + slab([(0, -22), (8, -8), (5.6, -6), (6.6, -3), (3.4, 1)], 1, cloth).at(z=4.6)
        + box(8, 2.4, 1, cloth).at(9, -38, 4.4)
    )
    return (
        sheet(panel, cloth, 31, 20)
        + side.mirrored()
        + slab([(0, -21), (3.4, 0), (-3.4, 0)], 0.3, BLACK).at(z=4.7)
        + cyl(1, 1, trim).row(3, y=8).at(1, -32, 5)
    )


for name, cloth, length in (
    ('work_jacket', CLOTH('#38844c'), 50),
    ('tweed_jacket', plaid('#b89460', '#8c6c44', 0.06), 52),
    ('orange_coat', CLOTH('#ec6c14'), 62),
    ('clown_coat', checker('#e0b020', '#c82860', 0.7), 60),
    ('grey_coat', CLOTH('#94969c'), 72),
    ('doctor_coat', CLOTH('#eceee8'), 72),
):
    clue(length * 0.0145, 'drape', name)(functools.partial(_coat, cloth, length))


def _case(hide, strap):
    return (
        box(50, 16, 34, hide, 2.4)
        + box(3.4, 16.6, 34.6, strap, 1).row(2, 28).at(z=-0.3)
        + box(4.4, 17, 3, BRASS).row(2, 28).at(z=22)
        + tube([(-7, 0, 34), (-5, 0, 39), (5, 0, 39), (7, 0, 34)], 1.2, strap)
    )


clue(0.55, name='suitcase')(lambda: _case(LEATHER('#9c5c28'), LEATHER('#48260e')))
clue(0.5, name='black_suitcase')(lambda: _case(PLASTIC('#24262a'), SILVER))
clue(0.38, name='veterinary_case')(lambda: first_aid_kit(STEEL('#d0d4d8', metal=0.5), PAINT('#20a048')))
clue(0.4, name='satchel')(
    lambda: box(32, 11, 24, CLOTH('#b88c48'), 3)
    + box(32.6, 12, 13, LEATHER, 2.6).at(z=12)
    + box(3, 12.6, 7, BRASS).row(2, 18).at(z=9)
    + tube([(-16, 0, 20), (-11, 0, 35), (11, 0, 35), (16, 0, 20)], 0.9, LEATHER)
)
clue(0.5, 'lean', 'package')(
    lambda: box(34, 44, 5, CARDBOARD('#b88c54'))
    + box(34.4, 0.7, 5.3, WHITE)
    + box(0.7, 44.4, 5.3, WHITE)
    + ring(2.4, 0.35, WHITE).at(2.4, 0, 5.4).mirrored()
)


@clue(0.32)
def wine_bottle():
    glass = lathe([(0, 0), (3.8, 0), (3.8, 18), (3, 21), (1.4, 23.5), (1.4, 30)], CHINA('#3c0c18'))
    return (
        glass + lathe([(3.85, 5), (3.85, 14)], picture('label:#8c1424')) + cyl(1.5, 4, RED).at(z=26) + cyl(1.1, 3, PINE).at(z=30)
    )


@clue(0.9)
def sleeping_dog():
    fur = BARK('#a4682c', tile=0.15, bump=0.002, grime=0.2)
    head = (
        egg(9, 8, 7.6, fur)
        + egg(8.4, 4.6, 4, fur).at(-9, 0, -2.6)
        + ball(1.9, BLACK).at(-16.8, 0, -1.6)
        + egg(4, 1.6, 7, fur('#6c3c18')).rot(y=-20).at(3, 0, -1).row(2, y=15.6)
        + egg(1.7, 0.5, 0.35, BLACK).at(-4.6, 0, 2).row(2, y=12.8)
    )
    return (
        tube([(-17, 0, 12), (-6, 2, 13), (12, 2, 11), (24, 0, 11)], (9, 13, 12, 10), fur, sides=16)
        + egg(14, 13, 12, fur).at(22, -2, 11)
        + egg(10, 10, 10, fur).at(-16, 0, 12)
        + head.turn(35).at(-27, -8, 11)
        + tube([(-10, -8, 7), (-19, -17, 3.4), (-35, -24, 3)], (5, 3.4, 3.2), fur).row(2, -9, 9).at(-4, 4)
        + tube([(24, -10, 8), (16, -17, 4), (3, -18, 3)], (7, 3.6, 3), fur)
        + tube([(33, 0, 8), (41, -9, 4), (33, -21, 3)], (3.4, 3, 1), fur)
        + ring(9.4, 1.2, RED).rot(0, 75, 25).at(-20, -3, 12)
    )


clue(0.42, name='cat')(lambda: model('cat').repaint(lambda m: m('#f09040')).turn(25))
clue(0.22, 'lean', 'dart')(
    lambda: rod((-4, 0), (5, 0), 1, SILVER)
    + rod((5, 0), (11, 0), (0.3, 0.08), SILVER)
    + join(rod((-4, 0), (-10, 2), (0.5, 1, 0.3), CLOTH('#e81c24')).rot(x=a) for a in range(0, 360, 45))
)
clue(1, 'lie', 'tire_print')(
    lambda: box(1.7, 7, 0.12, EARTH('#3c2e1c')).turn(-28).at(y=3.6).row(15, 3.4)
    + box(1.7, 7, 0.12, EARTH('#3c2e1c')).turn(28).at(1.7, -3.6).row(15, 3.4)
)
clue(0.8, 'lie', 'footprints')(
    lambda: join(
        (egg(4.4, 7.6, 0.4, EARTH('#a88450')).at(y=4) + box(6, 5, 0.4, EARTH('#a88450'), 0.2).at(y=-7.4))
        .turn(-80)
        .at(i * 19, i % 2 * 11)
        for i in range(3)
    )
)
clue(0.9, name='fresh_earth')(
    lambda: lump(90, 55, 22, EARTH('#8c7444', tile=0.8), 0.18)
    + join(lump(9, 8, 6, EARTH('#8c7444'), seed=i).at(x, y * 0.62) for i, (x, y) in enumerate(arc(44, 0, 330, 11)))
)


def _bunch(keys):
    return ring(3.4, 0.3, SILVER).at(y=9) + join(
        k.at(y=-7.6).turn(a).at(0, 6, i * 0.7) for i, (k, a) in enumerate(zip(keys, (-32, 0, 30)))
    )


clue(0.22, 'hang', 'keys')(lambda: _bunch([key(), key().paint(SILVER), key().paint(COPPER)]))
clue(0.22, 'hang', 'master_keys')(
    lambda: _bunch([key().paint(SILVER), *(tube([(0, 8), (0, -7), (x, -9), (x, -7)], 0.5, SILVER, False) for x in (1.6, -2))])
)
clue(0.18, 'hang', 'car_key')(
    lambda: box(4.4, 4.4, 1.4, BLACK, 0.6)
    + slab([(-0.9, 0), (-0.9, -9), (0.4, -9), (1.2, -7), (0.5, -6), (1.2, -5), (0.9, 0)], 0.5, SILVER)
    + ring(1.8, 0.2, SILVER).at(0, 3.4, 0.7)
    + rod((0, 5, 1), (3, 11, 1), 1.8, CARDBOARD('#d0a468'))
)
clue(0.14, 'drape', 'bracelet')(
    lambda: links(arc(5, -90, 280, 10), 1.4, SILVER) + thing('anchor').shape.paint(SILVER).fit(5).at(y=-7.4)
)
clue(0.17, 'hang', 'pocket_watch')(
    lambda: cyl(5, 1.6, GOLD)
    + disc(4.3, picture('dial')).at(z=1.62)
    + ball(0.9, GOLD).at(0, 5.6, 0.8)
    + links([(0, 6, 0.8), (3, 10, 0.5), (8, 7, 0.5), (8, -1, 0.5)], 1.1, GOLD)
)
clue(0.6, name='chain')(
    lambda: links([((15 - t) * math.cos(t), (15 - t) * math.sin(t), 2 + t * 0.45) for t in np.linspace(0, 10, 16)], 4.4, STEEL)
    + thing('padlock').shape.fit(13).at(19, -7)
)
clue(0.46, name='rope')(
    lambda: coil(15, 1.6, 5, 12, ROPE('#d0b478'))
    + tube([(15, 0, 13), (19, -6, 6), (16, -17, 1.6), (4, -21, 1.6)], 1.6, ROPE('#d0b478'))
)
clue(0.12, name='pill_case')(
    lambda: cyl(5, 2.6, SILVER)
    + ring(5, 0.3, GOLD).at(z=1.8)
    + slab(star(6, 3, 1.6), 0.2, BLUE).at(z=2.6)
    + egg(1.2, 1.2, 0.6, WHITE).at(6, -3, 0.6).row(2, 2, 2)
)
clue(0.17, 'lean', 'smartphone')(
    lambda: box(7.6, 15.4, 0.9, BLACK, 0.42) + card(6.6, 13.4, glow('#88b8f0', 0.9, 'seascape')).at(z=0.92)
)
clue(0.15, 'lean', 'cd')(
    lambda: join(
        lathe([(0.9, 0.2), (6, 0.2), (6, 0)], PLASTIC(c, metal=0.5), 4, sweep=30).turn(30 * i)
        for i, c in enumerate(('#dde', '#cef', '#aec', '#fea', '#ebd', '#dde') * 2)
    )
)
clue(0.5, name='safe')(
    lambda: box(36, 32, 42, PAINT('#34484c'), 1.6).at(z=2)
    + cyl(2, 2, IRON).row(2, 28).row(2, 0, 24)
    + (
        framed(24, 30, PAINT('#40585c'), BRASS, 1)
        + cyl(5.4, 1.6, SILVER).at(-3, 2)
        + disc(4.8, picture('dial:gauge')).at(-3, 2, 1.62)
        + box(1.6, 10, 3, BRASS).at(8, -2)
    )
    .upright()
    .at(0, -16, 23)
)
clue(0.14, name='desk_bell')(
    lambda: cyl(6, 1.4, BLACK) + lathe(arc(5.2, 0, 90, 8), GOLD).at(z=1.8) + cyl(0.4, 8.4, GOLD) + cyl(1.2, 0.5, GOLD).at(z=8.4)
)
clue(0.13, name='vial')(
    lambda: lathe([(0, 0), (2.6, 0), (2.6, 7), (1.2, 8.6), (1.2, 10)], CHINA('#8c4814'))
    + lathe([(2.65, 2), (2.65, 6)], picture('label:#222'))
    + cyl(1.4, 1.8, WHITE).at(z=10)
)
clue(0.15, 'lean', 'wallet')(
    lambda: box(12, 9.4, 2, LEATHER('#98582c'), 0.8)
    + box(4, 3, 2.3, LEATHER('#5c3014'), 0.6).at(4.2)
    + cyl(0.7, 2.5, BRASS).at(3.6)
    + box(9, 3, 0.3, PAINT('#8cb484')).turn(6).at(0, 5, 1)
)
clue(0.24, 'lie', 'handkerchief')(
    lambda: join(
        sheet(
            lambda u, v, r=r, z=z: ((u - 0.5) * r, (v - 0.5) * r, z + 0.5 * waves((u - 0.5) * r / 9, (v - 0.5) * r / 9)), CLOTH(c)
        )
        for r, z, c in ((20, 0, '#3468c8'), (16.6, 0.2, '#f4f4f0'))
    )
)
clue(0.5, name='tablecloth')(
    lambda: sheet(
        lambda u, v: (
            u * 40 + 3 * np.sin(v * 7),
            v * 30 + 2 * np.sin(u * 9),
            (4 + 2.6 * waves(u * 4, v * 3, seed=2)) * (np.sin(u * math.pi) * np.sin(v * math.pi) + 0.01) ** 0.5,
        ),
        flaking('#f0ece0', '#a87038')(tile=0.7),
        50,
        40,
    )
)
clue(0.14, name='battery')(
    lambda: cyl(3, 7.6, YELLOW)
    + cyl(3, 3, BLACK).at(z=7.6)
    + cyl(1.1, 11.4, SILVER)
    + slab([(0.6, 2.6), (-1.2, -0.3), (0, -0.3), (-0.6, -2.6), (1.2, 0.5), (0, 0.5)], 0.3, BLACK).upright().at(0, -2.8, 4)
)
clue(2, 'lean', 'ladder')(lambda: box(5, 200, 6, PINE).row(2, 40) + rod((-20, 0, 3), (20, 0, 3), 2, PINE).row(7, y=27))
clue(0.75, 'hang', 'pickaxe')(
    lambda: rod((0, 28), (0, -40), (1.8, 1.6, 2.1), PINE)
    + tube([(-24, 19), (-12, 25), (0, 26.6), (12, 25), (24, 19)], (0.3, 2, 2.9, 2, 0.3), STEEL)
)
clue(1.05, 'hang', 'shovel')(
    lambda: rod((0, 42), (0, -26), 1.8, PINE)
    + ring(5.4, 1.3, RED).at(y=47)
    + slab(symmetric([(0, -54), (8, -48), (10, -26), (0, -25)]), 1.2, flaking('#8c9094', '#eee')(tile=0.4))
)
clue(0.8, 'lie', 'hatch')(
    lambda: box(15.4, 70, 4, OAK).row(5, 16) + box(76, 5, 4.6, IRON).row(2, y=44) + ring(7, 1.2, STEEL).at(0, -4, 5.2)
)
clue(0.7, 'hang', 'poker')(
    lambda: rod((0, 26), (0, -34), 0.9, STEEL)
    + tube([(0, -26), (5, -28), (7, -23)], 0.8, STEEL)
    + rod((0, 20), (0, 30), (1.2, 2, 1.2), BRASS)
    + ring(3, 0.8, BRASS).at(y=33)
)
clue(1.7, 'lie', 'mattress')(
    lambda: box(180, 85, 15, striped('#d4ccb4', '#54688c', 0.16), 6) + egg(2.4, 2.4, 0.6, BLACK).row(5, 33).row(2, 0, 40).at(z=15)
)
clue(1.5, 'wall', 'curtain')(
    lambda: sheet(lambda u, v: ((u - 0.5) * (62 + 18 * (1 - v)), v * 150, 4 + 3.4 * np.sin(u * 40)), CLOTH('#8c1830'), 70, 6)
    + rod((-42, 150, 4), (42, 150, 4), 1.8, BRASS)
)
clue(0.95, name='chair')(
    lambda: model('oakChair').fit(95)
    + coil(19, 1, 3, 9, ROPE).scale(1, 0.35, 1).at(0, 19, 58)
    + tube([(17, 14, 60), (24, 4, 42), (22, -10, 20), (27, -22, 1), (12, -32, 1)], 1, ROPE)
)


def _tape(width, depth, height):
    return (
        box(width, depth, height, PLASTIC('#2c2c30'))
        + box(width * 0.84, depth * 0.55, height * 1.04, PAINT('#ece0c0')).at(y=depth * 0.1)
        + box(width * 0.84, depth * 0.12, height * 1.06, ORANGE).at(y=depth * 0.33)
        + (cyl(depth * 0.15, height * 1.08, BLACK) + cyl(depth * 0.07, height * 1.12, WHITE)).row(2, width * 0.44)
    )


clue(0.15, 'lean', 'cassette')(lambda: _tape(10, 6.4, 1))
clue(0.22, 'lean', 'video_tape')(lambda: _tape(19, 10, 2.6))
clue(0.22, 'lean', 'tape_player')(
    lambda: box(12, 9, 3, PAINT('#4c7cb8'), 0.6)
    + _tape(8, 5, 0.4).at(z=2.9)
    + ring(7.6, 0.35, SILVER, 180).at(0, 4, 1)
    + egg(1.4, 2.4, 2, CLOTH('#ec7c1c')).at(7.8, 2.6, 1.6).mirrored()
)
clue(0.42, name='video_recorder')(
    lambda: box(40, 27, 9, PLASTIC('#34363c'), 0.6)
    + box(20, 0.4, 3, PLASTIC('#777')).at(-7, -13.5, 4.4)
    + box(9, 0.4, 2.4, glow('#50f0b0', 1.4)).at(12, -13.5, 4.8)
    + box(2.6, 0.8, 1.2, SILVER).row(7, 4.4).at(0, -13.5, 1.4)
)
clue(0.44, 'lean', 'keyboard')(
    lambda: box(42, 15, 1.6, PLASTIC('#c8c0a8'), 0.6)
    + box(2.2, 2.1, 2.5, WHITE).row(15, 2.65).row(4, 0, 2.6).at(y=1.2)
    + box(18, 2, 2.5, WHITE).at(y=-5.4)
)
clue(0.1, name='cartridge_case')(
    lambda: lathe([(0, 0), (1.7, 0), (1.7, 0.4), (1.3, 0.6), (1.55, 1), (1.5, 7), (1.3, 7), (1.3, 2)], GOLD)
)
clue(0.17, name='cartridges')(
    lambda: box(13, 8, 4, PAINT('#a82c1c'))
    + box(8, 8.1, 2, PAPER).at(z=1)
    + (cyl(0.95, 6.4, GOLD) + egg(0.9, 0.9, 1.7, COPPER).at(z=6.4)).row(5, 2.4).row(3, 0, 2.4)
)
clue(0.22, 'lean', 'pistol')(
    lambda: box(17, 3.2, 2.4, STEEL('#8c9098')).at(y=4)
    + slab([(3, 3), (8, 3), (10, -7), (5, -7)], 2.6, OAK, round=0.6)
    + ring(2, 0.35, STEEL).at(1.6, 1, 1.2)
    + box(0.8, 1, 1, STEEL).at(-7.6, 6, 0.7)
)
clue(0.46, name='clown_shoes')(
    lambda: (
        egg(11, 6.4, 5, CHINA('#dc2018')).at(-12, 0, 5)
        + egg(13, 4.6, 4.4, CHINA('#dc2018')).at(0, 0, 4.6)
        + cyl(4, 8, YELLOW).at(7, 0, 3)
        + box(35, 10, 1.2, WHITE, 0.6).at(-5)
    ).row(2, 6, 14)
)
clue(0.32, name='wig')(
    lambda: join(
        tube([(0, 0, 20), (6, 0, 18.6), (9, 0, 12), (8.6, 0, 4), (11.6 + i % 3, 0, 1)], (1.2, 1.7, 0.7), WOOD('#f0cc70')).turn(
            i * 9 - 52
        )
        for i in range(33)
    )
    + egg(7.4, 7.4, 7, WOOD('#b8903c')).at(z=12.4)
)
clue(0.13, 'lean', 'matches')(
    lambda: box(8, 5.6, 1.8, BLUE)
    + slab(star(5, 2, 0.9), 1.85, WHITE)
    + box(4, 5.2, 1.2, PAPER).at(5)
    + (rod((3, 0, 1.4), (7, 0, 1.4), 0.22, PINE) + ball(0.42, RED).at(7, 0, 1.4)).row(5, y=0.95)
)
clue(0.14, name='bronze_weight')(
    lambda: lathe(
        [(0, 0), (4.4, 0), (4.4, 7), (3.6, 8), (1.3, 8.4), (1.2, 9.6), (2.4, 10.6), (2.2, 11.8), (0, 12.4)], BRASS('#c88c48')
    )
)
clue(0.42, name='pizza')(
    lambda: box(34, 34, 2, CARDBOARD('#c8ac80'))
    + box(34, 0.6, 30, CARDBOARD('#c8ac80')).rot(x=-14).at(y=17)
    + cyl(15, 2.8, flaking('#f0c050', '#c83818')(tile=0.25))
    + ring(15, 1.2, PAINT('#c88c48')).at(z=2.8)
    + cyl(2, 3.1, RED).at(9.6).around(8)
    + cyl(2, 3.1, RED).at(3.6).around(3)
)


@clue(0.46)
def angel():
    stone = MARBLE('#e4e0d4')
    wing = join(
        egg(1.7, 0.7, n, stone).at(z=-n * 0.8).rot(y=-8 - i * 9).at(3.4 + i * 1.3, 2.6, 27 + i * 1.3)
        for i, n in enumerate((9, 8.4, 7.4, 6, 4.6))
    )
    robe = sheet(
        lambda u, v: (
            *((5.6 - 3 * v + 0.5 * np.sin(u * 60) * (1 - v)) * f(u * 2 * math.pi) for f in (np.cos, np.sin)),
            3 + 21 * v,
        ),
        stone,
        61,
        4,
    )
    return (
        box(13, 12, 3, stone)
        + robe
        + egg(3.8, 2.6, 3.4, stone).at(z=23.6)
        + ball(2.4, stone).at(0, -0.5, 29)
        + ring(2.4, 0.25, GOLD).at(z=32.6)
        + (wing + tube([(3.4, 0, 25), (4, -2, 20), (0.4, -4.4, 23)], (1.3, 0.7), stone)).mirrored()
    )


def _bouquet(colour):
    heads = [(0, 13, 5), (-5, 11, 3), (5, 11, 3), (-2.6, 7, 5), (2.8, 7, 5), (-3, 16, 2), (3, 16, 2)]
    return join(
        blossom(2.9, CLOTH(colour)).rot(x=-30).at(*p)
        + tube([p, (0, -5, 2), (-p[0] * 0.4, -15, 1)], 0.35, LEAF)
        + leaf(9).turn(-p[0] * 12).at(p[0], p[1] - 5, 1)
        for p in heads
    ) + ball(1.6, RED).at(0, -5, 2)


clue(0.42, 'lean', 'roses')(lambda: _bouquet('#f8f4ec'))
clue(0.42, 'lean', 'pink_flowers')(lambda: _bouquet('#f478b0'))
clue(0.42, 'wall', 'torch_bracket')(
    lambda: (
        box(8, 1.4, 26, STEEL)
        + tube([(0, 0, 5), (0, -8, 8), (0, -9, 18)], 1.1, STEEL)
        + rod((0, -7, 2), (0, -10, 28), (1, 2.4), OAK)
        + (ring(4.6, 0.6, STEEL).at(z=6) + rod((2, 0, 0), (5.4, 0, 10), 0.5, STEEL).around(6)).at(0, -10, 25)
    ).flat()
)
clue(0.4, 'hang', 'license_plate')(
    lambda: framed(36, 10, PAINT('#f0d848'), BLACK, 0.6)
    + join(
        tube(glyph, 0.55, BLACK, False).at(x, 0, 0.3)
        for x, glyph in zip(
            (-13, -7, 2, 8, 14),
            (
                [(-2, 3), (2, 3), (-0.6, -3)],
                [(1, -3), (1, 3), (-2, -1), (2, -1)],
                arc(2.4, 0, 360, 12),
                [(-1, 2), (0, 3), (0, -3)],
                [(-2, 3), (2, 3), (-0.6, -3)],
            ),
        )
    )
)
clue(0.32, name='glass_shards')(
    lambda: join(
        slab([(0, 0), (5 + i % 3, 1), (2, 6 + i % 4)], 0.35, CHINA('#b4e8ec', metal=0.4))
        .rot(i * 11 % 40, 0, i * 70)
        .at(i * 0.42, 0, 3 - i * 0.14)
        .turn(i * 137)
        for i in range(20)
    )
)
clue(0.13, 'lie', 'cigarette_butt')(
    lambda: rod((-5, 0), (-1, 0), 1.1, GOLD)
    + tube([(-1, 0), (2, 0), (4.4, 1.4)], 1.1, WHITE)
    + ball(1.1, STONE('#555')).at(4.6, 1.5)
)
clue(0.14, name='cigarettes')(
    lambda: box(6, 2.4, 8, CHINA('#202020'))
    + box(6.1, 2.5, 2, GOLD).at(z=3)
    + join(
        cyl(0.5, 9 + i % 3, WHITE).at(i * 1.1 - 2.2) + cyl(0.52, 1.4, GOLD).at(i * 1.1 - 2.2, 0, 8.4 + i % 3) for i in range(5)
    )
)
clue(0.28, name='whiskey')(
    lambda: box(9, 7, 16, CHINA('#c0701c', glow=(0.03, 0.01, 0)), 1.4)
    + cyl(1.7, 6, CHINA('#c0701c')).at(z=15)
    + cyl(1.9, 2.4, BLACK).at(z=20)
    + card(7, 8, picture('label:#222')).upright().at(0, -3.55, 8)
)
clue(0.24, name='headlight')(
    lambda: (
        lathe([(0, -7), (6, -5), (9, 0)], SILVER, smooth=True)
        + ring(9, 0.9, SILVER)
        + slab(arc(8.4, 60, 350, 14) + [(2, -1), (3, 2), (0, 1)], 0.5, CHINA('#f0ecc8'))
        + ball(1.6, YELLOW).at(z=-2)
    ).rot(x=62)
)
clue(0.18, 'lean', 'tweezers')(lambda: slab([(0, 9), (0.8, 9), (2.6, -3), (1.2, -9), (1.3, -3)], 0.9, SILVER).mirrored())


def spectacles(frame, lens):
    return (
        ring(2.8, 0.42, frame).upright().at(3.6)
        + egg(2.7, 0.15, 2.7, lens).at(3.6)
        + tube([(6.4, 0, 1), (6.6, 9, 0), (6.4, 12, -2.8)], 0.35, frame)
    ).mirrored() + tube([(-1, 0, 1), (0, 0, 1.5), (1, 0, 1)], 0.35, frame)


clue(0.17, name='glasses')(lambda: spectacles(PLASTIC('#e02020'), GLASS(clear=0.6)))
clue(0.17, name='driving_glasses')(lambda: spectacles(GOLD, CHINA('#f09c20')))
clue(0.36, 'wall', 'vent_grille')(
    lambda: framed(30, 20, BLACK, WHITE, 2.4) + box(30, 1.7, 0.4, WHITE).rot(x=25).row(7, y=2.8).at(z=1.2)
)
clue(0.26, name='milkshake')(
    lambda: lathe([(0, 0), (3.4, 0), (1, 1.4), (2.4, 4), (4.2, 15)], CHINA('#f49cb8'))
    + lump(8.4, 8.4, 5, WHITE).at(z=14)
    + ball(1, RED).at(z=19.6)
    + rod((1, 0, 15), (4, 0, 25), 0.35, RED)
)
clue(0.28, 'hang', 'gear')(
    lambda: lathe([(7, 0), (10, 0), (10, 2), (7, 2), (7, 0)], STEEL)
    + box(3.4, 2.6, 2, STEEL).at(11).around(12)
    + box(14.6, 2, 1.6, STEEL).around(3)
    + cyl(2.6, 2.6, STEEL)
    + cyl(1.2, 2.7, BLACK)
)
clue(0.3, 'hang', 'valve')(
    lambda: ring(10, 1.4, RED) + rod((0, 0, -1), (10, 0), 0.9, RED).around(5) + cyl(2.2, 3, BRASS, sides=6).at(z=-1.5)
)
clue(0.2, 'lean', 'door_handle')(
    lambda: box(4.6, 16, 0.6, SILVER, 0.25)
    + tube([(0, 3, 0), (0, 3, 3.4), (3, 3, 4), (12, 2.6, 4)], 1, SILVER)
    + cyl(0.7, 0.7, BLACK).at(y=-4)
    + box(0.6, 2, 0.7, BLACK).at(y=-5)
)
clue(0.14, name='powder_compact')(
    lambda: cyl(5, 1.4, GOLD)
    + cyl(4.3, 1.6, CLOTH('#f0b8a0'))
    + (cyl(5, 0.6, GOLD) + cyl(4.3, 0.7, CHINA('#c4dce4'))).rot(x=75).at(0, 6.2, 6)
)
clue(0.62, name='enlarger')(
    lambda: box(34, 38, 2.6, PINE('#d8c8a0'))
    + cyl(1.8, 66, SILVER).at(y=15)
    + box(5, 15, 6, BLACK).at(0, 9, 44)
    + lathe([(0, 30), (2.6, 30), (2.6, 35), (7, 42), (9, 44), (9, 56), (5, 63), (0, 64)], PAINT('#8c98a0')).at(y=-2)
    + ring(6, 1, BLACK).row(3, z=2).at(0, -2, 36)
    + cyl(3, 0.6, RED).at(2, -4, 28)
)


@clue(0.5)
def ferry():
    return (
        slab([(-22, 0), (20, 0), (26, 7), (-24, 6)], 9, PAINT('#b83020')).upright().at(y=4.5)
        + box(34, 8, 4.6, WHITE).at(-2, 0, 6)
        + box(22, 7, 4, WHITE).at(-2, 0, 10.6)
        + box(1.4, 8.2, 1.4, YELLOW).row(10, 3).at(-2, 0, 7.8)
        + cyl(2.2, 7, RED).row(2, 9).at(-3, 0, 14.6)
    )


findable('beach', 0.17, name='sunglasses')(lambda: spectacles(GOLD, CHINA('#181820')))


@clue(0.42, 'wall')
def security_camera():
    body = (
        box(26, 10, 9, WHITE, 1.4)
        + box(30, 11, 1, WHITE).at(-2, 0, 9)
        + rod((-15, 0, 4.4), (-12, 0, 4.4), 3.6, CHINA('#101820'), 16)
        + ball(0.8, glow('#f20')).at(-9, -5, 7)
    )
    return (
        body.rot(0, -18, 30).at(0, -14, 3)
        + tube([(2, 0, -6), (2, -10, -5), (2, -13, 4)], 1.4, WHITE)
        + box(9, 1.4, 12, WHITE).at(2, 0, -12)
    ).flat()


@clue(0.55, 'wall')
def cuckoo_clock():
    house = slab([(-10, 0), (10, 0), (10, 20), (0, 29), (-10, 20)], 8, OAK)
    roof = box(19, 2, 10, WALNUT).turn(-42).at(6.4, 24).mirrored()
    face = disc(6.4, picture('dial')).at(0, 9, 8.1) + ring(6.6, 0.6, BRASS).at(0, 9, 8)
    bird = cyl(2.8, 8.2, BLACK).at(y=21) + egg(1.6, 1.5, 2.6, YELLOW).at(0, 21, 10)
    weight = rod((5, 0, 4), (5, -11, 4), 0.2, BRASS) + egg(1.6, 4, 1.6, BRASS).at(5, -14, 4)
    pendulum = rod((0, 0, 2), (1, -19, 2), 0.4, WALNUT) + cyl(2.6, 0.8, BRASS).at(1, -20, 2)
    return house + roof + face + bird + weight.mirrored() + pendulum
