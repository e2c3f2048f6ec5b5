"""The Road to Saint Brannock."""
from ._kit import *


@location('motor food street', 'milkshake phone_book poster green_book')
def gas_station(s):
    s.camera((-1.1, -4.3, 1.95), (0.35, 0, 0.95))
    s.mood('clinical', ambient='#70a8c0', key=0.088, zenith='#0c1430', horizon='#24345c')
    r = Room(s, 5.8, 6, 2.9, PLASTER('#a8c0b4'), checker('#c8c8b8', '#a03030', 2.2), trim=STEEL, dado=(TILES('#389088'), 0.95))
    r.window('back', -1.2, 2.4, 0.95, 1.4, (2, 1), STEEL)
    s.put(block(-30, 30, 0.2, 40, -0.2, 0, ASPHALT(rough=0.2)), role='bare')
    pump = (
        box(0.6, 0.42, 1.45, rusty('#c83028', rough=0.25), 0.08)
        + gauge(0.17).at(0, -0.2, 1.1)
        + egg(0.2, 0.1, 0.2, glow('#fff0d0', 3)).at(z=1.65)
        + tube([(0.3, 0, 1.2), (0.48, 0, 0.8), (0.42, 0, 0.3), (0.34, -0.1, 0.9)], 0.02, RUBBER)
    )
    s.put(pump.row(2, 1.5) + box(3, 0.9, 0.12, CONCRETE) + cyl(0.07, 3, WHITE), -1.3, 3, role='bare')
    s.lamp(-1.2, 2, 2.8, COLD, 7)
    woods(s, 24, (-12, 14, 10, 26))
    r.stand('back', shelves(1.5, 1.9, 'tins packets packets paint_cans', PAINT('#b8b8a8'), seed=14), 2.05)
    r.fix(
        'back',
        box(0.32, 0.16, 0.55, STEEL)
        + box(0.12, 0.01, 0.16, BLACK).at(0.05, -0.08, 0.15)
        + tube([(-0.1, -0.1, 0.5), (-0.1, -0.15, 0.35), (-0.1, -0.1, 0.2)], (0.035, 0.02, 0.035), BLACK).named('pay_phone')
        + tube([(-0.1, -0.1, 0.2), (-0.08, -0.1, -0.2), (0, -0.05, 0)], 0.006, STEEL),
        0.3,
        1.15,
    )
    r.fix(
        'back',
        # a steaming cup on its saucer, in neon: the diner's sign needs no words
        neon(
            [(-0.2, 0.16), (-0.17, -0.02), (-0.1, -0.12), (0.1, -0.12), (0.17, -0.02), (0.2, 0.16), (-0.2, 0.16)],
            '#ff5078',
            0.5,
            reach=2,
        )
        + join(
            tube(stroke, 0.014, glow(colour, 7), False).upright().at(y=-0.05)
            for stroke, colour in (
                (arc(0.07, -80, 100, 9, 0.22, 0.05), '#ff5078'),
                ([(-0.3, -0.17), (0.3, -0.17)], '#ff5078'),
                ([(-0.08, 0.22), (-0.04, 0.28), (-0.08, 0.34), (-0.04, 0.4)], '#f4f0e8'),
                ([(0.04, 0.22), (0.08, 0.28), (0.04, 0.34), (0.08, 0.4)], '#f4f0e8'),
            )
        )
        + neon([(-0.55, -0.3), (0.55, -0.3)], '#40e0f0', 0.5, reach=2)
        + box(1.3, 0.025, 0.72, PAINT('#1c2428', grime=0.6)).at(0, -0.0125, -0.4),
        0.8,
        2.55,
        role='bare',
    )
    r.stand('right', cabinet(2, 0.5, 0.9, STEEL, 4, 1), -1.6)
    s.on('coffee_machine', 2.6, -1.2, -90)
    r.fix('right', wall_shelf(1.8, 'crockery jars bottles', STEEL), -1.6, 1.65)
    s.put(
        box(2.5, 0.55, 0.9, CORRUGATED('#b83830', tile=1, bump=0.008, grime=0.4))
        + box(2.65, 0.75, 0.05, PLASTIC('#d8d0b0'), 0.02).at(z=0.9)
        + box(2.52, 0.57, 0.1, STEEL),
        0.85,
        -1.85,
        -28,
    )
    stool = (
        cyl(0.18, 0.03, STEEL)
        + cyl(0.03, 0.58, STEEL)
        + cyl(0.19, 0.04, STEEL).at(z=0.56)
        + cyl(0.185, 0.06, LEATHER('#c02828')).at(z=0.6)
    )
    s.put(stool.row(3, 0.75), 0.5, -2.5, -28, role='seat')
    s.put(shelves(1.5, 1.0, 'packets tins bottles', PAINT('#c8a838'), 0.45, back=False, seed=15), -1.75, -1.25, 20)
    s.put(strip_light(3.4), -0.8, -1.6, z=2.9)
    s.put(pendant(0.65, 1.8, RED), 1.2, -1.9, z=2.9)
    s.hide('poster', 0.9, -0.01, 0, 1.6, 1.15, (90, 0))
    s.clutter('packets tins crockery bottles', 36)


