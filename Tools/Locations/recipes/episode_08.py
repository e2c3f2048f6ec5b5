"""The Stone Angel."""
import itertools

from workshop import studio

from ._kit import *


@location('antique wear home music', 'pizza mattress video_recorder')
def hall(s):
    s.camera((.6, -5.4, 2.2), (-.1, 0, .9))
    s.mood('moonlit', shafts=.008, ambient='#7c98c0', key=.072)
    r = Room(s, 6.6, 7, 4.4, wallpaper('#586878', '#6c7c88'), checker('#b8b4a4', '#2c2c30', 3.4), trim=PAINT('#a8a494'), dado=(PAINT('#989484', grime=.8), 1.05), panelled=True)
    s.put(stairs(1.2, 15, MARBLE('#a8a498'), MAHOGANY, CARPET('#6c2028'), -1), .7, -.62, 90)
    s.put(panel(.5, .55, PAINT('#989484')).row(4, .6), -1.7, -1.23, z=.15)
    r.window('right', -1.6, 1.3, 1, 2.4, (3, 5), drapes=CLOTH('#404c68'))
    s.sun((1, -.1, .7), power=3, haze=1.6)
    r.fix('back', door(MAHOGANY, 1, 2.2, PAINT('#a8a494')), 2.4)
    for x, z, texture in ((.7, 2.1, 'portrait:male02:#3c3428'), (-.5, 2.75, 'landscape:2')):
        r.fix('back', painting(.62, .8, texture), x, z)
    r.fix('back', sconce(1.2), 1.5, 2.1)
    sheet_cloth = CLOTH('#c4c0b4', grime=.6)
    s.put(cloth_over(1.6, .7, .45, sheet_cloth) + cloth_over(1.6, .14, .9, sheet_cloth, seed=2).at(y=.36), -2.45, -2.3, 50)
    s.put(cabinet(1, .5, .55, MAHOGANY, 2, 1) + television(True).at(.12, 0, .55), 2.6, -1.7, -50)
    s.put(round_table(.65, .72, MAHOGANY), -.55, -2.85)
    s.put(table(1.1, .55, .6, MAHOGANY, MARBLE), 1.7, -2.75, -25)
    s.put(column(.95, .14, MARBLE) + bust().at(z=.95), 1.3, -.22)
    s.put(chandelier(1.5, 3), -.2, -2.3, z=4.4)
    s.put(cobweb(1), -3.28, -.03, z=4, role='soft')
    s.strew(join(box(.2, .12, .003, PAPER(c)).turn(k * 50).at(k * .07, k % 3 * .06, k * .003) for k, c in enumerate(('#d8d0b8', '#b89868', '#c8ccd0', '#d8d0b8'))).named('post'), 22, (0, -2.4, 3, -1.5), below=.1)
    s.hide('mattress', 1.5, -.78, -8, scale=.7)
    s.put(table(1.4, .4, .8, MAHOGANY, MARBLE), -1.3, -1.5)
    s.on(table_lamp(1.1), -1.8, -1.5)
    s.clutter('boxes papers urn books', 32)


