"""Cars, boats and what is left of them. A vehicle's nose points towards -y."""
from ._kit import *
from .furniture import tyres


def _is_bodywork(material):
    return not material.clear and max(material.colour) > 0.2 and max(material.colour) > 2.2 * min(material.colour)


def car(paint, style='01v1'):
    """Styles: 01v1, 01v2, 02, 02-sport."""
    shape = model(f'concept-sedan-{style}').repaint(
        lambda m: paint if _is_bodywork(m) else CHINA('#101820', rough=0.05) if m.clear else m
    )
    return shape.fit(4.2)


@functools.cache
def wreck(paint, seed=0, crush=0.5):
    """A scrapped car: rusted, its roof pressed down by `crush` (0 to 1) above the waist and its panels dented."""
    shape = car(rusty(paint, 2.2, 0.55), ('01v1', '02', '01v2')[seed % 3])
    rng = np.random.default_rng(seed)
    dents = [(rng.uniform(-0.8, 0.8), rng.uniform(-1.8, 1.8), rng.uniform(0.06, 0.12)) for _ in range(4)]

    def damage(x, y, z):
        waist = 0.78
        z = np.where(z > waist, waist + (z - waist) * (1 - crush), z)
        for dx, dy, depth in dents:
            near = np.exp(-((x - dx) ** 2 + (y - dy) ** 2) * 7)
            x = x - np.sign(x) * depth * near * (np.abs(x) > 0.5)
            z = z - depth * 0.6 * near * (z > 0.55)
        return x, y, z

    return shape.warp(damage)


def wheel():
    return (
        (tyres() + lathe([(0, 0.2), (0.09, 0.18), (0.12, 0.12), (0.2, 0.15)], STEEL)).at(z=-0.1).rot(y=90).scale(1.15).at(z=0.38)
    )


def pickup_truck(paint):
    """Its tailgate is down and its bed, whose floor is at z = .75, lies between y = .1 and 2.3."""
    glass = CHINA('#14202c', rough=0.05)
    cab = (
        box(1.7, 1.3, 0.8, paint, 0.1).at(0, -0.6, 0.45)
        + box(1.56, 1.1, 0.8, paint, 0.17).at(0, -0.52, 1.1)
        + box(1.1, 1.115, 0.34, glass, 0.03).at(0, -0.52, 1.38)
        + box(1.575, 0.66, 0.36, glass, 0.03).at(0, -0.55, 1.36)
        + box(1.25, 1.3, 0.68, paint, 0.2).at(0, -1.75, 0.55)
        + box(1.85, 0.1, 0.13, STEEL, 0.04).at(0, -2.45, 0.42)
    )
    wing = lathe([(0.36, 0.2), (0.5, 0.17), (0.53, 0), (0.5, -0.17)], paint, 16, True, 180).rot(90, 0, 90).at(0.82, 0, 0.42)
    side = (
        (wheel().at(0.8) + wing).row(2, y=3.1).at(y=-0.2)
        + box(0.06, 2.2, 0.44, paint).at(0.76, 1.2, 0.68)
        + box(0.11, 2.22, 0.035, paint).at(0.77, 1.2, 1.11)
        + box(0.25, 1.9, 0.03, RUBBER).at(0.86, -0.2, 0.42)
        + cyl(0.032, 0.04, glow('#f02810', 1)).rot(x=-90).at(0.76, 2.28, 0.95)
        + box(0.03, 0.14, 0.025, SILVER).at(0.86, -0.2, 1.14)
    )
    bed = (
        box(1.5, 2.2, 0.12, BOARDS('#5c4c38')).at(0, 1.2, 0.63)
        + box(1.5, 0.06, 0.44, paint).at(0, 0.12, 0.7)
        + box(1.5, 0.5, 0.06, paint).at(0, 2.56, 0.68)
        + box(1.1, 4.2, 0.2, BLACK).at(z=0.42)
    )
    return cab + side.mirrored() + bed + box(0.06, 0.95, 0.75, paint, 0.025).at(y=0.47).turn(-55).at(0.85, -1.1, 0.5)


