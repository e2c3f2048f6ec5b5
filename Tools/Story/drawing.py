"""Small helpers for drawing in SVG and for working on the result as pixels."""

import io
import subprocess

import numpy as np
from PIL import Image, ImageColor, ImageFilter

INK = "#1d1418"
COLOURS = {
    "black": "#26262e", "white": "#e9e6dc", "grey": "#868b90", "silver": "#b4bec6", "brown": "#6b4429",
    "auburn": "#8f3f22", "red": "#b8322a", "wine": "#6f2136", "pink": "#dc7f9c", "orange": "#d9772b",
    "blond": "#d9b565", "gold": "#e0ac38", "brass": "#c0903c", "tan": "#b8925f", "cream": "#e6d7b2",
    "green": "#37734a", "olive": "#66693a", "teal": "#24727a", "blue": "#3b6fae", "navy": "#263a5e",
    "purple": "#62428a"}


def colour(name):
    return COLOURS.get(name, name)


def rgb(name):
    return np.array(ImageColor.getrgb(colour(name))[:3], np.float32) / 255


def mix(first, second, amount):
    return "#%02x%02x%02x" % tuple(round(255 * value) for value in rgb(first) * (1 - amount) + rgb(second) * amount)


def darker(name, amount=0.3):
    return mix(name, "#150c18", amount)


def lighter(name, amount=0.3):
    return mix(name, "#fff3dc", amount)


def points(text):
    """Reads "x,y x,y! ...": a point with an exclamation mark is a corner, the others are rounded."""
    return [(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in text.split()]


def curve(text, closed=True, mirrored=False):
    """Path data through points. A mirrored outline gives only its right half, from top to bottom."""
    knots = points(text)
    if mirrored:
        knots += [(-x, y, corner) for x, y, corner in reversed(knots) if x]
    count = len(knots)

    def tangent(index):
        if knots[index % count][2] or (not closed and index in (0, count - 1)):
            return 0, 0
        before, after = knots[(index - 1) % count], knots[(index + 1) % count]
        return (after[0] - before[0]) / 6, (after[1] - before[1]) / 6

    data = f"M{knots[0][0]},{knots[0][1]}"
    for index in range(count if closed else count - 1):
        start, end, out, into = knots[index], knots[(index + 1) % count], tangent(index), tangent(index + 1)
        data += (f"C{start[0] + out[0]:.1f},{start[1] + out[1]:.1f} {end[0] - into[0]:.1f},{end[1] - into[1]:.1f} "
                 f"{end[0]},{end[1]}")
    return data + ("Z" if closed else "")


def shape(text, fill, outline=2.2, mirrored=False, extra=""):
    return (f'<path d="{curve(text, True, mirrored)}" fill="{fill}" stroke="{INK}" stroke-width="{outline}" '
            f'stroke-linejoin="round" {extra}/>')


def line(text, stroke=INK, width=2, opacity=1):
    return (f'<path d="{curve(text, False)}" fill="none" stroke="{stroke}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def oval(x, y, across, down, fill, extra=""):
    return f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" fill="{fill}" {extra}/>'


def box(x, y, width, height, fill, extra=""):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{fill}" {extra}/>'


def group(attributes, *parts):
    return f'<g {attributes}>{"".join(parts)}</g>'


def both(*parts):
    """The parts and their mirror image."""
    return "".join(parts) + group('transform="scale(-1 1)"', *parts)


def blur_filters(*radii):
    return "".join(f'<filter id="blur{radius}" filterUnits="userSpaceOnUse" x="-2000" y="-2000" width="5000" height="5000">'
                   f'<feGaussianBlur stdDeviation="{radius}"/></filter>' for radius in radii)


def render(body, view, scale):
    """Draws the part `view` (left, top, width, height) of some SVG at `scale` pixels to the unit."""
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{round(view[2] * scale)}" height="{round(view[3] * scale)}" '
                f'viewBox="{" ".join(map(str, view))}">{body}</svg>')
    png = subprocess.run(["rsvg-convert"], input=document.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def to_array(image):
    return np.asarray(image, np.float32) / 255


def to_image(array):
    return Image.fromarray((np.clip(array, 0, 1) * 255 + 0.5).astype(np.uint8))


def blurred(array, radius):
    return to_array(to_image(array).filter(ImageFilter.GaussianBlur(radius)))


def noise(size, cell, seed):
    """Smooth noise around 0, with bumps of `cell` (across, down) pixels."""
    cells = np.random.default_rng(seed).normal(size=(int(size[1] / cell[1]) + 2, int(size[0] / cell[0]) + 2))
    return np.asarray(Image.fromarray(cells.astype(np.float32)).resize(size, Image.BICUBIC))


def grid(size):
    """Every pixel's x and y, from 0 to 1."""
    return np.meshgrid(np.linspace(0, 1, size[0], dtype=np.float32), np.linspace(0, 1, size[1], dtype=np.float32))
