"""The Keeper's Son."""
from ._kit import *


@location('home music sea toy beach', 'cat magazine')
def living_room(s):
    s.camera((-0.6, -4.2, 1.85), (0.15, 0, 0.95))
    s.mood('amber', key=0.09, ambient='#90a8c0', zenith='#38507c', horizon='#c8a090', stars=0)
    r = Room(
        s,
        5.2,
        6,
        2.7,
        wallpaper('#7c98a4', '#c8ccc0', 'stripes'),
        PLANKS('#84603c'),
        trim=PAINT('#d0ccbc'),
        dado=(BOARDS('#b8b8a8', bump=0.003, grime=0.3), 0.85),
    )
    r.beams(4, OAK, 0.12)
    r.fix('back', fireplace(TILES('#a8c0c8', tile=1)), 0.35)
    r.fix('back', painting(0.9, 0.58, 'seascape:6', OAK), 0.35, 1.85)
    r.window('back', -1.5, 1.15, 0.9, 1.25, (3, 2), drapes=wallpaper('#d8d0b8', '#b86860', 'sprigs')(tile=0.6))
    water(s, -3)
    s.put(
        lump(9, 5, 2.4, STONE, 0.3) + cyl(0.5, 4, WHITE, 0.34).at(z=2) + cyl(0.45, 0.8, BLACK, 0.1).at(z=6),
        -10,
        42,
        z=-3,
        role='bare',
    )
    s.sun((-0.3, 1, 0.4), '#ffc8a0', 1.4)
    r.stand(
        'back',
        cabinet(1.1, 0.45, 0.85, OAK, 2, 1) + shelves(1.05, 1.2, 'crockery crockery books', OAK, 0.26, seed=31).at(0, 0.09, 0.85),
        1.95,
    )
    ship = thing('sailboat').shape.scale(1.4)
    s.put(ship, -1.75, -0.12, z=0.92)
    chintz = wallpaper('#a87868', '#d0b898', 'sprigs')(tile=0.5, rough=0.95)
    s.put(model('scopia/armchair').paint(chintz), -1.4, -0.85, 40, role='seat')
    s.put(model('scopia/burlap_sofa'), 2.05, -1.9, -80, scale=0.9, tint='#9ab', role='seat')
    s.put(round_table(0.58, 0.6, cloth=CLOTH('#d8d4c4')), 0.1, -2.05)
    s.put(round_table(0.32, 0.6), -1.75, -1.95)
    s.put(table_lamp(1.8, height=1.55), -2.15, -1.05)
    s.put(model('shopping-basket').fit(0.42) + thing('ball_of_yarn').shape.at(z=0.1), 1.15, -0.85)
    s.put(
        join(ring(0.08 + k * 0.05, 0.028, CLOTH(('#8c4438', '#486078', '#b8a478')[k % 3])) for k in range(22)).scale(
            1.25, 0.85, 0.25
        ),
        0.3,
        -1.5,
        z=0.002,
    )
    s.lamp(0.6, -2, 2.3, WARM, 1.5, radius=0.25)
    s.put(table(0.6, 0.4, 0.55, OAK('#6c4428')), 2.55, -0.75, -80)  # a side table by the sofa
    r.fix('left', wall_shelf(0.9, 'frames', OAK('#6c4428'), 3), -2.6, 1.45)
    s.put(round_table(0.3, 0.5, OAK('#6c4428')), 1.2, -2.6)  # a plant stand's table by the hearth rug
    trolley = (
        box(0.7, 0.42, 0.02, OAK('#6c4428')).row(2, z=0.42).at(z=0.2)
        + cyl(0.012, 0.66, BRASS).row(2, 0.66).row(2, 0, 0.38)
        + cyl(0.03, 0.03, RUBBER).rot(x=90).row(2, 0.66).row(2, 0, 0.38).at(z=0.03)
    )
    s.put(trolley, -2.45, -2.75, 75)  # the tea trolley
    s.put(table(0.5, 0.36, 0.32, OAK('#6c4428')), 1.15, -1.85, 10)  # a footstool-high table by the sofa
    s.hide('cat', -0.3, -0.62, 10, 0.036, 1.15)


