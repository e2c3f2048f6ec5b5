"""An episode's splash: the case's own place in its weather, with its criminal on one side and its other people on the other.

The middle of the picture lies under the case folder that the game shows over it, so the people stand to either side.
"""

import collections
import random
import re
import zlib

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageOps

import portraits
import staging
from drawing import blurred, grid, noise, rgb, to_array, to_image

SIZE = (1920, 1080)
# The precinct's people are in every case; a splash shows the people of this one.
REGULARS = {"kate", "alan", "jason", "chief", "officer", "jack", "player"}
# Where nobody was searched for clues.
OFFICES = {"detective_room", "laboratory", "interrogation"}
MOODS = ["rain", "fog", "dark", "dawn"]
# How a splash is framed: the blur of the place, then for the criminal and the others in turn their spot as a share of the
# width from the left, their height and foot as shares of the picture's height, how far shadow takes them, their blur and face.
# Faces keep to the bands beside the folder that stay in view from 4:3 to 16:9: 0.13 to 0.29 and 0.71 to 0.87.
SHOTS = {
    "close": [2.2, (0.79, 1.12, 1.06, 0.06, 0, "sly"), (0.22, 0.84, 1.03, 0.14, 0.8, "surprised"), (0.09, 0.7, 1.01, 0.3, 1.6, "worried")],
    "wide": [0.6, (0.8, 0.74, 1.02, 0.38, 0, "thinking"), (0.21, 0.7, 1.02, 0.1, 0, "worried"), (0.08, 0.6, 1.01, 0.24, 0.6, "sad")],
    "faces": [3.2, (0.81, 1.42, 1.38, 0.1, 0, "angry"), (0.19, 1.3, 1.32, 0.12, 0, "worried")],
    "shadow": [1.6, (0.79, 1.2, 1.17, 0.72, 0, "sly"), (0.21, 0.8, 1.02, 0.05, 0, "surprised"), (0.08, 0.66, 1.01, 0.25, 1.4, "sad")]}
# The tint and exposure of each mood; "night" is the mood of a case without weather.
GRADES = {"rain": ([0.62, 0.74, 0.86], 0.9), "fog": ([0.8, 0.86, 0.88], 0.95), "dark": ([0.5, 0.6, 0.74], 0.8),
          "dawn": ([1.0, 0.82, 0.76], 1.0), "night": ([0.72, 0.8, 0.84], 0.92)}


def choose(episode):
    """The place, people and mood of an episode's splash, as its script gives them."""
    places = collections.Counter(block.place for block in episode.blocks if block.kind in ("c", "t", "s") and block.place not in OFFICES)
    place = places.most_common(1)[0][0] if places else "street"
    criminal = episode.all("wanted")[0].id
    shown = collections.Counter()
    for block in episode.blocks:
        if block.kind in ("c", "p", "r", "v", "t"):
            shown.update(re.findall(r"@([a-z_0-9]+)", " ".join(block.arguments)))
        if block.kind == "s":
            shown.update({side: 0.5 for side in block.sides})
    others = [name for name, _ in shown.most_common() if name not in REGULARS | {criminal} and name in episode.sitters][:2]
    moods = collections.Counter(effect for block in episode.all("v") for _, effect in block.shots if effect in MOODS)
    mood = moods.most_common(1)[0][0] if moods else "night"
    people = tuple((name, _look(episode, name)) for name in [criminal, *others])
    return place, people, mood, list(SHOTS)[int(episode.number) % len(SHOTS)]


def rendered(place):
    """Whether the place's own picture is there yet: a splash is made again once it is."""
    return _backdrop(place).exists()


def _backdrop(place):
    return staging.CONTENT / f"Locations/{place}/backdrop.jpg"


def _look(episode, name):
    return tuple(episode.sitters[name].arguments[1:])


