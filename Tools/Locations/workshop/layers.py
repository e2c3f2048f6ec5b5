"""Renders a staged location as layers: the backdrop, and for each item its image and its shadow.

The backdrop is rendered without items, and each item with no other item present. So no layer holds a trace of
another, and any of them can be taken away.
"""
from collections import namedtuple
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageFilter

from . import catalogue, fairness, tracer
from .grade import LUMINANCE, Grade, blur, look_of, to_image
from .materials import rgb

Quality = namedtuple('Quality', 'width height spacing rays grid air')
FINAL = Quality(2560, 1440, 1.4, 5, 2, 256)
DRAFT = Quality(1280, 720, 1.8, 2, 1, 96)
FAINT = 1.5 * fairness.MIN_CONTRAST  # kept only when nothing clearer is left
Sprite = namedtuple('Sprite', 'image x y width height')  # the rectangle that it covers, in pixels


@dataclass
class Cutout:
    item: object
    image: Sprite
    shadow: Sprite
    contrast: float

    @property
    def ease(self):
        return len(self.item.x) ** 0.5 * self.contrast * self.item.visible**2


class Painter:
    def __init__(self, scene, quality):
        self.scene, self.quality = scene, quality
        self.view = scene.view(quality.width, quality.height)
        tracer.fill_air(scene.scenery, self.view, quality.air)
        light = tracer.render(scene.scenery, None, self.view, (0, 0, quality.width, quality.height), *quality[2:5])[..., :3]
        self.grade = Grade(light, scene.atmosphere.key, look_of(scene.name))
        self.colours = self.grade(light)
        self.backdrop = to_image(self.colours)
        if quality.grid > 1:
            self.backdrop = self.backdrop.filter(ImageFilter.UnsharpMask(1.6, 28, 2))
        # Items get a little neutral light of their own, so that their colours read in a blue shadow.
        self.item_view = scene.view(quality.width, quality.height)
        self.item_view.ambient = tracer.Vec(*np.add(self.view.ambient, rgb('#fff0dc', 0.22 * scene.atmosphere.level)))

    def _region(self, item, grow, step=1):
        size = self.quality[:2]
        outline = self.scene.lens.project(item.corners, *size)
        margin = 2 + grow * min(np.ptp(outline, axis=0).max(), size[0] / 14)
        low, high = np.maximum(outline.min(0) - margin, 0).astype(int), np.minimum(outline.max(0) + margin, size).astype(int)
        return (*low, *((high - low) // step * step))

    def _image(self, item):
        x, y, width, height = region = self._region(item, 0)
        pixels = tracer.render(
            self.scene.scenery, item.layer, self.item_view, region, 1, 2 * self.quality.rays, self.quality.grid + 1
        )
        alpha, behind = pixels[..., 3], self.colours[y : y + height, x : x + width]
        light = 0.92 * pixels[..., :3] + 0.08 * (pixels[..., :3] @ LUMINANCE)[..., None]  # dusty, like the set around it
        # An item that is lost in the dark, or in its background, is lifted as little as will do.
        for lift in (1, 1.3, 1.7, 2.2, 2.9):
            colour = self.grade(light * lift, x, y)
            contrast = (np.linalg.norm(colour - behind, axis=2) * alpha).sum() / (alpha.sum() + 1e-6) / 3**0.5
            clear = contrast > 0.105 and (colour @ LUMINANCE * alpha).sum() > 0.17 * alpha.sum()
            if clear or (contrast > fairness.MIN_CONTRAST * 1.1 and (lift > 2 or item.thing.is_big)):
                break
        return _trimmed(to_image(colour, alpha), x, y, 1), contrast

    def _shadow(self, item):
        step = 2
        x, y, width, height = region = self._region(item, 0.9, step)
        share = blur(tracer.render_shadow(self.scene.scenery, item.layer, self.view, region, step, self.quality.rays), 0.9)
        fade = [np.clip((1 - abs(np.linspace(-1, 1, n))) * 3.5, 0, 1) for n in share.shape]
        alpha = np.maximum(1 - (1 - np.clip(share * np.outer(*fade), 0, 0.9)) ** 0.6 - 0.015, 0)
        return _trimmed(to_image(np.zeros((*alpha.shape, 3)), alpha), x, y, step)

    def cutout(self, item):
        image, contrast = self._image(item)
        return Cutout(item, image, self._shadow(item), contrast)


def _trimmed(image, x, y, step):
    left, top, right, bottom = image.getchannel('A').getbbox() or (0, 0, 1, 1)
    return Sprite(
        image.crop((left, top, right, bottom)),
        int(x + left * step),
        int(y + top * step),
        (right - left) * step,
        (bottom - top) * step,
    )


def by_worth(recipe, cutouts):
    """The everyday items, those to keep first: things hung on a hook, which would leave it empty; clear things of the
    place's themes, then things that could be anywhere, then faint ones, then strays from other themes; and last those
    too faint to be fair."""
    groups = {}
    for cutout in cutouts:
        if cutout.item.name not in recipe.required:
            groups.setdefault(cutout.item.thing.name, []).append(cutout)

    def worth(group):
        contrast = min(c.contrast for c in group)
        belonging = catalogue.belonging(group[0].item.thing, recipe.themes)
        hooked = any(c.item.hooked for c in group)
        return contrast < fairness.MIN_CONTRAST, not hooked, belonging == 2, contrast < FAINT, belonging, -contrast

    return [c for group in sorted(groups.values(), key=worth) for c in group]


def choose(recipe, cutouts):
    """Leaves out the spares and refuses the rest if it is not fair. Returns them in drawing order."""
    kept = by_worth(recipe, cutouts)[: fairness.EVERYDAY_ITEMS - len(recipe.always)]
    kept += [c for c in cutouts if c.item.name in recipe.required]
    fairness.check(recipe.name, [c.item for c in kept], {c.item.name: c.contrast for c in kept}, len(kept) - len(recipe.searches))
    return sorted(kept, key=lambda c: -c.item.distances.mean())


def compose(backdrop, cutouts):
    picture = backdrop.convert('RGBA')
    for sprite in (sprite for cutout in cutouts for sprite in (cutout.shadow, cutout.image)):
        picture.alpha_composite(sprite.image.resize((sprite.width, sprite.height), Image.BILINEAR), (sprite.x, sprite.y))
    return picture.convert('RGB')
