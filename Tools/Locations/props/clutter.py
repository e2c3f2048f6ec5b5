"""Odds and ends that fill shelves, tables and floors, at their true size. None of them is ever asked for."""
from workshop.catalogue import clutter_of

from ._kit import *

PAINTS = ('#8c2c20', '#2c4c70', '#406040', '#b08c38', '#a8a090', '#5c3c2c', '#30605c', '#7c4c28')


@clutter()
def books(i, spines=SPINES):
    rng, row, x = chance(i), [], 0
    for k in range(rng.integers(3, 9)):
        height, thick = rng.uniform(0.18, 0.26), rng.uniform(0.025, 0.05)
        if i % 3:
            row.append(tome(0.16, height, thick, rng.choice(spines)).rot(x=90).turn(90).at(x, rng.uniform(0, 0.015), height / 2))
        elif k < 5:
            row.append(tome(0.17, height, thick, rng.choice(spines)).turn(rng.normal(90, 10)).at(z=x))
        x += thick + 0.001
    return join(row)


@clutter()
def volumes(i):
    """Books in no red or green, for sets in which a book of that colour is sought."""
    return books(i, ('#1f3a55', '#7a5a28', '#3c2c20', '#8a7c5c', '#232323', '#303850'))


@clutter('lie')
def papers(i):
    rng = chance(i)
    return join(
        leaf_of_paper(0.19, 0.26, f'page:{("#d8ceb0", "#c8c4b8", "#c4b48c")[(i + k) % 3]}')
        .turn(rng.normal(0, 20))
        .at(*rng.normal(0, 0.02, 2), k * 0.003)
        for k in range(1 + i % 3)
    )


