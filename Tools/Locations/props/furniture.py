"""Furniture and fittings, at their true size. What is fixed to a wall is modelled upright with its back at y = 0."""
from dataclasses import replace

from workshop.catalogue import clutter_of

from ._kit import *
from .clutter import stock


def turned_leg(height, radius, material):
    profile = [
        (0.55, 0),
        (0.6, 0.06),
        (0.8, 0.09),
        (0.55, 0.13),
        (1, 0.58),
        (0.6, 0.66),
        (1.1, 0.71),
        (0.7, 0.76),
        (1, 0.8),
        (1, 1),
    ]
    return lathe([(r * radius, z * height) for r, z in profile], material, 14)


def table(width, depth, height=0.76, material=OAK, top=None, turned=True, shelf=False):
    leg = turned_leg(height - 0.04, 0.042, material) if turned else box(0.05, 0.05, height - 0.04, material)
    shape = (
        leg.row(2, width - 0.14).row(2, 0, depth - 0.14)
        + box(width - 0.12, depth - 0.12, 0.09, material).at(z=height - 0.13)
        + box(width, depth, 0.04, top or material).at(z=height - 0.04)
    )
    return shape + box(width - 0.12, depth - 0.12, 0.025, top or material).at(z=0.2) if shelf else shape


def round_table(radius, height=0.72, material=MAHOGANY, cloth=None):
    shape = (
        cyl(radius, 0.03, material, sides=40).at(z=height - 0.03)
        + turned_leg(height - 0.15, 0.06, material).at(z=0.12)
        + tube([(0, 0, 0.2), (radius * 0.35, 0, 0.16), (radius * 0.7, 0, 0.015)], 0.022, material).around(3)
    )
    if cloth:
        shape += cyl(radius + 0.006, 0.004, cloth, sides=40).at(z=height) + sheet(
            lambda u, v: (
                *(
                    (radius + 0.006 + v * (0.03 + 0.025 * np.sin(u * 28 * math.pi))) * f(u * 2 * math.pi)
                    for f in (np.cos, np.sin)
                ),
                height + 0.003 - v * 0.36,
            ),
            cloth,
            141,
            4,
        )
    return shape


def panel(width, height, material, raised=0.012):
    """A raised panel, facing forward."""
    inset = min(0.1, width * 0.25, height * 0.35)
    groove = replace(material, colour=tuple(c * 0.35 for c in material.colour))
    return (
        box(width, raised, height, material)
        + box(width - inset + 0.016, raised + 0.002, height - inset + 0.016, groove).at(z=inset / 2 - 0.008)
        + box(width - inset, raised * 2, height - inset, material).at(z=inset / 2)
    )


def cabinet(width, depth, height, material=WALNUT, columns=2, rows=3, top=None, knob=BRASS):
    """Drawers, or doors where a front is taller than it is wide."""
    w, h = (width - 0.05) / columns, (height - 0.14) / rows
    handle = (
        ball(0.016, knob).at(w * 0.33, -0.025, h * 0.55)
        if h > w
        else tube([(-0.04, 0, 0), (-0.03, -0.025, -0.008), (0.03, -0.025, -0.008), (0.04, 0, 0)], 0.006, knob).at(
            0, -0.01, h * 0.5
        )
    )
    fronts = (panel(w - 0.018, h - 0.018, material) + handle).row(columns, w).row(rows, z=h).at(0, -depth / 2, 0.1)
    fronts += box(width - 0.05, 0.004, height - 0.14, BLACK).at(0, -depth / 2, 0.091)
    return (
        box(width, depth, height - 0.03, material)
        + box(width + 0.03, depth + 0.03, 0.07, material)
        + box(width + 0.05, depth + 0.05, 0.035, top or material).at(z=height - 0.035)
        + fronts
    )


def desk(width=1.7, depth=0.85, material=WALNUT, top=LEATHER('#28442f')):
    return (
        cabinet(0.42, depth - 0.1, 0.73, material, 1, 3).row(2, width - 0.52)
        + box(width - 0.9, depth - 0.12, 0.12, material).at(z=0.61)
        + ball(0.016, BRASS).at(0, 0.05 - depth / 2, 0.67)
        + box(width, depth, 0.04, material).at(z=0.73)
        + box(width - 0.2, depth - 0.2, 0.003, top).at(z=0.77)
    )


def shelves(width, height, kinds, material=WALNUT, depth=0.34, levels=None, seed=0, fullness=0.72, back=True):
    """A bookcase, or with back=False an open rack, stocked with these kinds of clutter."""
    levels = levels or round(height / 0.39)
    step = (height - 0.12) / levels
    boards = box(width, depth, 0.028, material).row(levels + 1, z=step).at(z=0.08)
    frame = (
        (
            box(0.035, depth + 0.01, height, material).row(2, width)
            + box(width, 0.015, height, material).at(y=depth / 2)
            + box(width + 0.12, depth + 0.08, 0.05, material).at(z=height - 0.02)
            + box(width, depth - 0.02, 0.08, material)
        )
        if back
        else box(0.04, 0.04, height, material).row(2, width).row(2, 0, depth)
    )
    return (
        boards
        + frame
        + join(stock(width - 0.06, step - 0.03, kinds, seed * 20 + k, fullness).at(z=0.108 + k * step) for k in range(levels))
    )


