"""Findable things of one trade each: the motor workshop, the church and the jeweller's."""
from ._kit import *

# The motor workshop: garages, filling stations, scrap yards and what lies in a car.


@findable('motor', 0.12, 'lie')
def spark_plug():
    return (
        lathe(
            [(0, 0), (0.25, 0), (0.25, 1), (0.7, 1), (0.7, 3.4), (0.62, 3.5), (0.62, 5.1), (0.7, 5.3), (0.52, 6), (0.62, 6.6)]
            + [(0.52, 7.2), (0.6, 7.8), (0.45, 8.4), (0.5, 9), (0.32, 9.6), (0.32, 10.4), (0, 10.6)],
            CHINA('#f0ece0'),
            16,
        )
        + cyl(1.05, 1.5, STEEL, sides=6).at(z=3.5)
        + lathe([(0.72, 1), (0.72, 3.4)], IRON('#8a8c90'), 16)
        + box(0.2, 0.3, 0.9, STEEL).at(0.25, 0, -0.5)
    ).flat()


@findable('motor', 0.26)
def rags():
    def crumple(u, v, seed):
        x, y = (u - 0.5) * 20, (v - 0.5) * 16
        edge = np.clip(1 - np.hypot(x / 10, y / 8), 0, 1)
        return x, y, edge**0.6 * (3.2 + 1.4 * waves(x * 0.06, y * 0.06, 0, seed)) + 0.15

    return sheet(functools.partial(crumple, seed=3), plaid('#a8342a', '#d8c8a0'), 28, 24) + sheet(
        functools.partial(crumple, seed=8), CLOTH('#5a6a88')
    ).scale(0.6).turn(40).at(5, 2, 2.2)


@findable('motor', 0.36)
def car_jack():
    arm = beam((0, 0, 0), (6, 0, 5), 1.2, RED, 1.6)
    diamond = (arm + arm.scale(1, 1, -1).at(z=10)).mirrored()
    return (
        box(18, 6, 1.2, IRON('#3a3a3e')).at(z=-0.2)
        + box(4, 5, 2, RED).at(z=1)
        + diamond.at(z=2.6)
        + box(3, 5, 1.8, RED).at(z=11.6)
        + box(5, 4, 1, IRON('#3a3a3e')).at(z=13.4)
        + rod((-12, 0, 7.6), (10, 0, 7.6), 0.45, STEEL)
        + ring(1.4, 0.35, STEEL).rot(y=90).at(-12.4, 0, 7.6)
    )


@findable('motor street', 0.4, 'lean')
def hubcap():
    chrome = STEEL('#d8dadc', rough=0.12)
    slot = slab([(2.8, -0.9), (7.4, -2.6), (7.4, 2.6), (2.8, 0.9)], 0.2, BLACK).at(z=1.42).turn(30)
    return (
        lathe([(0, 0), (9.5, 0), (10, 0.6), (9.4, 1.2), (7.6, 1.4), (3, 1.6), (2, 2.2), (0, 2.4)], chrome, 40)
        + slot.around(6)
        + lathe([(0, 2.2), (1.6, 2.2), (1.2, 2.9), (0, 3)], BLACK)
    )


@findable('motor', 0.3, 'hang')
def ratchet():
    head = cyl(2.2, 1.4, STEEL) + cyl(1.3, 3.2, STEEL('#a8acb0'), sides=12).at(z=-3) + box(1, 1, 0.6, BLACK).at(0, 0, 1.4)
    return (
        head.at(0, 11)
        + box(1.8, 10, 1, STEEL, 0.4).at(0, 4.5, 0.2)
        + box(2.2, 8, 1.6, RUBBER('#2a2a2c'), 0.8).at(0, -3.5)
        + rod((0, -7.6, 0.8), (0, -8, 0.8), 0.9, RED)
    )


@findable('motor', 0.3)
def car_battery():
    case = PLASTIC('#1e1e22', rough=0.5)
    terminal = cyl(1, 1.4, RED) + cyl(0.55, 2.4, SILVER('#c8c0a0'))
    return (
        box(24, 15, 16, case, 0.8)
        + box(24.4, 15.4, 2.2, PLASTIC('#2a3c6a'), 0.6).at(z=16)
        + terminal.at(-8.5, -3.5, 18.2)
        + terminal.paint(BLACK).at(8.5, -3.5, 18.2)
        + cyl(1, 2.4, SILVER('#c8c0a0')).at(8.5, -3.5, 18.2)
        + tube([(-6, 0, 18), (-6, 0, 22), (6, 0, 22), (6, 0, 18)], 0.6, case)
        + card(14, 7, picture('label:#2a3c6a:#e8e0c0')).upright().at(0, -7.6, 6)
    )


@findable('motor', 0.38, 'lie')
def grease_gun():
    barrel = rod((-12, 0), (6, 0), 2.6, PAINT('#c82c1c', rough=0.4), 20)
    return (
        barrel
        + rod((6, 0), (9, 0), 1.6, STEEL)
        + rod((9, 0), (18, 0), 0.45, STEEL)
        + rod((-12.5, 0), (-13, 0), 2.8, STEEL)
        + tube([(7, 0, 1.8), (4, -8, 2.4), (-6, -10, 2.4)], 0.8, BLACK)
        + ring(1, 0.3, STEEL).at(-13.8)
    )


@findable('motor', 0.38, 'lean')
def steering_wheel():
    grip = PLASTIC('#2a2522', rough=0.55)
    spoke = box(7.5, 2.4, 1, SILVER('#8c8f94'), 0.4).at(5.5, 0, 1)
    return (
        ring(13, 1.3, grip, 360).at(z=1.3)
        + spoke.turn(-20)
        + spoke.turn(200)
        + spoke.turn(270).scale(1, 1.3, 1)
        + cyl(4.2, 2.6, grip)
        + cyl(2.2, 0.4, SILVER).at(z=2.6)
    )


@findable('motor', 0.26)
def motor_oil():
    jug = PLASTIC('#e8b81c', rough=0.35)
    return (
        box(14, 8, 20, jug, 2.2)
        + box(14.2, 8.2, 9, picture('label:#1c2c5a:#e8b81c')).at(z=4)
        + cyl(2, 3, BLACK).at(-4, 0, 20)
        + tube([(0, 0, 19), (1, 0, 24), (6, 0, 23.6), (6.2, 0, 19)], 1.3, jug)
    )


@findable('motor', 0.4, 'lie')
def jump_leads():
    def clamp(colour):
        jaw = box(5, 1.8, 0.8, STEEL, 0.3).at(2.5)
        grip = box(4.4, 2.2, 1.4, PLASTIC(colour), 0.6).at(-1.6)
        return (jaw + grip).at(z=0.9) + (jaw + grip).rot(y=-14).at(z=2.4)

    loop = lambda r, colour, turn: coil(r, 0.65, 1.6, 0.5, PLASTIC(colour, rough=0.4)).turn(turn)
    return (
        loop(9, '#c41c14', 0)
        + loop(8, '#1c1c1e', 70).at(0.8, 0.6, 0.4)
        + clamp('#c41c14').turn(-20).at(12, -6)
        + clamp('#1c1c1e').turn(200).at(-12, 5)
    )


# The church: what stands on the altar, in the pews and the vestry.


@findable('church seat', 0.2, 'lie')
def hymn_book():
    ribbon = tube([(3, 9, 3.4), (3.4, 12, 2.6), (4, 15, 0.4)], (0.5, 0.3), CLOTH('#9c1a1c'), sides=4)
    return (
        tome(13, 19, 3.6, '#1a1c24')
        + box(0.7, 5, 0.2, GOLD).at(0.6, 1, 3.6)
        + box(3, 0.7, 0.2, GOLD).at(0.6, 2, 3.6)
        + ribbon
        + box(11.6, 0.1, 3.2, GOLD).at(0.6, -9.55, 0.3)
    )


@findable('church', 0.42)
def censer():
    bowl = lathe([(0, 0), (1.6, 0), (2, 1), (4.6, 3), (5, 5.4), (4.8, 5.8)], BRASS, 28, True)
    lid = lathe([(4.8, 5.8), (4.6, 8), (3, 10.6), (1.2, 12), (1.2, 13), (0, 13.4)], BRASS('#b08a3a'), 28, True)
    holes = cyl(0.55, 0.4, BLACK).rot(y=60).at(3.6, 0, 8.6).around(8)
    chain = join(
        links([(4.4 * math.cos(a), 4.4 * math.sin(a), 5.8), (0.6 * math.cos(a), 0.6 * math.sin(a), 34)], 1.4, BRASS)
        for a in np.radians([30, 150, 270])
    )
    return bowl + lid + holes + chain + cyl(2.4, 0.6, BRASS).at(z=34) + ring(1.4, 0.35, BRASS).upright().at(z=36.2)


@findable('church', 0.6, 'lean')
def candle_snuffer():
    bell = lathe([(0, 0), (2.6, 0), (2.3, 2.4), (1.2, 4.2), (0, 4.4)], BRASS, 16, True).rot(x=90)
    return (
        bell.at(0, 40)
        + rod((0, 43), (0, 45), 0.55, BRASS)
        + tube([(0, 42), (2.4, 42), (3, 40), (2.6, 37.6)], 0.35, BRASS)
        + rod((0, -14), (0, 43), 0.55, OAK('#6a3e20'))
        + rod((0, -16), (0, -14), 0.8, BRASS)
    )


@findable('church', 0.3)
def collection_plate():
    wood = WALNUT('#5c3a22', rough=0.3)
    return (
        lathe([(0, 0), (9, 0), (12, 2.6), (13, 3.4), (12.2, 3.6), (9.8, 1.2), (0, 1.2)], wood, 40)
        + lathe([(0, 1.2), (9.4, 1.2), (9.6, 1.4), (0, 1.4)], CLOTH('#8a1820'), 40)
        + join(
            cyl(1.2, 0.25, STEEL('#c8c4b4') if i % 2 else COPPER, sides=14).at(*p, 1.4 + 0.25 * (i % 3))
            for i, p in enumerate([(-2, 1), (1.6, -2), (3, 2.4), (-3.6, -2.6), (0.4, 4)])
        )
    )


@findable('church occult', 0.24, 'drape')
def rosary():
    wood = WOOD('#4a2a18', rough=0.3)
    loop = curve([(0, 0), (-5, 3), (-6, 9), (-3, 13), (0, 14), (3, 13), (6, 9), (5, 3)], 8, closed=True)
    beads = join(ball(0.55, wood, 10).at(x, y, 0.55) for x, y in loop[::2])
    tail = join(ball(0.6, wood, 10).at(0, -1.6 * i, 0.6) for i in range(1, 4))
    cross = box(0.6, 4, 0.5, SILVER).at(0, -7.4) + box(2.6, 0.6, 0.5, SILVER).at(0, -6.4)
    return beads + tail + cross + rod((0, 0, 0.5), (0, -5.4, 0.5), 0.1, SILVER)


@findable('church', 0.3)
def votive_candles():
    def light(i):
        glass = GLASS(['#c41c1c', '#c47c1c', '#c41c1c', '#8c1c2c'][i % 4], clear=0.55)
        return (
            lathe([(0, 0), (1.6, 0), (1.9, 3.2), (1.7, 3.4), (1.5, 0.4), (0, 0.4)], glass, 16)
            + cyl(1.4, 2, CHINA('#f4ecd8')).at(z=0.4)
            + flame(1.4).at(z=2.6)
        )

    rack = (
        box(17, 6.6, 0.8, IRON('#2a2624'))
        + box(17, 6.6, 0.8, IRON('#2a2624')).at(0, 4.4, 2)
        + rod((-8, 3, 0), (-8, 3, 3), 0.3, IRON).row(2, x=16)
    )
    return rack + join(light(i).at(-6 + 4 * (i % 4), 0.4 if i < 4 else 4.6, 0.8 if i < 4 else 2.8) for i in range(8))