@clutter()
def files(i):
    rng = chance(i)
    if i % 2:
        return join(
            (
                box(0.23, 0.31, 0.016, PAPER('#c8bc9c'))
                + box(0.245, 0.32, 0.003, CARDBOARD(rng.choice(('#b0945c', '#6c7c68', '#8c8474')))).at(z=0.016)
            )
            .turn(rng.normal(0, 6))
            .at(z=k * 0.019)
            for k in range(2 + i)
        )
    return join(
        (
            box(0.06, 0.22, 0.28, PAINT(rng.choice(SPINES)))
            + box(0.036, 0.002, 0.09, PAPER).at(0, -0.11, 0.15)
            + ball(0.01, STEEL).at(0, -0.106, 0.06)
        ).at(k * 0.062)
        for k in range(2 + i // 2)
    )


def _group(i, make, spacing):
    rng = chance(i + 40)
    return join(make(rng).at(k * spacing, rng.uniform(-0.03, 0.03)) for k in range(1 + i % 3))


@clutter()
def bottles(i):
    def one(rng):
        r, h = rng.uniform(0.028, 0.04), rng.uniform(0.16, 0.29)
        glass = CHINA(rng.choice(('#1c4020', '#4c2808', '#183048', '#28482c')), rough=0.08)
        return (
            lathe([(0, 0), (r, 0), (r, h * 0.58), (r * 0.8, h * 0.68), (0.012, h * 0.78), (0.012, h)], glass, 16)
            + cyl(0.011, 0.02, PINE).at(z=h - 0.005)
            + lathe([(r + 0.001, h * 0.18), (r + 0.001, h * 0.45)], picture(f'label:{rng.choice(PAINTS[:3])}'), 16)
        )

    return _group(i, one, 0.085)


@clutter()
def jars(i):
    def one(rng):
        r, h = rng.uniform(0.038, 0.052), rng.uniform(0.1, 0.19)
        return (
            cyl(r * 0.94, h * 0.72, CHINA(rng.choice(('#a0401c', '#c08c28', '#5c7428', '#6c1c28', '#c8b890'))))
            + lathe([(r, 0), (r, h * 0.85), (r * 0.8, h)], GLASS('#fff', clear=0.93), 16)
            + cyl(r * 0.86, 0.016, BRASS).at(z=h)
            + lathe([(r + 0.002, h * 0.25), (r + 0.002, h * 0.55)], PAPER, 8, sweep=100).turn(220)
        )

    return _group(i, one, 0.11)


@clutter()
def tins(i):
    def one(rng):
        r, h = rng.uniform(0.04, 0.05), rng.uniform(0.07, 0.12)
        return (
            cyl(r, h, STEEL)
            + lathe([(r + 0.001, 0.008), (r + 0.001, h - 0.008)], picture(f'label:{rng.choice(PAINTS)}:#b8ac8c'), 16)
        ).row(rng.integers(1, 3), z=h)

    return _group(i, one, 0.105)


@clutter()
def paint_cans(i):
    """Tins of paint of several sizes, labels and ages, some opened and dripping."""

    def one(rng):
        r, h = rng.uniform(0.055, 0.095), rng.uniform(0.09, 0.19)
        colour = PAINTS[rng.integers(len(PAINTS))]
        tin = rusty('#8c8c88', rng.uniform(0.5, 1.6)) if rng.random() < 0.6 else STEEL('#b4b4ac', rough=0.4)
        can = (
            cyl(r, h, tin, sides=20)
            + lathe([(r + 0.001, h * 0.18), (r + 0.001, h * rng.uniform(0.6, 0.85))], picture(f'label:{colour}:#d8ccac'), 20)
            + ring(r * 0.96, 0.005, STEEL).at(z=h)
        )
        if rng.random() < 0.4:  # opened, the lid leant against it and paint run down the side
            drip = box(0.02, 0.004, h * rng.uniform(0.3, 0.7), PAINT(colour, rough=0.2), 0.002)
            can += cyl(r * 0.93, 0.003, PAINT(colour, rough=0.15)).at(z=h - 0.01) + drip.at(0, -r, h * 0.3).turn(
                rng.uniform(-60, 60)
            )
        else:
            can += cyl(r * 0.95, 0.004, PAINT(colour if rng.random() < 0.5 else '#8c8c88', rough=0.3)).at(z=h)
        if rng.random() < 0.3:
            can += tube([(-r * 0.95, 0, h), (0, -r * 0.2, h + r * 0.8), (r * 0.95, 0, h)], 0.002, STEEL)
        return can.turn(rng.uniform(0, 360))

    rng = chance(i + 70)
    first = one(rng)
    if i % 3 == 0:
        return first + one(rng).scale(0.75).at(rng.uniform(-0.01, 0.01), 0, first.size[2])
    return _group(i, one, 0.2) if i % 3 == 1 else first


@clutter()
def packets(i):
    def one(rng):
        h = rng.uniform(0.1, 0.23)
        return box(0.1, 0.07, h, PAINT(rng.choice(PAINTS), rough=0.7)) + card(
            0.075, h * 0.5, picture('label:#403428')
        ).upright().at(0, -0.0355, h * 0.5)

    return _group(i, one, 0.108)


def carton(width, depth, height, colour='#9c7848'):
    return (
        box(width, depth, height, CARDBOARD(colour))
        + box(width + 0.008, depth + 0.008, height * 0.2, CARDBOARD(colour)).at(z=height * 0.81)
        + card(width * 0.42, height * 0.36, picture('page')).upright().at(0, -depth / 2 - 0.001, height * 0.42)
    )


@clutter()
def boxes(i):
    low = carton(0.2 + i * 0.016, 0.22, 0.13 + i % 4 * 0.03, ('#9c7848', '#88704c', '#a89c84')[i % 3])
    return low + carton(0.17, 0.17, 0.09).turn(14).at(z=low.size[2]) if i % 3 == 1 else low


@clutter()
def crockery(i):
    """Plates, bowls and cups, never two stacks alike."""
    rng = chance(i + 90)
    glazes = ('#d8d4c4', '#98b0b8', '#c8b48c', '#e8e4dc', '#a8c0a0', '#c89c8c')

    def plate(glaze, r):
        return lathe([(0, 0), (r * 0.55, 0), (r, 0.016), (r * 0.98, 0.02), (0, 0.007)], glaze, 28)

    if i % 2:
        glaze, r = CHINA(rng.choice(glazes)), rng.uniform(0.09, 0.125)
        count = 2 + int(rng.integers(0, 6))
        stack = join(
            plate(glaze if rng.random() < 0.75 else CHINA(rng.choice(glazes)), r).at(*rng.normal(0, 0.004, 2), k * 0.011)
            for k in range(count)
        )
        if rng.random() < 0.5:
            stack += ring(r * 0.9, 0.002, CHINA(rng.choice(('#284888', '#8c2c20', '#b08c38')))).at(z=count * 0.011 + 0.008)
        if rng.random() < 0.4:
            stack += lathe([(0, 0), (0.03, 0), (0.045, 0.06), (0.042, 0.06), (0, 0.008)], CHINA(rng.choice(glazes)), 18).at(
                rng.uniform(-0.03, 0.03), 0, count * 0.011 + 0.01
            )
        return stack
    glaze = CHINA(rng.choice(glazes))
    bowl = lathe([(0, 0), (0.035, 0), (0.07, 0.025), (0.085, 0.065), (0.08, 0.065), (0.06, 0.025), (0, 0.01)], glaze, 24)
    bowls = bowl.scale(rng.uniform(0.75, 1.15)).row(1 + int(rng.integers(0, 4)), z=0.02)
    if rng.random() < 0.5:
        bowls += (
            lathe([(0, 0), (0.028, 0), (0.034, 0.07), (0.031, 0.07), (0, 0.006)], CHINA(rng.choice(glazes)), 18)
            + tube([(0.032, 0, 0.055), (0.05, 0, 0.045), (0.05, 0, 0.02), (0.032, 0, 0.015)], 0.004, CHINA(rng.choice(glazes)))
        ).at(0.13, rng.uniform(-0.03, 0.03))
    return bowls.turn(rng.uniform(0, 360))


@clutter()
def pans(i):
    r, h, metal = 0.08 + i * 0.008, 0.08 + i % 4 * 0.03, (COPPER, STEEL, COPPER)[i % 3]
    return (
        cyl(r, h, metal)
        + lathe([(r + 0.005, h), (r * 0.6, h + 0.018), (0, h + 0.022)], metal)
        + ball(0.014, BLACK).at(z=h + 0.03)
        + ring(0.025, 0.005, BRASS).at(r + 0.005, 0, h * 0.8).mirrored()
    )


@clutter()
def urn(i):
    """Vases and urns, each of its own outline, glaze and size."""
    rng = chance(i + 120)
    r, h = rng.uniform(0.05, 0.11), rng.uniform(0.14, 0.34)
    glazes = (
        CLAY,
        wallpaper('#d8d8d0', '#284888', 'sprigs')(tile=0.35, rough=0.15),
        CHINA('#2c6058'),
        COPPER('#a87c48'),
        STONE('#8c8678'),
        CHINA('#7c2c24'),
        BRASS('#8a6c3c', rough=0.4),
        CHINA('#d8d0bc'),
    )
    belly, neck = rng.uniform(0.3, 0.7), rng.uniform(0.3, 0.6)
    vessel = lathe(
        [
            (0, 0),
            (r * 0.55, 0),
            (r * 0.6, h * 0.1),
            (r, h * belly),
            (r * neck, h * 0.85),
            (r * rng.uniform(0.5, 0.8), h),
            (r * 0.3, h * 0.85),
        ],
        glazes[(i + int(rng.integers(0, 8))) % 8],
        smooth=True,
    )
    if rng.random() < 0.4:
        vessel += tube(
            [(r * neck, 0, h * 0.8), (r * 1.2, 0, h * 0.75), (r * 1.1, 0, h * 0.55), (r * 0.9, 0, h * 0.5)],
            r * 0.08,
            glazes[i % 8],
        ).mirrored()
    return vessel


@clutter()
def flowerpots(i):
    pot = lathe([(0, 0), (0.055, 0), (0.075, 0.1), (0.084, 0.1), (0.086, 0.13), (0.072, 0.13), (0.07, 0.11), (0, 0.11)], CLAY)
    if i % 4 == 0:
        return pot.row(3, z=0.035)
    return pot + join(
        leaf(0.1 + 0.012 * (k % 9) + i * 0.006, LEAF(('#3f6a2a', '#5c7c2c', '#2c5c3c')[i % 3]), 0.2 + i % 3 * 0.15)
        .rot(25 + k * 3, 0, k * 137)
        .at(z=0.11)
        for k in range(20)
    )


@clutter()
def glassware(i):
    liquid = CHINA(
        ('#c03830', '#3888c8', '#d8a828', '#8848b0')[i % 4], glow=rgb(('#c03830', '#3888c8', '#d8a828', '#8848b0')[i % 4], 0.12)
    )
    if i % 3 == 0:
        return (
            box(0.22, 0.06, 0.008, PINE).row(2, z=0.07)
            + box(0.008, 0.06, 0.075, PINE).row(2, 0.215)
            + (cyl(0.011, 0.14, GLASS(clear=0.6), sides=10) + cyl(0.009, 0.06, liquid, sides=8)).row(6, 0.034).at(z=0.009)
        )
    h = 0.1 + i * 0.016
    return lathe([(0, 0), (0.042, 0), (0.042, h), (0.048, h + 0.008)], GLASS(clear=0.72)) + cyl(0.039, h * 0.5, liquid).at(
        z=0.003
    )


@clutter()
def medicines(i):
    def one(rng):
        r, h = rng.uniform(0.022, 0.036), rng.uniform(0.07, 0.15)
        return (
            cyl(r, h, CHINA(rng.choice(('#5c3010', '#c8c8c0', '#203c68'))))
            + cyl(r * 0.6, 0.022, BLACK).at(z=h)
            + lathe([(r + 0.001, h * 0.2), (r + 0.001, h * 0.7)], picture('label:#30605c'), 14)
        )

    return _group(i, one, 0.075) + _group(i + 1, one, 0.07).at(0.03, 0.1)


@clutter()
def cosmetics(i):
    """Pots of cream, bottles, lipsticks and compacts, of many sizes and colours."""
    glazes = ('#d890a0', '#e0d8c8', '#58989c', '#302830', '#c83c50', '#f0e8dc', '#8c6cb4', '#e8b4a0')

    def one(rng):
        kind, colour = rng.integers(4), CHINA(rng.choice(glazes))
        if kind == 0:  # a pot with a lid
            r, h = rng.uniform(0.02, 0.045), rng.uniform(0.02, 0.07)
            return cyl(r, h, colour) + cyl(r * 1.04, 0.014, rng.choice((GOLD, SILVER, CHINA('#302830')))).at(z=h)
        if kind == 1:  # a scent or lotion bottle
            r, h = rng.uniform(0.015, 0.03), rng.uniform(0.06, 0.13)
            glass = GLASS(rng.choice(glazes), clear=0.5)
            return lathe([(0, 0), (r, 0), (r, h * 0.7), (r * 0.4, h * 0.82), (0, h * 0.82)], glass, 16) + cyl(
                r * 0.45, h * 0.22, rng.choice((GOLD, CHINA('#302830')))
            ).at(z=h * 0.8)
        if kind == 2:  # a lipstick, capped or open
            case = rng.choice((GOLD, SILVER, CHINA('#302830')))
            stick = cyl(0.009, 0.06, case) + cyl(
                0.007, 0.018, PAINT(rng.choice(('#c41c3c', '#8c1c2c', '#e85c7c')), rough=0.3)
            ).at(z=0.06)
            return stick if rng.random() < 0.5 else stick.rot(y=90).at(z=0.009)
        r = rng.uniform(0.03, 0.045)  # a compact
        return cyl(r, 0.012, rng.choice((GOLD, SILVER))) + cyl(r * 0.9, 0.002, colour).at(z=0.012)

    return _group(i, one, 0.07) + (one(chance(i + 300)).at(0.03, 0.06) if i % 2 else Shape())


@clutter()
def linen(i):
    rng = chance(i)
    return join(
        box(0.3, 0.23, 0.04, CLOTH(rng.choice(('#c8c4b4', '#8ca0a8', '#a89878', '#7c8c78'))), 0.019)
        .turn(rng.normal(0, 4))
        .at(z=k * 0.037)
        for k in range(2 + i % 4)
    )


@clutter()
def candles(i):
    return _group(
        i + 1,
        lambda rng: (
            lambda h: cyl(0.022, h, BONE(glow=(0.12, 0.06, 0.015))) + lump(0.07, 0.07, 0.012, BONE) + flame(0.04).at(z=h)
        )(rng.uniform(0.05, 0.2)),
        0.06,
    )


@clutter()
def scrolls(i):
    roll = rod((-0.17, 0, 0.022), (0.17, 0, 0.022), 0.022, PAPER(('#c8b88c', '#d0c8b0')[i % 2])) + rod(
        (-0.008, 0, 0.022), (0.008, 0, 0.022), 0.023, RED
    )
    return roll.row(2, y=0.046) + roll.turn(6).at(0.02, 0, 0.038) if i % 2 else roll


@clutter()
def blocks(i):
    rng = chance(i)
    return join(
        box(0.06, 0.06, 0.06, PAINT(rng.choice(('#b83828', '#2c64a8', '#d8ac30', '#388850'))), 0.005)
        .turn(rng.normal(0, 10))
        .at(k * 0.07 + z * 0.035, 0, z * 0.06)
        for z in range(1 + i % 3)
        for k in range(3 - z)
    )


@clutter(floor=True)
def stones(i):
    return join(
        lump(*chance(i + k).uniform(0.07, 0.2, 2) / (1 + k * 0.6), 0.09 / (1 + k * 0.6), STONE('#6c6a60'), 0.2, i + k).at(
            k and 0.11, k * 0.07 - 0.07
        )
        for k in range(1 + i % 3)
    )


@clutter(floor=True)
def bricks(i):
    return join(
        box(0.21, 0.1, 0.065, CLAY(('#84452f', '#6c3c2c')[k % 2], bump=0.004)).turn(k * 37 + i * 9).at(z=k * 0.065)
        for k in range(1 + i % 3)
    )


@clutter(floor=True)
def offcuts(i):
    return join(
        box(0.4 + 0.07 * ((i + k) % 6), 0.09, 0.022, DRIFTWOOD).turn(k * (12 + i * 3)).at(z=k * 0.022) for k in range(1 + i % 3)
    )


@clutter()
def scrap(i):
    metal = (RUST, IRON, rusty(PAINTS[i % 4], 0.6))[i % 3]
    return (
        coil(0.045, 0.007, 6, 0.18, metal),
        tube([(-0.2, 0, 0.03), (0.1, 0, 0.03), (0.16, 0.04, 0.03), (0.17, 0.16, 0.03)], 0.03, metal),
        cyl(0.03, 0.03, metal, sides=6).row(3, 0.07, 0.03),
        lathe([(0, 0.05), (0.05, 0.05), (0.09, 0.03), (0.13, 0.03), (0.14, 0)], metal),
    )[i % 4]


@clutter()
def rags(i):
    return sheet(
        lambda u, v: (
            u * 0.36 + 0.03 * np.sin(v * 7 + i),
            v * 0.26 + 0.02 * np.sin(u * 9),
            (0.035 + 0.022 * waves(u * 4, v * 3, seed=i)) * (np.sin(u * math.pi) * np.sin(v * math.pi) + 0.01) ** 0.5,
        ),
        CLOTH(PAINTS[i]),
        30,
        24,
    )


@clutter(floor=True)
def litter(i):
    return (
        lump(0.09, 0.08, 0.07, PAPER('#b8b4a4'), 0.4, i)
        if i % 2
        else rod((-0.055, 0, 0.03), (0.055, 0, 0.03), (0.03, 0.022, 0.03), rusty(PAINTS[i % 4], 0.6))
    )


@clutter()
def rope_coil(i):
    return coil(0.12 + i * 0.012, 0.014, 3 + i % 3, 0.06, ROPE(('#9c8454', '#54706c')[i % 2]))


@clutter('wall')
def frames(i):
    texture = (
        'landscape:1',
        'seascape:1',
        'landscape:2',
        'portrait:male02:#4c3c28',
        'seascape:2',
        'portrait:female03:#3c3848',
        'landscape:4',
        'seascape:7',
    )[i]
    return framed(
        *((0.22, 0.29) if 'portrait' in texture else (0.36, 0.25)), texture, (GOLD('#c8a450'), OAK, GOLD('#a8843c'))[i % 3]
    ).named('painting')


@clutter('wall')
def notices(i):
    return leaf_of_paper(
        0.17 + i % 3 * 0.03, 0.24 + i % 2 * 0.05, f'page:{("#d8ceb0", "#c8c4b8", "#c4b48c", "#b8c4b8")[i % 4]}', 0.06
    ) + ball(0.007, RED).at(0, 0.1, 0.008)


@clutter('wall')
def snapshots(i):
    return leaf_of_paper(
        0.14, 0.17, 'photograph:' + 'male01 female01 male03 female03 male02 female02 boyStanding '.split(' ')[i], 0.06
    ) + ball(0.006, RED).at(0, 0.075, 0.008)


def stock(width, height, kinds, seed, fullness=0.7):
    """A shelf's worth of clutter, with gaps left for things to be found in."""
    rng, row, x = chance(seed), [], -width / 2 + 0.01
    pieces = [p.shape for p in clutter_of(kinds.split()) if p.shape.size[2] < height - 0.01] if kinds else []
    while pieces and x < width / 2 - 0.08:
        piece = pieces[rng.integers(len(pieces))]
        if rng.random() > fullness:
            x += rng.uniform(0.24, 0.36)
        elif x + piece.size[0] < width / 2:
            row.append(piece.at(x + piece.size[0] / 2))
            x += piece.size[0] + 0.008
        else:
            x += 0.05
    return join(row)