def _place(place, mood, blur):
    image = Image.open(_backdrop(place)) if rendered(place) else staging.backdrop(place, SIZE)
    pixels = to_array(ImageOps.fit(image.convert("RGB"), SIZE, Image.LANCZOS).filter(ImageFilter.GaussianBlur(blur)))
    tint, exposure = GRADES[mood]
    light = pixels.mean(axis=2, keepdims=True)
    # Shadows sink into blue-green; lamps keep their warmth.
    pixels = pixels * np.array(tint) * exposure * (1 - 0.35 * (1 - light)) + rgb("#0a1c22") * 0.35 * (1 - light) ** 2
    return pixels


def _weather(pixels, mood, seed, front=False):
    _, y = grid(SIZE)
    chance = np.random.default_rng(seed)
    if mood == "fog":
        haze = np.clip(noise(SIZE, (420, 160), seed) * 0.5 + 0.5, 0, 1) * np.clip(0.2 + y * 0.9, 0, 1) * (0.22 if front else 0.5)
        return pixels * (1 - haze[..., None]) + rgb("#a9bcc0") * haze[..., None]
    if mood == "rain":
        streaks = Image.new("L", SIZE)
        draw = ImageDraw.Draw(streaks)
        for _ in range(700 if front else 1800):
            left, top, length = chance.uniform(0, SIZE[0]), chance.uniform(-60, SIZE[1]), chance.uniform(24, 90 if front else 50)
            draw.line((left, top, left + length * 0.2, top + length), fill=int(chance.uniform(60, 200)), width=2 if front else 1)
        rain = np.asarray(streaks.filter(ImageFilter.GaussianBlur(0.8)), np.float32)[..., None] / 255
        return pixels + rain * (0.3 if front else 0.2) * rgb("#cfe4ea")
    if mood == "dawn" and not front:
        sky = np.clip(1 - y * 1.6, 0, 1)[..., None] * 0.35
        return pixels * (1 - sky) + rgb("#e8a08a") * sky
    return pixels


def _figure(name, look, face, height, mood):
    """A character cut out and toned to the mood, with a cold rim of light on one edge and a warm one on the other."""
    image = portraits.body(name, look, face, round(height / 600, 3))
    pixels = to_array(image)
    pixels[..., :3] *= (1 + np.array(GRADES[mood][0])) / 2
    alpha = pixels[..., 3]
    reach = max(3, round(height / 140))
    for shift, paint, strength in ((reach, "#8fd3dc", 0.3), (-reach, "#ffc27a", 0.16)):
        moved = np.roll(alpha, shift, axis=1)
        rim = np.clip(alpha - moved, 0, 1)
        rim = blurred(np.dstack([rim] * 3 + [np.ones_like(rim)]), 1.2)[..., 0] * alpha
        pixels[..., :3] += rim[..., None] * rgb(paint) * strength
    return to_image(pixels)


def _lay(canvas, figure, x, bottom, shade=0.0, blur=0.0):
    if blur:
        figure = figure.filter(ImageFilter.GaussianBlur(blur))
    if shade:
        pixels = to_array(figure)
        pixels[..., :3] *= 1 - shade
        pixels[..., :3] += rgb("#0c2026") * shade * 0.5
        figure = to_image(pixels)
    canvas.alpha_composite(figure, (round(x - figure.width / 2), round(bottom - figure.height)))


def paint(place, people, mood, shot, seed):
    """The splash that `choose` planned; `seed` is the episode's id."""
    chance, seed = random.Random(seed), zlib.crc32(seed.encode())
    spots = SHOTS[shot]
    pixels = _weather(_place(place, mood, spots[0]), mood, seed)
    canvas = to_image(np.clip(pixels, 0, 1)).convert("RGBA")
    # The criminal's side changes from case to case.
    side = chance.random() < 0.5
    # The smaller, the farther away: they are laid first.
    for (name, look), (along, height, foot, shade, blur, face) in sorted(zip(people, spots[1:]), key=lambda pair: pair[1][1]):
        x = SIZE[0] * (1 - along if side else along)
        _lay(canvas, _figure(name, look, face, SIZE[1] * height, mood), x, SIZE[1] * foot, shade, blur)
    pixels = _weather(to_array(canvas)[..., :3], mood, seed + 1, front=True)
    image = staging.vignette(to_image(np.clip(pixels, 0, 1)), 0.55, (0.5, 0.45))
    return image.convert("RGB")
