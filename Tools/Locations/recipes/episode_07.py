"""The Lady in Green."""
from ._kit import *


@location('motor lodging wear street', 'package passport wig smartphone')
def crashed_car(s):
    s.camera((0.2, -5.0, 2.1), (0, 0, 0.7))
    s.mood('moonlit', fog=0.04, shafts=0.003, ambient='#6898b8')
    ground(s, MOSS('#3c4828'), 0.02, 1.2)
    s.put(
        box(5, 60, 0.05, ASPHALT(rough=0.2)) + box(0.12, 1.3, 0.052, flaking('#d8d0a0', '#444')).row(20, y=3).at(-0.6),
        2.7,
        0,
        -22,
        -0.02,
    )
    s.sun((0.5, -0.1, 0.9), power=0.9, disc=(0.35, 1, 0.06))
    # The nose is crushed round the tree, the bonnet buckled up into a ridge and the windscreen crazed.
    crazed = card(0.9, 0.62, cutout('cobweb', '#e8eef0')).rot(x=51).at(0.2, -0.8, 1.09)
    saloon = (car(CHINA('#402838', grime=0.5)) + crazed).warp(
        lambda x, y, z: (
            x + 0.12 * np.exp(-((y + 1.9) ** 2) * 6) * np.tanh(x * 3) * (y < -1.3),
            np.where(y < -1.2, y + 0.6 * np.exp(-2.5 * (x - 0.15) ** 2) * (-1.2 - y), y),
            z + 0.17 * np.exp(-((y + 1.3) ** 2) * 28) * (z > 0.55) * np.exp(-2 * (x - 0.15) ** 2),
        )
    )
    s.put(saloon + ball(0.09, glow('#fff0c8', 30)).at(0.62, -1.85, 0.7), 0.02, 0.52, -58, 0.02, tilt=(4, 3), role='seat')
    bumper = box(1.5, 0.1, 0.16, STEEL('#b8bcc0', rough=0.25), 0.04).warp(lambda x, y, z: (x, y + 0.12 * np.cos(x * 2.2), z))
    s.put(bumper + box(0.34, 0.02, 0.1, PAINT('#d8d0b0')).at(0.3, -0.06, 0.03), -0.55, -1.35, 18, 0.01)
    skid = join(
        tube(
            curve([(3.6 + d, -3.2), (2.4 + d, -1.7), (1.1 + d, -0.3), (0.5 + d, 0.15)], 8), 0.07, PAINT('#121214', rough=0.95)
        ).scale(1, 1, 0.04)
        for d in (0, 0.75)
    )
    s.put(skid, 0, 0, z=0.004, role='soft')
    warning = (
        slab([(-0.24, 0), (0.24, 0), (0, 0.42)], 0.02, CHINA('#d41c14', glow=rgb('#d41c14', 0.25))).upright()
        + slab([(-0.15, 0.05), (0.15, 0.05), (0, 0.31)], 0.02, CHINA('#e8e4dc')).upright().at(y=-0.005)
        + rod((-0.2, 0.04, 0), (0.2, 0.04, 0), 0.012, BLACK)
        + rod((0, 0, 0.02), (0, 0.32, 0), 0.01, BLACK)
    )
    s.put(warning, 2.35, -1.05, 25, 0.005)  # the warning triangle that the driver set out on the road
    s.lamp(-1.25, -1.0, 0.72, '#fff0c8', 5, at=(-4, -2.8, 0.3), cone=35, haze=9)
    s.put(bare_tree(8, 6, 0.036), -1.85, -0.3, role='bare')
    s.put(
        (
            box(0.8, 0.55, 0.16, LEATHER('#8c5c30'), 0.02)
            + box(0.74, 0.49, 0.165, plaid('#b8a078', '#7c4030', 0.08))
            + box(0.8, 0.55, 0.05, LEATHER('#8c5c30'), 0.02).at(y=0.275).rot(x=105).at(0, 0.29, 0.16)
        ).named('luggage'),
        1.55,
        -1.25,
        -25,
        0.03,
    )
    s.put(trunk(0.8, LEATHER('#385048'), height=0.4), -1.3, -1.85, 20)
    s.put(tyres(), 0.3, -1.9, z=0.03, tilt=(4, 0))
    s.put(stump(), -2.5, -1.1)
    s.put(
        (box(0.1, 0.1, 0.85, WHITE) + box(0.104, 0.104, 0.1, glow('#f02810', 1.5)).at(z=0.68)).row(6, y=3),
        6.7,
        4.5,
        -22,
        role='bare',
    )
    s.put(
        box(1.4, 0.04, 0.2, striped('#d8d0c0', '#c02820', 0.5)).row(2, z=0.35).at(z=0.45)
        + beam((0, -0.25, 0), (0, 0, 1), 0.04, WHITE).around(2).row(2, 1.2)
        + ball(0.06, glow('#ffa020', 14)).at(0.6, 0, 1.06),
        2.85,
        -0.3,
        -35,
    )
    s.lamp(2.6, -1.2, 1.4, '#ffa850', 2.4)
    s.lamp(-0.5, -2.2, 2.4, WARM, 2, radius=0.3)
    for k, (x, y) in enumerate(((-4.2, 2), (-2, 5), (-6.5, 5), (0.8, 8), (9, 7))):
        s.put(bare_tree(7, k % 2), x, y, k * 80, role='bare')
    woods(s, 50, (-22, 8, 4, 24))
    s.strew([grass(), fallen_leaves(), fallen_leaves()], 600, (-6, -3, 0.2, 3), below=0.1)
    s.strew(fern(), 30, (-5, -2.5, -2.2, 2), below=0.1)
    s.strew(fallen_leaves(), 50, (0, -3, 4, 1), below=0.1)
    s.put(puddle(1.6, 0.9), 1.2, -2.1, z=0.031, role='soft')
    s.clutter('rags papers scrap stones', 30)