@location('toy antique wear painter', 'enlarger red_book blue_box', dark=True)
def attic(s):
    s.camera((-0.2, -4.5, 1.85), (0, 0, 0.95))
    s.mood('cellar', ambient='#6c90b8', key=0.068, level=0.2, shafts=0.006)
    r = Room(s, 6, 6, 0.9, BOARDS('#6c5c48'), PLANKS('#6c583c', rough=0.7), None, None)
    r.roof(2.3, PLANKS('#584834', rough=0.8), DRIFTWOOD)
    s.put(
        (
            ring(0.4, 0.045, DRIFTWOOD)
            + box(0.8, 0.025, 0.03, DRIFTWOOD)
            + box(0.025, 0.8, 0.03, DRIFTWOOD)
            + disc(0.4, glow('#3c5888', 1.1, 'plaster'))
        ).upright(),
        -0.2,
        -0.02,
        z=2.05,
        role='bare',
    )
    s.lamp(-0.2, -0.12, 2.05, MOON, 6, at=(-1, -2.2, 0), cone=26, haze=4)
    s.put(box(2.6, 0.1, 0.14, DRIFTWOOD).row(3, y=1), 0, -1.55, z=2.45, role='bare')
    s.put(table(2, 0.7, 0.8, DRIFTWOOD, turned=False, shelf=True), 1.2, -0.45)
    s.put(table(1.4, 0.75, 0.72, PAINT('#484440'), turned=False), 1.4, -2.0, -35)
    tray = framed(0.26, 0.2, PUDDLE('#b8a8a0'), WHITE, 0.02) + card(0.14, 0.11, picture('photograph:male01')).at(z=0.008)
    s.on(tray.row(3, 0.36), 1.5, -2.2, -35)
    for y, z in ((-0.5, 1.75), (-1.3, 1.95)):
        line = sagging((0.35, y, z + 0.1), (2.0 - (z - 1.7) * 1.4, y, z), 0.1, 7)
        s.put(
            tube(line, 0.003, ROPE)
            + join(
                bill(0.15, 0.19, 'photograph:' + ('male02', 'female03', 'male03', '')[k % 4]).at(*p).at(z=-0.1)
                for k, p in enumerate(line)
            ),
            role='bare',
        )
    s.put(bare_bulb(0.45, 1.7, '#ff3828'), 1, -1.5, z=2.45)
    s.put(trunk(1.1) + trunk(0.8, LEATHER('#385048'), 0.42, 0.34).turn(7).at(z=0.49), -1.6, -0.5, 8)
    s.put(trunk(1, LEATHER('#6c4c28'), 0.6, 0.5), -1.3, -2.0, 25)
    s.put(cabinet(0.8, 0.42, 1.05, peeling('#7c8c88'), 1, 4), -0.45, -0.28)
    s.put(cloth_over(0.6, 0.55, 0.75, CLOTH('#b0aca0')), -2.25, -1.4, 20, role='seat')  # an armchair under its dust sheet
    s.put(carton(0.5, 0.4, 0.34), -0.1, -1.9, -12)
    s.put(rug(1.8, 1.2, '#6c4838', '#485058'), -0.2, -1.3, 10)
    s.on(storm_lantern(1.2), -1.85, -0.5)
    s.lamp(-0.7, -2.2, 2.1, WARM, 0.9)
    s.put(cobweb(0.6), -1.2, -0.6, z=2.42, role='soft')
    s.clutter('boxes volumes medicines papers rags urn', 55)


@location('sea desk occult', 'grey_coat typewriter ferry_painting')
def jack_home(s):
    s.camera((0.8, -4.4, 1.95), (-0.2, 0, 1.0))
    s.mood('cellar', ambient='#509098', key=0.064, level=0.17)
    r = Room(s, 5.8, 6, 2.4, MASONRY('#6c7068', tile=2), FLAGSTONES('#585c58'), None, None)
    r.roof(1, MASONRY('#545850'), MASONRY('#646860'), curved=True)
    r.fix('back', pin_board(2.1, 1.2, 'snapshots snapshots notices', 7), -0.55, 1.65)
    r.stand('back', table(2.2, 0.7, 0.8, WALNUT), -0.55)
    s.on(instrument(0.6, 0.3) + instrument(0.42, 0.2, PAINT('#484038')).at(z=0.3), -1.3, -0.25, 10)
    s.on(desk_lamp(1, '#303030'), 0.35, -0.3, -30)
    cogs = join(
        thing('gear').shape.paint(BRASS).scale(size).upright().at(x, -k % 2 * -0.05 - 0.02, z)
        for k, (x, z, size) in enumerate(((0, 0, 2.6), (0.5, 0.38, 1.8), (-0.12, 0.62, 1.7), (0.5, -0.3, 1.3)))
    )
    r.fix(
        'left', cogs + cyl(0.008, 1, BRASS).at(0, -0.12, -1) + cyl(0.07, 0.25, BRASS).at(0, -0.12, -1.2), -1.1, 1.5, role='bare'
    )
    s.put(model('spiralStaircase').paint(IRON), 2.35, -1.5, 200, scale=0.85, role='bare')
    s.put(cot(CLOTH('#484c54')), -2.2, -1.9, 80, role='seat')
    s.put(desk(1.6, 0.8, WALNUT, LEATHER('#282828')), 0.55, -2.15, 12)
    s.put(crate(0.6, 0.45, 0.42), -1.05, -1.95, 20)
    s.put(oil_drum('#8c6828').scale(0.7), -2.45, -0.4)
    for x, y, drop in (
        (-1.9, -0.8, 0.55),
        (-1.3, -1.7, 0.9),
        (-0.5, -1.2, 0.85),
        (0.4, -1.6, 1),
        (1.1, -0.9, 0.7),
        (1.6, -1.9, 0.65),
        (-0.1, -2.3, 1),
    ):
        s.put(
            paper_lantern('#40342c', 0.5, 0.13, drop)
            + cyl(0.05, 0.004, glow(WARM, 9)).at(z=-drop - 0.28)
            + light(WARM, 0.22, reach=2).at(z=-drop - 0.4),
            x,
            y,
            z=3.3,
            role='soft',
        )
    s.lamp(0.3, -1.9, 2.1, WARM, 1.5, radius=0.15)
    s.lamp(2.3, -1.4, 2.7, MOON, 5, at=(1.2, -1.4, 0), haze=4)
    s.hide('ferry_painting', 1.15, -0.02, 0, 1.85, 1.1, (90, 0))
    s.clutter('papers candles tins books scrap scrolls', 55)
