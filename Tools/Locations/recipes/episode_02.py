"""The Dog That Slept."""
from ._kit import *


@location('beach sea sport wear toy', 'sleeping_dog dart tire_print')
def beach_house(s):
    s.camera((0.9, -4.7, 2.2), (-0.2, 0, 0.95))
    s.mood('dawn', fog=0.012, horizon='#f4d8c0', key=0.115)
    s.put(
        sheet(
            lambda u, v: (
                (u - 0.5) * 40,
                v * 20 - 7,
                0.04 * waves(u * 60, v * 30) * np.clip(np.hypot(u * 40 - 22, v * 20 - 7) - 1, 0, 1)
                - 0.3
                - np.maximum(0, v * 20 - 12) * 0.25,
            ),
            SAND,
            160,
            120,
        )
    )
    s.put(card(600, 600, WATER('#38606c', bump=0.06)), z=-1, role='bare')
    s.sun((1, -0.35, 0.35), '#ffd0a0', 1.6, 0.06)
    clapboard, white = PLANKS('#b8bcb8', rough=0.7, bump=0.015), peeling('#c8ccc8')
    s.put(
        house_front(4.6, 3.2, clapboard, [(-1.2, 1, 0.9, 1.2, 0), (1.5, 1, 0.8, 1.2, 0.9)])
        + box(0.92, 0.02, 2.05, glow('#f0a858', 1.4)).at(0.15, -0.01),
        -1.6,
        0.3,
        role='wall',
    )
    s.put(
        (panel(0.88, 2.03, PAINT('#38788c'), 0.03).at(0.44).turn(-18) + ball(0.03, BRASS).at(0.76, -0.3, 1)).named('door'),
        -1.9,
        0.26,
    )
    s.put(box(0.1, 0.08, 2.05, WHITE).row(2, 1) + box(1.16, 0.1, 0.12, WHITE).at(z=2.05), -1.45, 0.27)
    s.put(block(-4, 1.3, -2.05, 0.3, -0.4, 0, BOARDS('#948c7c')) + block(1.3, 1.65, -1.7, -0.6, -0.4, -0.15, BOARDS('#948c7c')))
    s.put(block(-4, 1.5, -0.8, 0.3, 2.6, 2.7, white) + box(0.12, 0.12, 2.6, white).at(1.2, -0.5), role='bare')
    s.put(railing(0.6, white), 0.95, 0.2)
    s.put(
        model('rattanArmchair').repaint(lambda m: WICKER if max(m.colour) < 0.3 or m.texture else m), -2.5, -0.5, 25, role='seat'
    )
    s.put(model('thonet').paint(WICKER).scale(1.1).rot(y=84).grounded(), 0.75, -1.65, -20)
    s.put(table(1.15, 0.7, 0.55, white, WICKER, False, True), -1.3, -1.55, 12)
    s.put(
        slab(
            symmetric([(0, 0), (0.17, 0.05), (0.28, 1), (0.2, 1.75), (0, 2.1)]),
            0.06,
            striped('#e06838', '#e8dcc0', 0.3),
            True,
            0.028,
        ).rot(x=80),
        0.5,
        -0.1,
        role='bare',
    )
    s.put(wall_shelf(0.8, 'jars', DRIFTWOOD), -2.8, 0.3, z=0.85)
    s.put(sconce(0.8), -0.75, 0.3, z=1.95)
    s.put('deckChair', 2.75, 0.1, -35, -0.3, role='seat')
    s.put('rowboat', 3.4, 3.3, 55, -0.35, tilt=(0, 10))
    s.put(crate(0.7, 0.5, 0.45, DRIFTWOOD), 2.55, -1.3, -20, -0.3)
    s.put(fence(5, 0.9, gap=0.2), 4.6, 1.5, -15, -0.3, role='bare')
    s.put(fishing_net(0.8, 1.2), -3.48, 0.27, z=2.5, role='soft')
    s.strew(grass('#8c9050', 0.5), 150, (1.6, -2.5, 9, 5.5), avoid=(1, -3, 3, 0.9), below=0)
    s.put(
        lump(7, 5, 2, STONE, 0.3) + cyl(0.4, 3.4, WHITE, 0.28).at(z=1.7) + cyl(0.36, 0.6, BLACK, 0.1).at(z=5.1),
        16,
        50,
        z=-1,
        role='bare',
    )
    s.hide('sleeping_dog', -0.15, -0.7, 10, scale=1.05)
    s.hide('tire_print', 1.8, 0.42, 40, scale=0.9)
    s.clutter('flowerpots stones rope_coil', 14)


