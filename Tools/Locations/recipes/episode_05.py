"""The Last Encore."""
from ._kit import *


@location('sea camp sport beach', 'red_mark cassette violin')
def boat_house(s):
    s.camera((-1.0, -4.5, 2.1), (0.2, 0, 0.85))
    s.mood('moonlit', shafts=0.01, key=0.068, fog=0.015, ambient='#60a4b8')
    r = Room(s, 6, 6, 2.4, peeling('#50686c'), WATER, None, None)
    r.roof(1.3, BOARDS, DRIFTWOOD)
    r.opening('back', 1.15, 2.1, 0, 2.15)
    water(s, 0.001)
    s.sun((0.45, 1, 0.4), power=1.8, disc=(0.45, 1, -0.02 + 0.05))
    deck = BOARDS('#6c604c')
    s.put(
        block(-3, 0.05, -6, 0, 0.2, 0.3, deck)
        + block(2.25, 3, -6, 0, 0.2, 0.3, deck)
        + block(0.05, 2.25, -6, -2.75, 0.2, 0.3, deck)
        + cyl(0.09, 0.62, DRIFTWOOD).row(2, 2.2).row(3, 0, 1.25).at(1.15, -1.45)
    )
    s.put(
        hull(2.9, 1.25, 0.5, peeling('#a83c2c'), peeling('#b8b098'), 0.24)
        + box(1.1, 0.24, 0.03, OAK).row(2, y=0.8).at(0, -0.4, 0.42),
        1.15,
        -1.05,
        4,
        -0.12,
    )
    r.stand('back', table(2, 0.65, 0.82, DRIFTWOOD, turned=False, shelf=True), -1.35, 0.3)
    r.fix('back', wall_shelf(1.6, 'paint_cans tins jars', DRIFTWOOD), -1.6, 1.85)
    for k in range(3):
        r.fix('right', oar().rot(x=-7), -0.5 - k * 0.22, 0.3, 0.3, role='bare')
    r.fix('right', fishing_net(1.8, 1.4), -2, 2.4, role='soft')
    r.fix('left', fishing_net(1.5, 1.2, '#587c74'), -1, 2.4, role='soft')
    s.put('barrel', -2.45, -1.2, z=0.3, scale=0.85)
    s.put(crate(0.8, 0.55, 0.4), -1.7, -1.95, 20, 0.3)
    s.put(trunk(0.8, peeling('#385870'), height=0.36), -0.55, -2.2, -10, 0.3)
    s.put(storm_lantern(2.6) + cyl(0.004, 1.2, IRON).at(z=0.37), -0.55, -1.1, z=1.95)
    s.lamp(2, -2.2, 2.2, WARM, 1)
    s.put(cyl(0.12, 1.6, DRIFTWOOD).row(6, 0.3, 2.2), 4.4, 7, z=-0.5, role='bare')
    s.clutter('paint_cans rope_coil tins rags offcuts', 50)


@location('police desk occult', 'photograph red_folder tape_player')
def evidences(s):
    s.camera((0, -4.4, 1.9), (0, 0, 1.0))
    s.mood('clinical', ambient='#7898b0', key=0.07, fog=0.03, horizon='#30483c')
    r = Room(s, 5.8, 6, 2.8, brick('#8c9078', '#6c705c'), checker('#6c705c', '#545848', 2.8), trim=None)
    steel = PAINT('#667068', grime=0.8)
    r.opening('back', 0, 1.3, 0, 2.8)
    s.put(
        block(-2, 2, 0.2, 9, -0.2, 0, CONCRETE)
        + block(-2, 2, 0.2, 9, 2.8, 3, CONCRETE)
        + block(-2, 2, 8, 8.2, 0, 3, CONCRETE)
        + block(1.15, 1.3, 0.2, 9, 0, 3, CONCRETE).mirrored(),
        role='bare',
    )
    for k in range(4):
        for x in (-0.85, 0.85):
            s.put(
                shelves(1.8, 2.4, 'boxes boxes files', steel, 0.45, back=False, seed=k, fullness=0.95),
                x,
                1.2 + k * 1.85,
                -90 * np.sign(x),
                role='bare',
            )
    s.put(strip_light(3, SICKLY, 0.2), 0, 2, 90, 2.8)
    s.put(strip_light(3, SICKLY, 0.2), 0, 5.5, 90, 2.8)
    s.put(wire_mesh(0.7, 2.3).at(0.35).turn(55), -0.65, 0, role='bare')
    for x, seed in ((-1.75, 7), (1.75, 8)):
        r.stand('back', shelves(2, 2.35, 'boxes boxes files packets jars', steel, 0.45, back=False, seed=seed, fullness=0.6), x)
    r.stand('left', shelves(1.6, 2, 'boxes files', steel, 0.45, back=False, seed=9), -1.5)
    s.put(wire_mesh(1.6, 2.6), 2.3, -1.5, 90, role='bare')
    s.put(desk(1.7, 0.85, steel, LEATHER('#4c4030')), 0.75, -2.1, -14)
    s.on(desk_lamp(1.8, '#c8a040'), 1.35, -2.05, -40)
    s.put(trolley(0.85, steel), -1.15, -2, 20)
    s.put(carton(0.55, 0.42, 0.36) + carton(0.5, 0.4, 0.32).turn(12).at(z=0.365), -0.95, -0.95, -10)
    s.put(strip_light(3, '#f0f0d8', 0.25), -0.3, -1.4, 0, 2.8)
    s.put(pipe([(-2.9, -0.7, 2.6), (2.9, -0.7, 2.6)], 0.06))
    s.clutter('boxes files papers packets jars', 38)