@location('painter antique tool', 'magnifying_glass portrait')
def restoration_room(s):
    s.camera((-0.9, -4.4, 2.0), (0.3, 0, 0.95))
    s.mood('lamplight', ambient='#94b0c8', key=0.095, zenith='#48648c', horizon='#90a8c0', stars=0)
    r = Room(s, 5.8, 6, 3.4, PLASTER('#b0a890'), PLANKS('#94744c', rough=0.6), trim=PAINT('#5c6864'))
    r.arch('back', -0.2, 1.5, 2, 1.1)
    s.put(box(0.03, 0.04, 1.7, IRON).row(4, 0.3) + box(1.5, 0.04, 0.03, IRON).row(4, z=0.4), -0.2, 0.1, z=1.1)
    s.sun((0.15, 1, 0.8), power=2.6, haze=1.5)
    r.stand('back', cabinet(2, 0.7, 0.95, OAK, 2, 7), -0.2)
    r.stand('back', shelves(1.4, 2.2, 'jars jars paint_cans urn', OAK, back=False, seed=4), -2.05)
    for k, (w, h) in enumerate(((1.1, 1.4), (0.85, 1.1), (0.6, 0.8))):
        frame = box(w, 0.05, 0.08, GOLD('#b89040'), 0.02).row(2, z=h - 0.08) + box(0.08, 0.05, h, GOLD('#b89040'), 0.02).row(
            2, w - 0.08
        )
        r.fix('right', frame.rot(x=-9), -0.9 - k * 0.12, 0, 0.28 + k * 0.08, role='bare')
    s.put(
        easel(None, 0.9, 0.7) + card(0.86, 0.66, picture('seascape:3')).rot(x=83).at(0, 0.072, 1.1), 1.75, -1.5, -35, role='bare'
    )
    s.put(easel() + card(0.66, 0.8, picture('landscape:1')).rot(x=83).at(0, 0.082, 1.175), -2.15, -1.7, 40, role='bare')
    s.put(column(1.05, 0.13, MARBLE) + bust('female03').at(z=1.05), 2.4, -0.4)
    s.on(bust('male03'), -1, -0.35, 20)
    s.put(table(2.1, 1, 0.8, PINE, PLANKS('#a88c60'), False, True), -0.35, -2.15, 8)
    brushes = cyl(0.05, 0.13, CLAY) + join(
        rod((0, 0, 0.02), (0.05, 0, 0.3), 0.005, PINE).turn(a) + egg(0.008, 0.008, 0.02, BLACK).at(0.053, 0, 0.31).turn(a)
        for a in range(0, 360, 50)
    )
    s.on(brushes.named('paintbrush'), -1.15, -2.1)
    s.on(
        join(
            (cyl(0.04, 0.025, CHINA) + cyl(0.034, 0.045, CLOTH(c), 0.004).at(z=0.01)).at(k * 0.095)
            for k, c in enumerate(('#2848c8', '#d83020', '#e8b820', '#28905c', '#8c4c20'))
        ),
        -0.6,
        -2.5,
        8,
    )
    s.put(work_lamp(1.9, 4.5), 1.3, -2.7, -130)
    s.put(pendant(0.9, 2.4, WHITE), -1, -1.8, z=3.4)
    s.put('stool2', 0.95, -1.3, scale=0.8, role='seat')
    s.hide('portrait', 1.3, -0.02, 0, 1.75, 1.25, (90, 0))
    s.clutter('jars jars rags scrolls paint_cans', 48)