def wall_shelf(width, kinds='', material=OAK, seed=0, depth=0.28, fullness=0.6):
    bracket = tube([(0, -0.01, -0.2), (0, -0.06, -0.08), (0, 0.04 - depth, -0.03)], 0.011, IRON)
    return (box(width, depth, 0.03, material).at(z=-0.03) + stock(width, 0.33, kinds, seed, fullness)).at(
        y=-depth / 2
    ) + bracket.row(2, width * 0.75)


def lockers(count, material=rusty('#4c6850'), height=1.85):
    door = (
        box(0.36, 0.02, height - 0.14, material).at(z=0.1)
        + box(0.2, 0.01, 0.012, BLACK).row(4, z=0.035).at(0, -0.01, height - 0.35)
        + box(0.02, 0.03, 0.11, STEEL).at(0.13, -0.02, 1)
        + box(0.07, 0.01, 0.04, BRASS).at(0, -0.01, height - 0.15)
    )
    return (
        box(count * 0.39, 0.45, height, material)
        + box(count * 0.385, 0.004, height - 0.11, BLACK).at(0, -0.225, 0.085)
        + door.row(count, 0.385).at(y=-0.225)
    ).named(
        'door'
    )  # a row of doors: nothing hangs on them


def crate(width=0.6, depth=0.45, height=0.4, material=PINE('#94744a'), heap=None):
    """A slatted crate, lidded, or heaped with balls of the material `heap`."""
    slats = max(2, round(height / 0.13))
    sides = (
        box(width, 0.016, height / slats - 0.018, material).row(2, y=depth)
        + box(0.016, depth, height / slats - 0.018, material).row(2, width)
    ).row(slats, z=height / slats)
    shape = (
        sides
        + box(0.045, 0.045, height - 0.02, material).row(2, width - 0.02).row(2, 0, depth - 0.02)
        + box(width - 0.03, depth - 0.03, height - 0.08, BLACK)
    )
    if not heap:
        return shape + box(width + 0.02, depth / 4 - 0.005, 0.018, material).row(4, y=depth / 4).at(z=height - 0.02)
    rng = chance(3)
    return shape.named('produce') + join(
        ball(0.042, heap, 10).at(x + rng.normal(0, 0.006), y, height - 0.05 + rng.uniform(0, 0.045))
        for x in np.arange(0.06 - width / 2, width / 2 - 0.04, 0.078)
        for y in np.arange(0.06 - depth / 2, depth / 2 - 0.04, 0.078)
    )


def pallet(count=1, material=DRIFTWOOD('#94805c')):
    one = (
        box(1.15, 0.13, 0.02, material).row(6, y=0.17).at(z=0.1)
        + box(0.09, 0.98, 0.08, material).row(3, 0.53).at(z=0.02)
        + box(1.15, 0.1, 0.02, material).row(3, y=0.44)
    )
    return join(one.turn(k * 7 % 11 - 5).at(z=k * 0.121) for k in range(count))


def trunk(width=0.9, hide=LEATHER('#4c3020'), depth=0.5, height=0.48):
    return (
        box(width, depth, height, hide, 0.025)
        + box(0.05, depth + 0.014, height + 0.006, OAK).row(2, width * 0.6)
        + box(width + 0.008, depth + 0.008, 0.018, BRASS).at(z=height * 0.7)
        + box(0.07, 0.02, 0.1, BRASS).at(0, -depth / 2, height * 0.58)
        + box(0.07, 0.07, 0.07, BRASS, 0.02).row(2, width - 0.06).row(2, 0, depth - 0.06).row(2, z=height - 0.064)
    )


def luggage(seed=0, count=3):
    rng = chance(seed)
    return join(
        (
            box(0.72 - k * 0.1, 0.46 - k * 0.05, 0.19, LEATHER(rng.choice(SPINES)), 0.025)
            + box(0.03, 0.47 - k * 0.05, 0.194, LEATHER).row(2, 0.34)
            + tube([(-0.06, 0, 0), (0, -0.04, 0), (0.06, 0, 0)], 0.011, BLACK).at(0, k * 0.025 - 0.23, 0.1)
        )
        .turn(rng.normal(0, 8))
        .at(z=k * 0.192)
        for k in range(count)
    ).named('luggage')


def wheelbarrow(tin=rusty('#486c58')):
    tub = lathe([(0, 0.3), (0.3, 0.3), (0.46, 0.54), (0.48, 0.54), (0.31, 0.28), (0, 0.28)], tin, 4).turn(45).scale(1.35, 0.95, 1)
    frame = beam((0.6, 0.06, 0.17), (-0.9, 0.27, 0.32), 0.035, DRIFTWOOD) + rod((-0.3, 0.19, 0.26), (-0.34, 0.22, 0), 0.014, IRON)
    return (
        tub
        + frame
        + frame.scale(1, -1, 1)
        + (ring(0.15, 0.025, IRON) + box(0.3, 0.015, 0.015, IRON).around(4)).upright().at(0.6, 0, 0.175)
    )


def oil_drum(paint='#2c5478'):
    tin = rusty(paint)
    return cyl(0.29, 0.86, tin) + ring(0.29, 0.012, tin).row(4, z=0.283).at(z=0.01) + cyl(0.03, 0.01, IRON).at(0.17, 0, 0.86)