@location('camp food wild sport kitchen animal', 'map steak first_aid_kit')
def camp(s):
    s.camera((0, -5.0, 2.1), (0, 0, 0.85))
    s.mood('moonlit', fog=0.03, stars=4, cloud=0.3, zenith='#0e1c40', horizon='#30587c')
    ground(s, EARTH('#504830'), 0.03, 1)
    s.sun((0.3, 0.3, 1), power=0.6, disc=(0.02, 1, 0.1))

    def tent(colour):
        canvas = CLOTH(colour, glow=rgb(colour, 0.22), grime=0.6)
        side = sheet(
            lambda u, v: (
                (1 - v) * (1.05 - 0.12 * np.sin(v * math.pi) * np.sin(u * math.pi)),
                u * 2.2,
                v * (1.5 - 0.08 * np.sin(u * math.pi)),
            ),
            canvas,
        )
        flap = sheet(lambda u, v: ((1 - v) * (1.05 - u * (0.45 + 0.5 * v)), -0.04 * np.sin(u * 12) * (1 - v), v * 1.5), canvas)
        return (
            (side + flap + rod((0, 0, 1.5), (0.9, -0.9, 0), 0.005, ROPE)).mirrored()
            + slab([(-1.05, 0), (1.05, 0), (0, 1.5)], 0.01, canvas).upright().at(y=2.2)
            + cyl(0.018, 1.6, PINE)
            + box(1.8, 2.1, 0.04, plaid('#8c3028', '#283838')).at(y=1.1)
            + light(WARM, 0.6).at(0, 0.9, 0.8)
        )

    s.put(tent('#d08030'), -1.9, 0.3, 30)
    s.put(tent('#588c6c'), 0.5, 3, -5, scale=0.9)
    s.put(
        house_front(2.4, 2.1, PLANKS('#5c4830', bump=0.03), [(0.5, 1.1, 0.6, 0.6, 1.3)], DRIFTWOOD, 2.4)
        + gable(2.4, 0.8, 2.4, BOARDS, MOSS).at(z=2.1),
        3.1,
        1,
        -35,
        role='wall',
    )
    s.put(door(DRIFTWOOD, 0.7, 1.8).at(-0.55), 3.1, 1, -35, role='bare')  # nothing hangs on the door
    s.put(
        join(lump(0.24, 0.2, 0.16, STONE, seed=k).at(0.46).turn(k * 33) for k in range(11))
        + fire(0.32, 3.2)
        + rod((0.55, 0, 0), (-0.04, 0, 1.25), 0.014, IRON).around(3).turn(90),
        -0.1,
        -0.65,
        role='bare',
    )
    picnic = (
        box(1.7, 0.72, 0.045, PLANKS('#8c7450')).at(z=0.7)
        + box(1.7, 0.25, 0.04, PLANKS('#8c7450')).row(2, y=1.25).at(z=0.4)
        + (beam((0, 0.55, 0), (0, 0.2, 0.7), 0.07, DRIFTWOOD).around(2) + box(0.05, 1.4, 0.08, DRIFTWOOD).at(z=0.32)).row(2, 1.3)
    )
    s.put(picnic, 1.6, -1.65, -35)
    s.on(storm_lantern(1.3), 2.05, -1.85)
    s.put(log(1.3, 0.19), -1.5, -1.55, -35)
    s.put(stump(0.3, 0.4), -0.45, -2.05)
    s.put(box(0.62, 0.4, 0.36, PLASTIC('#2868a0'), 0.03) + box(0.64, 0.42, 0.06, WHITE, 0.02).at(z=0.36), -2.45, -0.95, 30)
    s.put(woodpile(5, 4), 1.3, 0.9, -20)
    for x, y in ((-3.6, -0.4), (-0.6, 2.2), (1.7, 3.4), (-4.4, 3.5)):
        s.put(lathe([(0.36, -0.1), (0.24, 0.3), (0.17, 7)], BARK), x, y, role='bare')
    woods(s, 75, (-18, 5.5, 18, 22), scale=(0.7, 1.5))
    s.strew([grass(), straw('#6c5030'), straw('#7c6038')], 650, (-5, -3, 5, 4), below=0.1, avoid=(-3.7, -0.1, -1.1, 2.6))
    s.strew(fern(), 60, (-5, -2.5, 5, 4), avoid=(-3.6, -3, 2.7, 4), below=0.1)
    s.strew(fern(), 12, (-0.9, 1.5, 2.4, 2.5), below=0.1)
    s.hide('rabbit', -0.85, -0.2, scale=1.2)
    s.hide('steak', 1.25, -1.45, 10, scale=1.15)
    s.clutter('tins stones crockery rope_coil', 32)