@location('tool occult garden kitchen', 'fresh_earth shovel video_tape', dark=True)
def basement(s):
    s.camera((-.7, -4.3, 1.9), (.2, 0, .85))
    s.mood('cellar', key=.065)
    r = Room(s, 5.4, 6, 1.75, brick('#74483a'), EARTH('#463c30'), None, None)
    r.roof(1.1, brick('#644034'), brick('#54382c'), curved=True)
    s.put(boiler(.5, 1.45), 1.65, -.7, -20, role='wall')
    s.put(pipe([(1.3, -.4, 1.3), (.75, -.15, 1.3), (.75, -.15, 2.1), (-2, -.15, 2.1), (-2, -.15, 0)], .045, COPPER('#8c6040')))
    r.stand('back', shelves(1.7, 1.8, 'jars jars bottles tins', DRIFTWOOD, back=False, seed=12), -.95)
    r.opening('back', .35, .6, 1.3, 1.7)
    s.put(bars(.6, .45), .35, .08, z=1.27)
    s.sun((.15, 1, .5), power=7, radius=.01, haze=1.3)
    s.put(lump(1.3, 1.2, .5, COBBLES('#202024', tile=.7, bump=.05)), 2.2, -1.9, role='bare')
    s.strew(lump(.09, .08, .07, STONE('#1c1c20', rough=.35), .3), 130, (1.4, -2.6, 2.7, -1.3))
    s.put(table(1.5, .75, .78, DRIFTWOOD, turned=False, shelf=True), -1.3, -2.05, 28)
    s.put('barrel', -2.25, -.75)
    s.put(model('barrel').rot(x=90).grounded(), -2.2, -1.4, 80, scale=.7)
    s.put(crate(.7, .5, .45), .9, -2.0, -20)
    s.put(trunk(.7, height=.38), .0, -2.2, 5)
    s.put(bare_bulb(.6, 2.6), -.4, -1.5, z=2.8)
    for x, turn in ((-1.95, 0), (.7, 180)):
        s.put(cobweb(.5), x, -.2, turn, 2.05, role='soft')
    s.hide('fresh_earth', .45, -.6, 5)
    s.clutter('bottles bricks offcuts paint_cans rags', 42)


@location('wear home antique office', 'angel_painting red_book calendar')
def bedroom(s):
    s.camera((0, -4.5, 2.0), (0, 0, 1.0))
    s.mood('moonlit', shafts=.004, ambient='#8c8cc8', key=.075, fill='#e0d0e0')
    r = Room(s, 5.8, 6, 3.2, wallpaper('#504468', '#6c5c80'), PARQUET('#5c4030'), trim=PAINT('#c0b8b0'))
    lace, velvet = wallpaper('#d8d4c8', '#a8a098', 'sprigs')(tile=.4), CLOTH('#50284c', rough=.6)
    canopy = (turned_leg(2.35, .045, MAHOGANY).row(2, 1.72).row(2, 0, 2.05) + box(1.85, 2.2, .1, MAHOGANY).at(z=2.35) + drape(1.85, .22, velvet).at(0, -1.03, 2.15) + drape(1.7, 2.3, velvet).at(y=1.15)
              + drape(.5, 2.3, lace, -.6).at(-.62, .75).mirrored())
    s.put(bed(1.6, wallpaper('#c8c0b0', '#9c8ca0')(rough=.9, tile=.7), MAHOGANY, 1.3), -.45, -1.15)
    s.put(canopy, -.45, -1.15, role='bare')
    for x in (-1.7, .8):
        r.stand('back', cabinet(.55, .45, .68, MAHOGANY, 1, 3), x)
    s.on(table_lamp(1.5, '#f0b890'), -1.7, -.25)
    r.stand('left', shelves(1.7, 2.3, 'volumes', MAHOGANY, seed=3, fullness=.75), -1.15)
    r.window('right', -1.5, 1.3, .8, 1.9, (2, 4), drapes=velvet)
    s.sun((1, -.15, .55), power=3, haze=1.5)
    r.stand('back', cabinet(1.2, .45, .85, MAHOGANY, 2, 3), 2.15)
    r.fix('back', framed(.5, .7, MIRROR, GOLD).upright(), 2.2, 1.5)
    s.put(round_table(.55, .68, cloth=lace), 1.45, -2.1)
    s.on(table_lamp(.7, '#f0b890', .45), 1.8, -2)
    s.put('antiqueChair', 2.2, -1.5, -60)
    s.put(trunk(1.2, LEATHER('#483040'), .45, .42), -.45, -2.5)
    s.put(round_table(.35, .6), -1.9, -2.0)
    s.put(rug(4, 2.6, '#48305c', '#7c6848'), 0, -1.8)
    s.lamp(-.4, -1.6, 2.1, WARM, .6, radius=.3)
    s.hide('angel_painting', 1.15, -.02, 0, 1.8, 1.2, (90, 0))
    s.clutter('volumes cosmetics papers', 24)