@findable('church', 0.4)
def altar_cross():
    return (
        lathe([(0, 0), (5, 0), (4.6, 1), (2.4, 2), (1.4, 4), (0, 4.4)], BRASS, 24, True)
        + box(2.2, 1.4, 28, BRASS).at(z=3.6)
        + box(13, 1.4, 2.2, BRASS).at(z=22)
        + ball(0.9, BRASS).at(0, 0, 32)
        + ball(0.9, BRASS).at(6.7, 0, 23.1).mirrored()
    )


@findable('church', 0.26)
def offering_box():
    wood = OAK('#6a4424', rough=0.4)
    return (
        box(18, 12, 14, wood, 0.5)
        + box(19, 13, 1.2, wood, 0.4).at(z=14)
        + box(6, 0.9, 0.3, BLACK).at(0, 0, 15.2)
        + box(17, 0.4, 1, IRON).at(0, -6.1, 4).row(2, z=7)
        + box(3, 1, 4, IRON).at(0, -6.4, 9)
        + (lathe(arc(1.5, 0, 180, 8), STEEL).rot(x=90) + box(2.6, 0.8, 2.2, BRASS).at(z=-2.6)).at(0, -7.2, 8.6)
    )


# The jeweller's: the bench, the window and the safe.


@findable('jeweller', 0.08)
def loupe():
    return (
        lathe([(1.4, 0), (1.8, 0), (1.6, 3.2), (1.1, 3.2)], BLACK, 24)
        + cyl(1.3, 0.2, GLASS('#e4f0f4', clear=0.8)).at(z=0.2)
        + ring(1.7, 0.2, SILVER).at(z=0.05)
    ).rot(x=60)


@findable('jeweller', 0.12)
def ring_box():
    velvet = CLOTH('#7a1020', rough=0.9)
    gem = lathe([(0, 0), (0.9, 0.5), (0.7, 1), (0, 1.1)], GLASS('#e8f4ff', clear=0.7), 8)
    ring_ = ring(1.3, 0.25, GOLD).upright().at(z=2.6) + gem.at(z=3.9)
    return (
        box(7, 6, 3, velvet, 0.8)
        + box(6, 5, 0.4, CLOTH('#e8e0d0')).at(z=2.8)
        + box(6.2, 0.8, 1.4, CLOTH('#e8e0d0', rough=1)).at(0, 0, 3)
        + ring_.at(0, 0, 0.6)
        + box(7, 2.4, 6, velvet, 0.8).rot(x=-14).at(0, 3.4, 2.8)
        + box(6, 0.4, 5, CLOTH('#e8e0d0')).rot(x=-14).at(0, 2.2, 3.4)
    )


@findable('jeweller', 0.28)
def tray_of_stones():
    colours = ['#c41c2c', '#1c4cc4', '#1ca43c', '#e8f0ff', '#7c2ca4', '#e8b41c', '#c41c2c', '#1ca4a4']
    gem = lambda c: lathe([(0, 0), (1.1, 0.9), (1, 1.3), (0.6, 1.6), (0, 1.6)], GLASS(c, clear=0.55, rough=0.02), 8)
    return (
        box(28, 18, 1.6, WALNUT, 0.4)
        + box(26, 16, 0.3, CLOTH('#14141a')).at(z=1.6)
        + box(26, 0.6, 0.4, GOLD).row(3, y=5.4).at(z=1.7)
        + join(
            gem(colours[(i * 3 + j) % 8]).turn(i * 17).at(-10.5 + 3 * i, -5.4 + 5.4 * j, 1.6)
            for i in range(8)
            for j in range(3)
            if (i + j) % 5
        )
    )


@findable('jeweller', 0.3, 'lie')
def ring_mandrel():
    return (
        rod((-2, 0), (20, 0), (1.7, 0.6), STEEL('#b4b6b8', rough=0.25), 20)
        + ring(0.9, 0.04, BLACK).rot(y=90).at(4).row(6, x=3)
        + rod((-12, 0), (-2, 0), (1.6, 2, 1.8), WALNUT, 16)
        + ring(1.75, 0.3, BRASS).rot(y=90).at(-2.2)
        + ring(1.25, 0.35, GOLD).rot(y=90).at(11)
    )


@findable('jeweller', 0.1, 'lie')
def watch_movement():
    def wheel(radius, teeth, material):
        return slab(
            [
                (radius * (1 + 0.06 * (i % 2)) * math.cos(a), radius * (1 + 0.06 * (i % 2)) * math.sin(a))
                for i, a in enumerate(np.linspace(0, 2 * math.pi, teeth * 2, endpoint=False))
            ],
            0.25,
            material,
        ) + cyl(radius * 0.2, 0.5, STEEL('#3450a0'))

    return (
        cyl(6, 0.8, SILVER('#c8c8c0'))
        + ring(6, 0.35, SILVER).at(z=0.8)
        + wheel(2.4, 24, BRASS).at(-1.6, 1.2, 0.8)
        + wheel(1.6, 18, BRASS('#e0b050')).at(2.2, 1.6, 0.8)
        + wheel(1.2, 14, GOLD).at(1.4, -2.4, 0.8)
        + ring(1.8, 0.12, GOLD).at(-2, -2.4, 1.1)
        + join(cyl(0.35, 0.3, GLASS('#c8142c', clear=0.4)).at(4.4 * math.cos(a), 4.4 * math.sin(a), 0.8) for a in range(0, 6))
        + cyl(0.5, 1.2, STEEL).row(2, x=9)
    )


@findable('jeweller', 0.16)
def gold_ingot():
    bar = lambda: slab([(-7, 0), (7, 0), (5.6, 3.2), (-5.6, 3.2)], 3.4, GOLD('#f0bc40', rough=0.18)).rot(x=90).at(0, 1.7)
    return bar().at(-4) + bar().turn(8).at(4.2, 0.6) + bar().turn(-4).at(0.4, 0.2, 3.2)


@findable('jeweller stage', 0.2)
def tiara():
    def peak(height):
        return tube([(-1.7, 0, 0), (0, 0, height), (1.7, 0, 0)], 0.3, SILVER, smooth=False) + ball(
            0.9 if height > 6 else 0.6, GLASS('#3c6cdc' if height > 6 else '#e8f4ff', clear=0.5), 10
        ).at(0, -0.3, height * 0.55)

    crest = join(peak(7 - abs(a) * 0.07).at(0, -8).turn(a) for a in (-64, -48, -32, -16, 0, 16, 32, 48, 64))
    return ring(8, 0.45, SILVER, 180).turn(180) + crest


# The clinic: wards, theatres and the doctor's bag.


@findable('clinic', 0.16, 'lie')
def scalpel():
    return (
        box(1.4, 11, 0.35, STEEL('#c4c8cc', rough=0.2), 0.15)
        + box(1.2, 0.4, 0.4, BLACK).row(6, y=1).at(0, -3.4, 0.18)
        + slab([(-0.5, 5.5), (0.5, 5.5), (0.7, 7.5), (0.2, 10), (-0.5, 8)], 0.12, STEEL('#e4e8ec', rough=0.05))
    )


@findable('clinic', 0.26)
def kidney_dish():
    outline = [
        (x * 1.35, y)
        for x, y in curve([(-9, 0), (-6, 4.4), (0, 2.6), (6, 4.4), (9, 0), (6, -4.4), (0, -4.6), (-6, -4.4)], 6, True)
    ]
    steel = STEEL('#c0c4c8', rough=0.22)
    rim = tube([(x, y, 3.2) for x, y in outline + outline[:1]], 0.45, steel, smooth=False)
    wall = join(rod((x * 0.86, y * 0.78, 0.3), (x, y, 3.2), 0.5, steel, 6) for x, y in outline)
    return slab([(x * 0.86, y * 0.78) for x, y in outline], 0.4, steel) + wall + rim


@findable('clinic', 0.11)
def pill_bottle():
    return (
        cyl(2.4, 7.4, GLASS('#b8660c', clear=0.45))
        + cyl(2.1, 4.6, PAINT('#c87818')).at(z=0.4)
        + lathe([(2.42, 1.6), (2.42, 5.6)], picture('label:#c41c14:#f4f0e4'))
        + cyl(2.7, 2.4, WHITE).at(z=7.2)
    )


@findable('clinic', 0.34, 'hang')
def drip_bag():
    film = GLASS('#e8f0f0', clear=0.6, rough=0.1)
    return (
        box(11, 1.4, 17, film, 0.7).rot(x=90).at(0, 8.5, 0.7)
        + box(10, 1, 11, GLASS('#f4e080', clear=0.35)).rot(x=90).at(0, 5.4, 0.7)
        + card(6, 3, picture('label:#1c5ca8:#f4f4f0')).at(0, 11, 1.45)
        + ring(1.3, 0.3, film).at(0, 18.4, 0.7)
        + cyl(0.8, 2.4, WHITE).rot(x=90).at(0, 0, 0.7)
        + tube([(0, -2, 0.7), (1, -7, 0.7), (-1.6, -12, 0.7), (0.5, -16, 0.7)], 0.3, GLASS('#f0f4f4', clear=0.5))
    )


@findable('clinic', 0.1)
def bandage_roll():
    gauze = CLOTH('#f0ece2', rough=1)
    return (
        cyl(3.4, 3.4, gauze, sides=28)
        + cyl(0.9, 3.45, CARDBOARD)
        + sheet(lambda u, v: (3.4 - 0.1 * u, -u * 9, 0.05 + v * 3.3 * (1 - u) + 0.05), gauze, 6, 2)
        + box(1.4, 2.4, 0.3, STEEL).at(3.4, -9, 0.02)
    ).turn(30)


@findable('clinic', 0.2, 'lie')
def reflex_hammer():
    head = slab(symmetric([(0, 3), (2.6, -1.6), (1.6, -2.6), (0, -2.2)]), 1.4, RUBBER('#c42c1c', rough=0.5))
    return head.turn(90).at(0, 14, -0.2) + rod((0, -6), (0, 13), 0.5, STEEL) + rod((0, -7), (0, -6), 0.7, STEEL)


@findable('clinic', 0.18, 'lie')
def surgical_mask():
    blue = CLOTH('#9cc4d8', rough=1)
    mask = sheet(lambda u, v: ((u - 0.5) * 17, (v - 0.5) * 9, 1.2 * np.sin(u * math.pi) + 0.25 * np.sin(v * 18)), blue, 16, 20)
    loops = tube(arc(3, 100, 260, 10, x=-8.5 - 1.6), 0.15, WHITE).mirrored()
    return mask + loops.at(z=0.3) + box(16, 0.5, 0.3, WHITE).at(0, 4.4, 0.2)


@findable('clinic', 0.4, 'lean')
def x_ray():
    return (
        card(26, 32, picture('radiograph', 0.2)).at(z=0.1)
        + box(5, 1.4, 0.8, STEEL).at(0, 15.6, 0.1)
        + box(26.6, 32.6, 0.1, GLASS('#2a3038', clear=0.3))
    )