def tyres(count=1):
    tyre = lathe(
        [(0.19, 0.05), (0.21, 0.01), (0.29, 0), (0.33, 0.04), (0.33, 0.16), (0.29, 0.2), (0.21, 0.19), (0.19, 0.15)], RUBBER
    ) + box(0.012, 0.03, 0.13, RUBBER).at(0.33, 0, 0.035).around(30)
    return join(tyre.at(*chance(k).normal(0, 0.025, 2), k * 0.2) for k in range(count))


def sack(seed=0, colour='#94805a'):
    cloth = CLOTH(colour, tile=0.5, bump=0.002, grime=0.7)
    return (
        lump(0.48, 0.4, 0.6, cloth, 0.09, seed)
        + lathe([(0.1, 0.54), (0.04, 0.62), (0.09, 0.7), (0, 0.66)], cloth, 9, True)
        + ring(0.045, 0.01, ROPE).at(z=0.62)
    )


def hay_bale():
    rng, straw = chance(1), WOOD('#b89844', tile=0.3, bump=0.01, rough=0.9)
    wisps = join(
        rod(p, p + rng.normal(0, 0.05, 3) * (2, 1, 0.5), 0.002, straw, 3)
        for p in rng.uniform((-0.47, -0.25, 0), (0.47, -0.2, 0.41), (160, 3))
    )
    return box(0.92, 0.46, 0.4, straw, 0.05) + box(0.012, 0.468, 0.406, ROPE('#5c4828'), 0.005).row(2, 0.46) + wisps


def bench(width=1.4, material=DRIFTWOOD, back=True, frame=IRON):
    seat = box(width, 0.13, 0.035, material).row(3, y=0.14).at(z=0.42) + box(0.05, 0.05, 0.42, frame).row(2, width - 0.2).row(
        2, 0, 0.32
    )
    return (
        seat
        + (
            box(width, 0.025, 0.11, material).row(3, z=0.14).at(z=0.08)
            + box(0.05, 0.04, 0.5, frame).row(2, width - 0.2).at(y=0.03)
        )
        .rot(x=-10)
        .at(0, 0.2, 0.42)
        if back
        else seat
    )


def cloth_over(width, depth, height, material, drop=None, seed=0):
    """A cloth thrown over something box-shaped."""
    drop = drop or height

    def surface(u, v):
        x, y = (u - 0.5) * (width + 2 * drop), (v - 0.5) * (depth + 2 * drop)
        inner_x, inner_y = np.clip(x, -width / 2, width / 2), np.clip(y, -depth / 2, depth / 2)
        over = np.hypot(x - inner_x, y - inner_y) + 1e-6
        flare = (
            0.035 * (1 - np.exp(-over * 30))
            + over * (0.1 + 0.07 * waves(inner_x * 5 + (x - inner_x) / over, inner_y * 5 + (y - inner_y) / over, seed=seed))
        ) / over
        return (
            inner_x + (x - inner_x) * flare,
            inner_y + (y - inner_y) * flare,
            np.maximum(height + 0.004 * waves(x * 4, y * 4) - np.maximum(over - 0.015, 0), 0.004),
        )

    return sheet(surface, material, 90, 90)


def bed(width=1.4, cover=plaid('#7c2c28', '#283848'), frame=WALNUT, head=1.15, length=2):
    """Its head towards +y."""

    def end(height):
        return panel(width, height - 0.3, frame, 0.03).at(z=0.25) + (
            turned_leg(height, 0.04, frame) + ball(0.05, frame).at(z=height + 0.03)
        ).row(2, width + 0.06)

    pillows = (
        box(min(0.6, width - 0.1), 0.38, 0.13, CLOTH('#d8d4c4'), 0.064)
        .rot(x=18)
        .row(1 + (width > 1.2), 0.66)
        .at(0, length / 2 - 0.27, 0.55)
    )
    return (
        end(head).at(y=length / 2)
        + end(0.6).at(y=-length / 2 - 0.03)
        + box(width, length, 0.3, CLOTH('#d0ccbc'), 0.06).at(z=0.22)
        + pillows
        + cloth_over(width - 0.02, length - 0.75, 0.535, cover, 0.3)
        .warp(lambda x, y, z: (x, np.maximum(y, -length / 2 + 0.34), z))
        .at(y=-0.33)
    )


def cot(blanket=CLOTH('#58604c'), frame=IRON, levels=1):
    """Lengthwise along x."""
    berth = (
        box(1.9, 0.75, 0.04, frame).at(z=0.3)
        + box(1.84, 0.7, 0.1, striped('#b8b09c', '#6c7480', 0.1), 0.04).at(z=0.34)
        + box(0.36, 0.5, 0.1, CLOTH('#c0bcac'), 0.049).at(-0.7, 0, 0.43)
        + cloth_over(1.1, 0.68, 0.452, blanket, 0.16).at(0.25)
    )
    return berth.row(levels, z=1.05) + cyl(0.02, levels * 1.05 - 0.4, frame).row(2, 1.9).row(2, 0, 0.74)