@location('lodging home kitchen tool', 'photograph chair matches')
def rental_house(s):
    s.camera((1.25, -4.2, 2.0), (-0.4, 0, 0.8))
    s.mood('cellar', ambient='#7890a8', key=0.07, level=0.18)
    paper = wallpaper('#6c4840', '#8c6850')
    r = Room(
        s, 5, 6, 2.8, paper, PLANKS('#64543c', rough=0.7), trim=peeling('#8c8c7c'), dado=(flaking('#8c8c64', '#8c7c68'), 0.9)
    )
    for side, along in (('back', 1.3), ('left', -1.7)):
        r.window(side, along, 1.1, 0.95, 1.35, (2, 2))
        r.fix(
            side,
            join(box(1.4, 0.025, 0.17, DRIFTWOOD).rot(y=(k * 7) % 11 - 5).at(z=k * 0.26) for k in range(5)),
            along,
            1.05,
            0.06,
            role='wall',
        )
    s.sun((0.5, 1, 0.55), power=6, radius=0.008, haze=1.4)
    r.fix('back', fireplace(brick()(tile=1.3), False, 1.4), -1.1)
    r.fix('back', block(-0.6, 0.6, -0.12, 0, 1.14, 2.8, flaking('#94947c', '#74402c')), -1.1, role='wall')
    # Strips of the paper come away from the top and curl off the wall, baring the plaster they covered.
    for x, z, h in ((0.1, 2.65, 0.9), (-2.1, 2.65, 1.2), (2.2, 2.65, 0.7)):
        r.fix(
            'back', card(0.52, h * 0.95, PLASTER('#b4a88c', bump=0.002)).upright().at(0.02, -0.003, -h * 0.5), x, z, role='bare'
        )
        r.fix(
            'back',
            sheet(
                lambda u, v, h=h: (
                    (u - 0.5) * 0.5 + 0.05 * np.sin(v * 9) * (1 - u),
                    -0.006 - 0.2 * v**4 * u,
                    -v * h * (0.7 + 0.3 * u),
                ),
                paper,
                8,
                16,
            ),
            x,
            z,
            role='soft',
        )
    s.put(cot(), -1.95, -1.85, 90, role='seat')
    s.put(easel('portrait:female02:#6c5838:#30a860', 0.55, 0.7), 1.75, -1.1, -25, role='bare')
    s.put(table(1.3, 0.75, 0.72, peeling('#5c7878'), DRIFTWOOD), 0.95, -2.15, 25)
    s.put(crate(0.7, 0.5, 0.42), -0.7, -2.05, -15)
    s.put(cabinet(0.9, 0.42, 0.75, peeling('#7c6c50'), 2, 1), 1.25, -0.3)
    r.fix('left', wall_shelf(0.8, 'tins bottles', DRIFTWOOD), -0.55, 1.45)
    s.put(bare_bulb(0.6, 3), 0.05, -1.5, z=2.8)
    s.put(cobweb(0.7), -2.48, -0.03, z=2.68, role='soft')
    s.hide('chair', 0.1, -0.7, 25)
    s.clutter('paint_cans tins litter papers rags bottles', 45)


