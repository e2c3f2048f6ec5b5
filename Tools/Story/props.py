"""Makes a picture of one thing, on a transparent ground, graded so that things from different sources sit together."""

import functools
import subprocess
import tempfile

import numpy as np
from PIL import Image

import things
from drawing import blurred, colour, grid, group, noise, render, rgb, to_array, to_image
from sketches import SKETCHES

SIZE = 720


def _modelled(name):
    """One of the things that the locations are furnished with, so that a clue looks as it did where it was found."""
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        subprocess.run([things.TOOLS / "Locations/build.py", "thing", name, file.name, "--size", str(SIZE)], check=True)
        pixels = to_array(Image.open(file.name).convert("RGBA"))
    pixels[..., :3] *= 1.12
    return pixels


def _sketched(name, tint):
    drawing = SKETCHES[name](colour(tint)) if tint else SKETCHES[name]()
    pixels = to_array(render(drawing, (-104, -104, 208, 208), SIZE / 208))
    x, y = grid((SIZE, SIZE))
    pixels[..., :3] *= (1.14 - 0.16 * x - 0.2 * y)[..., None] * _relief(pixels[..., 3], 12, 0.45)
    return pixels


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
    """`thing` is a name with an optional `:colour`, or `*` and the name of a model."""
    name, _, tint = thing.partition(":")
    if name.startswith("*"):
        pixels = _modelled(name[1:])
    elif name in SKETCHES:
        pixels = _sketched(name, tint)
    else:
        pixels = (_shaded if name in things.icons(things.SHADED) else _plain)(name, tint)
    wear = 0.03 * noise((SIZE, SIZE), (2, 2), 1) + 0.025 * noise((SIZE, SIZE), (14, 14), 2) + 0.035 * noise((SIZE, SIZE), (70, 70), 3)
    pixels[..., :3] *= 1 + wear[..., None]
    image = to_image(pixels)
    return image.crop(image.getchannel("A").point(lambda alpha: alpha > 24).getbbox())
