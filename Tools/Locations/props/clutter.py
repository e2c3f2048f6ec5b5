"""Odds and ends that fill shelves, tables and floors, at their true size. None of them is ever asked for."""
from workshop.catalogue import clutter_of

from ._kit import *

PAINTS = ('#8c2c20', '#2c4c70', '#406040', '#b08c38', '#a8a090', '#5c3c2c', '#30605c', '#7c4c28')


@clutter()
def books(i, spines=SPINES):
    rng, row, x = chance(i), [], 0
    for k in range(rng.integers(3, 9)):
        height, thick = rng.uniform(.18, .26), rng.uniform(.025, .05)
        if i % 3:
            row.append(tome(.16, height, thick, rng.choice(spines)).rot(x=90).turn(90).at(x, rng.uniform(0, .015), height / 2))
        elif k < 5:
            row.append(tome(.17, height, thick, rng.choice(spines)).turn(rng.normal(90, 10)).at(z=x))
        x += thick + .001
    return join(row)


@clutter()
def volumes(i):
    """Books in no red or green, for sets in which a book of that colour is sought."""
    return books(i, ('#1f3a55', '#7a5a28', '#3c2c20', '#8a7c5c', '#232323', '#303850'))


@clutter('lie')
def papers(i):
    rng = chance(i)
    return join(leaf_of_paper(.19, .26, f'page:{("#d8ceb0", "#c8c4b8", "#c4b48c")[(i + k) % 3]}').turn(rng.normal(0, 20)).at(*rng.normal(0, .02, 2), k * .003) for k in range(1 + i % 3))