@findable('clinic', 0.3, 'lie')
def hot_water_bottle():
    rubber = RUBBER('#b42418', rough=0.55)
    body = lump(17, 24, 4.2, rubber, 0.02)
    return (
        body
        + cyl(2.2, 6, rubber).rot(x=-90).at(0, 11, 1.4)
        + cyl(2.2, 1.6, BLACK).rot(x=-90).at(0, 16, 1.4)
        + box(14, 20, 0.6, rubber, 0.3).at(z=2.9).repaint(lambda m: rubber('#a01c14'))
    )


# Lodging: a motel room, a hotel's desk, a let house.


@findable('lodging', 0.14, 'hang')
def room_key():
    fob = slab([(0, 0), (3.4, 4.4), (0, 8.8), (-3.4, 4.4)], 0.8, PLASTIC('#2a5c9c', rough=0.25), round=0.3)
    return (
        fob.at(0, -9.4)
        + ring(0.9, 0.25, BRASS).at(0, -0.4, 0.4)
        + rod((0, 0.5, 0.4), (0, 8, 0.4), 0.45, BRASS)
        + ring(1.6, 0.45, BRASS).at(0, 9.6, 0.4)
        + box(1.6, 0.8, 0.6, BRASS).at(0.8, 1.6, 0.1).row(2, y=1.6)
    )


@findable('lodging', 0.14)
def ashtray():
    glass = GLASS('#b0c4c0', clear=0.45, rough=0.05)
    return (
        lathe([(0, 0), (6.6, 0), (7, 1.2), (6.8, 2.4), (4.6, 2.4), (4.2, 1), (0, 1)], glass, 32)
        + join(box(1.2, 2.6, 0.6, glass('#8a9c98')).at(5.7, 0, 1.9).turn(a) for a in (0, 120, 240))
        + cyl(4.2, 1.15, PAINT('#7a746a', rough=0.9)).at(z=0.1)
    )


@findable('lodging', 0.09)
def soap_bar():
    return (
        box(8, 5.2, 2.6, PAPER('#f0e8d4'), 1.2)
        + box(8.1, 2.4, 2.7, PAPER('#2a6c5c'), 0.6)
        + box(2.4, 2.5, 0.1, GOLD).at(0, 0, 2.65)
    )


@findable('lodging', 0.24)
def ice_bucket():
    steel = STEEL('#c8ccd0', rough=0.18)
    return (
        lathe([(0, 0), (6.4, 0), (7.6, 14), (7.9, 14.4), (7.3, 14.6), (6.4, 1)], steel, 32)
        + join(
            lump(2.6, 2.4, 2.2, GLASS('#eaf4f8', clear=0.5), 0.2, i).at(3.2 * math.cos(i), 3.2 * math.sin(i), 12.4)
            for i in range(7)
        )
        + lump(6, 6, 2, GLASS('#eaf4f8', clear=0.5), 0.2, 9).at(z=12.6)
        + tube([(0, 0, 0), (1.6, 0, 0.4), (1.6, 0, -3.4), (0, 0, -3)], 0.45, steel).at(7.6, 0, 12).mirrored()
    )


@findable('lodging', 0.18, 'lie')
def tv_remote():
    keys = join(
        cyl(0.55, 0.5, PLASTIC(['#5a5a60', '#c41c1c', '#3a8c3c', '#c4a41c'][(i + j) % 4] if j > 2 else '#5a5a60'), sides=10).at(
            -1.6 + 1.6 * i, -5 + 2 * j, 1.6
        )
        for i in range(3)
        for j in range(6)
    )
    return box(5.6, 17, 1.8, PLASTIC('#1e1e22', rough=0.35), 0.9) + keys + cyl(0.9, 0.5, RED).at(0, 6.8, 1.6)


@findable('lodging seat', 0.3)
def folded_towels():
    towel = lambda c, stripe: box(24, 14, 3.2, CLOTH(c, rough=1), 1.4) + box(1.6, 14.2, 3.3, CLOTH(stripe, rough=1), 0.6).at(8)
    return (
        towel('#f0ece4', '#2a5c8c')
        + towel('#f0ece4', '#2a5c8c').turn(4).at(0.4, 0.2, 3.3)
        + towel('#2a5c8c', '#f0ece4').turn(-3).at(-0.4, 0, 6.6)
        + box(9, 6, 2.6, PAPER('#f4ecd8'), 1).turn(12).at(1, 0, 9.9)
    )


@findable('lodging', 0.24, 'hang')
def door_hanger():
    card_ = PAINT('#1c2c5c', rough=0.4)
    outline = [(-4, -12), (4, -12), (4, 7), (2.6, 9.6), (2.6, 12), (-2.6, 12), (-2.6, 9.6), (-4, 7)]
    moon = slab(
        [(math.cos(a) * 2.6, math.sin(a) * 2.6) for a in np.radians(range(-120, 130, 15))] + [(1.4, 2), (0.4, 0), (1.4, -2)],
        0.1,
        WHITE,
    )
    return (
        slab(outline, 0.4, card_)
        + cyl(1.9, 0.5, BLACK('#3a1010')).at(0, 9)
        + moon.paint(YELLOW).turn(200).at(0.4, -2, 0.4)
        + slab(star(4, 0.8, 0.25), 0.1, YELLOW).at(2.4, 3.4, 0.4)
        + slab(star(4, 0.6, 0.2), 0.1, YELLOW).at(-2.2, -7.6, 0.4)
        + slab(star(4, 0.5, 0.16), 0.1, YELLOW).at(2.4, -9, 0.4)
    )


@findable('lodging travel', 0.2, 'lie')
def toothbrush():
    return (
        box(1.2, 15, 1, PLASTIC('#2a8cc4', rough=0.2), 0.5)
        + box(1.1, 3.4, 1.6, PLASTIC('#f0f0f0'), 0.2).at(0, 5.8, 1)
        + join(
            cyl(0.16, 1.2, PLASTIC('#e8f4f8'), sides=5).at(-0.3 + 0.6 * i, 4.6 + 0.6 * j, 1.8) for i in range(2) for j in range(5)
        )
    )


@findable('lodging travel', 0.13)
def shaving_brush():
    return lathe([(0, 0), (2.2, 0), (2.2, 0.6), (1.4, 1.6), (1.5, 5), (1.9, 5.6), (0, 5.6)], CHINA('#f0e8d8'), 24, True) + lathe(
        [(0, 5.4), (1.9, 5.4), (2.6, 7.6), (2.4, 9.6), (1.2, 10.8), (0, 11)], CLOTH('#8a7258', rough=1), 20, True
    )


# Camping: the tent, the camp fire and the fishing bank.


@findable('camp', 0.2)
def mess_tin():
    alu = STEEL('#b8bcbc', rough=0.35)
    return (
        box(16, 10, 5.4, alu, 1.8)
        + box(14.6, 8.6, 0.4, alu('#7c8080')).at(z=5.1)
        + rod((8, -1, 4.6), (18, -1, 4.8), 0.45, alu)
        + rod((8, 1, 4.6), (18, 1, 4.8), 0.45, alu)
        + rod((18, -1, 4.8), (18, 1, 4.8), 0.45, alu)
    )


@findable('camp', 0.22)
def canteen():
    cover = CLOTH('#5a6440', rough=1)
    return (
        cyl(7.4, 3, cover, sides=32).upright().scale(1, 1, 1).at(0, 1.5, 8)
        + cyl(1.4, 3, STEEL('#9ca0a0')).at(z=14.6)
        + cyl(1.8, 1.6, BLACK).at(z=17.2)
        + tube([(-7.6, 0, 8), (-8, 0, 17), (0, 0, 21), (8, 0, 17), (7.6, 0, 8)], 0.5, LEATHER('#5a3a20'))
        + box(0.3, 3.3, 14.6, LEATHER('#3a2a18')).at(0, 0, 0.8).turn(90).at(0, 0, 0)
    )


@findable('camp', 0.13, 'lie')
def pocket_knife():
    red = PLASTIC('#c41c18', rough=0.15)
    cross = box(1.2, 0.35, 0.1, WHITE).at(z=1.4) + box(0.35, 1.2, 0.1, WHITE).at(z=1.4)
    return (
        box(9, 2.6, 1.4, red, 1.1)
        + cross.at(-1.4)
        + slab([(4, -0.8), (8, -0.9), (12, -0.4), (12.6, 0.5), (4, 0.6)], 0.3, STEEL('#e0e4e8', rough=0.1)).at(z=0.5)
        + ring(0.6, 0.15, SILVER).at(-4.6, 0, 0.7)
    )


@findable('camp', 0.1)
def enamel_mug():
    enamel = CHINA('#2a5c9c')
    return (
        lathe([(0, 0), (4, 0), (4, 8), (4.25, 8.2), (3.8, 8.2), (3.8, 0.4), (0, 0.4)], enamel, 28)
        + ring(4.1, 0.25, BLACK).at(z=8.1)
        + tube([(4, 0, 7), (6.2, 0, 6.6), (6.2, 0, 2.4), (4, 0, 2)], 0.55, enamel)
        + join(
            cyl(0.5, 0.1, WHITE, sides=8).upright().at(4 * math.cos(a), 4 * math.sin(a), z).turn(0)
            for a, z in [(-2.1, 5), (-1.4, 2.6), (-2.6, 3), (-1.8, 6.6)]
        )
    )


@findable('camp', 0.22)
def camp_stove():
    can = CHINA('#2a6cb4')
    return (
        lathe([(0, 0), (5, 0), (5.2, 0.6), (5.2, 8), (3.6, 10.6), (1.6, 11), (0, 11)], can, 28, True)
        + cyl(1.5, 2.4, BRASS).at(z=11)
        + cyl(3.2, 1, IRON('#3a3a3c')).at(z=13.2)
        + join(box(0.6, 3.2, 0.5, STEEL).at(0, 3.6, 14.4).turn(a) for a in (0, 120, 240))
        + rod((1.5, 0, 12), (5, 0, 12.4), 0.4, STEEL)
        + cyl(0.8, 0.8, BLACK).rot(y=90).at(5, 0, 12.4)
        + cyl(2, 0.4, glow('#5c8cff', 3)).at(z=14.1)
    )


@findable('camp', 0.5, 'lie')
def bedroll():
    bag = CLOTH('#2e5c3c', rough=0.7)
    return (
        rod((-20, 0, 7), (20, 0, 7), 7, bag, 24)
        + join(ring(7.3 - 0.9 * k, 0.25, CLOTH('#1c3a26')).rot(y=90).at(20.1) for k in range(6)).at(z=7)
        + ring(7.2, 0.7, LEATHER('#3a2414')).rot(y=90).row(2, x=22).at(0, 0, 7)
    )


@findable('camp', 0.13)
def fishing_reel():
    return (
        cyl(4, 2.6, STEEL('#8c9094', rough=0.25)).upright().at(0, 1.3, 5)
        + cyl(3.2, 2.7, CLOTH('#c8c0a0', rough=0.4)).upright().at(0, 1.35, 5)
        + cyl(1, 0.6, SILVER).upright().at(0, -1.4, 5)
        + box(6, 0.6, 0.8, BLACK).at(2.5, -1.6, 5)
        + cyl(0.7, 2, WOOD('#8a3a1c')).upright().at(5.2, -2.6, 5)
        + box(1.6, 2.6, 4, STEEL).at(0, 0, 0.6)
        + box(8, 2, 0.6, STEEL).at(0, 0, 0)
    )