@location('desk office antique music', 'tweed_jacket cartridge_case green_book')
def psychologist_office(s):
    s.camera((1.2, -4.4, 1.9), (-0.35, 0, 0.95))
    s.mood('amber', ambient='#90a098', key=0.08)
    r = Room(
        s, 5.8, 6, 3.1, wallpaper('#24443c', '#385a48'), PARQUET('#6c4628'), trim=MAHOGANY, dado=(MAHOGANY, 1), panelled=True
    )
    for x, seed in ((0.75, 2), (2.1, 3)):
        r.stand('back', shelves(1.25, 2.5, 'volumes volumes volumes urn', MAHOGANY, seed=seed), x)
    r.stand('back', grandfather_clock(), -2.4)
    for k, x in enumerate((-1.65, -1.05, -0.45)):
        rng = chance(k)
        blot = join(
            egg(*rng.uniform(0.012, 0.045, 2), 0.001, BLACK).at(abs(rng.normal(0, 0.05)), rng.normal(0, 0.07), 0.014)
            for _ in range(16)
        ).mirrored()
        r.fix('back', (framed(0.38, 0.46, PAPER, BLACK) + blot).upright(), x, 1.95)
    r.window('left', -1.6, 1.2, 0.9, 1.7, drapes=CLOTH('#8c6428', rough=0.6))
    s.sun((-1, 0.1, 0.55), power=1.8, haze=2)
    velvet = CLOTH('#8c2c30', rough=0.6)
    couch = (
        box(1.9, 0.72, 0.2, velvet, 0.08).at(z=0.26)
        + box(1.86, 0.68, 0.1, MAHOGANY).at(z=0.19)
        + turned_leg(0.2, 0.04, MAHOGANY).row(2, 1.7).row(2, 0, 0.55)
        + box(0.62, 0.72, 0.2, velvet, 0.09).rot(y=38).at(-0.8, 0, 0.5)
        + rod((-0.5, -0.3, 0.54), (-0.5, 0.3, 0.54), 0.09, CLOTH('#b89448'), 16)
    )
    s.put(couch, -1, -0.8, 6, role='seat')
    s.put(table_lamp(1.8, height=1.65), -2.3, -1.0)
    s.put(rug(3.6, 2.7), -0.3, -1.8)
    s.put('winchesterArmchair', -1.75, -2.1, 65, scale=0.85, tint='#9b8', role='seat')
    s.put(round_table(0.42, 0.52), -0.6, -1.85)
    s.put(desk(1.7, 0.85, MAHOGANY), 1.3, -2.05, 32)
    s.on(table_lamp(1, base=CHINA('#284878')), 1.9, -1.5)
    s.put('spatifilum', 2.5, -0.9, scale=1.1, role='bare')
    s.put(column(1, 0.11, MARBLE) + bust().at(z=1), -0.1, -0.3)
    s.lamp(0, -1.8, 2.7, WARM, 1.6, radius=0.25)
    s.clutter('papers volumes files', 32)


@location('motor sea tool street', 'pistol chain grinder')
def container(s):
    s.camera((-0.7, -5.1, 2.0), (0, 0, 1.15))
    s.mood('storm', fog=0.03, key=0.068, zenith='#18242f', horizon='#485c70')
    ground(s, ASPHALT(rough=0.2), 0.003)
    s.sun((-0.3, -0.2, 1), power=0.3, radius=0.3)
    s.put(shipping_container('#28609c', open_doors=True), 1.3, 3.1, -12)  # open, with its load of cartons
    s.put(shipping_container('#9c4028'), -5.2, 2.6, 62)  # its doors hold nothing hung
    for paint, x, y, z, turn in (
        ('#b88828', 4.2, 3, 0, -12),
        ('#3c6c4c', 4.2, 3.3, 2.6, -12),
        ('#7c8488', -5, 11, 0, 80),
        ('#286c74', -5.4, 11, 2.6, 80),
        ('#8c3028', 1.6, 5, 2.6, -12),
    ):
        s.put(shipping_container(paint), x, y, turn, z, role='bare')
    girder = PAINT('#b87828')
    s.put(
        box(0.5, 0.5, 9, girder).row(2, 6)
        + beam((-8, 0, 8), (9, 0, 8), 0.7, girder)
        + beam((-3, 0, 2), (3, 0, 7.5), 0.25, girder).mirrored()
        + ball(0.2, glow('#f30', 20)).at(0, -0.6, 8),
        -2,
        30,
        20,
        -2,
        role='bare',
    )
    s.put(table(1.7, 0.75, 0.82, rusty('#586058'), PLANKS('#7c6844'), False, True), -1.55, -1.75, 22)
    s.put(pallet(4), 1.15, -1.85, -15)
    s.put(oil_drum('#b83828'), 2.45, -0.95)
    s.put(oil_drum('#c8a030'), -1.15, -0.1)
    s.put(oil_drum(), -1.8, -0.3)
    s.put((cyl(0.45, 0.05, BOARDS).row(2, z=0.5) + cyl(0.28, 0.5, ROPE('#303030'))), -0.1, -1.05)
    s.put(crate(0.8, 0.6, 0.6), 2.3, -1.9, -20)
    s.put(work_lamp(2.1, 9, '#ffd8a0', 30), -2.55, -1.3, 70)
    s.lamp(1.6, -2.4, 4.5, COLD, 16, at=(0.6, -0.3, 0.5), radius=0.2)
    s.put(rain(12, 5, 5, 1100), -1, 4, role='soft')
    for k, (x, y) in enumerate(((0.1, -2.1), (0.9, -0.55), (-0.6, 1.5))):
        s.put(puddle(1.3, 0.7, k), x, y, z=0.003, role='soft')
    s.clutter('scrap offcuts paint_cans rope_coil rags', 50)