def stairs(width, steps, material=OAK, rail=WALNUT, runner=None, side=1):
    """Rising towards +y from the origin, with a banister on one side."""
    shape = join(
        box(width, 0.27, 0.19 * (k + 1) - 0.03, material).at(y=0.135 + k * 0.27)
        + box(width + 0.04, 0.3, 0.035, material).at(0, 0.12 + k * 0.27, 0.19 * (k + 1) - 0.035)
        for k in range(steps)
    )
    if runner:
        shape += join(box(width * 0.6, 0.31, 0.195, runner).at(0, 0.118 + k * 0.27, k * 0.19) for k in range(steps))
    if rail:
        x = side * (width / 2 - 0.05)
        shape += (
            join(
                turned_leg(0.8 + k % 2 * 0.095, 0.022, rail).at(x, 0.06 + k * 0.135, 0.19 * (k // 2 + 1))
                for k in range(2 * steps)
            )
            + beam((x, 0, 0.96), (x, steps * 0.27, 0.96 + steps * 0.19), 0.06, rail)
            + box(0.11, 0.11, 1.1, rail).at(x, -0.04)
            + ball(0.075, rail).at(x, -0.04, 1.16)
        )
    return shape


def door(material=WALNUT, width=0.9, height=2.05, frame=None, pane=None):
    panels = panel(width * 0.36, height * 0.3, material).row(2, width * 0.43).at(0, -0.04, 0.16)
    upper = (
        framed(width * 0.66, height * 0.38, pane(texture='frosted', tile=0, glow=rgb(pane.glow, 1.4)), material, 0.03)
        .upright()
        .at(0, -0.04, height * 0.7)
        if pane
        else panel(width * 0.36, height * 0.46, material).row(2, width * 0.43).at(0, -0.04, height * 0.46)
    )
    return (
        box(width, 0.05, height, material).at(y=-0.015)
        + panels
        + upper
        + ball(0.03, BRASS).at(width * 0.42, -0.08, 1)
        + box(0.1, 0.09, height, frame or material).row(2, width + 0.1).at(y=-0.03)
        + box(width + 0.26, 0.11, 0.12, frame or material).at(0, -0.03, height)
    ).named('door')


def window_frame(width, height, material=WHITE, columns=2, rows=3, sill=0.2, bars=True):
    frame = (
        box(0.07, 0.26, height, material).row(2, width)
        + box(width + 0.16, 0.27, 0.07, material).at(z=height - 0.03)
        + box(width + 0.24, sill + 0.24, 0.045, material).at(0, -sill / 2, -0.03)
    )
    frame = frame.at(y=0.09)
    return frame + glazing_bars(width, height, material, columns, rows) if bars else frame


def glazing_bars(width, height, material=WHITE, columns=2, rows=3):
    """The bars between a window's panes, too thin for anything to stand on; placed as in `window_frame`."""
    return (
        box(0.028, 0.04, height, material).row(columns - 1, width / columns)
        + box(width, 0.04, 0.028, material).row(rows - 1, z=height / rows).at(z=height / rows)
    ).at(y=0.09)


def lit_window(width, height, colour='#ffb860', power=1.2, material=WHITE, columns=2, rows=2):
    """A window seen from the street."""
    return window_frame(width, height, material, columns, rows, 0.12).at(y=-0.13).scale(1, 0.5, 1) + card(
        width, height, glow(colour, power * 1.7, 'lit_room') if power else MIRROR('#405060', rough=0.1, shadowless=True)
    ).upright().at(0, -0.012, height / 2)


def blinds(width, height, material=PAINT('#a89c80')):
    return box(width, 0.05, 0.003, material).rot(x=-18).row(int(height / 0.065), z=0.065).at(0, -0.06, -height) + box(
        width, 0.06, 0.05, material
    ).at(0, -0.06, -0.03)


def drape(width, height, material, gather=0):
    """One curtain hanging from z = height; `gather` draws its waist towards -x (negative) or +x."""

    def surface(u, v):
        pull = abs(gather) * np.where(v > 0.35, np.cos((v - 0.35) / 0.65 * math.pi / 2) ** 1.5, 0.85 + 0.15 * v / 0.35)
        return (
            (u - 0.5) * width * (1 - pull) + np.sign(gather) * pull * width / 2,
            -0.09 + 0.04 * np.sin(u * width * 48 + 1.4 * np.sin(u * 9 + v * 2)) * (1.15 - 0.5 * v),
            v * height,
        )

    return sheet(surface, material, int(width * 90) + 8, 18)


def curtains(width, height, material, each=0.55):
    return (
        drape(each, height, material, 0.5).at(width / 2 - each / 2).mirrored()
        + rod((-width / 2 - 0.08, -0.09, height), (width / 2 + 0.08, -0.09, height), 0.016, BRASS)
    ).named('curtain')


def rug(width, depth, field='#6e1c1c', border='#1c2c44'):
    return box(width, depth, 0.008, picture(f'rug:{field}:{border}', 1, grime=0.5))


def painting(width, height, texture, material=GOLD('#b08c40')):
    """Centred on the origin."""
    return framed(width, height, texture, material).upright().named('painting')


def bill(width, height, texture):
    """A poster or chart pasted on a wall, centred on the origin."""
    return (
        leaf_of_paper(width, height, texture, 0.015)
        .upright()
        .at(y=-0.004)
        .named('wall_map' if 'chart' in texture else 'bill', *texture.split(':')[1:2])
    )


def pin_board(width, height, kinds='notices snapshots', seed=0, thread=True):
    rng, pieces = chance(seed), clutter_of(kinds.split())
    spots = [
        (x + rng.normal(0, 0.025), y + rng.normal(0, 0.025))
        for x in np.arange(0.16 - width / 2, width / 2 - 0.1, 0.22)
        for y in np.arange(0.17 - height / 2, height / 2 - 0.1, 0.27)
        if rng.random() < 0.8
    ]
    shape = framed(width, height, CARPET('#8c6438'), WALNUT, 0.04) + join(
        pieces[rng.integers(len(pieces))].shape.scale(0.9).turn(rng.normal(0, 7)).at(x, y, 0.012 + i % 4 * 0.002)
        for i, (x, y) in enumerate(spots)
    )
    pins = [(spots[i][0], spots[i][1] + 0.075, 0.036) for i in rng.permutation(len(spots))[: 4 + len(spots) // 3]]
    return (shape + join(rod(a, b, 0.0028, PAINT('#d01818'), 4) for a, b in zip(pins, pins[1:] if thread else []))).upright()


def wall_clock(radius=0.17, material=WALNUT):
    return (
        (
            cyl(radius, 0.04, material)
            + ring(radius * 0.9, radius * 0.07, BRASS).at(z=0.04)
            + disc(radius * 0.86, picture('dial')).at(z=0.041)
        )
        .upright()
        .named('wall_clock')
    )


def grandfather_clock(material=MAHOGANY):
    return (
        cabinet(0.5, 0.3, 0.5, material, 1, 1)
        + box(0.38, 0.24, 1.1, material).at(z=0.5)
        + box(0.24, 0.01, 0.9, BLACK).at(0, -0.12, 0.6)
        + (cyl(0.07, 0.01, GOLD).upright() + cyl(0.006, 0.68, GOLD)).at(0, -0.13, 0.8)
        + box(0.5, 0.3, 0.46, material).at(z=1.58)
        + slab(arc(0.28, 0, 180, 12), 0.34, material).scale(1, 0.5, 1).upright().at(0, 0.17, 2.04)
        + wall_clock(0.2).at(0, -0.13, 1.82)
    )


def fireplace(material=MARBLE, lit=True, width=1.5):
    shape = (panel(0.26, 1.05, material, 0.03).at(y=-0.3) + box(0.28, 0.3, 1.05, material).at(y=-0.15)).row(2, width - 0.3) + box(
        width - 0.04, 0.32, 0.26, material
    ).at(0, -0.16, 0.82)
    shape += (
        box(width + 0.14, 0.42, 0.06, material).at(0, -0.21, 1.08)
        + box(width - 0.4, 0.02, 0.85, brick('#2c201c', '#181818')).at(y=-0.02)
        + box(width + 0.1, 0.7, 0.035, STONE('#484440')).at(y=-0.35)
    )
    return shape + (fire(0.3, 1.6) if lit else model('wood_logs').fit(0.45).turn(80).repaint(lambda m: m('#555'))).at(
        0, -0.22, 0.035
    )


def fire(size=0.35, power=3):
    rng = chance(5)
    logs = rod((size, 0, 0.04), (-size * 0.1, 0, size * 0.45), size * 0.13, BARK('#30241c')).around(6).scale(1, 0.7, 1) + lump(
        size * 1.3, size, 0.07, glow('#ff4810', 2.5, 'soil')
    )
    tongues = join(
        tube(
            [
                (x, y, 0.05),
                (x * 0.9 + rng.normal(0, 0.02), y, h * 0.4),
                (x * 0.6 + rng.normal(0, 0.03), y, h * 0.7),
                (x * 0.5, y, h),
            ],
            (size * 0.1, size * 0.15, size * 0.06, 0.001),
            GLASS('#fff', clear=0.9, glow=rgb('#ff8424', 0.9)),
        )
        for x, y, h in zip(*rng.normal(0, size * 0.22, (2, 16)), rng.uniform(0.7, 1.6, 16) * size)
    )
    return logs + tongues + light(FLAME, power, radius=0.12).at(0, -size * 0.3, size * 1.1)


def iron_stove(pipe=2.2, lit=True):
    body = lathe(
        [(0, 0.16), (0.2, 0.16), (0.27, 0.3), (0.28, 0.55), (0.22, 0.76), (0.28, 0.8), (0.28, 0.83), (0, 0.83)], IRON
    ) + tube([(0.16, 0, 0.2), (0.24, 0, 0.1), (0.25, 0, 0)], 0.025, IRON).around(4).turn(45)
    grate = box(0.24, 0.06, 0.2, IRON).at(0, -0.26, 0.36) + box(0.026, 0.01, 0.13, glow('#ff7020', 5) if lit else BLACK).row(
        4, 0.048
    ).at(0, -0.29, 0.395)
    return (
        body
        + grate
        + cyl(0.065, pipe, IRON).at(0, 0.14, 0.83)
        + ring(0.066, 0.008, IRON).row(3, z=0.6).at(0, 0.14, 1.1)
        + (light(FLAME, 0.5, reach=1.8).at(0, -0.45, 0.4) if lit else Shape())
    )


def pipe(points, radius=0.05, material=rusty('#5c6460')):
    """Straight runs with a collar at every bend."""
    return join(
        rod(a, b, radius, material, 14)
        + ball(radius * 1.3, material).at(*b)
        + rod(
            np.add(a, np.subtract(b, a) * 0.5),
            np.add(a, np.subtract(b, a) * 0.5) + unit(np.subtract(b, a)) * 0.05,
            radius * 1.4,
            material,
            14,
        )
        for a, b in zip(points, points[1:])
    )


def gauge(radius=0.08):
    return (cyl(radius, 0.04, BRASS) + disc(radius * 0.86, picture('dial:gauge')).at(z=0.041)).upright()


def boiler(radius=0.55, height=1.7, material=rusty('#4c4844'), lit=True):
    rivets = (ring(radius, 0.014, IRON) + ball(0.014, IRON, 6).at(radius, 0, 0.05).around(30)).row(3, z=height * 0.38).at(z=0.15)
    hatch = box(0.44, 0.12, 0.36, IRON).at(0, -radius + 0.02, 0.3) + box(
        0.04, 0.01, 0.2, glow('#ff6018', 5) if lit else BLACK
    ).row(5, 0.07).at(0, -radius - 0.042, 0.38)
    return (
        lathe(
            [(radius, 0), (radius, height), (radius * 0.7, height + 0.16), (0.12, height + 0.24), (0.12, height + 1.6)], material
        )
        + rivets
        + hatch
        + gauge().row(2, 0.22).at(0, -radius + 0.01, height * 0.72)
        + (light(FLAME, 0.9, reach=2.6).at(0, -radius - 0.25, 0.45) if lit else Shape())
    )


def bars(width, height, material=IRON, gap=0.13, spikes=False):
    bar = cyl(0.012, height, material, sides=8) + (cyl(0.026, 0.1, material, 0, 4).at(z=height) if spikes else Shape())
    return bar.row(int(width / gap) + 1, gap) + box(width, 0.03, 0.04, material).row(
        3 - spikes, z=(height - 0.3) / (2 - spikes)
    ).at(z=0.12)


def wire_mesh(width, height, material=STEEL('#888')):
    mesh = Shape(p._replace(uvs=p.uvs * (width, height) * 0.8) for p in card(width, height, cutout('netting:16:3', '#999')).parts)
    return (
        mesh.upright().at(z=height / 2)
        + cyl(0.022, height, material).row(2, width)
        + rod((-width / 2, 0, 0), (width / 2, 0, 0), 0.018, material).row(2, z=height - 0.04).at(z=0.03)
    )


def cage(width, depth, height, material=STEEL('#8c8878')):
    return (
        bars(width, height, material, 0.06).scale(1, 0.5, 1).row(2, y=depth)
        + bars(depth, height, material, 0.06).turn(90).row(2, width)
        + box(width + 0.04, depth + 0.04, 0.03, DRIFTWOOD).row(2, z=height)
    )


def cobweb(size=0.6):
    """Spans the corner at the origin, towards +x and down."""
    return card(size, size, cutout('cobweb', '#b8bcc0', shadowless=True)).at(size / 2, -size / 2).upright()


def fishing_net(width, height, colour='#8c8460'):
    net = sheet(
        lambda u, v: (
            (u - 0.5) * width * (0.75 + 0.25 * v),
            -0.06 + 0.04 * np.sin(u * 17 + v * 3),
            (v - 1) * height * (0.75 + 0.25 * np.sin(u * 7)) - 0.22 * abs(np.sin(u * 2 * math.pi)),
        ),
        cutout('netting:32:3', colour),
        50,
        12,
    )
    return net + join(
        egg(0.05, 0.035, 0.035, CARDBOARD('#c07838')).at((u - 0.5) * width, -0.09, -0.22 * abs(math.sin(u * 2 * math.pi)))
        for u in np.linspace(0, 1, 9)
    )


def easel(texture=None, width=0.7, height=0.85):
    frame = (
        beam((0.34, 0, 0), (0.08, 0.22, 1.85), 0.04, OAK).mirrored()
        + beam((0, 0.8, 0), (0, 0.24, 1.75), 0.04, OAK)
        + box(0.8, 0.1, 0.03, OAK).at(0, 0.03, 0.72)
    )
    canvas = box(width, height, 0.025, CLOTH('#d0c8b0')) + (
        card(width, height, picture(texture)).at(z=0.026).named('painting') if texture else Shape()
    )
    return frame + canvas.at(y=height / 2).rot(x=83).at(0, 0.06, 0.75)


def column(height, radius=0.2, material=STONE):
    return box(radius * 2.7, radius * 2.7, 0.14, material).row(2, z=height - 0.14) + lathe(
        [
            (radius * 1.25, 0.14),
            (radius * 1.25, 0.2),
            (radius, 0.26),
            (radius * 0.88, height - 0.3),
            (radius * 1.25, height - 0.14),
        ],
        material,
    )


def statue(sitter='female02', height=1.5, material=MARBLE):
    return model(sitter).paint(material).fit(height)


def bust(sitter='male02', material=MARBLE):
    whole = model(sitter)
    cut = whole.size[2] - 0.42
    head = Shape(p._replace(triangles=p.triangles[(p.points[p.triangles, 2] > cut).all(1)]) for p in whole.parts)
    head = Shape(
        p._replace(points=np.where(p.points[:, 2:] > cut, p.points, p.points[p.triangles[0, 0]]))
        for p in head.parts
        if len(p.triangles)
    )
    return (
        head.paint(material).grounded().at(z=0.1)
        + egg(0.19, 0.11, 0.12, material).at(z=0.18)
        + lathe([(0, 0), (0.11, 0), (0.1, 0.03), (0.05, 0.06), (0.08, 0.12)], material)
    )


def monitor(ink='#58e89c', case=PLASTIC('#a8a48c')):
    return (
        box(0.24, 0.22, 0.04, case)
        + box(0.42, 0.36, 0.34, case, 0.025).at(z=0.04)
        + card(0.34, 0.25, glow('#fff', 1.6, f'screen:{ink}')).upright().at(0, -0.181, 0.22)
        + light(ink, 0.08, reach=1).at(0, -0.35, 0.2)
    )


def television(on=False):
    # switched on, it shows a late film's landscape rather than snow
    tube_face = box(0.44, 0.04, 0.34, glow('#c8d8e8', 1.2, 'landscape:night') if on else CHINA('#24302c'), 0.019).at(
        -0.06, -0.21, 0.06
    )
    return (
        box(0.64, 0.42, 0.46, WALNUT, 0.02)
        + tube_face
        + cyl(0.025, 0.02, BRASS).upright().row(3, z=0.1).at(0.24, -0.21, 0.12)
        + rod((0, 0.1, 0.46), (0.22, 0.1, 0.85), 0.004, STEEL).mirrored()
        + (light('#a8c8e8', 0.4, reach=2.2).at(0, -0.5, 0.25) if on else Shape())
    )


def instrument(width=0.5, height=0.26, case=PAINT('#58625c')):
    """A box of dials and knobs: a wireless set, an analyser, a control panel."""
    return (
        box(width, 0.3, height, case, 0.012)
        + gauge(height * 0.22).scale(1, 0.3, 1).row(2, width * 0.32).at(-width * 0.14, -0.15, height * 0.64)
        + cyl(0.016, 0.02, BLACK).upright().row(5, width / 6).at(0, -0.15, height * 0.2)
        + ball(0.009, glow('#f84')).row(2, 0.04).at(width * 0.33, -0.15, height * 0.7)
    )


def trolley(width=0.7, material=STEEL, levels=2, height=0.85):
    return box(width, 0.46, 0.02, material).row(levels, z=(height - 0.24) / (levels - 1)).at(z=0.22) + (
        cyl(0.012, height, material).at(z=0.07) + cyl(0.04, 0.025, RUBBER).upright().at(0, 0.012, 0.04)
    ).row(2, width).row(2, 0, 0.46)


def clothes_rail(width=1.3, colours=SPINES, seed=0):
    rng = chance(seed)

    def garment(length, colour):
        return sheet(
            lambda u, v: (
                (0.035 + 0.016 * np.sin(u * 50)) * np.sin(u * 2 * math.pi),
                0.22 * np.minimum(1, v * 12 + 0.05) * (1 + 0.2 * v) * np.cos(u * 2 * math.pi),
                1.6 - v * length,
            ),
            CLOTH(colour, rough=0.6),
            61,
            14,
        )

    frame = tube([(-width / 2, 0, 0), (-width / 2, 0, 1.66), (width / 2, 0, 1.66), (width / 2, 0, 0)], 0.015, BRASS, False) + box(
        0.04, 0.5, 0.03, BRASS
    ).row(2, width)
    return (
        frame
        + join(
            (garment(rng.uniform(0.8, 1.35), rng.choice(colours)) + cyl(0.004, 0.08, STEEL).at(z=1.59))
            .turn(rng.normal(22, 8))
            .at(x)
            for x in np.arange(0.14 - width / 2, width / 2 - 0.1, 0.12)
        )
    ).named('clothes')


def bunting(start, end, sag=0.3, colours=('#b83028', '#e0b838', '#2c68a8', '#e0d8c0')):
    line = sagging(start, end, sag, int(math.dist(start, end) / 0.22))
    flag = (
        slab([(-0.085, 0), (0.085, 0), (0, -0.22)], 0.002, CLOTH)
        .upright()
        .turn(math.degrees(math.atan2(end[1] - start[1], end[0] - start[0])))
    )
    return tube(line, 0.004, ROPE, False) + join(flag.paint(CLOTH(colours[i % len(colours)])).at(*p) for i, p in enumerate(line))


def sagging(start, end, sag, count=16):
    t = np.linspace(0, 1, count)[:, None]
    return np.add(start, np.subtract(end, start) * t) - 4 * sag * t * (1 - t) * (0, 0, 1)


def harp(wood=WOOD('#b8783c', rough=0.3), gilt=GOLD('#d8a848', rough=0.3)):
    """A pedal harp seen from its string side: column on the left, soundbox rising to the right, its neck curling over."""
    foot, top = np.array((0.12, 0.14)), np.array((0.8, 1.32))

    def body_z(x):
        return foot[1] + (x - foot[0]) * (top[1] - foot[1]) / (top[0] - foot[0])

    neck = [(0.02, 1.64), (0.16, 1.7), (0.32, 1.62), (0.48, 1.46), (0.64, 1.42), (0.8, 1.4), (0.9, 1.44)]
    soundbox = tube([(foot[0], 0, foot[1]), (0.46, 0, body_z(0.46)), (top[0], 0, top[1])], (0.15, 0.1, 0.05), wood, sides=14)
    board = beam((foot[0] - 0.05, -0.02, foot[1] + 0.09), (top[0] - 0.03, -0.02, top[1] + 0.04), 0.22, WOOD('#e0b070'), 0.012)
    strings = join(
        rod(
            (x, -0.01, body_z(x) + 0.08),
            (x, -0.01, np.interp(x, *zip(*neck)) - 0.03),
            0.0035,
            PAINT('#b4231c' if k % 7 == 0 else '#27549c' if k % 7 == 3 else '#efe4c8', rough=0.3),
            5,
        )
        for k, x in enumerate(np.arange(0.1, 0.76, 0.024))
    )
    pins = join(
        cyl(0.007, 0.03, gilt, sides=6).rot(x=90).at(x, -0.02, np.interp(x, *zip(*neck)) - 0.01)
        for x in np.arange(0.1, 0.76, 0.048)
    )
    column = (
        cyl(0.038, 1.5, gilt).at(z=0.14)
        + lathe([(0, 0), (0.075, 0), (0.06, 0.08), (0.045, 0.2), (0.038, 0.26)], gilt, 20, True).at(z=0.1)
        + lathe([(0.038, 0), (0.07, 0.06), (0.085, 0.12), (0.05, 0.16), (0, 0.18)], gilt, 20, True).at(z=1.6)
    )
    scroll = tube(arc(0.05, 180, 520, 14, 0.9, 1.44 - 0.05), 0.022, gilt)
    base = box(0.5, 0.34, 0.1, wood, 0.03).at(0.2, 0, 0) + box(0.07, 0.05, 0.04, gilt).row(2, 0.42).row(2, y=0.26).at(
        0.2, 0, -0.02
    )
    return (
        base
        + column
        + soundbox.scale(1, 1.25, 1)
        + board
        + tube([(x, 0, z) for x, z in neck], (0.05, 0.045, 0.04, 0.035), gilt).scale(1, 0.7, 1)
        + scroll.rot(x=90).at(y=0)
        + strings
        + pins
    ).at(z=0.02)


def _bracket(reach, iron=IRON('#2a2a2c', rough=0.5)):
    """A wrought arm out from a wall at y = 0 towards -y, with a scroll under it; what hangs from it hangs at y = -reach."""
    return (
        box(0.06, 0.03, 0.32, iron).at(0, -0.015, -0.22)
        + rod((0, -0.02, 0), (0, -reach - 0.06, 0), 0.016, iron)
        + tube(arc(0.09, 90, 400, 16, -0.12, -0.12), 0.01, iron).rot(x=90).rot(z=90).at(0, -0.03, 0)
        + rod((0, -0.04, -0.2), (0, -reach * 0.7, 0), 0.01, iron)
        + ball(0.025, iron).at(0, -reach - 0.07, 0)
    )


def ring_sign(board=PAINT('#1c2c4c', rough=0.35), gilt=GOLD('#e0b048', rough=0.22)):
    """A jeweller's hanging sign: a gilded ring with its stone, on a board, from a bracket. Fixed to a wall at y = 0."""
    gem = lathe([(0, 0), (0.07, 0.05), (0.065, 0.08), (0.04, 0.1), (0, 0.1)], GLASS('#c8e8ff', clear=0.6, rough=0.02), 8)
    emblem = ring(0.12, 0.022, gilt).upright().at(z=-0.02) + gem.at(z=0.1) + cyl(0.05, 0.03, gilt).at(z=0.09)
    sign = (
        box(0.5, 0.04, 0.5, board, 0.02).at(z=-0.5)
        + box(0.54, 0.05, 0.03, gilt).row(2, z=0.52).at(z=-0.515)
        + box(0.03, 0.05, 0.52, gilt).row(2, 0.51).at(z=-0.51)
        + emblem.at(0, -0.035, -0.27)
        + emblem.at(0, 0.035, -0.27)
        + rod((-0.2, 0, 0), (-0.2, 0, 0.12), 0.006, gilt).row(2, 0.4)
    )
    return _bracket(0.72) + sign.turn(90).at(0, -0.48, -0.12)


def bracket_clock(gilt=GOLD('#d8a848', rough=0.25)):
    """A two-faced street clock on a wrought bracket, fixed to a wall at y = 0."""
    face = cyl(0.2, 0.012, picture('dial')).upright()
    drum = cyl(0.23, 0.1, PAINT('#1c2c24', rough=0.3), sides=32).upright().at(y=0.05)
    clock = drum + face.at(y=-0.052) + face.rot(z=180).at(y=0.052) + ring(0.215, 0.015, gilt).upright().at(y=0.056).mirrored()
    clock = clock.turn(90) + ball(0.04, gilt).at(z=0.25)
    return _bracket(0.6) + clock.at(0, -0.4, -0.27)