@findable('camp', 0.12)
def fishing_float():
    return (
        lathe([(0, 0), (0.25, 0), (1.6, 3), (1.7, 4.4), (0.3, 7), (0.25, 10), (0, 10.2)], PAINT('#c41c14', rough=0.2), 20, True)
        + lathe([(0.3, 0), (1.05, 1.5), (1.62, 3.2), (0, 3.2)], WHITE, 20)
        + rod((0, 0, -1.6), (0, 0, 0), 0.2, WHITE)
    ).rot(y=70)


# The desk: studies, offices and consulting rooms.


@findable('desk', 0.15, 'lie')
def fountain_pen():
    return (
        rod((-7, 0), (4, 0), 0.7, PLASTIC('#14141a', rough=0.1), 16)
        + rod((4, 0), (5.4, 0), (0.7, 0.45), GOLD, 16)
        + slab([(5.2, -0.4), (7.6, 0), (5.2, 0.4)], 0.15, GOLD).at(z=0.5)
        + ring(0.72, 0.12, GOLD).rot(y=90).at(-1).row(2, x=1.2)
        + box(4, 0.4, 0.3, GOLD).at(-4.2, 0, 0.75)
    )


@findable('desk', 0.22, 'lie')
def letter_opener():
    return (
        slab(symmetric([(0, 14), (0.9, 11), (1.1, 0), (0, 0)]), 0.25, STEEL('#d0d0cc', rough=0.15))
        + box(3.4, 0.8, 0.8, BRASS, 0.3).at(z=-0.2)
        + rod((0, 0, 0.1), (0, -7, 0.1), (0.75, 0.9, 0.75), BRASS, 12)
        + ball(1, BRASS).at(0, -7.4, 0.1)
    )


@findable('desk', 0.08)
def paperweight():
    petals = join(egg(1.3, 0.5, 0.25, PAINT(c)).at(1.2).turn(a) for a, c in zip(range(0, 360, 60), ['#c41c4c', '#e8b41c'] * 3))
    return (
        egg(4, 4, 3.6, GLASS('#f4fbff', clear=0.92, rough=0.02)).at(z=0.01).warp(lambda x, y, z: (x, y, np.maximum(z, 0)))
        + (petals + ball(0.6, YELLOW)).at(z=1.4)
        + cyl(3.2, 0.2, PAINT('#1c3c6c')).at(z=0.05)
    )


@findable('desk', 0.22)
def tissue_box():
    tissue = sheet(
        lambda u, v: ((u - 0.5) * 4, (v - 0.5) * 3.6 * np.sin(u * math.pi), 4 * np.sin(u * math.pi) ** 1.5 + 0.6 * np.sin(v * 6)),
        PAPER('#f8f6f0'),
        12,
        8,
    )
    return (
        box(22, 12, 9, picture('sprigs:#e8dcc4:#6c8ca4'), 0.4)
        + box(12, 3, 0.2, PAPER('#f0ece4')).at(0, 0, 9)
        + tissue.turn(90).scale(1.3).at(0, 0, 9)
    )


@findable('desk', 0.17)
def ink_blotter():
    return (
        sheet(lambda u, v: ((u - 0.5) * 16, (v - 0.5) * 7, 4 - 4 * np.cos((u - 0.5) * 1.2)), PAPER('#2a4c3c'), 12, 2).at(z=-0.1)
        + sheet(lambda u, v: ((u - 0.5) * 16, (v - 0.5) * 7, 4.3 - 4 * np.cos((u - 0.5) * 1.2)), WALNUT, 12, 2).at(z=1.6)
        + box(16, 7, 0.6, WALNUT).at(z=5.6)
        + lathe([(0, 0), (1.4, 0), (0.6, 1.4), (1.2, 3.4), (0, 4)], BRASS, 16, True).at(z=6.2)
    )


@findable('office', 0.18)
def card_index():
    return (
        box(16, 11, 8, OAK('#8a5c34', rough=0.35), 0.4)
        + box(15, 10, 0.4, BLACK).at(z=7.8)
        + join(
            box(14.4, 0.12, 2.6 + 0.6 * (i % 3), PAPER('#f0e8d4' if i % 5 else '#c4d8e8')).rot(x=-8).at(0, -4.4 + 0.7 * i, 6.4)
            for i in range(13)
        )
        + box(3.6, 0.6, 1.2, BRASS).at(0, -5.6, 4)
    )


@findable('desk', 0.15)
def hole_punch():
    grey = STEEL('#3a4044', rough=0.35, metal=0.4)
    return (
        box(14, 7, 1.4, grey, 0.5)
        + box(12, 4, 3, grey, 1).at(0, 0.6, 1.4)
        + sheet(
            lambda u, v: ((u - 0.5) * 12, (v - 0.5) * 4 - 1, 5.6 - 1.6 * (v - 0.5) - 0.3 * np.cos((u - 0.5) * 2)),
            PLASTIC('#1c1c1e'),
            6,
            4,
        )
        + box(11.4, 3, 0.6, STEEL).at(0, -1.5, 1.4)
    )


@findable('desk seat', 0.2, 'lie')
def notebook():
    rings = join(ring(0.9, 0.15, SILVER).rot(y=90).at(-7.6, -8 + 1.2 * i, 1) for i in range(14))
    return (
        box(15, 20, 0.4, PAPER('#2a6c8c', rough=0.8))
        + box(14.6, 19.4, 1.2, PAPER('#f4f0e4')).at(0.2, 0, 0.4)
        + box(15, 20, 0.3, PAPER('#2a6c8c', rough=0.8)).at(0, 0, 1.6)
        + card(8, 3, picture('label:#2a6c8c:#f4f0e4')).at(0.6, 5, 1.91)
        + rings
        + box(0.6, 20, 0.32, PAPER('#1c1c1e')).at(6.6, 0, 1.61)
    )


# More of the motor workshop.


@findable('motor', 0.14)
def oil_filter():
    return (
        cyl(4.6, 11, PAINT('#1c4c9c', rough=0.3), sides=32)
        + lathe([(4.62, 2.4), (4.62, 8.6)], picture('label:#1c4c9c:#e8e0c8'), 32)
        + cyl(4.2, 0.8, STEEL).at(z=11)
        + ring(1.6, 0.4, STEEL).at(z=11.8)
        + join(box(0.5, 0.4, 11, PAINT('#163c7c')).at(4.6).turn(a) for a in range(0, 360, 30))
    )


@findable('motor', 0.3, 'hang')
def fan_belt():
    rubber = RUBBER('#1a1a1c', rough=0.6)
    return lathe([(10, 0), (11, 0), (11, 1.8), (10, 1.8)], rubber, 40).scale(1, 0.55, 1)


@findable('motor', 0.3, 'lean')
def brake_disc():
    iron = IRON('#6a6a6c', rough=0.35)
    return (
        lathe([(5, 0), (14, 0), (14, 2.4), (5, 2.4)], iron, 48)
        + lathe([(0, 0), (6, 0), (6, 5), (0, 5)], RUST, 32)
        + join(cyl(0.9, 5.2, BLACK).at(3.6).turn(a) for a in range(0, 360, 72))
        + join(cyl(0.45, 2.6, BLACK).at(r).turn(a + r * 7) for r in (8, 10.5, 12.6) for a in range(0, 360, 40))
    )


@findable('motor painter', 0.2)
def spray_can():
    return (
        cyl(3, 16, PAINT('#d42c1c', rough=0.25), sides=28)
        + lathe([(3.02, 3), (3.02, 11)], picture('label:#1c1c1e:#d42c1c'), 28)
        + lathe([(0, 0), (3, 0), (2.6, 1.6), (1, 2.6), (0, 2.8)], SILVER, 28, True).at(z=16)
        + cyl(0.9, 1.6, WHITE).at(z=18.4)
        + cyl(0.3, 0.4, BLACK).rot(x=90).at(0, -0.8, 19.4)
    )


@findable('motor', 0.28)
def socket_set():
    case = PLASTIC('#1c4ca8', rough=0.3)
    sockets = join(
        cyl(0.8 + 0.12 * i, 2.6 + 0.2 * i, STEEL('#c8ccd0', rough=0.15), sides=12).at(-10 + 2.4 * i, -2.6, 1.4) for i in range(9)
    )
    return (
        box(26, 14, 2.6, case, 0.6)
        + box(24.6, 12.6, 0.3, BLACK).at(z=2.4)
        + sockets
        + box(2, 8, 0.8, STEEL).at(-6, 3.2, 2.6)
        + cyl(1.6, 1, STEEL).at(-6, 7.2, 2.6)
        + box(26, 14, 1.2, case, 0.5).rot(x=-100).at(0, 7.6, 2.4)
    )


@findable('motor', 0.5, 'lean')
def tyre_iron():
    iron = IRON('#4a4a4e', rough=0.4, metal=0.7)
    arm = rod((0, 0), (0, 22), 1, iron) + cyl(1.6, 3.4, iron, sides=6).rot(x=-90).at(0, 22)
    return arm + arm.turn(90) + arm.turn(180) + arm.turn(270) + ball(1.6, iron)


# More of the clinic and the laboratory.


@findable('clinic lab', 0.2)
def specimen_jar():
    return (
        cyl(5, 13, GLASS('#e8f4f0', clear=0.8), sides=28)
        + cyl(4.6, 10, GLASS('#e8e0a0', clear=0.5)).at(z=0.4)
        + egg(2.6, 1.6, 3.4, PAINT('#c89c8c', rough=0.5)).rot(y=20).at(0, 0, 5.6)
        + cyl(5.2, 2, BLACK).at(z=13)
        + card(5, 4, picture('label:#1c1c1e:#f0ead8')).upright().at(0, -5.1, 6)
    )


@findable('lab clinic', 0.26)
def test_tube_rack():
    colours = ['#c41c2c', '#2a8c3c', '#1c4cc4', '#e8b41c', '#7c2ca4', '#e8ecec']
    tubes = join(
        cyl(1, 14, GLASS('#eef6f6', clear=0.85)).at(-8 + 3.2 * i, 0, 1)
        + cyl(0.85, 2 + 2.5 * (i % 3), GLASS(c, clear=0.3)).at(-8 + 3.2 * i, 0, 1.2)
        for i, c in enumerate(colours)
    )
    return box(22, 6, 1, OAK) + box(22, 6, 0.8, OAK).at(z=9) + box(1, 6, 9.8, OAK).at(10.5).mirrored() + tubes


@findable('lab', 0.14)
def petri_dish():
    return (
        lathe([(0, 0), (6, 0), (6, 1.2), (5.8, 1.2), (5.8, 0.2), (0, 0.2)], GLASS('#eef6f6', clear=0.85), 36)
        + cyl(5.7, 0.7, PAINT('#e8d89c', rough=0.3)).at(z=0.2)
        + join(
            cyl(0.3 + 0.2 * (i % 3), 0.2, PAINT(['#f4f0e8', '#c8a43c', '#6c8c3c'][i % 3]), sides=10).at(
                *(chance(i + 40).uniform(-4, 4, 2)), 0.85
            )
            for i in range(16)
        )
        + lathe([(0, 1.6), (6.3, 1.6), (6.3, 0.4), (6.1, 0.4), (6.1, 1.4), (0, 1.4)], GLASS('#eef6f6', clear=0.9), 36)
        .turn(0)
        .at(2, 1.4, 0.2)
    )


