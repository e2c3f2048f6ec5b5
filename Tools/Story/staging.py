"""Sets a picture's parts on a stage: a place behind, people before it, things in the foreground."""

import random
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageFilter, ImageOps

import layout
import portraits
import props
import scenery
from drawing import grid, rgb, to_array, to_image
from source import CONTENT, FRAMES, SETS

# Shown for a location that has not been rendered yet.
STAND_IN = "street"


class Parts(NamedTuple):
    place: str
    people: tuple  # of (id, look, face)
    things: tuple
    frame: str = ""  # "painting" or "snapshot": the other parts are shown inside one

    @property
    def ingredients(self):
        """A picture is remade when its location is first rendered, not whenever that is touched up."""
        rendered = "rendered" if self.place not in SETS and place_file(self.place).exists() else ""
        return (self, rendered, portraits.STYLE) if self.people else (self, rendered)


def parse(episode, picture):
    place, people, things, frame = "", [], [], ""
    for part in picture.split("+"):
        if part.startswith("#"):
            place = part[1:]
        elif part.startswith("@"):
            name, _, face = part[1:].partition(".")
            people.append((name, tuple(episode.sitters[name].arguments[1:]), face))
        elif part in FRAMES:
            frame = part
        else:
            things.append(part)
    return Parts(place, tuple(people), tuple(things), frame)


def place_file(place):
    return CONTENT / f"{layout.place_path(place)}.jpg"


def is_waiting(place):
    return bool(place) and place not in SETS and not place_file(place).exists()


def backdrop(place, size, effect=""):
    if not place:
        return _studio(size)
    place = STAND_IN if is_waiting(place) else place
    image = scenery.paint(place, effect) if effect in ("dawn", "flash") and place in SETS else Image.open(place_file(place))
    return ImageOps.fit(image, size, Image.LANCZOS).convert("RGBA")


def _studio(size):
    x, y = grid(size)
    glow = np.exp(-((x - 0.42) ** 2 + (y - 0.4) ** 2) * 5)[..., None]
    return to_image(rgb("#0a1f25") * (1 - glow) + rgb("#4f7570") * glow).convert("RGBA")


def fitted(image, width, height, angle=0):
    image = ImageOps.contain(image, (round(width), round(height)), Image.LANCZOS)
    return image.rotate(angle, Image.BICUBIC, expand=True) if angle else image


def lay(canvas, image, x, y, shadow=10):
    """Puts an image's centre at a pixel, over its shadow."""
    layer = Image.new("RGBA", canvas.size)
    layer.paste(image, (round(x - image.width / 2), round(y - image.height / 2)))
    for reach, strength in ((shadow, 0.6), (shadow / 4, 0.5)) if shadow else ():
        shade = Image.new("L", canvas.size)
        shade.paste(layer.getchannel("A").point(lambda alpha: alpha * strength), (round(reach * 0.8), round(reach * 1.2)))
        canvas.alpha_composite(Image.merge("RGBA", [Image.new("L", canvas.size, 4)] * 3 + [shade.filter(ImageFilter.GaussianBlur(reach))]))
    canvas.alpha_composite(layer)


def vignette(image, strength=0.6, centre=(0.45, 0.42)):
    """A pool of lamp light: warm in the middle, blue-green shadow at the edges."""
    pixels = to_array(image)
    x, y = grid(image.size)
    shade = (np.clip(((x - centre[0]) ** 2 + (y - centre[1]) ** 2) * 2.3, 0, 1) * strength)[..., None]
    pixels[..., :3] *= np.array([1.05, 1, 0.92]) * (1 - shade) + np.array([0.05, 0.17, 0.21]) * shade
    return to_image(pixels)


def _scenery(back, things):
    """Things named with a leading "^" stand in the distance, before the place and behind the people: a tower, a van."""
    width, height = back.size
    for thing, (x, share) in zip(things, [(0.86, 0.62), (0.2, 0.34), (0.55, 0.3)]):
        image = fitted(props.picture(thing[1:]), width * share, height * share)
        pixels = to_array(image)
        pixels[..., :3] = pixels[..., :3] * 0.62 + rgb("#12202a") * 0.38  # the night air between
        image = to_image(pixels)
        lay(back, image, width * x, height * 0.78 - image.height / 2, 0)


def layers(parts, size, effect="", blur=1.0):
    """The background and the foreground of a view."""
    width, height = size
    back, front = backdrop(parts.place, size, effect), Image.new("RGBA", size)
    distant = [thing for thing in parts.things if thing.startswith("^")]
    if distant:
        _scenery(back, distant)
        parts = parts._replace(things=tuple(thing for thing in parts.things if thing not in distant))
    if parts.people or parts.things:
        back = back.filter(ImageFilter.GaussianBlur(height / 260 * blur))
    room = 0.72 if parts.things else 1
    # Everyone is drawn at one scale, a child as a child's height beside the grown-ups; the view reaches down far enough to show
    # the shortest one's shoulders.
    reach = max([500 if len(parts.people) > 1 or parts.things else 450] + [portraits.chin(name, look) + 90 for name, look, _ in parts.people])
    for index, (name, look, face) in enumerate(parts.people):
        figure = portraits.body(name, look, face, round(height / reach, 2))
        along = (index + 1 + 0.12 * (2 * index + 1 - len(parts.people))) / (len(parts.people) + 1)
        lay(front, figure, width * room * along, figure.height / 2 - height * 0.01, height / 50)
    if parts.things:
        _ledge(front)
        chance = random.Random(parts.things[0])
        spots = [(0.76, 0.42), (0.9, 0.24), (0.6, 0.2)] if parts.people else [(0.5 if len(parts.things) != 2 else 0.42, 0.62), (0.72, 0.36), (0.24, 0.32)]
        for thing, (x, share) in zip(parts.things, spots):
            image = fitted(props.picture(thing), min(height * 1.15, width * 0.85) * share, height * share, chance.uniform(-3, 3))
            lay(front, image, width * x, height * (0.94 - share / 10) - image.height / 2, height / 70)
    return back, front


def _ledge(canvas):
    """A table's edge for things to stand on."""
    size = (canvas.width, round(canvas.height * 0.19))
    x, y = grid(size)
    light = np.exp(-(x - 0.55) ** 2 * 7) * (0.55 + 0.45 * y) * (1 + 0.07 * np.sin(y * 46 + np.sin(x * 9) * 2))
    top = np.dstack([rgb("#0b1214") + rgb("#6a4526") * light[..., None], np.clip(y * 22, 0, 1)])
    canvas.alpha_composite(to_image(top), (0, canvas.height - size[1]))


def view(parts, size):
    return vignette(Image.alpha_composite(*layers(parts, size, blur=0.6)), 0.5)