def mosaic(subject, width, height, tile=.036):
    """A thing's likeness in small tiles, on blue, inside a gold arch."""
    rows = int(height / tile)
    pixels, rng, tiles = np.asarray(studio.picture(subject, rows - 6, 5, 0))[::-1], chance(1), []
    for i, k in itertools.product(range(-rows // 2, rows // 2), range(rows)):
        inside = min(width / 2 - math.hypot(i * tile, max(0, k * tile - height + width / 2)), (k + .5) * tile)
        red, _, _, alpha = pixels[k - 3, i + rows // 2 - 3] if 3 <= k < rows - 3 and abs(i) < rows // 2 - 3 else (0,) * 4
        colours = ('#c8a440',) if inside < tile * 1.5 else ('#203c7c', '#2c5898') if alpha < 128 else ('#e8e4d4',) if red > 160 else ('#a8a494',)
        if inside > 0:
            tiles.append(box(tile * .9, .01, tile * .9, CHINA(rng.choice(colours), grime=.5)).at(i * tile, -.005, k * tile))
    return join(tiles)


def tomb(length=2, material=STONE):
    return (box(length + .15, .95, .14, material) + box(length, .8, .7, material) + panel(length / 3 - .1, .42, material, .03).row(3, length / 3).at(0, -.4, .2) + box(length + .14, .94, .11, material, .03).at(z=.7))


@location('occult antique garden', 'angel roses torch_bracket', dark=True)
def crypt(s):
    s.camera((.3, -4.7, 2.1), (0, 0, .95))
    s.mood('cellar', ambient='#5c88c8', level=.19, key=.06, fill='#a8c4f0')
    r = Room(s, 5.8, 6, 2.3, MASONRY('#70747c'), FLAGSTONES('#666a6c'), None, None)
    r.roof(1.5, MASONRY('#5c6068'), STONE, curved=True)
    for side, along in (('back', -1.9), ('back', 1.9), ('left', -1.3), ('right', -1.3)):
        r.arch(side, along, .95, 1.5, .8, .3)
        r.fix(side, block(-.6, .6, .42, .5, .6, 2.4, MASONRY('#4c5058')) + block(-.6, .6, -.08, .45, .72, .805, STONE) + block(.48, .6, .2, .5, .6, 2.4, STONE).mirrored() + block(-.6, .6, .2, .5, 2.2, 2.3, STONE), along)
        r.fix(side, stock(.85, .4, 'urn candles', int(along * 3) + 9, .8).at(y=.22) + light(FLAME, .25, reach=1.3).at(0, 0, .3), along, .805)
    r.fix('back', mosaic('angel', 1.2, 1.45), 0, 1.0, role='bare')
    s.put(column(2.5, .15).row(2, 1.9), 0, -.22, role='wall')
    s.put(box(1.4, .55, .78, STONE) + box(1.55, .65, .08, STONE).at(z=.78), 0, -.4)
    s.put(tomb(), -1.35, -2.0, 22)
    s.put(tomb(1.7, MARBLE('#8c9094', grime=.9)), 1.55, -1.9, -30)
    for x, y in ((-.55, -.4), (.6, -.45), (-2.0, -2.1), (2.05, -2)):
        s.on(stock(.3, .4, 'candles', int(x * 5) + 20, 1) + light(FLAME, .55).at(z=.32), x, y)
    for x, width in ((-1.3, 1.2), (1.2, .9), (2.6, .7)):
        s.put(ivy(width, 1.6, int(x + 5)), x, -.03, z=3, role='soft')
    s.lamp(1.2, -2.6, 3.3, MOON, 12, at=(-.3, -.8, .6), cone=28, haze=5)
    s.put(cobweb(.7), -.8, -.25, z=2.4, role='soft')
    s.strew(fallen_leaves(), 50, (-2.6, -3, 2.6, -.3), below=.1)
    s.clutter('candles urn stones', 22)