@location('antique music painter jeweller church', 'catalog mirror bronze_weight', variants=7)
def antique_shop(s):
    s.camera((0.25, -4.3, 1.9), (0, 0, 1.05))
    s.mood('amber', key=0.08, ambient='#90a0a8')
    r = Room(s, 5.4, 6, 3.1, wallpaper('#5c2428', '#7c4034'), PARQUET('#5c3c24'), dado=(WALNUT, 0.95), panelled=True)
    r.stand(
        'back',
        cabinet(1.5, 0.55, 0.85, MAHOGANY, 3, 2) + shelves(1.45, 1.55, 'urn crockery urn', MAHOGANY, seed=5).at(0, 0.1, 0.85),
        -1.8,
    )
    r.stand('back', grandfather_clock(OAK), -0.65)
    r.stand('back', shelves(1, 2.3, 'urn volumes crockery', seed=8), 2.1)
    for x, z, radius in ((-0.05, 2.25, 0.15), (1.25, 2.3, 0.13), (0.6, 2.4, 0.1)):
        r.fix('back', wall_clock(radius, (BRASS, WALNUT)[x > 1]), x, z)
    r.stand('left', 'chest', -1.5, tint='#a87')
    r.fix('left', painting(0.9, 0.65, 'seascape:4'), -1.4, 1.7)
    r.fix('right', painting(0.6, 0.8, 'portrait:female03:#503828'), -1.1, 1.8)
    s.on(table_lamp(1.1, '#e88848', 0.6), -2.4, -1.1)
    s.put(cabinet(1.6, 0.65, 0.86, WALNUT, 3, 1, LEATHER('#5c2020')), 1.4, -1.9, -18)
    s.on(thing('scales').shape.scale(2.2), 1.85, -1.95, -18)
    s.put(round_table(0.6, 0.68, cloth=picture('rug:#24405c:#7c2420', 1)(tile=1)), -0.95, -2.0)
    s.put('antiqueChair', -1.75, -2.3, 60, role='seat')
    s.put(table(0.7, 0.45, 0.55, MAHOGANY, MARBLE), -0.05, -1.0, 5)
    s.put(column(0.7, 0.13, MARBLE) + statue('female01', 0.8, BRASS('#8c7040')).at(z=0.7), 1.5, -0.75)
    s.put(trunk(0.7, height=0.36), 0.2, -2.15, 10)
    s.put(rug(3, 2.2), 0, -1.7)
    s.put(chandelier(0.75, 3), -0.2, -1.7, z=3.1)
    for x, y, colour in ((0.9, -1.2, '#f0a040'), (-1.3, -0.9, '#60b890')):
        s.put(paper_lantern(colour, 2, 0.12, 0.55) + light(colour, 0.3, reach=1.8).at(z=-0.9), x, y, z=3.1, role='soft')
    s.hide('mirror', 0.05, -0.02, 0, 1.55, 1.1, (90, 0))
    s.change(
        6,
        box(0.56, 0.01, 1.85, glow('#ff9838', 0.6)) + panel(0.56, 1.85, WALNUT, 0.03).at(-0.28).turn(62).at(0.28, -0.03),
        0.85,
        -0.33,
    )
    s.clutter('urn crockery volumes', 40)