@location('church antique music desk', 'poker keys curtain')
def church(s):
    s.camera((0, -5.0, 2.1), (0, 0, 1.05))
    s.mood('amber', ambient='#7c98d0', level=0.3, key=0.08, shafts=0.011)
    r = Room(s, 5.8, 7, 3, MASONRY('#948c78'), FLAGSTONES, None, None)
    r.roof(2, BOARDS, WALNUT)
    for x, width, spring, sill in ((0, 1.1, 2.2, 1.25), (-1.65, 0.6, 2.1, 1.35)):
        r.arch('back', x, width, spring, sill, 0.4)
        r.fix('back', arch_glass(width, spring, sill, glow('#fff', 1.7, 'stained_glass'), 0.4).at(y=0.12), x, role='bare')
    s.lamp(0, -0.15, 2.4, '#8ca0ff', 4, at=(0.3, -2.4, 0), cone=30, haze=6)
    s.lamp(-1.65, -0.15, 2.2, '#ff9878', 2, at=(-1, -2.4, 0), cone=26, haze=6)
    s.put(
        block(-1.3, 1.3, -1.3, 0, 0, 0.14, STONE)
        + box(1.5, 0.6, 0.8, STONE).at(0, -0.45, 0.14)
        + cloth_over(1.5, 0.6, 0.95, CLOTH('#d8d0b8'), 0.22).at(y=-0.45)
        + box(0.4, 0.01, 0.42, CLOTH('#582c68')).at(0, -0.76, 0.3)
    )
    s.put(box(0.9, 4, 0.006, CARPET('#6c2428')), 0, -3.3)
    for x in (-1.05, 1.05):
        s.put(
            turned_leg(1.05, 0.035, BRASS)
            + cyl(0.16, 0.03, BRASS).row(2, z=1.05)
            + stock(0.34, 0.4, 'candles', 3, 1).at(z=1.08)
            + light(FLAME, 0.9).at(z=1.4),
            x,
            -0.8,
            z=0.14,
            role='bare',
        )
    end = (
        slab([(-0.25, 0), (0.28, 0), (0.3, 0.8), (0.2, 0.9), (0.1, 0.8), (0.05, 0.6), (-0.25, 0.58)], 0.05, OAK('#64482c'))
        .upright()
        .turn(90)
    )
    pew = (
        box(1.7, 0.42, 0.04, OAK('#74542f')).at(z=0.42)
        + box(1.7, 0.035, 0.34, OAK('#64482c')).at(0, 0.24, 0.46)
        + end.row(2, 1.7)
    ).turn(180)
    # the ledge on each pew's back holds the hymn books of the row behind: a shelf, where the seat is not
    ledge = (
        box(1.6, 0.14, 0.025, OAK('#64482c')).at(0, 0.31, 0.68) + box(1.6, 0.025, 0.06, OAK('#64482c')).at(0, 0.37, 0.7)
    ).turn(180)
    # the front rows, facing the altar across the aisle
    for x, y in ((-1.75, -1.6),):
        s.put(pew, x, y, role='seat')  # rows facing the altar, their backs to the door
        s.put(ledge, x, y)
    s.put(table(1.3, 0.7, 0.76, OAK('#5c3c22')), 1.3, -2.1, -15)
    s.on(stock(0.7, 0.35, 'books candles', 2, 0.9), 1.0, -2.1, -15)
    s.put(iron_stove(3), 2.5, -0.45, -50)
    s.put(carton(0.55, 0.42, 0.36) + stock(0.5, 0.3, 'linen', 1, 1).at(z=0.36), -2.3, -0.6, 10)
    s.put(chandelier(1.9, 2.4, IRON(shadowless=True)), 0, -2.4, z=5)
    s.lamp(-2.2, -1.6, 2.2, FLAME, 1.6, reach=3.5)  # candlelight over the flower table and the pews
    s.lamp(2, -2.8, 2.2, FLAME, 1.4, reach=3.5)
    s.hide('curtain', 1.85, -0.01, 0, 1.05, 1.35, (90, 0))
    r.fix('left', wall_shelf(1.3, 'linen tins books'), -1.1, 1.4)
    r.stand('back', cabinet(0.8, 0.42, 0.95, OAK, 2, 1), -1.65)
    r.stand('right', cabinet(1.1, 0.45, 0.95, OAK('#5c3c22'), 2, 2), -1.55)  # the vestry's cupboard and bookcase
    r.fix('right', wall_shelf(1.1, 'books', OAK('#5c3c22'), 4), -1.55, 1.6)
    r.stand('right', shelves(1, 1.5, 'books candles', OAK('#5c3c22'), seed=5, fullness=0.45), -2.75)
    r.stand('left', table(0.9, 0.5, 0.8, OAK('#5c3c22')), -2.4)
    r.stand('left', table(1.2, 0.55, 0.9, OAK('#5c3c22')), -0.9)  # the flower table by the altar steps
    s.on(stock(1, 0.4, 'urn candles', 5, 0.6), -2.6, -0.9, 90)
    s.clutter('candles books', 10)


