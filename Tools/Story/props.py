"""Makes a picture of one thing, on a transparent ground, graded so that things from different sources sit together."""

import functools

import numpy as np

import things
from drawing import blurred, both, box, grid, group, line, noise, oval, render, rgb, shape, to_array, to_image

SIZE = 720
_SPADE = "0,-20! 12,-6 18,4 12,12 3,8! 7,20! 0,20!"


def _black_lantern():
    ribs = [line(f"{-width},{y} 0,{y + 7} {width},{y}", "#060508", 1.6) for y, width in ((-44, 48), (-24, 58), (-2, 61), (20, 58), (40, 49))]
    return ('<radialGradient id="flame" cy=".62" r=".6"><stop stop-color="#ffc262"/><stop offset=".3" stop-color="#9a4d1c"/>'
            '<stop offset=".7" stop-color="#2a1e22"/><stop offset="1" stop-color="#17161e"/></radialGradient>'
            + line("-22,-68 0,-96 22,-68", "#c0903c", 2.4) + shape("0,-62 32,-60! 56,-32 61,4 54,36 32,62! 0,64", "url(#flame)", 1.5, True) + "".join(ribs)
            + both(line("14,-60 27,0 14,63", "#060508", 1, 0.6), line("26,-60 48,0 26,62", "#060508", 1, 0.6)) + line("36,-55 55,-28 59,6", "#58b8c4", 2, 0.5)
            + box(-33, -70, 66, 11, "#a9772b", 'rx="3"') + box(-33, 60, 66, 11, "#8a5a1e", 'rx="3"') + group('transform="translate(0 8) scale(.9)"', shape(_SPADE, "#120d10", 0, True)))


def _jack_of_spades():
    half = (shape("0,-22! 30,-16 36,0! 0,0!", "#9c2b28", 1, True) + oval(0, -33, 12, 14, "#edcfa6", 'stroke="#1d1418"') + shape("-16,-38! -14,-54 8,-57 24,-50! 15,-39!", "#263a5e", 1)
            + line("8,-55 20,-64 30,-60", "#c0903c", 3) + box(-11, -36, 22, 6, "#1d1418", 'rx="3"') + line("-20,-17 0,-5! 20,-17", "#d9ab45", 3)
            + group('transform="translate(-48 -70) scale(.42)"', shape(_SPADE, "#1d1418", 0, True)))
    return (shape("-46,-88! 60,-88! 60,88! -60,88! -60,-76!", "#f0e5c9", 1) + box(-38, -68, 76, 136, "#e4d3a8", 'stroke="#8a5a1e"') + half + group('transform="rotate(180)"', half))


_DRAWN = {"paper-lantern": _black_lantern, "red-paper-lantern": _black_lantern, "card-jack-spades": _jack_of_spades,
          "playing-card": _jack_of_spades, "joker": _jack_of_spades, "spade-suit": _jack_of_spades}


def _shaded(name, tint):
    pixels = to_array(render(things.icons(things.SHADED)[name]["body"], (-1, -1, 34, 34), SIZE / 34))
    paint, alpha = pixels[..., :3], pixels[..., 3]
    light = (paint @ np.array([0.35, 0.5, 0.15], np.float32))[..., None]
    if tint:
        relative = light / np.median(light[alpha > 0.9])
        paint = rgb(tint) * np.minimum(relative, 1) ** 1.3 + np.maximum(relative - 1, 0) * 0.4
    else:
        paint = (paint * 0.68 + light * 0.32) ** 1.25 * np.array([1, 0.96, 0.84])
    return np.dstack([paint * _relief(alpha, 7, 0.5), alpha])


def _plain(name, tint):
    """A one-colour outline becomes a solid object: its thin gaps are filled as engraved lines, and it gets an edge."""
    drawn = render(group('color="#fff"', things.icons(things.PLAIN)[name]["body"]), (-24, -24, 560, 560), SIZE / 560)
    face = to_array(drawn)[..., 3]
    grown = np.clip((blurred(face, 9) - 0.1) * 30, 0, 1)
    whole = np.maximum(np.clip((blurred(grown, 9) - 0.84) * 14, 0, 1), face)
    depth = np.maximum.reduce([np.roll(whole, (step, step // 2), (0, 1)) for step in range(0, 16, 2)])
    x, y = grid((SIZE, SIZE))
    base = np.maximum(rgb(tint or "brass"), 0.2)
    paint = base * (1.2 - 0.25 * x - 0.3 * y)[..., None] * _relief(face, 4, 0.9) * _relief(whole, 22, 0.7)
    return np.dstack([paint * face[..., None] + base * 0.3 * (1 - face[..., None]), depth])


def _relief(alpha, radius, strength):
    down, across = np.gradient(blurred(alpha, radius))
    return 1 + blurred(0.5 + (down * 0.8 + across * 0.6) * radius, 1.5)[..., None] * 2 * strength - strength


@functools.lru_cache(32)
def picture(thing):
    """`thing` is a name with an optional `:colour`."""
    name, _, tint = thing.partition(":")
    if name in _DRAWN:
        pixels = to_array(render(_DRAWN[name](), (-100, -100, 200, 200), SIZE / 200))
    else:
        pixels = (_shaded if name in things.icons(things.SHADED) else _plain)(name, tint)
    wear = 0.03 * noise((SIZE, SIZE), (2, 2), 1) + 0.025 * noise((SIZE, SIZE), (14, 14), 2) + 0.035 * noise((SIZE, SIZE), (70, 70), 3)
    pixels[..., :3] *= 1 + wear[..., None]
    image = to_image(pixels)
    return image.crop(image.getchannel("A").point(lambda alpha: alpha > 24).getbbox())