def hull(length, beam_width, height, outside, inside, deck_level, deck=BOARDS):
    """An open boat with ribs, a rail and a deck; its bow points towards +y."""

    def side(t):
        return (
            beam_width / 2 * np.maximum(1 - np.maximum(0, (t - 0.4) / 0.6) ** 2.4, 0.004) * (0.82 + 0.18 * np.minimum(1, t / 0.4))
        )

    def sheer(t):
        return height * (1 + 0.9 * np.maximum(0, t - 0.35) ** 2)

    def skin(u, v, inset=0):
        return np.maximum(side(u) * (0.5 + 0.5 * np.sin(v * math.pi / 2) ** 0.6) - inset, 0), (u - 0.5) * length, sheer(u) * v

    t, v = np.linspace(0, 1, 30), np.linspace(0.02, 1, 6)
    ribs = join(
        tube(np.stack(np.broadcast_arrays(*skin(u, v, 0.05)), 1), height * 0.028, inside, False, 4)
        for u in np.arange(0.03, 0.95, 0.42 / length)
    )
    rail = tube(np.stack(skin(t, 1.0, 0.02), 1), height * 0.05, OAK('#6c4828'), False)
    floor = slab(symmetric([(float(skin(u, deck_level / sheer(u), 0.02)[0]), (u - 0.5) * length) for u in t]), 0.04, deck).at(
        z=deck_level - 0.04
    )
    transom = slab(symmetric([(float(skin(0.0, k)[0]), height * k) for k in v]), 0.05, outside).upright().at(y=-length / 2 + 0.03)
    return (
        (sheet(skin, outside, 30, 8) + sheet(lambda u, v: skin(u, v, 0.035), inside, 30, 8) + ribs + rail).mirrored()
        + floor
        + transom
    )


def oar():
    """Standing on its handle."""
    return cyl(0.022, 1.6, PINE) + box(0.13, 0.02, 0.6, peeling('#a83828'), 0.009).at(z=1.5)


def shipping_container(paint, length=6, open_doors=False):
    """Its doors face -y. Opened, they stand swung back against its sides and it shows its load of cartons."""
    skin, frame = CORRUGATED(paint), rusty(paint)
    posts = box(0.16, 0.16, 2.6, frame).row(2, 2.3).row(2, 0, length) + (
        box(2.4, 0.16, 0.16, frame).row(2, y=length) + box(0.14, length, 0.16, frame).row(2, 2.32)
    ).row(2, z=2.44)
    locks = (
        cyl(0.018, 2.4, STEEL).at(z=0.1)
        + box(0.3, 0.02, 0.04, STEEL).at(0.13, -0.02, 1.05)
        + box(0.1, 0.04, 0.06, frame).row(3, z=0.95).at(z=0.35)
    ).row(2, 0.52)
    if not open_doors:
        return (
            box(2.34, length, 2.5, skin).at(z=0.05)
            + posts
            + locks.row(2, 1.04).at(y=-length / 2 - 0.05)
            + box(0.025, 0.02, 2.3, BLACK).at(0, -length / 2, 0.15)
        ).named('door')
    shell = (
        box(0.04, length, 2.5, skin).row(2, 2.3).at(z=0.05)
        + box(2.34, length, 0.04, skin).at(z=2.51)
        + box(2.34, 0.04, 2.5, skin).at(0, length / 2 - 0.02, 0.05)
        + box(2.26, length - 0.1, 0.12, BOARDS('#5c4c38')).at(z=0.05)
    )
    door = box(1.15, 0.04, 2.4, skin).at(0.575, -0.02, 0.1) + locks.at(0.3, -0.06, 0)
    doors = door.turn(80).at(1.19, -length / 2) + door.scale(-1, 1, 1).turn(-80).at(-1.19, -length / 2)  # swung right back
    cartons = join(
        box(w, d, h, CARDBOARD(c)).turn(t).at(x, y, z + 0.17)
        for x, y, z, w, d, h, t, c in (
            (-0.6, -0.6, 0, 0.9, 0.7, 0.7, 4, '#9c7848'),
            (-0.55, -0.65, 0.7, 0.8, 0.6, 0.55, -6, '#88704c'),
            (0.55, -0.3, 0, 0.9, 0.8, 0.9, -3, '#a89c84'),
            (0.5, 0.6, 0, 0.9, 0.8, 1.2, 2, '#9c7848'),
            (-0.5, 0.4, 0, 0.9, 0.9, 1.5, 0, '#88704c'),
            (0.45, -0.35, 0.9, 0.7, 0.6, 0.5, 12, '#9c7848'),
        )
    )
    return shell + posts + doors + cartons  # its doors stand against its sides, and its floor holds things