@location('police office tool occult', 'glasses peaked_cap gear')
def prison(s):
    s.camera((-1.3, -4.4, 2.0), (0.45, 0, 1.05))
    s.mood('cellar', ambient='#7094a8', level=0.18, key=0.068)
    r = Room(s, 6.2, 6, 4.2, flaking('#8c948c', '#5c5850'), CONCRETE('#60625c'), trim=None, dado=(flaking('#3c5058'), 1.2))
    cell_wall = flaking('#7c8478', '#5c5850')
    for k, x in enumerate((-1.9, 0, 1.9)):
        r.opening('back', x, 1.45, 0, 2.15)
        s.put(
            block(-0.95, 0.95, 0.2, 2.2, -0.2, 0, CONCRETE)
            + block(-0.95, 0.95, 0.2, 2.2, 2.3, 2.4, CONCRETE)
            + block(0.85, 0.95, 0.2, 2.2, 0, 2.3, cell_wall).mirrored()
            + block(-0.95, 0.95, 2.1, 2.2, 0, 2.3, cell_wall)
            + card(0.5, 0.35, glow(MOON, 3)).upright().at(0, 2.09, 1.85)
            + bars(0.5, 0.4).at(0, 2.05, 1.65)
            + cot(levels=2).turn(90).at(0.42, 1.15)
            + light(MOON, 1).at(-0.2, 1.6, 1.8),
            x,
            role='bare',
        )
        s.put(
            bars(0.7, 2.15).at(0.37) + bars(0.7, 2.15).at(-0.35).turn(65 * (k == 1)).at(-0.02 if k != 1 else 0),
            x,
            0.02,
            role='bare',
        )
    s.put(block(-3.1, 3.1, -0.7, 0, 2.45, 2.53, IRON) + railing(6.2, rusty('#485458')).at(0, -0.68, 2.53), role='bare')
    iron = PAINT('#24382f', rough=0.3, grime=0.7)
    press = (
        box(0.1, 0.7, 1.3, iron, 0.03).row(2, 0.9)
        + box(0.85, 1.3, 0.08, STEEL).at(0, -0.2, 0.72)
        + card(0.6, 0.5, picture('month')(texture='diamonds:#a8c098:#507850')).at(0, -0.55, 0.802)
    )
    rollers = (
        rod((-0.5, 0, 0.95), (0.5, 0, 0.95), 0.12, STEEL, 20)
        + rod((-0.5, 0.1, 1.2), (0.5, 0.1, 1.2), 0.08, RUBBER, 16)
        + (ring(0.45, 0.03, iron) + box(0.9, 0.03, 0.02, iron).around(3)).rot(y=90).at(-0.6, 0, 0.9)
    )
    s.put(press, 2.05, -1.35, -50)
    s.put(rollers, 2.05, -1.35, -50, role='bare')  # nothing balances on a round roller
    bale = box(0.6, 0.45, 0.3, PAPER('#c0bca4')) + box(0.012, 0.455, 0.304, BLACK).row(2, 0.3)
    s.put(bale.row(3, z=0.3), 0.95, -0.4, 5)
    s.put(bale.row(2, z=0.3), -0.95, -0.45, -8)
    s.put(table(2, 0.85, 0.78, rusty('#58605c'), PLANKS('#7c6848'), False, True), -0.7, -2.2, 14)
    s.put(crate(0.7, 0.5, 0.45), 0.85, -2.35, -15)
    r.stand('right', shelves(1.2, 1.8, 'paint_cans tins files', rusty('#586058'), back=False), -2.5)
    r.fix('right', wall_shelf(1.1, 'tins files', rusty('#586058')), -0.45, 1.7)
    line = sagging((-3.1, -1.1, 2.3), (2.9, 0, 2.38), 0.18, 24)
    s.put(
        tube(line, 0.003, ROPE)
        + join(
            (
                card(
                    0.17,
                    0.11,
                    picture('handwriting:#e0d8bc' if k % 2 else f'label:{("#487848", "#a82820", "#2c4c70")[k % 3]}:#d8d0b0'),
                )
                .upright()
                .at(z=-0.065)
                + box(0.014, 0.012, 0.05, PINE('#c8a878')).at(z=-0.03)
            )
            .turn(k * 23 % 30 - 15)
            .at(*p)
            for k, p in enumerate(line[2:-2:2])
        ),
        role='soft',
    )
    s.put(work_lamp(1.9, 6), -2.35, -1.7, 95)
    s.put(bare_bulb(1.85, 3.2, caged=True), 1.2, -1.9, z=4.2)
    s.clutter('papers paint_cans tins files rags litter', 55)
