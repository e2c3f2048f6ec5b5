"""The Stone Angel."""
import itertools

from workshop import studio

from ._kit import *


@location('antique music home wear jeweller dressing stage', 'pizza mattress video_recorder')
def hall(s):
    s.camera((0.6, -5.4, 2.2), (-0.1, 0, 0.9))
    s.mood('moonlit', shafts=0.008, ambient='#7c98c0', key=0.072)
    r = Room(
        s,
        6.6,
        7,
        4.4,
        wallpaper('#586878', '#6c7c88'),
        checker('#b8b4a4', '#2c2c30', 3.4),
        trim=PAINT('#a8a494'),
        dado=(PAINT('#989484', grime=0.8), 1.05),
        panelled=True,
    )
    s.put(stairs(1.2, 15, MARBLE('#a8a498'), MAHOGANY, CARPET('#6c2028'), -1), 0.7, -0.62, 90)
    s.put(panel(0.5, 0.55, PAINT('#989484')).row(4, 0.6), -1.7, -1.23, z=0.15)
    r.window('right', -1.6, 1.3, 1, 2.4, (3, 5), drapes=CLOTH('#404c68'))
    s.sun((1, -0.1, 0.7), power=3, haze=1.6)
    r.fix('back', door(MAHOGANY, 1, 2.2, PAINT('#a8a494')), 2.4, gap=0.03)
    for x, z, texture in ((0.7, 2.1, 'portrait:male02:#3c3428'), (-0.5, 2.75, 'landscape:2')):
        r.fix('back', painting(0.62, 0.8, texture), x, z)
    r.fix('back', sconce(1.2), 1.5, 2.1)
    sheet_cloth = CLOTH('#c4c0b4', grime=0.6)
    sofa = cloth_over(1.6, 0.7, 0.45, sheet_cloth) + cloth_over(1.6, 0.14, 0.9, sheet_cloth, seed=2).at(y=0.36)
    s.put(sofa, -2.45, -2.3, 50, role='seat')  # under its dust sheet
    s.put(cabinet(1, 0.5, 0.55, MAHOGANY, 2, 1) + television(True).at(0.12, 0, 0.55), 2.6, -1.7, -50)
    s.put(round_table(0.65, 0.72, MAHOGANY), -0.55, -2.85)
    s.put(table(1.1, 0.55, 0.6, MAHOGANY, MARBLE), 1.7, -2.75, -25)
    s.put(column(0.95, 0.14, MARBLE) + bust().at(z=0.95), 1.3, -0.22)
    s.put(chandelier(1.5, 3), -0.2, -2.3, z=4.4)
    s.put(cobweb(1), -3.28, -0.03, z=4, role='soft')
    s.strew(
        join(
            box(0.2, 0.12, 0.003, PAPER(c)).turn(k * 50).at(k * 0.07, k % 3 * 0.06, k * 0.003)
            for k, c in enumerate(('#d8d0b8', '#b89868', '#c8ccd0', '#d8d0b8'))
        ).named('post'),
        22,
        (0, -2.4, 3, -1.5),
        below=0.1,
    )
    s.hide('mattress', 1.5, -0.78, -8, scale=0.7)
    s.put(table(1.4, 0.4, 0.8, MAHOGANY, MARBLE), -1.3, -1.5)
    s.on(table_lamp(1.1), -1.8, -1.5)
    s.clutter('boxes papers urn books', 32)


@location('tool potting occult garden', 'fresh_earth shovel video_tape', dark=True)
def basement(s):
    s.camera((-0.7, -4.3, 1.9), (0.2, 0, 0.85))
    s.mood('cellar', key=0.065)
    r = Room(s, 5.4, 6, 1.75, brick('#74483a'), EARTH('#463c30'), None, None)
    r.roof(1.1, brick('#644034'), brick('#54382c'), curved=True)
    s.put(boiler(0.5, 1.45), 1.65, -0.7, -20, role='bare')
    s.put(
        pipe(
            [(1.3, -0.4, 1.3), (0.75, -0.15, 1.3), (0.75, -0.15, 2.1), (-2, -0.15, 2.1), (-2, -0.15, 0)], 0.045, COPPER('#8c6040')
        )
    )
    r.stand('back', shelves(1.7, 1.8, 'jars jars bottles tins', DRIFTWOOD, back=False, seed=12), -0.95)
    r.opening('back', 0.35, 0.6, 1.3, 1.7)
    s.put(bars(0.6, 0.45), 0.35, 0.08, z=1.27)
    s.sun((0.15, 1, 0.5), power=7, radius=0.01, haze=1.3)
    s.put(lump(1.3, 1.2, 0.5, COBBLES('#202024', tile=0.7, bump=0.05)), 2.2, -1.9, role='bare')
    s.strew(lump(0.09, 0.08, 0.07, STONE('#1c1c20', rough=0.35), 0.3), 130, (1.4, -2.6, 2.7, -1.3))
    s.put(table(1.5, 0.75, 0.78, DRIFTWOOD, turned=False, shelf=True), -1.3, -2.05, 28)
    s.put('barrel', -2.25, -0.75)
    s.put(model('barrel').rot(x=90).grounded(), -2.2, -1.4, 80, scale=0.7)
    s.put(crate(0.7, 0.5, 0.45), 0.9, -2.0, -20)
    s.put(trunk(0.7, height=0.38), 0.0, -2.2, 5)
    s.put(bare_bulb(0.6, 2.6), -0.4, -1.5, z=2.8)
    for x, turn in ((-1.95, 0), (0.7, 180)):
        s.put(cobweb(0.5), x, -0.2, turn, 2.05, role='soft')
    s.hide('fresh_earth', 0.45, -0.6, 5)
    s.clutter('bottles bricks offcuts paint_cans rags', 42)


