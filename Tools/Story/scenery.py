"""The shared sets: views of the city that belong to no location. Tools/Locations/sets.py renders them like the
searches, into Content/Art/Story/Sets/; here they are read, and lit for dawn or for the lighthouse's flash."""

import numpy as np
from PIL import Image

from drawing import blurred, grid, rgb, to_array, to_image
from source import CONTENT

SIZE = (1920, 1080)
# Where the lighthouse's lantern lies in its picture, as fractions of the width and the height.
LANTERN = (0.54, 0.075)


def _dawn(pixels):
    """A low sun behind the city: the sky warms towards the horizon and the shadows lift."""
    _, y = grid(SIZE)
    sky = np.clip(1 - y / 0.55, 0, 1)[..., None]
    warm = rgb("#f4a070") * (0.55 + 0.45 * sky) + rgb("#6c8cb0") * 0.2 * (1 - sky)
    return pixels * (0.75 + 0.6 * warm) + 0.06 * warm * sky


def _flash(pixels, name):
    """The lighthouse's beam sweeping the night; elsewhere the sky lit up for a moment."""
    x, y = grid(SIZE)
    if name != "lighthouse":
        return pixels * 1.25 + 0.05
    dx, dy = (x - LANTERN[0]) * SIZE[0] / SIZE[1], y - LANTERN[1]
    beam = np.exp(-((dy + dx * 0.08) ** 2) / (0.0016 + 0.004 * np.abs(dx))) * np.exp(-np.abs(dx) * 0.9) * (dx < 0)
    halo = np.exp(-(dx**2 + dy**2) / 0.002)
    light = (beam * 0.7 + halo)[..., None] * rgb("#ffe9b5")
    return pixels + blurred(np.clip(light, 0, 1), 6)


def paint(name, effect=""):
    """`effect` may be "dawn", or "flash" for night; either lights the lighthouse."""
    file = CONTENT / "Art/Story/Sets" / f"{name}.jpg"
    if not file.exists():
        raise FileNotFoundError(f"{file}: render it with Tools/Locations/sets.py {name}")
    pixels = to_array(Image.open(file).convert("RGB").resize(SIZE, Image.LANCZOS))
    if effect == "dawn":
        pixels = _dawn(pixels)
    elif effect == "flash":
        pixels = _flash(pixels, name)
    return to_image(pixels)