@findable('lab', 0.2)
def bunsen_burner():
    return (
        lathe([(0, 0), (5, 0), (5, 0.8), (4.6, 1.4), (1.2, 1.6)], IRON('#3a3a3c'), 28)
        + cyl(0.9, 12, BRASS).at(z=1.4)
        + ring(1.05, 0.25, BRASS).at(z=4).row(2, z=1)
        + rod((0.8, 0, 2.4), (6, 0, 2.4), 0.5, BRASS)
        + lathe([(0, 0), (0.8, 0.6), (0.5, 3), (0.2, 5), (0, 5.6)], glow('#6c8cff', 4), 10, True).at(z=13.4)
    )


@findable('clinic', 1.2, 'lean')
def crutch():
    alu = STEEL('#b8bcc0', rough=0.25)
    return (
        rod((-3, -30), (-3, 40), 0.9, alu).mirrored()
        + rod((-3, -30), (0, -54), 0.9, alu).mirrored()
        + rod((0, -54), (0, -62), 1.2, RUBBER)
        + rod((-3.8, 44), (3.8, 44), 2, RUBBER('#3a3a3c'))
        + rod((-3.6, 8), (3.6, 8), 1.2, RUBBER('#3a3a3c'))
        + tube([(-3, 40), (-3.6, 44), (3.6, 44), (3, 40)], 0.9, alu)
    )


@findable('clinic', 0.16, 'lie')
def otoscope():
    return (
        rod((0, -8), (0, 3), 1.3, PLASTIC('#1c1c1e', rough=0.3), 16)
        + join(ring(1.32, 0.12, PLASTIC('#3a3a3c')).rot(x=90).at(0, -6 + 1.2 * i) for i in range(6))
        + box(3.4, 3, 3, PLASTIC('#e8e8e4'), 1).at(0, 4.6, -1.5)
        + rod((0, 6), (0, 10), (1, 0.4), PLASTIC('#e8e8e4'), 14)
        + cyl(1.1, 0.3, GLASS('#dcecf4', clear=0.5)).at(0, 4.6, 1.6)
    )


# More of the church and the crypt.


@findable('church occult', 0.4, 'hang')
def wreath():
    rng = chance(11)
    leaves = join(
        leaf(4 + rng.uniform(0, 2), LEAF(['#2c4c24', '#3c5c2c'][i % 2]), 0.5)
        .rot(z=rng.uniform(0, 360), x=rng.uniform(-40, 40))
        .at(12 * math.cos(a) + rng.uniform(-1.4, 1.4), 12 * math.sin(a) + rng.uniform(-1.4, 1.4), 1.4)
        for i, a in enumerate(np.linspace(0, 2 * math.pi, 70, endpoint=False))
    )
    bow = (egg(3, 1.6, 0.8, CLOTH('#6a1420')).at(-2.6).rot(z=20).mirrored() + ball(1, CLOTH('#6a1420'))).at(0, -12, 3)
    lilies = join(
        blossom(1.8, CHINA('#f4f0e4')).rot(x=20).at(12 * math.cos(a), 12 * math.sin(a), 2.4)
        for a in np.radians([60, 100, 140, 200, 320])
    )
    return ring(12, 2, PAINT('#3a2c1c', rough=1)) + leaves + bow + lilies


@findable('church occult', 0.3)
def funeral_urn():
    bronze = BRASS('#8a6c3c', rough=0.35)
    return (
        lathe(
            [(0, 0), (5, 0), (5, 1.4), (2.4, 2.4), (2.2, 4), (6, 8), (7, 13), (5.6, 18), (3.6, 19), (3.8, 20.4)], bronze, 32, True
        )
        + lathe([(3.8, 20.4), (4, 21), (2, 23.4), (0.9, 24), (1.2, 26), (0, 26.4)], bronze, 32, True)
        + ring(7, 0.35, GOLD).at(z=13)
    )


@findable('church antique', 0.2, 'hang')
def church_key():
    iron = IRON('#3a3634', rough=0.5)
    return (
        ring(3.4, 0.8, iron).scale(1, 1.2, 1).at(0, 13)
        + rod((0, 9), (0, -12), 0.9, iron)
        + box(4, 1.2, 1.4, iron).at(2.4, -10.6, -0.7)
        + box(1.2, 2.4, 1.4, iron).at(4.6, -10.6, -0.7)
        + box(1.2, 1.2, 1.4, iron).at(2.4, -8.6, -0.7)
        + ring(1.1, 0.45, iron).rot(x=90).at(0, 8.6)
    )


# More of the police.


@findable('police', 0.1, 'lie')
def police_badge():
    return (
        slab(star(7, 5, 3.4), 0.6, GOLD('#e0b040', rough=0.25), round=0.2)
        + ball(0.5, GOLD).at(0, 5, 0.3).turn(0)
        + join(ball(0.55, GOLD).at(5 * math.sin(math.pi * 2 * i / 7), 5 * math.cos(math.pi * 2 * i / 7), 0.35) for i in range(7))
        + cyl(2.2, 0.3, PAINT('#1c2c5c', rough=0.3)).at(z=0.6)
        + slab(star(5, 1.4, 0.6), 0.1, GOLD).at(z=0.9)
    )


@findable('police', 0.16)
def siren_light():
    return (
        cyl(5, 2, BLACK)
        + lathe([(0, 0), (4.4, 0), (4.4, 6), (3.6, 8), (0, 8.4)], GLASS('#3c6cf4', clear=0.5), 28, True).at(z=2)
        + lathe([(0, 0), (1.6, 0), (1.4, 5)], glow('#8cacff', 3), 12).at(z=2.4)
        + box(1, 3, 4, MIRROR).at(0, 1.2, 4)
    )


# More lodging.


@findable('lodging', 0.12, 'hang')
def luggage_tag():
    leather = LEATHER('#8c4c1c', rough=0.4)
    return (
        box(7, 11, 0.5, leather, 0.4)
        + card(5.4, 6, PAPER('#f0e8d4')).at(0, -1, 0.52)
        + ring(0.7, 0.2, BRASS).at(0, 4.4, 0.3)
        + tube([(0, 4.4, 0.4), (-1, 8, 0.4), (0, 12, 0.4), (1, 8, 0.4), (0, 4.4, 0.4)], 0.3, leather)
    )


@findable('lodging seat', 0.2, 'lie')
def sleep_mask():
    silk = CLOTH('#2a2450', rough=0.35)
    half = egg(4.6, 3.2, 0.7, silk).at(3.4)
    return (
        half.mirrored()
        + box(2, 1.6, 0.8, silk, 0.4).at(0, 0.6)
        + tube([(-7.8, 0, 0.3), (-10, 2, 0.3)], 0.25, BLACK).mirrored()
        + egg(3.8, 2.2, 0.2, CLOTH('#d4b4dc', rough=0.35)).at(3.4, 0, 0.6).mirrored()
    )


@findable('lodging', 0.14)
def shower_cap():
    return (
        lathe(arc(7, 0, 88, 10), PLASTIC('#f4c4d4', rough=0.3), 28, True).scale(1, 1, 0.6)
        + ring(7, 0.6, PLASTIC('#f4b4c8')).scale(1.02, 1.02, 0.5).at(z=0.2)
        + join(ball(0.6, WHITE).at(5.8 * math.cos(a), 5.8 * math.sin(a), 2.4) for a in np.linspace(0, 6.3, 9)).scale(1, 1, 1)
    )


@findable('lodging', 0.3)
def room_service_cloche():
    silver = SILVER('#e4e4e0', rough=0.1)
    return (
        lathe([(0, 0), (13, 0), (14.4, 1), (14, 1.4), (0, 1.4)], silver, 48)
        + lathe(arc(11, 0, 90, 14), silver, 40, True).scale(1, 1, 0.75).at(z=1.4)
        + lathe([(0, 0), (1, 0), (0.4, 1.2), (1.4, 2.2), (0, 2.6)], silver, 16, True).at(z=9.4)
    )


# More of the potting bench.


@findable('potting', 0.24)
def bell_jar():
    return (
        lathe([(0, 0), (7.6, 0), (7.4, 12), (5, 17), (0, 18)], GLASS('#eef8f4', clear=0.88), 36, True).scale(1, 1, 1).at(z=0.4)
        + ball(1.4, GLASS('#eef8f4', clear=0.8)).at(z=19.4)
        + cyl(5.4, 4, CLAY('#b8643c')).at(z=0.2)
        + cyl(5, 0.3, EARTH).at(z=4)
        + join(leaf(5, LEAF('#5c9c34'), 0.45).rot(x=-60).turn(a) for a in range(0, 360, 60)).at(z=4.2)
    )


@findable('potting', 0.2, 'lean')
def plant_labels():
    label = lambda i: slab([(-0.7, -6), (0.7, -6), (0.7, 4), (0, 5), (-0.7, 4)], 0.15, PLASTIC('#f4f0e8', rough=0.3)) + box(
        1, 2.4, 0.1, PAINT(['#2a6c3c', '#c41c1c', '#1c4cc4'][i])
    ).at(0, 2.6, 0.15)
    return join(label(i).turn(12 * (i - 1)).at(2.2 * (i - 1), 0, 0.2 * i) for i in range(3)) + tube(
        [(-3, -3, 0.8), (0, -3.6, 1), (3, -3, 0.8)], 0.15, ROPE('#c8a46c')
    )