@location('wear home dressing antique jeweller', 'angel_painting red_book calendar')
def bedroom(s):
    s.camera((0, -4.5, 2.0), (0, 0, 1.0))
    s.mood('moonlit', shafts=0.004, ambient='#8c8cc8', key=0.075, fill='#e0d0e0')
    r = Room(s, 5.8, 6, 3.2, wallpaper('#504468', '#6c5c80'), PARQUET('#5c4030'), trim=PAINT('#c0b8b0'))
    lace, velvet = wallpaper('#d8d4c8', '#a8a098', 'sprigs')(tile=0.4), CLOTH('#50284c', rough=0.6)
    canopy = (
        box(1.85, 2.2, 0.1, MAHOGANY).at(z=2.35)
        + drape(1.85, 0.22, velvet).at(0, -1.03, 2.15)
        + drape(1.7, 2.3, velvet).at(y=1.15)
    )
    canopy += turned_leg(2.35, 0.045, MAHOGANY).row(2, 1.72).at(y=1.02)  # its back posts; the front ones would hide the bed
    s.put(bed(1.6, wallpaper('#c8c0b0', '#9c8ca0')(rough=0.9, tile=0.7), MAHOGANY, 1.3), -0.45, -1.15, role='seat')
    s.put(canopy, -0.45, -1.15, role='bare')
    tray = (
        box(0.62, 0.4, 0.015, MAHOGANY).at(z=0.2)
        + box(0.62, 0.015, 0.04, MAHOGANY).row(2, y=0.39).at(z=0.21)
        + box(0.015, 0.4, 0.04, MAHOGANY).row(2, 0.61).at(z=0.21)
        + box(0.02, 0.02, 0.2, MAHOGANY).row(2, 0.56).row(2, y=0.34)
    )
    s.on(tray, -0.2, -1.55, 12)  # a breakfast tray on the bed: the bed itself holds no more than a bed would
    for x in (-1.7, 0.8):
        r.stand('back', cabinet(0.55, 0.45, 0.68, MAHOGANY, 1, 3), x)
    s.on(table_lamp(1.5, '#f0b890'), -1.7, -0.25)
    r.stand('left', shelves(1.7, 2.3, 'volumes', MAHOGANY, seed=3, fullness=0.5), -1.15)
    r.window('right', -1.5, 1.3, 0.8, 1.9, (2, 4), drapes=velvet)
    s.sun((1, -0.15, 0.55), power=3, haze=1.5)
    r.stand('back', cabinet(1.2, 0.45, 0.85, MAHOGANY, 2, 3), 2.15)
    r.stand('back', shelves(0.45, 1.25, 'volumes', MAHOGANY, 0.3, seed=4, fullness=0.3), 1.31)  # a whatnot under the painting
    r.fix('back', framed(0.5, 0.7, MIRROR, GOLD).upright(), 2.2, 1.5)
    r.fix('back', wall_shelf(1.1, 'volumes', MAHOGANY, 11), 2.15, 2.2)
    r.fix('back', wall_shelf(0.9, 'cosmetics volumes', MAHOGANY, 3), -1.7, 1.7)
    r.fix('right', wall_shelf(1, 'volumes', MAHOGANY, 5), -2.75, 1.75)
    r.stand('right', cabinet(1, 0.45, 0.8, MAHOGANY, 2, 2), -0.35)  # the dressing table under the window's side
    r.stand('right', shelves(0.9, 1.25, 'volumes cosmetics', MAHOGANY, seed=8, fullness=0.5), -2.75)
    r.fix('left', wall_shelf(0.9, 'cosmetics', MAHOGANY, 9), -2.6, 1.45)
    r.stand('left', cabinet(0.9, 0.42, 0.85, MAHOGANY, 2, 3), -2.6)
    s.put(round_table(0.55, 0.68, cloth=lace), 1.45, -2.1)
    s.on(table_lamp(0.7, '#f0b890', 0.45), 1.8, -2)
    s.put('antiqueChair', 2.2, -1.5, -60, role='seat')
    s.put(trunk(1.2, LEATHER('#483040'), 0.45, 0.42), -0.45, -2.5)
    s.put(round_table(0.35, 0.6), -1.9, -2.0)
    s.put(table(0.9, 0.45, 0.7, MAHOGANY), -2.3, -0.7, 90)  # a writing table against the bookcase's side
    s.put(rug(4, 2.6, '#48305c', '#7c6848'), 0, -1.8)
    s.lamp(-0.4, -1.6, 2.1, WARM, 0.6, radius=0.3)
    s.hide('angel_painting', 1.15, -0.02, 0, 1.8, 1.2, (90, 0))
    s.clutter('papers', 3)