@clutter()
def files(i):
    rng = chance(i)
    if i % 2:
        return join((box(.23, .31, .016, PAPER('#c8bc9c')) + box(.245, .32, .003, CARDBOARD(rng.choice(('#b0945c', '#6c7c68', '#8c8474')))).at(z=.016)).turn(rng.normal(0, 6)).at(z=k * .019) for k in range(2 + i))
    return join((box(.06, .22, .28, PAINT(rng.choice(SPINES))) + box(.036, .002, .09, PAPER).at(0, -.11, .15) + ball(.01, STEEL).at(0, -.106, .06)).at(k * .062) for k in range(2 + i // 2))


def _group(i, make, spacing):
    rng = chance(i + 40)
    return join(make(rng).at(k * spacing, rng.uniform(-.03, .03)) for k in range(1 + i % 3))


@clutter()
def bottles(i):
    def one(rng):
        r, h = rng.uniform(.028, .04), rng.uniform(.16, .29)
        glass = CHINA(rng.choice(('#1c4020', '#4c2808', '#183048', '#28482c')), rough=.08)
        return (lathe([(0, 0), (r, 0), (r, h * .58), (r * .8, h * .68), (.012, h * .78), (.012, h)], glass, 16) + cyl(.011, .02, PINE).at(z=h - .005)
                + lathe([(r + .001, h * .18), (r + .001, h * .45)], picture(f'label:{rng.choice(PAINTS[:3])}'), 16))
    return _group(i, one, .085)


@clutter()
def jars(i):
    def one(rng):
        r, h = rng.uniform(.038, .052), rng.uniform(.1, .19)
        return (cyl(r * .94, h * .72, CHINA(rng.choice(('#a0401c', '#c08c28', '#5c7428', '#6c1c28', '#c8b890')))) + lathe([(r, 0), (r, h * .85), (r * .8, h)], GLASS('#fff', clear=.93), 16)
                + cyl(r * .86, .016, BRASS).at(z=h) + lathe([(r + .002, h * .25), (r + .002, h * .55)], PAPER, 8, sweep=100).turn(220))
    return _group(i, one, .11)


@clutter()
def tins(i):
    def one(rng):
        r, h = rng.uniform(.04, .05), rng.uniform(.07, .12)
        return (cyl(r, h, STEEL) + lathe([(r + .001, .008), (r + .001, h - .008)], picture(f'label:{rng.choice(PAINTS)}:#b8ac8c'), 16)).row(rng.integers(1, 3), z=h)
    return _group(i, one, .105)


@clutter()
def paint_cans(i):
    can = cyl(.085, .17, rusty('#8c8c88', .6)) + lathe([(.086, .03), (.086, .13)], rusty(PAINTS[i % 4], .6)) + ring(.082, .006, STEEL).at(z=.17) + cyl(.07, .173, PAINT(PAINTS[i]))
    return can + can.scale(.7).at(.01, 0, .173) if i % 3 == 0 else can


@clutter()
def packets(i):
    def one(rng):
        h = rng.uniform(.1, .23)
        return box(.1, .07, h, PAINT(rng.choice(PAINTS), rough=.7)) + card(.075, h * .5, picture('label:#403428')).upright().at(0, -.0355, h * .5)
    return _group(i, one, .108)


def carton(width, depth, height, colour='#9c7848'):
    return (box(width, depth, height, CARDBOARD(colour)) + box(width + .008, depth + .008, height * .2, CARDBOARD(colour)).at(z=height * .81)
            + card(width * .42, height * .36, picture('page')).upright().at(0, -depth / 2 - .001, height * .42))


@clutter()
def boxes(i):
    low = carton(.2 + i * .016, .22, .13 + i % 4 * .03, ('#9c7848', '#88704c', '#a89c84')[i % 3])
    return low + carton(.17, .17, .09).turn(14).at(z=low.size[2]) if i % 3 == 1 else low


@clutter()
def crockery(i):
    glaze = CHINA(('#d8d4c4', '#98b0b8', '#c8b48c')[i % 3])
    if i % 2:
        return lathe([(0, 0), (.06, 0), (.11, .016), (.108, .02), (0, .007)], glaze).row(2 + i, z=.011)
    return lathe([(0, 0), (.035, 0), (.07, .025), (.085, .065), (.08, .065), (.06, .025), (0, .01)], glaze).row(1 + i // 2, z=.02)


@clutter()
def pans(i):
    r, h, metal = .08 + i * .008, .08 + i % 4 * .03, (COPPER, STEEL, COPPER)[i % 3]
    return cyl(r, h, metal) + lathe([(r + .005, h), (r * .6, h + .018), (0, h + .022)], metal) + ball(.014, BLACK).at(z=h + .03) + ring(.025, .005, BRASS).at(r + .005, 0, h * .8).mirrored()


@clutter()
def urn(i):
    rng = chance(i)
    r, h = rng.uniform(.06, .1), rng.uniform(.18, .32)
    glaze = (CLAY, wallpaper('#d8d8d0', '#284888', 'sprigs')(tile=.35, rough=.15), CHINA('#2c6058'), COPPER('#a87c48'))[i % 4]
    return lathe([(0, 0), (r * .55, 0), (r * .6, h * .1), (r, h * rng.uniform(.4, .65)), (r * .42, h * .85), (r * .6, h), (r * .3, h * .85)], glaze, smooth=True)


@clutter()
def flowerpots(i):
    pot = lathe([(0, 0), (.055, 0), (.075, .1), (.084, .1), (.086, .13), (.072, .13), (.07, .11), (0, .11)], CLAY)
    if i % 4 == 0:
        return pot.row(3, z=.035)
    return pot + join(leaf(.1 + .012 * (k % 9) + i * .006, LEAF(('#3f6a2a', '#5c7c2c', '#2c5c3c')[i % 3]), .2 + i % 3 * .15).rot(25 + k * 3, 0, k * 137).at(z=.11) for k in range(20))


@clutter()
def glassware(i):
    liquid = CHINA(('#c03830', '#3888c8', '#d8a828', '#8848b0')[i % 4], glow=rgb(('#c03830', '#3888c8', '#d8a828', '#8848b0')[i % 4], .12))
    if i % 3 == 0:
        return box(.22, .06, .008, PINE).row(2, z=.07) + box(.008, .06, .075, PINE).row(2, .215) + (cyl(.011, .14, GLASS(clear=.6), sides=10) + cyl(.009, .06, liquid, sides=8)).row(6, .034).at(z=.009)
    h = .1 + i * .016
    return lathe([(0, 0), (.042, 0), (.042, h), (.048, h + .008)], GLASS(clear=.72)) + cyl(.039, h * .5, liquid).at(z=.003)


@clutter()
def medicines(i):
    def one(rng):
        r, h = rng.uniform(.022, .036), rng.uniform(.07, .15)
        return cyl(r, h, CHINA(rng.choice(('#5c3010', '#c8c8c0', '#203c68')))) + cyl(r * .6, .022, BLACK).at(z=h) + lathe([(r + .001, h * .2), (r + .001, h * .7)], picture('label:#30605c'), 14)
    return _group(i, one, .075) + _group(i + 1, one, .07).at(.03, .1)


@clutter()
def cosmetics(i):
    def one(rng):
        r, h = rng.uniform(.02, .04), rng.uniform(.025, .08)
        return cyl(r, h, CHINA(rng.choice(('#d890a0', '#e0d8c8', '#58989c', '#302830')))) + cyl(r * 1.04, .014, GOLD).at(z=h)
    return _group(i, one, .085)


@clutter()
def linen(i):
    rng = chance(i)
    return join(box(.3, .23, .04, CLOTH(rng.choice(('#c8c4b4', '#8ca0a8', '#a89878', '#7c8c78'))), .019).turn(rng.normal(0, 4)).at(z=k * .037) for k in range(2 + i % 4))


@clutter()
def candles(i):
    return _group(i + 1, lambda rng: (lambda h: cyl(.022, h, BONE(glow=(.12, .06, .015))) + lump(.07, .07, .012, BONE) + flame(.04).at(z=h))(rng.uniform(.05, .2)), .06)


@clutter()
def scrolls(i):
    roll = rod((-.17, 0, .022), (.17, 0, .022), .022, PAPER(('#c8b88c', '#d0c8b0')[i % 2])) + rod((-.008, 0, .022), (.008, 0, .022), .023, RED)
    return roll.row(2, y=.046) + roll.turn(6).at(.02, 0, .038) if i % 2 else roll


@clutter()
def blocks(i):
    rng = chance(i)
    return join(box(.06, .06, .06, PAINT(rng.choice(('#b83828', '#2c64a8', '#d8ac30', '#388850'))), .005).turn(rng.normal(0, 10)).at(k * .07 + z * .035, 0, z * .06) for z in range(1 + i % 3) for k in range(3 - z))


@clutter(floor=True)
def stones(i):
    return join(lump(*chance(i + k).uniform(.07, .2, 2) / (1 + k * .6), .09 / (1 + k * .6), STONE('#6c6a60'), .2, i + k).at(k and .11, k * .07 - .07) for k in range(1 + i % 3))


@clutter(floor=True)
def bricks(i):
    return join(box(.21, .1, .065, CLAY(('#84452f', '#6c3c2c')[k % 2], bump=.004)).turn(k * 37 + i * 9).at(z=k * .065) for k in range(1 + i % 3))


@clutter(floor=True)
def offcuts(i):
    return join(box(.4 + .07 * ((i + k) % 6), .09, .022, DRIFTWOOD).turn(k * (12 + i * 3)).at(z=k * .022) for k in range(1 + i % 3))


@clutter()
def scrap(i):
    metal = (RUST, IRON, rusty(PAINTS[i % 4], .6))[i % 3]
    return (coil(.045, .007, 6, .18, metal), tube([(-.2, 0, .03), (.1, 0, .03), (.16, .04, .03), (.17, .16, .03)], .03, metal), cyl(.03, .03, metal, sides=6).row(3, .07, .03),
            lathe([(0, .05), (.05, .05), (.09, .03), (.13, .03), (.14, 0)], metal))[i % 4]


@clutter()
def rags(i):
    return sheet(lambda u, v: (u * .36 + .03 * np.sin(v * 7 + i), v * .26 + .02 * np.sin(u * 9), (.035 + .022 * waves(u * 4, v * 3, seed=i)) * (np.sin(u * math.pi) * np.sin(v * math.pi) + .01) ** .5), CLOTH(PAINTS[i]), 30, 24)


@clutter(floor=True)
def litter(i):
    return lump(.09, .08, .07, PAPER('#b8b4a4'), .4, i) if i % 2 else rod((-.055, 0, .03), (.055, 0, .03), (.03, .022, .03), rusty(PAINTS[i % 4], .6))


@clutter()
def rope_coil(i):
    return coil(.12 + i * .012, .014, 3 + i % 3, .06, ROPE(('#9c8454', '#54706c')[i % 2]))


@clutter('wall')
def frames(i):
    texture = ('landscape:1', 'seascape:1', 'landscape:2', 'portrait:male02:#4c3c28', 'seascape:2', 'portrait:female03:#3c3848', 'landscape:4', 'seascape:7')[i]
    return framed(*((.22, .29) if 'portrait' in texture else (.36, .25)), texture, (GOLD('#c8a450'), OAK, GOLD('#a8843c'))[i % 3]).named('painting')


@clutter('wall')
def notices(i):
    return leaf_of_paper(.17 + i % 3 * .03, .24 + i % 2 * .05, f'page:{("#d8ceb0", "#c8c4b8", "#c4b48c", "#b8c4b8")[i % 4]}', .06) + ball(.007, RED).at(0, .1, .008)


@clutter('wall')
def snapshots(i):
    return leaf_of_paper(.14, .17, 'photograph:' + 'male01 female01 male03 female03 male02 female02 boyStanding '.split(' ')[i], .06) + ball(.006, RED).at(0, .075, .008)


def stock(width, height, kinds, seed, fullness=.7):
    """A shelf's worth of clutter, with gaps left for things to be found in."""
    rng, row, x = chance(seed), [], -width / 2 + .01
    pieces = [p.shape for p in clutter_of(kinds.split()) if p.shape.size[2] < height - .01] if kinds else []
    while pieces and x < width / 2 - .08:
        piece = pieces[rng.integers(len(pieces))]
        if rng.random() > fullness:
            x += rng.uniform(.24, .36)
        elif x + piece.size[0] < width / 2:
            row.append(piece.at(x + piece.size[0] / 2))
            x += piece.size[0] + .008
        else:
            x += .05
    return join(row)