@findable('potting garden', 0.2)
def bulbs_net():
    bulb = lambda i: lathe([(0, 0), (1.8, 0.4), (2, 1.6), (1, 3.4), (0.3, 4.4), (0, 4.6)], PAINT('#b88c5c', rough=0.7), 14, True)
    return join(
        bulb(i)
        .rot(x=chance(i).uniform(-30, 30), y=chance(i + 9).uniform(-30, 30))
        .at(2.6 * math.cos(i * 1.3) * (i % 3 > 0), 2.6 * math.sin(i * 1.3) * (i % 3 > 0), 3.2 * (i // 4))
        for i in range(10)
    ) + lathe([(0, 0), (5, 0.6), (5.6, 4), (4, 9), (1, 11), (0.5, 13)], cutout('netting:14:3', '#c84c1c'), 24, True)


# More of the band.


@findable('music', 0.18, 'hang')
def triangle():
    steel = STEEL('#d0d4d8', rough=0.12)
    return (
        tube([(-8, -6.5), (0, 7), (8, -6.5), (-6.6, -6.5)], 0.45, steel, smooth=False)
        + rod((0, 7.5), (0, 10), 0.1, PAINT('#c41c1c'))
        + rod((-2, -12, 0.6), (10, -9, 0.6), 0.35, steel)
    )


@findable('music', 0.12)
def ocarina():
    glaze = CHINA('#4c7ca8')
    holes = join(
        cyl(0.45, 0.3, BLACK).at(x, y, 6.5) for x, y in [(-3, -1), (-1, -1.4), (1, -1.4), (3, -1), (-1.6, 1.6), (1.6, 1.6)]
    )
    return (
        egg(6, 3.6, 3.4, glaze).at(z=3.4)
        + holes
        + rod((6, 0, 3.6), (9, 0, 3.6), (1.4, 0.9), glaze)
        + box(1.6, 0.5, 0.8, BLACK).at(8.6, -0.6, 4.2)
    )


@findable('music stage', 0.34)
def accordion():
    red = PLASTIC('#a8141c', rough=0.15)
    pleats = join(box(1.3, 12, 16, PAPER('#1c1c1e' if i % 2 else '#e8e0c8')).at(-4 + i * 1.2, 0, 0) for i in range(8))
    keys = join(
        box(0.5, 1.4, 1.2, CHINA('#f4f0e8' if i % 3 else '#1c1c1e')).at(-12.2, -3 + 0.5 * 0, 1.6 + 1.25 * i) for i in range(11)
    )
    return (
        box(8, 12.4, 17, red, 1).at(-10)
        + box(7, 12.4, 17, red, 1).at(10.6)
        + pleats.at(0, 0, 0.5)
        + keys.at(0, -2, 0)
        + join(cyl(0.45, 0.5, CHINA('#f4f0e8')).rot(y=90).at(14.2, -3 + 1.6 * (j % 4), 3 + 3 * (j // 4)) for j in range(12))
        + box(0.4, 5, 12, LEATHER('#1c1c1e')).at(14.3, 0, 3)
    )


@findable('music stage', 0.32)
def bongos():
    skin = PAINT('#e8dcc0', rough=0.7)
    drum = (
        lambda r, c: lathe([(0, 0), (r * 0.8, 0), (r, 12), (0, 12)], WOOD(c, rough=0.25), 28)
        + cyl(r + 0.2, 0.6, skin).at(z=12)
        + ring(r + 0.2, 0.4, SILVER).at(z=11.8)
        + join(rod((r * 0.96, 0, 8), (r + 0.3, 0, 12), 0.25, SILVER).turn(a) for a in range(0, 360, 60))
    )
    return drum(6.4, '#8a3c1c').at(-6.6) + drum(5.2, '#8a3c1c').at(5.8) + box(2.4, 3, 3, WOOD('#5c2c14')).at(0, 0, 7)


# More of the jeweller's.


@findable('jeweller', 0.08)
def cufflinks():
    link = (
        cyl(1.4, 0.4, GOLD).upright()
        + cyl(1, 0.3, PAINT('#1c3c8c', rough=0.1)).upright().at(0, -0.3)
        + rod((0, 0.2, 0), (0, 2.4, 0), 0.3, GOLD)
        + box(2.4, 0.5, 0.8, GOLD).at(0, 2.4, -0.4)
    )
    return link.at(-1.8, 0, 1.4) + link.turn(30).at(1.8, 1, 1.4) + box(8, 5, 0.6, CLOTH('#1c1c22')).at(0.2, 0.5)


@findable('jeweller', 0.26, 'hang')
def jewellers_saw():
    steel = STEEL('#b8bcc0', rough=0.2)
    return (
        tube([(0, 0), (0, 12), (6, 12), (6, 0)], 0.4, steel, smooth=False)
        + rod((6, 0.4), (6, 11.6), 0.06, steel)
        + rod((0, 0), (0, -10), (0.9, 1.1, 0.8), WOOD('#a8643c', rough=0.3))
        + box(1.6, 1, 1, steel).at(6, 0.6, -0.5).row(2, y=10.8)
    )


@findable('jeweller', 0.18)
def earring_stand():
    brass = BRASS('#c8a048')
    drop = lambda c: ring(0.6, 0.12, GOLD).upright() + lathe(
        [(0, 0), (0.8, 0.6), (0.5, 1.6), (0, 1.8)], GLASS(c, clear=0.5), 8
    ).rot(x=180).at(0, 0, -0.4)
    return (
        cyl(4, 0.8, MARBLE('#1c1c1e'))
        + rod((0, 0, 0.8), (0, 0, 14), 0.4, brass)
        + rod((-7, 0, 13), (7, 0, 13), 0.3, brass)
        + join(drop(c).at(x, 0, 11.6) for x, c in zip((-6, -3, 0, 3, 6), ('#c41c2c', '#1c8c6c', '#e8f4ff', '#1c4cc4', '#7c2ca4')))
    )


# A few more of the thinner trades.


@findable('motor', 0.24)
def air_filter():
    pleats = join(box(0.35, 1.6, 5, PAPER('#e8dcb0')).at(8.6).turn(a) for a in range(0, 360, 6))
    return (
        lathe([(5.5, 0), (10, 0), (10, 0.6), (5.5, 0.6)], RUBBER('#2a2a2c'), 40)
        + pleats.at(z=0.6)
        + lathe([(5.5, 5.6), (10, 5.6), (10, 6.2), (5.5, 6.2)], RUBBER('#2a2a2c'), 40)
        + lathe([(7.4, 0.6), (7.6, 0.6), (7.6, 5.6), (7.4, 5.6)], STEEL('#a8acb0'), 40)
    )


@findable('motor', 0.2)
def piston():
    alloy = STEEL('#c8c8c4', rough=0.3)
    return (
        cyl(4, 7, alloy, sides=28).at(z=11)
        + join(ring(4.02, 0.15, IRON).at(z=16 + 0.8 * i) for i in range(3))
        + cyl(1.2, 8.8, alloy).rot(x=90).at(0, 4.4, 12.5)
        + beam((0, 0, 12.5), (0, 0, 2), 1.4, STEEL('#9ca0a4'), 2)
        + ring(2.6, 0.9, STEEL('#9ca0a4')).upright().at(0, 0, 2.6)
    )


@findable('motor street', 0.18)
def car_horn():
    return (
        lathe([(0.8, 0), (1.4, 3), (3, 7), (6, 9), (6.4, 9.4)], PAINT('#1c1c1e', rough=0.3), 28, True).rot(y=-90).at(5, 0, 7)
        + cyl(3.4, 3, BLACK).rot(y=90).at(4, 0, 7)
        + box(1.2, 3, 7, STEEL).at(5.5, 0, 0)
        + cyl(0.8, 1, BRASS).rot(y=90).at(7.4, 0, 7.6)
    )


@findable('police', 0.2, 'lean')
def fingerprint_card():
    prints = join(
        egg(0.9, 1.2, 0.05, PAINT('#1c1c22', rough=0.9)).at(-5.4 + 2.7 * (i % 5), 2.6 - 4.2 * (i // 5), 0.2) for i in range(10)
    )
    whorls = join(
        ring(0.55, 0.04, PAPER('#f0ecdc')).scale(1, 1.3, 1).at(-5.4 + 2.7 * (i % 5), 2.6 - 4.2 * (i // 5), 0.26)
        for i in range(10)
    )
    lines = join(box(2.2, 0.12, 0.05, PAINT('#2a4c8c')).at(-5.4 + 2.7 * (i % 5), 4.4 - 4.2 * (i // 5), 0.2) for i in range(10))
    return box(15, 11, 0.2, PAPER('#f4f0e4')) + prints + whorls + lines + box(15, 1.2, 0.22, PAPER('#c8d8e8')).at(0, 4.9)


@findable('police office', 0.14, 'lie')
def ink_roller():
    return (
        rod((-3, 0, 1.6), (3, 0, 1.6), 1.5, RUBBER('#1c1c20', rough=0.4), 16)
        + tube([(-3.3, 0, 1.6), (-3.6, -2, 1.4), (0, -5, 1), (0, -12, 1)], 0.3, STEEL)
        + tube([(3.3, 0, 1.6), (3.6, -2, 1.4), (0, -5, 1)], 0.3, STEEL)
        + rod((0, -6, 1), (0, -13, 1), (0.8, 0.9), WOOD('#8a4c24', rough=0.3), 12)
    )


@findable('clinic lab', 0.16)
def glove_box():
    glove = sheet(
        lambda u, v: ((u - 0.5) * 5, v * 2.4, 5 * np.sin(v * math.pi) ** 0.8 + 0.6 * np.sin(u * 14)),
        PLASTIC('#6cb4e8', rough=0.5),
        10,
        8,
    )
    return (
        box(13, 7, 7, CARDBOARD('#e8ecf0'), 0.3)
        + box(13.05, 7.05, 2, PAINT('#4c8cc8')).at(z=2.4)
        + box(6, 2, 0.1, BLACK).at(0, 0, 7)
        + glove.at(0, -1, 7)
    )


@findable('clinic', 0.12)
def cotton_jar():
    balls = join(
        lump(2.2, 2.1, 1.9, CLOTH('#f8f8f4', rough=1), 0.3, i).at(*(chance(i + 7).uniform(-1.8, 1.8, 2)), 0.4 + 1.6 * (i % 5))
        for i in range(14)
    )
    return lathe([(0, 0), (3.6, 0), (3.6, 9), (3.3, 9.4), (3.3, 0.3), (0, 0.3)], GLASS('#eef6f6', clear=0.8), 28) + balls


@findable('painter', 0.5, 'lean')
def blank_canvas():
    wood = PINE('#c8a478', rough=0.6)
    return (
        (
            box(34, 44, 2, CLOTH('#f0ead8', rough=0.9), 0.3)
            + box(2, 44, 2.4, wood).row(2, 33).at(z=-0.4)
            + box(34, 2, 2.4, wood).row(2, y=43).at(z=-0.4)
        )
        .rot(x=180)
        .at(z=2)
    )


@findable('painter potting', 0.12)
def sponge():
    return lump(11, 7, 5, surface('soil', '#e8c45c', 0.3, 0.004, 0.95, 0.3), 0.12, 4).at(z=0.2)


@findable('lodging dressing', 0.24)
def hair_dryer():
    shell = PLASTIC('#e8e4dc', rough=0.25)
    return (
        rod((-4, 0, 13), (7, 0, 13), (3.2, 2.6), shell, 24)
        + cyl(3.3, 0.4, BLACK).rot(y=90).at(-4.2, 0, 13)
        + rod((7, 0, 13), (10.5, 0, 13), (2.2, 1.8), PLASTIC('#c8c4bc'), 20)
        + rod((0, 0, 11), (-1.4, 0, 1.4), (1.4, 1.2), shell, 14)
        + box(0.8, 1, 1.6, PLASTIC('#c41c1c')).at(-0.4, -1.2, 7)
        + tube([(-1.4, 0, 1.2), (-2, -2, 0.4), (2, -6, 0.4), (6, -4, 0.4)], 0.35, BLACK)
    )


@findable('lodging', 0.16)
def shoe_polish():
    tin = (
        cyl(3.4, 1.6, STEEL('#c8a848', rough=0.3))
        + cyl(3.3, 0.1, PAINT('#1c1c1e')).at(z=1.6)
        + ring(3.4, 0.15, PAINT('#b41c1c')).at(z=1.2)
    )
    brush = box(10, 3.6, 2, WOOD('#8a4c24', rough=0.3), 0.8).at(z=1.4) + join(
        cyl(0.3, 1.4, PAINT('#2a2420', rough=0.95), sides=5).at(-4.2 + 0.9 * i, -1.2 + 1.2 * j, 0)
        for i in range(10)
        for j in range(3)
    )
    return tin.at(-3.6, 2) + brush.turn(20).at(3, -1)


@findable('jeweller tool', 0.14)
def bench_anvil():
    steel = IRON('#5c5e62', rough=0.3, metal=0.8)
    return (
        slab([(-7, 0), (5, 0), (9, 1.2), (5, 2.4), (-7, 2.4)], 3, steel).rot(x=90).at(0, 1.5, 4)
        + box(6, 4, 3.6, steel).at(-1, 0, 0.4)
        + box(9, 5, 0.8, steel).at(-1, 0, 0)
    )


@findable('jeweller', 0.22)
def display_bust():
    velvet = CLOTH('#14142a', rough=0.9)
    pearls = join(
        ball(0.45, CHINA('#f4f0e8', rough=0.08), 10).at(3.4 * math.cos(a), -2.6 - 0.6 * math.sin(a) * 0, 13 - 3.8 * math.sin(a))
        for a in np.linspace(0.25, math.pi - 0.25, 17)
    )
    return (
        lathe([(0, 0), (4, 0), (3.6, 1), (1.2, 2), (1.4, 8)], velvet, 24, True)
        + egg(5.4, 2.6, 5.2, velvet).at(z=11.6)
        + cyl(1.5, 4, velvet).at(z=15.6)
        + pearls.at(0, 0, 0)
        + ball(1, GLASS('#c41c3c', clear=0.5)).at(0, -2.6, 9.3)
    )


# The vestry and the crypt: what the sexton and the priest keep to hand.


@findable('church', 0.3, 'lie')
def aspergillum():
    silver = SILVER('#d4d0c4', rough=0.25)
    holes = join(ball(0.32, BLACK, 6).at(2.1 * math.cos(a), 0, 2.1 * math.sin(a)) for a in np.radians(range(20, 360, 40)))
    head = (ball(2.2, silver, 18) + holes).at(0, 13.4)
    return (
        head.at(z=2.2)
        + lathe([(0, 0), (0.9, 0), (1.2, 1.2), (0.8, 2.4), (0, 2.6)], silver, 16).rot(x=-90).at(0, 9.4, 2.2)
        + rod((0, -12, 2.2), (0, 9.6, 2.2), 0.75, silver)
        + rod((0, -12.6, 2.2), (0, -12, 2.2), 1.2, silver)
        + ring(1.1, 0.3, silver).rot(x=90).at(0, -13.8, 2.2)
    )


@findable('church', 0.18)
def cruets():
    def cruet(wine):
        body = lathe(
            [(0, 0), (2.2, 0), (2.6, 2), (2.4, 5.6), (1.1, 7.6), (1, 9.4), (1.5, 10)], GLASS('#e8ecec', clear=0.8), 24, True
        )
        fill = lathe([(0, 0.2), (2, 0.2), (2.3, 2), (2.2, 4.4), (0, 4.4)], GLASS('#7a1424' if wine else '#c8dce0', clear=0.4), 20)
        return (
            body
            + fill
            + ball(0.9, GLASS('#e8ecec', clear=0.6)).at(z=10.6)
            + tube([(2.3, 0, 6.4), (3.8, 0, 5.6), (3.6, 0, 2.6), (2.5, 0, 1.6)], 0.3, GLASS('#e8ecec', clear=0.7))
        )

    tray = lathe([(0, 0), (8, 0), (8.6, 0.9), (8.2, 1), (7.6, 0.5), (0, 0.5)], SILVER('#cfcab8', rough=0.2), 36)
    return tray.scale(1, 0.62, 1) + cruet(True).at(-3.4, 0, 0.5) + cruet(False).turn(180).at(3.4, 0, 0.5)


@findable('church antique', 0.26, 'lean')
def icon_panel():
    arch = [(-8, -11), (8, -11), (8, 5)] + [(8 * math.cos(a), 5 + 6 * math.sin(a)) for a in np.radians(range(15, 180, 15))]
    inner = [(x * 0.82, y * 0.86 + 0.2) for x, y in arch]
    robe = symmetric([(0, -9), (4.4, -9), (3.6, -2), (2.2, 1.8), (1.2, 2.4), (0, 2.5)])
    return (
        slab(arch, 1.2, WALNUT('#4a2c18', rough=0.4), round=0.3)
        + slab(inner, 0.3, GOLD('#d8aa48', rough=0.3)).at(z=1.2)
        + slab(robe, 0.2, PAINT('#6c1c24', rough=0.5)).at(z=1.5)
        + slab(symmetric([(0, -9), (2, -9), (1.6, -2), (0, 0.4)]), 0.2, PAINT('#1c3058', rough=0.5)).at(0, 0, 1.6)
        + cyl(2.6, 0.15, GOLD('#f0c860', rough=0.15), sides=28).at(0, 4.6, 1.5)
        + cyl(1.5, 0.3, PAINT('#c89c78', rough=0.6), sides=20).at(0, 4.4, 1.65)
    )


@findable('church occult', 0.3)
def grave_lantern():
    iron = IRON('#2e2c2a', rough=0.5)
    cage = box(0.5, 0.5, 9, iron).at(3, 3).around(4) + box(7, 7, 0.6, iron).at(z=9) + box(7.4, 7.4, 1.2, iron)
    return (
        cage.at(z=0)
        + box(6.4, 6.4, 8, GLASS('#e8dcb8', clear=0.6)).at(z=1)
        + cyl(1.1, 3.6, CHINA('#f0e8d4')).at(z=1.2)
        + flame(1.6).at(z=4.8)
        + lathe([(5, 0), (0.6, 4.6), (0, 4.8)], iron, 4).turn(45).at(z=9.6)
        + ring(1.4, 0.35, iron).upright().at(z=15.4)
    )


@findable('occult', 0.18, 'lie')
def tarot_cards():
    backs = picture('label:#24184a:#d8b860')
    card_ = box(6, 10, 0.12, PAPER('#efe6cc')) + card(5.2, 9.2, backs).at(z=0.13)
    fan = join(card_.at(0, 5).turn(a).at(0, -5, i * 0.14) for i, a in enumerate(range(-36, 37, 12)))
    face = card(5.2, 9.2, picture('label:#8c2c1c:#f0e4c4')).turn(180)
    return fan + (box(6, 10, 0.12, PAPER('#efe6cc')) + face.at(z=0.13)).turn(-8).at(-2, -11, 0)


@findable('antique occult', 0.32)
def oil_lamp():
    brass = BRASS('#c09040', rough=0.25)
    return (
        lathe([(0, 0), (5, 0), (5, 0.8), (2, 2), (1.4, 6), (2.6, 7.4)], brass, 28, True)
        + lathe([(2.6, 7.4), (5, 9), (5.2, 11.6), (3.6, 13), (2.2, 13.4)], GLASS('#b83838', clear=0.45), 28, True)
        + cyl(2.3, 1.4, brass).at(z=13.2)
        + lathe([(2, 14.6), (2.6, 17), (1.5, 21), (1.4, 26)], GLASS('#f4f4ec', clear=0.85), 24, True)
        + flame(3).at(z=15.4)
        + cyl(0.5, 1.4, brass).rot(x=90).at(2.4, -1.2, 14)
    )


@findable('occult antique', 0.24, 'lie')
def sealed_scroll():
    parchment = PAPER('#d8c49a', rough=0.85)
    return (
        cyl(2, 20, parchment, sides=20).rot(x=-90).at(0, -10, 2)
        + lathe([(0, 0), (2.05, 0)], PAPER('#c8b088'), 20).rot(x=-90).at(0, -10, 2)
        + tube([(2, 0, 2.4), (0, 0, 4.05), (-2, 0, 2.4), (0, 0, -0.05), (2, 0, 2.4)], 0.35, CLOTH('#5c1c1c'), sides=6)
        + slab(arc(1.5, 0, 348, 12), 0.6, PLASTIC('#a01818', rough=0.35), round=0.3).rot(x=-90).at(0, -0.2, 2).at(0, 0, 2.4)
        + leaf_of_paper(9, 5, 'page', 0.02).at(2.6, 3, 0.1).turn(90)
    )


@findable('antique', 0.2)
def carriage_clock():
    brass = BRASS('#d0a44c', rough=0.22)
    return (
        box(9, 6.4, 1, brass, 0.3)
        + box(0.9, 0.9, 11, brass).at(3.9, 2.6, 1).mirrored().row(2, y=-5.2).at(0, 2.6)
        + box(8, 5.4, 10, GLASS('#eef2f0', clear=0.85)).at(z=1)
        + box(9, 6.4, 1.2, brass, 0.3).at(z=12)
        + cyl(3, 0.3, CHINA('#f4f0e4'), sides=28).rot(x=90).at(0, -2.8, 6.4)
        + (box(0.25, 0.1, 2.2, BLACK).at(0, 0, 0) + box(0.25, 0.1, 1.6, BLACK).turn(0).rot(y=110)).at(0, -3.0, 6.4)
        + tube([(-3, 0, 13.2), (-3, 0, 15.6), (3, 0, 15.6), (3, 0, 13.2)], 0.4, brass)
    )


@findable('antique sea', 0.26, 'lie')
def sextant():
    brass = BRASS('#c8983c', rough=0.25)
    sector = [(0, 16)] + [(15 * math.sin(a), 16 - 15 * math.cos(a)) for a in np.radians(range(-32, 33, 8))]
    spokes = join(beam((0, 16, 0.6), (15 * math.sin(a), 16 - 15 * math.cos(a), 0.6), 0.8, brass) for a in np.radians((-16, 16)))
    scale = join(
        box(0.12, 0.9, 0.1, BLACK).turn(math.degrees(a)).at(14.6 * math.sin(a), 16 - 14.6 * math.cos(a), 1.6)
        for a in np.radians(range(-30, 31, 4))
    )
    return (
        slab(sector, 0.5, brass).at(z=0.3)
        + slab([(x * 0.8, 16 - (16 - y) * 0.8) for x, y in sector], 0.52, BLACK('#2a241c')).at(z=0.3)
        + spokes
        + tube(
            [(14.6 * math.sin(a), 16 - 14.6 * math.cos(a), 0.9) for a in np.radians(range(-34, 35, 4))], 0.7, SILVER('#dcd8c8')
        )
        + scale
        + beam((0, 16, 1.3), (4.6, 1.6, 1.3), 0.9, brass)
        + box(2.4, 1.4, 2.4, MIRROR).at(0, 15.4, 1)
        + box(2, 1.2, 2.2, MIRROR).at(-6, 9, 1)
        + cyl(1, 7, BLACK).rot(y=90).at(-7.6, 12, 2.2)
        + box(2.2, 5, 2.4, WALNUT('#4a2a16'), 0.5).at(5.5, 9, 0.2)
    )


# The beat and the street: what a constable and a passer-by drop.


@findable('street police tool', 0.5, 'lie')
def crowbar():
    iron = PAINT('#2c3a4c', rough=0.35)
    return (
        tube([(0, -22, 0.9), (0, 18, 0.9), (0.4, 21.6, 1.8), (2, 23.6, 3.6), (4.4, 23.4, 4.4)], 0.9, iron)
        + slab([(-1, -22), (1, -22), (0.6, -25.4), (-0.6, -25.4)], 0.8, iron).at(z=0.5)
        + box(0.5, 0.2, 0.4, STEEL('#9ca0a4')).at(3.8, 23.4, 4.6)
    )


@findable('street police', 0.16, 'lie')
def parking_ticket():
    envelope = box(8, 14, 0.2, PLASTIC('#e8d428', rough=0.6)) + card(6.6, 4, picture('label:#1c1c1c:#e8d428')).at(0, 3, 0.22)
    return envelope + leaf_of_paper(7.4, 12, 'page', 0.02).turn(9).at(1.8, -2.6, 0.25)


@findable('sport police', 0.09, 'lie')
def stopwatch():
    case = lathe([(0, 0), (2.8, 0), (3.2, 0.6), (3.2, 1.2), (2.8, 1.8), (0, 1.8)], SILVER('#d8d8d4', rough=0.2), 32, True)
    return (
        case
        + cyl(2.7, 0.1, picture('dial:stopwatch'), sides=32).at(z=1.8)
        + rod((0, 3, 0.9), (0, 4.2, 0.9), 0.7, SILVER)
        + cyl(0.8, 0.7, SILVER, sides=12).rot(x=-90).at(0, 4.2, 0.9)
        + ring(1.4, 0.3, SILVER).at(0, 5.8, 0.9)
        + rod((1.6, 2.4, 0.9), (2.2, 3.2, 0.9), 0.45, SILVER)
    )


@findable('sport', 0.28)
def boxing_glove():
    leather = LEATHER('#a81c1c', rough=0.35)
    return (
        egg(5.4, 7, 5.6, leather).at(0, 1.5, 5.6)
        + egg(2.4, 3.4, 2.4, leather).rot(z=-30, x=20).at(-4.2, -3.4, 4.2)
        + cyl(4.6, 5.2, leather, sides=24).rot(x=90).at(0, -3.6, 5.2)
        + cyl(4.7, 1.4, CLOTH('#f0ece0'), sides=24).rot(x=90).at(0, -8.6, 5.2)
        + tube([(-2, -6, 9.6), (0, -6.4, 10.2), (2, -6, 9.6)], 0.3, CLOTH('#f0ece0'))
    ).turn(75)


# The strongroom: what is locked away.


@findable('jeweller office desk', 0.16, 'lie')
def banknotes():
    rng = chance(21)
    notes = join(
        box(15, 7, 0.3, picture('label:#3c6c48:#d8dcc4')).turn(rng.uniform(-4, 4)).at(rng.uniform(-0.3, 0.3), 0, 0.3 * i)
        for i in range(9)
    )
    return notes + box(2.4, 7.4, 2.9, PAPER('#c8b48c')).at(0, 0, -0.05) + box(2.5, 0.2, 0.3, PAPER('#a89468')).at(0, -3.7, 2.7)


@findable('desk antique', 0.1)
def wax_seal():
    handle = lathe([(0, 0), (1.2, 0), (1.5, 1.4), (0.8, 5), (1.4, 7.6), (1.7, 9), (0.9, 10), (0, 10.2)], WALNUT, 20, True)
    return (
        cyl(1.6, 1, BRASS('#c89c48', rough=0.3)).at(z=0)
        + handle.at(z=1)
        + lathe([(0, 0), (2, 0), (1.6, 0.5), (0, 0.6)], PLASTIC('#9c1818', rough=0.4), 16).at(4.2, 0.4)
        + cyl(1.2, 2.6, PLASTIC('#9c1818', rough=0.4), sides=10).rot(y=82).at(-4, 1, 0.9)
    )


# The ring and the stage.


@findable('stage toy', 0.36, 'lie')
def juggling_clubs():
    def club(paint):
        return lathe([(0, 0), (0.9, 0), (0.7, 7), (1.8, 13), (2.6, 18), (2.2, 22), (0.8, 23), (0, 23.2)], paint, 20, True).rot(
            x=-90
        )

    return (
        club(PLASTIC('#e8e4dc', rough=0.25)).at(-3, -11, 2.4)
        + club(PLASTIC('#c42828', rough=0.25)).turn(16).at(2, -12, 2.6)
        + club(PLASTIC('#2858b8', rough=0.25)).turn(-12).at(6.4, -10.4, 2.4)
    )


@findable('stage street', 0.14)
def ticket_roll():
    return (
        cyl(5, 4, picture('label:#c8342c:#f0e0c0'), sides=28)
        + cyl(1.4, 4.1, CARDBOARD('#8c6c44'), sides=16)
        + cyl(1.0, 4.2, BLACK, sides=16)
        + box(4.4, 9, 0.18, picture('label:#c8342c:#f0e0c0')).rot(x=-80).at(0, -5.4, 0)
    )


# The workshop floor and the filling station.


@findable('motor', 0.14, 'lie')
def tyre_gauge():
    chrome = STEEL('#c8cccc', rough=0.18)
    return (
        rod((0, -6, 0.9), (0, 6, 0.9), 0.9, chrome)
        + rod((0, 6, 0.9), (0, 8.6, 0.9), 0.5, BLACK)
        + cyl(1.1, 1.4, chrome).rot(x=-90).at(0, -7.2, 0.9)
        + box(0.8, 4, 0.9, PLASTIC('#e8e0cc')).at(0, 10.4, 0.5)
        + ring(0.8, 0.2, chrome).rot(x=90).at(0, -7.6, 0.9)
    )


# The larder and the stove.


@findable('kitchen food', 0.22)
def egg_box():
    tray = box(20, 10, 3.6, CARDBOARD('#b4a484', rough=0.95), 0.6)
    eggs = join(
        egg(1.9, 1.9, 2.4, PAINT(('#e8d8c0', '#c89468')[(i + j) % 2], rough=0.6)).at(-8 + 3.3 * i, 2.4 * j - 1.2, 4.2)
        for i in range(6)
        for j in range(2)
    )
    return tray + eggs


@findable('kitchen', 0.3, 'hang')
def whisk():
    wires = join(
        tube([(0, -1, 0.8), (2.4 * math.sin(a), 6, 2.4 * math.cos(a) * 0.4 + 0.8), (0, 12, 0.8)], 0.12, SILVER('#d8dcdc'))
        for a in np.radians(range(0, 360, 45))
    )
    return (
        wires.scale(1, 1, 1)
        + rod((0, -11, 0.8), (0, -0.6, 0.8), 0.75, WOOD('#a06c3c', rough=0.4))
        + ring(0.9, 0.25, SILVER).at(0, -12.2, 0.8)
    )


@findable('kitchen', 0.18)
def pepper_mill():
    wood = WOOD('#5c3420', rough=0.3)
    return (
        lathe([(0, 0), (2.4, 0), (2.6, 1), (2, 3), (1.8, 7), (2.4, 9.6), (2.6, 11)], wood, 28, True)
        + lathe([(2.6, 11), (2.4, 13), (1.6, 14.6), (1.8, 15.8), (0.7, 16.6), (0, 16.8)], wood, 28, True)
        + ball(0.6, SILVER).at(z=17)
        + cyl(2.5, 0.4, SILVER).at(z=11)
    )


# The ward and the consulting room.


@findable('clinic office desk', 0.32, 'lean')
def clipboard():
    board = box(23, 32, 0.4, WOOD('#a07850', rough=0.6), 0.2)
    clip = box(9, 3.4, 0.9, STEEL('#c0c4c4', rough=0.2), 0.3).at(0, 14.2, 0.4) + cyl(0.9, 9, STEEL).rot(y=90).at(0, 15, 1.2)
    return board + leaf_of_paper(21, 28, 'page', 0.005).at(0, -1.4, 0.45) + clip


@findable('clinic', 0.1)
def dentures():
    glass = lathe([(0, 0), (3.2, 0), (3.6, 9), (3.4, 9.1), (3, 0.4), (0, 0.4)], GLASS('#e8f0f0', clear=0.85), 28)
    water = cyl(3.05, 6, GLASS('#d8ecec', clear=0.75), sides=28).at(z=0.4)
    gum, tooth = PLASTIC('#d87c84', rough=0.35), CHINA('#f4f0e4')
    jaw = ring(2, 0.5, gum, 180).rot(x=-70).at(0, 0, 3.2) + join(
        box(0.5, 0.5, 0.8, tooth).at(2 * math.cos(a), 2 * math.sin(a) * 0.34, 3.4 + 2 * math.sin(a) * 0.94)
        for a in np.radians(range(10, 180, 20))
    )
    return glass + water + jaw


@findable('clinic', 0.34, 'lie')
def blood_pressure_cuff():
    cuff = box(12, 30, 1.2, CLOTH('#2c4c7c', rough=0.7), 0.5).warp(lambda x, y, z: (x, y, z + 0.06 * (y / 3) ** 2 * (y > 0)))
    bulb = egg(2.4, 3.6, 2.4, RUBBER('#1c1c20')).at(9, -12, 2.4)
    gauge_ = cyl(3.2, 1.4, STEEL('#c8cccc'), sides=28) + cyl(2.8, 0.1, picture('dial:gauge'), sides=28).at(z=1.4)
    return (
        cuff
        + gauge_.at(-1, 2, 1.2)
        + bulb
        + tube([(0, -8, 0.8), (6, -11, 1), (9, -9.4, 2)], 0.35, RUBBER)
        + tube([(-1, 4, 1.2), (-6, 10, 0.8), (-3, 14, 0.6)], 0.35, RUBBER)
    )


@findable('desk office', 0.26)
def name_plate():
    wood = WALNUT('#4a2c18', rough=0.3)
    face = box(24, 0.5, 5.4, BRASS('#c8a048', rough=0.25), 0.15) + card(20, 3, picture('label:#1c1c1c:#d8b054')).upright().at(
        0, -0.27, 1.2
    )
    return box(26, 6, 1.2, wood, 0.3) + face.rot(x=-22).at(0, -1, 1.2) + box(25, 2.4, 4.6, wood).rot(x=-22).at(0, 0.6, 1.2)


@findable('desk office', 0.16)
def pencil_cup():
    rng, cup = chance(31), lathe([(0, 0), (3.4, 0), (3.6, 9), (3.2, 9), (3.1, 0.6), (0, 0.6)], LEATHER('#3c2418', rough=0.4), 28)
    pens = join(
        rod((0, 0, 0.6), (rng.uniform(-2.5, 2.5), rng.uniform(-2.5, 2.5), rng.uniform(13, 16)), 0.35, PAINT(c, rough=0.3)).at(
            rng.uniform(-1.6, 1.6), rng.uniform(-1.6, 1.6)
        )
        for c in ('#e0b420', '#1c3c8c', '#b82820', '#1c1c1c', '#e0b420')
    )
    return cup + pens


# The sports hall.


@findable('sport', 0.1)
def shuttlecock():
    feathers = join(
        slab([(-0.3, 0), (0.3, 0), (1.1, 6), (-1.1, 6)], 0.08, PAINT('#f4f2ec', rough=0.6)).rot(x=70).at(0, 1.1).turn(a)
        for a in range(0, 360, 24)
    )
    return (
        ball(1.4, WOOD('#c8a478', rough=0.9), 16).scale(1, 1, 0.8).at(z=1.1)
        + feathers.at(z=1.8)
        + ring(3.15, 0.14, PAINT('#c82828')).at(z=6.6)
    )


@findable('sport toy', 0.34, 'lie')
def skipping_rope():
    rope = tube(
        curve([(-10, -12, 0.4), (-4, -2, 0.4), (-8, 8, 0.4), (2, 12, 0.4), (8, 4, 0.4), (3, -5, 0.4), (9, -12, 0.4)], 6),
        0.4,
        PAINT('#d83c6c', rough=0.6),
    )
    handle = cyl(0.9, 6, WOOD('#d8a848', rough=0.35), sides=14).rot(x=90)
    return rope + handle.at(-10, -12, 0.9) + handle.turn(20).at(9, -12, 0.9)


# The stage's wings.


@findable('music stage', 0.1)
def castanets():
    shell = lathe(arc(3, 0, 90, 10), WOOD('#5c2c18', rough=0.25), 24, True).scale(1, 1, 0.5)
    return (
        shell.rot(x=180).at(z=1.6)
        + shell.at(z=1.6).rot(x=-14).at(0, 0.4, 0.2)
        + tube([(-1, 3, 1.6), (0, 4.6, 1.7), (1, 3, 1.6)], 0.25, CLOTH('#c82828'))
    )


@findable('stage toy', 0.3, 'lie')
def magic_wand():
    return (
        rod((0, -15, 0.7), (0, 11, 0.7), 0.7, BLACK('#141416'))
        + rod((0, 11, 0.7), (0, 15, 0.7), 0.72, WHITE)
        + rod((0, -15.4, 0.7), (0, -13.4, 0.7), 0.72, WHITE)
    )