@location('animal food wild clinic', 'veterinary_case keys photograph')
def zoo_storage(s):
    s.camera((1.3, -4.3, 2.05), (-0.45, 0, 0.85))
    s.mood('cellar', key=0.075, ambient='#70a0b0', level=0.2)
    r = Room(s, 5.4, 6, 3, flaking('#b0a474'), CONCRETE, trim=None, dado=(flaking('#4c6844'), 1.3))
    r.beams(4, IRON)
    r.stand('back', lockers(4), 1.3)
    r.stand('back', shelves(1.7, 1.9, 'tins packets jars boxes', DRIFTWOOD, 0.45, 4, back=False), -0.55)
    r.window('left', -1.4, 1.5, 1.9, 0.6, (4, 1), IRON)
    s.sun((-1, -0.1, 0.55), power=3, haze=2)
    r.fix('back', bill(0.6, 0.8, 'poster:horse:#3c7c48'), -2, 1.9)
    for x, y, z, turn in (
        (-2.15, -0.35, 0, 0),
        (-2.15, -0.35, 0.4, 4),
        (-2.1, -0.35, 0.8, -5),
        (-2.2, -0.85, 0, 3),
        (-2.15, -0.85, 0.4, -4),
        (-1.9, -1.35, 0, 14),
    ):
        s.put(hay_bale(), x, y, turn, z)
    s.put(cage(0.9, 0.6, 0.7) + cage(0.6, 0.45, 0.45).at(z=0.73), -2.25, -2.3, 80)
    s.put(table(1.6, 0.8, 0.8, STEEL, PINE, False, True), 0.55, -2.15, 18)
    s.put(crate(heap=PAINT('#d87c20')), -0.85, -1.25, 10)
    s.put(crate(0.6, 0.45, 0.3) + crate(0.6, 0.45, 0.28, heap=LEAF('#88a838')).at(z=0.3).turn(-8), 1.95, -1.2, -20)
    for k, (x, y) in enumerate(((-1.2, -2.3), (-1.55, -2), (2.3, -0.75))):
        s.put(sack(k), x, y)
    s.put(box(0.6, 0.6, 0.12, IRON) + cyl(0.035, 1.1, rusty('#a83828')).at(y=0.26) + gauge(0.2).at(0, 0.23, 1.25), 0.25, -0.9, 10)
    s.put(bare_bulb(0.55, 3.4, caged=True), 0.6, -1.7, z=3)
    s.put(bare_bulb(0.6, 2.2, caged=True), -1.2, -0.9, z=3)
    s.strew(straw(), 120, (-2.6, -3.2, 2, -0.3), below=0.1)
    s.clutter('tins packets rope_coil crockery rags notices', 60)


@location('camp lodging wild home kitchen animal', 'bracelet driving_licence newspaper')
def rv(s):
    s.camera((0.1, -3.5, 1.62), (0, 0, 0.95), 76)
    s.mood('dusk', key=0.08, shafts=0.008, ambient='#8c94b8')
    veneer, units = BOARDS('#94703f', bump=0.002), PAINT('#b8a070', grime=0.8)
    r = Room(s, 3.3, 5, 1.9, veneer, checker('#a08c5c', '#6c5434', 1.6), None, veneer)
    r.roof(0.4, PAINT('#b8b090', grime=0.9), veneer, curved=True)
    r.window('back', -0.1, 1.3, 1, 0.62, (2, 1), STEEL)
    r.window('left', -1.45, 1.1, 0.95, 0.65, (2, 1), STEEL, slats=0.4)
    r.fix('back', curtains(1.8, 0.8, plaid('#c87828', '#6c3c18', 0.12), 0.35), -0.1, 0.9, 0.1, role='bare')
    s.put(block(-30, 30, -9, 30, -0.8, -0.6, MOSS(bump=0)), role='bare')
    country_view(s, -0.6, 9, 3)
    s.sun((-1, 0.35, 0.32), '#ff9850', 3.5)
    s.put(
        cabinet(2.2, 0.8, 0.38, veneer, 4, 1)
        + box(2.15, 0.78, 0.12, CLOTH('#a8a088'), 0.05).at(z=0.38)
        + cloth_over(1.3, 0.78, 0.51, plaid('#386058', '#b89850'), 0.16).at(0.3)
        + box(0.4, 0.5, 0.1, CLOTH('#c8c0a8'), 0.049).at(-0.8, 0, 0.5),
        -0.5,
        -0.45,
        role='seat',  # the bunk
    )
    r.fix('back', wall_shelf(2.4, 'tins books packets', veneer, fullness=0.5), 0, 1.76)
    r.stand('right', cabinet(2.1, 0.52, 0.82, units, 5, 1, PLASTIC('#a04828'), STEEL), -1.15)
    r.fix('right', wall_shelf(1.5, 'tins jars crockery', veneer, 2, 0.22), -0.9, 1.38)
    s.on('stove', 1.33, -1.55, scale=0.9)
    s.on(thing('cooking_pot').shape.scale(0.8), 1.33, -1.42)
    s.put(
        box(1.15, 0.7, 0.03, PLASTIC('#c8bc98')).at(z=0.7)
        + box(1.17, 0.72, 0.02, STEEL).at(z=0.698)
        + cyl(0.025, 0.7, STEEL).at(0.35),
        -1.02,
        -1.6,
    )
    s.put(box(0.5, 0.36, 0.33, PLASTIC('#2c6c8c'), 0.03) + box(0.52, 0.38, 0.05, WHITE, 0.02).at(z=0.33), 0.35, -1.35, -20)
    s.put(carton(0.45, 0.35, 0.5), 0.1, -2.05, 15)
    r.fix('left', bill(0.6, 0.45, 'chart'), -0.45, 1.3, role='bare')
    r.fix('back', bill(0.42, 0.55, 'chart:#a8b890'), 1.05, 1.25, role='bare')
    s.put(festoon((-1.55, -2.2, 1.85), (-1.5, -0.1, 1.85), 0.12, power=0.1), role='soft')
    s.put(pendant(0.35, 1.5, ORANGE, radius=0.13), 0.2, -1.3, z=2.3)
    s.clutter('tins bottles crockery litter rags packets', 45)