def mosaic(subject, width, height, tile=0.027):
    """A thing's likeness in small hand-set tiles of four shades, on blue, inside a gold arch."""
    rows = int(height / tile)
    pixels, rng, tiles = np.asarray(studio.picture(subject, rows - 6, 5, 0))[::-1], chance(1), []
    shades = ('#6c6a60', '#9a968a', '#c4c0b0', '#ece8d8')
    steps = np.quantile(pixels[..., 0][pixels[..., 3] > 128], (0.2, 0.45, 0.75))  # its own darks and lights
    for i, k in itertools.product(range(-rows // 2, rows // 2), range(rows)):
        inside = min(width / 2 - math.hypot(i * tile, max(0, k * tile - height + width / 2)), (k + 0.5) * tile)
        red, _, _, alpha = pixels[k - 3, i + rows // 2 - 3] if 3 <= k < rows - 3 and abs(i) < rows // 2 - 3 else (0,) * 4
        colours = (
            ('#c8a440', '#b08c34')
            if inside < tile * 1.5
            else ('#1c3474', '#24488c', '#2c5898')
            if alpha < 128
            else (shades[np.searchsorted(steps, red)],)
        )
        if inside > 0:
            tiles.append(
                box(tile * rng.uniform(0.84, 0.9), 0.01, tile * rng.uniform(0.84, 0.9), CHINA(rng.choice(colours), grime=0.5))
                .rot(y=rng.normal(0, 4))
                .at(i * tile + rng.normal(0, tile * 0.025), -0.005, k * tile + rng.normal(0, tile * 0.025))
            )
    return join(tiles)


def tomb(length=2, material=STONE):
    return (
        box(length + 0.15, 0.95, 0.14, material)
        + box(length, 0.8, 0.7, material)
        + panel(length / 3 - 0.1, 0.42, material, 0.03).row(3, length / 3).at(0, -0.4, 0.2)
        + box(length + 0.14, 0.94, 0.11, material, 0.03).at(z=0.7)
    )


@location('church occult antique', 'angel roses torch_bracket', dark=True)
def crypt(s):
    s.camera((0.3, -4.7, 2.1), (0, 0, 0.95))
    s.mood('cellar', ambient='#5c88c8', level=0.19, key=0.06, fill='#a8c4f0')
    r = Room(s, 5.8, 6, 2.3, MASONRY('#70747c'), FLAGSTONES('#666a6c'), None, None)
    r.roof(1.5, MASONRY('#5c6068'), STONE, curved=True)
    for side, along in (('back', -1.9), ('back', 1.9), ('left', -1.3), ('right', -1.3)):
        r.arch(side, along, 0.95, 1.5, 0.8, 0.3)
        r.fix(
            side,
            block(-0.6, 0.6, 0.42, 0.5, 0.6, 2.4, MASONRY('#4c5058'))
            + block(-0.6, 0.6, -0.08, 0.45, 0.72, 0.805, STONE)
            + block(0.48, 0.6, 0.2, 0.5, 0.6, 2.4, STONE).mirrored()
            + block(-0.6, 0.6, 0.2, 0.5, 2.2, 2.3, STONE),
            along,
        )
        r.fix(
            side,
            stock(0.85, 0.4, 'urn candles', int(along * 3) + 9, 0.8).at(y=0.22) + light(FLAME, 0.25, reach=1.3).at(0, 0, 0.3),
            along,
            0.805,
        )
    r.fix('back', mosaic('angel', 1.2, 1.45), 0, 1.0, role='bare')
    s.put(column(2.5, 0.15).row(2, 1.9), 0, -0.22, role='bare')
    s.put(box(1.4, 0.55, 0.78, STONE) + box(1.55, 0.65, 0.08, STONE).at(z=0.78), 0, -0.4)
    s.put(tomb(), -1.35, -2.0, 22)
    s.put(tomb(1.7, MARBLE('#8c9094', grime=0.9)), 1.55, -1.9, -30)
    for x, y in ((-0.55, -0.4), (0.6, -0.45), (-2.0, -2.1), (2.05, -2)):
        s.on(stock(0.3, 0.4, 'candles', int(x * 5) + 20, 1) + light(FLAME, 0.55).at(z=0.32), x, y)
    for x, width in ((-1.3, 1.2), (1.2, 0.9), (2.6, 0.7)):
        s.put(ivy(width, 1.6, int(x + 5)), x, -0.03, z=3, role='soft')
    s.lamp(1.2, -2.6, 3.3, MOON, 12, at=(-0.3, -0.8, 0.6), cone=28, haze=5)
    s.put(cobweb(0.7), -0.8, -0.25, z=2.4, role='soft')
    s.strew(fallen_leaves(), 50, (-2.6, -3, 2.6, -0.3), below=0.1)
    s.clutter('candles urn stones', 22)
