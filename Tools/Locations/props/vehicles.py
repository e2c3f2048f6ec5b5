"""Cars, boats and what is left of them. A vehicle's nose points towards -y."""
from ._kit import *
from .furniture import tyres


def _is_bodywork(material):
    return not material.clear and max(material.colour) > .2 and max(material.colour) > 2.2 * min(material.colour)


def car(paint, style='01v1'):
    """Styles: 01v1, 01v2, 02, 02-sport."""
    shape = model(f'concept-sedan-{style}').repaint(lambda m: paint if _is_bodywork(m) else CHINA('#101820', rough=.05) if m.clear else m)
    return shape.fit(4.2)


@functools.cache
def wreck(paint, seed=0):
    shape = car(rusty(paint, 2.2, .55), ('01v1', '02', '01v2')[seed % 3])
    return shape.warp(lambda x, y, z: (x + .05 * waves(y, z * 2, seed=seed), y, z * (.72 + .08 * waves(x, y, seed=seed + 1))))


def wheel():
    return (tyres() + lathe([(0, .2), (.09, .18), (.12, .12), (.2, .15)], STEEL)).at(z=-.1).rot(y=90).scale(1.15).at(z=.38)


def pickup_truck(paint):
    """Its tailgate is down and its bed, whose floor is at z = .75, lies between y = .1 and 2.3."""
    glass = CHINA('#14202c', rough=.05)
    cab = (box(1.7, 1.3, .8, paint, .1).at(0, -.6, .45) + box(1.56, 1.1, .8, paint, .17).at(0, -.52, 1.1) + box(1.1, 1.115, .34, glass, .03).at(0, -.52, 1.38) + box(1.575, .66, .36, glass, .03).at(0, -.55, 1.36)
           + box(1.25, 1.3, .68, paint, .2).at(0, -1.75, .55) + box(1.85, .1, .13, STEEL, .04).at(0, -2.45, .42))
    wing = lathe([(.36, .2), (.5, .17), (.53, 0), (.5, -.17)], paint, 16, True, 180).rot(90, 0, 90).at(.82, 0, .42)
    side = ((wheel().at(.8) + wing).row(2, y=3.1).at(y=-.2) + box(.06, 2.2, .44, paint).at(.76, 1.2, .68) + box(.11, 2.22, .035, paint).at(.77, 1.2, 1.11) + box(.25, 1.9, .03, RUBBER).at(.86, -.2, .42)
            + cyl(.032, .04, glow('#f02810', 1)).rot(x=-90).at(.76, 2.28, .95) + box(.03, .14, .025, SILVER).at(.86, -.2, 1.14))
    bed = box(1.5, 2.2, .12, BOARDS('#5c4c38')).at(0, 1.2, .63) + box(1.5, .06, .44, paint).at(0, .12, .7) + box(1.5, .5, .06, paint).at(0, 2.56, .68) + box(1.1, 4.2, .2, BLACK).at(z=.42)
    return cab + side.mirrored() + bed + box(.06, .95, .75, paint, .025).at(y=.47).turn(-55).at(.85, -1.1, .5)


def hull(length, beam_width, height, outside, inside, deck_level, deck=BOARDS):
    """An open boat with ribs, a rail and a deck; its bow points towards +y."""
    def side(t):
        return beam_width / 2 * np.maximum(1 - np.maximum(0, (t - .4) / .6) ** 2.4, .004) * (.82 + .18 * np.minimum(1, t / .4))

    def sheer(t):
        return height * (1 + .9 * np.maximum(0, t - .35) ** 2)

    def skin(u, v, inset=0):
        return np.maximum(side(u) * (.5 + .5 * np.sin(v * math.pi / 2) ** .6) - inset, 0), (u - .5) * length, sheer(u) * v

    t, v = np.linspace(0, 1, 30), np.linspace(.02, 1, 6)
    ribs = join(tube(np.stack(np.broadcast_arrays(*skin(u, v, .05)), 1), height * .028, inside, False, 4) for u in np.arange(.03, .95, .42 / length))
    rail = tube(np.stack(skin(t, 1., .02), 1), height * .05, OAK('#6c4828'), False)
    floor = slab(symmetric([(float(skin(u, deck_level / sheer(u), .02)[0]), (u - .5) * length) for u in t]), .04, deck).at(z=deck_level - .04)
    transom = slab(symmetric([(float(skin(0., k)[0]), height * k) for k in v]), .05, outside).upright().at(y=-length / 2 + .03)
    return (sheet(skin, outside, 30, 8) + sheet(lambda u, v: skin(u, v, .035), inside, 30, 8) + ribs + rail).mirrored() + floor + transom


def oar():
    """Standing on its handle."""
    return cyl(.022, 1.6, PINE) + box(.13, .02, .6, peeling('#a83828'), .009).at(z=1.5)


def shipping_container(paint, length=6):
    """Its doors face -y."""
    skin, frame = CORRUGATED(paint), rusty(paint)
    posts = box(.16, .16, 2.6, frame).row(2, 2.3).row(2, 0, length) + (box(2.4, .16, .16, frame).row(2, y=length) + box(.14, length, .16, frame).row(2, 2.32)).row(2, z=2.44)
    locks = (cyl(.018, 2.4, STEEL).at(z=.1) + box(.3, .02, .04, STEEL).at(.13, -.02, 1.05) + box(.1, .04, .06, frame).row(3, z=.95).at(z=.35)).row(4, .52).at(y=-length / 2 - .05)
    return box(2.34, length, 2.5, skin).at(z=.05) + posts + locks + box(.025, .02, 2.3, BLACK).at(0, -length / 2, .15)
