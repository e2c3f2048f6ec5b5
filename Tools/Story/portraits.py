"""Draws a character from the words of their look: inked, lit by a warm lamp from the left and the night from the right.

Coordinates are canvas units with x = 0 down the middle of the face and y = 0 at the portrait's top.
"""

import functools
import random

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

import layout
import wardrobe
from drawing import (INK, blur_filters, both, box, colour, curve, darker, group, lighter, line, mix, oval, render, shape,
                     to_array, to_image)
from source import LOOK_KINDS

SKINS = {"pale": "#f3d5bf", "fair": "#edbf9d", "tan": "#dba577", "olive": "#c79a6b", "brown": "#a26c45", "dark": "#7b4e33"}

# Brows as the height of their inner and outer ends (left, right), how far the eyes are open, and where they look.
EXPRESSIONS = {
    "": (((0, 0), (0, 0)), 1, (0, 0)),
    "smile": (((2, 2), (2, 2)), 0.82, (0, 0)),
    "sad": (((6, -5), (6, -5)), 0.62, (0, 2)),
    "angry": (((-9, 4), (-9, 4)), 0.75, (0, 0)),
    "surprised": (((10, 7), (10, 7)), 1.45, (0, -1)),
    "worried": (((8, -2), (8, -2)), 1.15, (-2, 0)),
    "thinking": (((-4, -1), (5, 7)), 0.9, (5, -2)),
    "sly": (((-4, 0), (1, 7)), 0.58, (-4, 0))}


class Look:
    """A character's look. What its words leave open, such as the width of the jaw, follows from the character's id."""

    def __init__(self, name, words):
        self.kinds = {"sex": "m", "age": "mid", "skin": "fair", "build": "", "hair": "short", "beard": "", "clothes": "shirt"}
        self.colours = {}
        for word in words:
            item, _, tint = word.partition(":")
            self.kinds[LOOK_KINDS[item]] = item
            self.colours[item] = colour(tint)
        self.female, self.old = self.has("f"), self.has("old")
        self.skin = "#1b2329" if self.has("shadow") else SKINS[self.kinds["skin"]]
        self.hair = self.tint(self.kinds["hair"], "grey" if self.old else "brown")
        chance = random.Random(name)
        build = {"thin": -1, "heavy": 1.6, "": 0}[self.kinds["build"]]
        self.jaw = (48 if self.female else 56) + 5 * build + chance.uniform(-2, 2)
        self.chin = (17 if self.female else 26) + 5 * build + chance.uniform(-3, 4)
        self.length = (281 if self.female else 288) + chance.uniform(-2, 3)
        self.neck = (26 if self.female else 35) + 3.5 * build
        self.shoulders = (0.86 if self.female else 0.98) + 0.055 * build
        self.nose = (9 if self.female else 12) + chance.uniform(-1, 2.5) + 2 * (self.has("dark") or self.has("brown"))
        self.eye_gap = chance.uniform(27.5, 30.5)
        self.eye_height = (8.4 if self.female else 7) + chance.uniform(-0.8, 0.6) - 0.7 * self.old
        self.mouth = chance.uniform(0.92, 1.1) * (0.92 if self.female else 1)
        fair = self.kinds["skin"] in ("pale", "fair")
        self.iris = chance.choice(["#3f7188", "#4d7550", "#6b4a2b", "#66757f"] if fair else ["#4a2c18", "#63401f"])

    def has(self, item):
        return item in self.colours

    def tint(self, item, usual):
        return self.colours.get(item) or colour(usual)


def _form(name, reach, softness, depth):
    """A filter that rounds a flat shape: shade on its right, a cold rim beyond that, a warm one on its left."""
    def edge(dx, dy, blur, paint, opacity, below, result):
        return (f'<feOffset in="SourceAlpha" dx="{dx}" dy="{dy}"/><feGaussianBlur stdDeviation="{blur}" result="moved"/>'
                f'<feFlood flood-color="{paint}" flood-opacity="{opacity}"/><feComposite in2="moved" operator="out"/>'
                f'<feComposite in2="{below}" operator="atop" result="{result}"/>')

    return (f'<filter id="{name}" x="-0.2" y="-0.2" width="1.4" height="1.4" color-interpolation-filters="sRGB">'
            + edge(-reach, -2, softness, "#24102c", depth, "SourceGraphic", "shaded")
            + edge(-5, 1, 0.8, "#58b8c4", 0.26, "shaded", "rimmed") + edge(8, 5, 4, "#ffc070", 0.15, "rimmed", "lit") + "</filter>")


def _eye(look, side, opening, gaze):
    top, bottom = look.eye_height * opening, 5 * min(1.2, 0.4 + 0.6 * opening)
    lid = f"-14,2! -7,{-top * 0.8} 3,{-top} 11,{-top * 0.55} 15.5,0!"
    outline = curve(f"{lid} 8,{bottom} -5,{bottom}")
    x, y = gaze[0] * side, gaze[1] - 1
    lash = shape(f"9,{-top * 0.75}! 21,-5! 15,1.5!", INK, 0.6) if look.female else ""
    return group(
        f'transform="scale({side} 1) translate({look.eye_gap} 185)"',
        oval(0, -4, 19, 12, darker(look.skin, 0.45), 'opacity="0.3" filter="url(#blur3)"'),
        f'<clipPath id="eye{side}"><path d="{outline}"/></clipPath><path d="{outline}" fill="#f5eee4"/>',
        group(f'clip-path="url(#eye{side})"', oval(x, y, 7.2, 7.2, look.iris, f'stroke="{INK}" stroke-width="1"'),
              oval(x, y, 3.4, 3.4, "#0d0a0c"), line(lid, INK, 7, 0.25), oval(x - 2.6 * side, y - 2, 1.7, 1.7, "#fff")),
        line(lid, INK, 3 if look.female else 2.4), lash,
        line(f"15,0 8,{bottom} -5,{bottom}", darker(look.skin, 0.55), 1.1),
        line(f"-11,{-top * 0.6 - 4} 2,{-top - 4.5} 14,{-top * 0.5 - 4}", darker(look.skin, 0.45), 1.1, 0.7),
        line("-8,10 3,12.5 14,8", darker(look.skin, 0.4), 1.1, 0.8 if look.old else 0.4 * look.has("mid")),
        line("19,1 25,-1", darker(look.skin), 1.1) + line("19,5 25,7", darker(look.skin), 1.1) if look.old else "")


def _brow(look, side, inner, outer):
    thickness, y = (4 if look.female else 7), 166
    arch = y - (inner + outer) / 2 - (6 if look.female else 4)
    return group(f'transform="scale({side} 1)"', shape(
        f"11,{y - inner + 2}! 12,{y - inner + 2 - thickness}! 34,{arch - thickness / 2} 51,{y - outer + 1}! "
        f"34,{arch + thickness / 2}", darker(look.hair, 0.35), 0.6))


def _mouth(look, face):
    lips = mix(look.skin, "#a8434a", 0.5 if look.female else 0.22)
    if look.has("lipstick") or look.has("clown"):
        lips = look.tint("lipstick", "#a82733")
    opened = {"smile": "-23,-5! 0,-2 23,-5! 13,8 0,11 -13,8", "angry": "-19,6! -11,-3 0,-4 11,-3 19,6! 0,7",
              "surprised": "0,-5 9,0 8,11 0,15 -8,11 -9,0", "worried": "-15,5! -6,-1 6,-1 15,5! 0,4.5"}
    if face in opened:
        outline = curve(opened[face])
        drawn = (f'<path d="{outline}" fill="#4a1a20" stroke="{lips}" stroke-width="{8 if look.female else 5}" stroke-linejoin="round"/>'
                 f'<clipPath id="mouth"><path d="{outline}"/></clipPath>'
                 + group('clip-path="url(#mouth)"', box(-30, -10, 60, 30, "#4a1a20"),
                         box(-30, -10, 60, 9 if face == "surprised" else 14, "#f5eee4"))
                 + shape(opened[face], "none", 1.4))
    else:
        left, right = {"": (0, 0), "sad": (6, 6), "thinking": (3, -1), "sly": (1, -8)}[face]
        full = 1.25 if look.female else 0.8
        drawn = (shape(f"-19,{left}! -6,{-4.6 * full} 0,{-3.2 * full}! 6,{-4.6 * full + min(right, 0) / 4} 19,{right}! "
                       f"9,{6.5 * full} -9,{6.5 * full}", lips, 0)
                 + line(f"-21,{left} -8,0 0,0.8 8,{min(right, 0) / 8} 21,{right}", darker(lips, 0.7), 2)
                 + line("-6,4.5 2,5", "#fff", 1.5, 0.3))
    return group(f'transform="translate(0 {layout.MOUTH_Y}) scale({look.mouth} 1)"', drawn)


def _features(look, face):
    if look.has("faceless"):
        return shape("-46,150! 0,138! 48,152! 54,214! 34,262! -4,274! -38,258! -54,208!", "#f4efe2", 1)
    if look.has("shadow"):
        return both(shape("14,187! 28,181 43,183! 30,189", "#ffe2a0", 0), oval(29, 185, 20, 8, "#ffb347", 'opacity="0.3" filter="url(#blur3)"'))
    brows, opening, gaze = EXPRESSIONS[face]
    crease, nose = darker(look.skin, 0.45), look.nose
    parts = [both(oval(42, 218, 16, 11, "#d4534b", f'opacity="{0.22 if look.female else 0.1}" filter="url(#blur6)"'))]
    if look.has("freckles"):
        parts += [both(*(oval(x, y, 1.1, 1.1, crease, 'opacity="0.55"')
                         for x, y in [(20, 207), (28, 211), (35, 205), (39, 213), (46, 208), (12, 202)]))]
    if look.old:
        parts += [line(f"-30,{y + 2} 0,{y - 1} 30,{y + 2}", crease, 1.2, 0.5) for y in (134, 144)]
    if look.old or face == "smile" or (look.has("mid") and not look.female):
        parts += [both(line(f"{nose + 6},222 25,234 30,249", crease, 1.4, 0.7 if look.old else 0.4))]
    if face in ("angry", "worried"):
        parts += [both(line("4,160 5,173", crease, 1.3, 0.7))]
    parts += [wardrobe.beard(look),
              shape(f"5,180! 7,200 {nose + 3},220 {nose - 3},227 -2,229! 5,217", crease, 0, extra='opacity="0.4" filter="url(#blur1)"'),
              line("-2,192 -3,213", lighter(look.skin, 0.6), 3, 0.4),
              line(f"{-nose},217 {-nose - 1},223 -6,224.5 0,227.5 6,224.5 {nose + 1},223 {nose},217", darker(look.skin, 0.62), 1.7),
              line("-8,263 0,261.5 8,263", crease, 2, 0.35), _mouth(look, face), wardrobe.moustache(look)]
    for side, (inner, outer) in zip((-1, 1), brows):
        parts += [_eye(look, side, opening, gaze), _brow(look, side, inner, outer)]
    if look.has("scar"):
        parts += [line("-50,196 -44,212 -42,230", "#9c4a45", 2.4), line("-52,208 -41,204", "#9c4a45", 1.3), line("-48,221 -38,218", "#9c4a45", 1.3)]
    if look.has("clown"):
        parts += [both(oval(46, 222, 11, 11, "#d8403a", 'opacity="0.7"')), oval(0, 217, 15, 14, "#cf2f2a", f'stroke="{INK}" stroke-width="2"'),
                  oval(-5, 212, 4, 3, "#fff", 'opacity="0.6"')]
    return "".join(parts)


def _figure(look, face):
    head = f"0,82 42,90 63,122 67,170 {61 + look.jaw / 12},212 {look.jaw},250 {look.chin},{look.length - 8} 0,{look.length}"
    skin = "#f1ebe0" if look.has("clown") else look.skin
    behind, fringe = wardrobe.hair(look)
    hat = wardrobe.hat(look)
    if hat:
        behind, fringe = (group('clip-path="url(#below-hat)"', part) for part in (behind, fringe))
    neck = (shape(f"0,230! {look.neck},230! {look.neck},300 {look.neck + 14},324 90,346! 80,430! 0,430!", look.skin, mirrored=True)
            + shape(f"{-look.neck},250! {look.neck},250! {look.neck},322! 0,316 {-look.neck},296!", darker(look.skin, 0.7), 0,
                    extra='opacity="0.45" filter="url(#blur1)"'))
    ears = both(shape("62,180 72,172 78,184 74,206 64,216", look.skin, 2), line("68,184 73,184 70,202", darker(look.skin), 1.6))
    cast_shadow = group('clip-path="url(#head)"', group('transform="translate(3 7)" filter="url(#cast)"', fringe, hat))
    return "".join([
        _form("form", 25, 3, 0.3), _form("bulk", 58, 12, 0.42), blur_filters(1, 3, 6),
        '<filter id="cast"><feColorMatrix values="0 0 0 0 .2 0 0 0 0 .07 0 0 0 0 .12 0 0 0 .33 0"/><feGaussianBlur stdDeviation="1.5"/></filter>',
        f'<clipPath id="head"><path d="{curve(head, True, True)}"/></clipPath>',
        f'<clipPath id="below-hat">{box(-200, 126, 400, 500, "#000")}</clipPath>',
        group('filter="url(#form)"', behind),
        group('transform="translate(0 -16)" filter="url(#bulk)"', wardrobe.collar_behind(look), neck, wardrobe.clothes(look),
              wardrobe.worn_on_body(look)),
        ears, group('filter="url(#form)"', shape(head, skin, mirrored=True)), _features(look, face), cast_shadow,
        group('filter="url(#form)"', fringe, hat), wardrobe.worn_on_face(look)])


def _in_lamplight(image, top, scale):
    """Warm on the face, sinking into blue-green shadow toward the waist."""
    pixels = to_array(image)
    depth = np.clip((top + np.arange(image.height) / scale - 290) / 310, 0, 1)[:, None, None] ** 1.2
    pixels[..., :3] *= np.array([1, 0.95, 0.87]) * (1 - depth) + np.array([0.42, 0.52, 0.56]) * depth
    return to_image(pixels)


@functools.lru_cache(16)
def body(name, words, face="", scale=2):
    width, height = layout.PORTRAIT
    # Drawn beyond its lower edge, so that the shading does not end there.
    image = render(_figure(Look(name, words), face), (-width / 2, 0, width, height + 20), scale)
    return _in_lamplight(image.crop((0, 0, image.width, round(height * scale))), 0, scale)


def face_patch(name, words, face):
    """The part of the portrait that an expression changes, fading out toward its border."""
    left, top, width, height = layout.FACE
    margin = 36
    view = (left - layout.PORTRAIT[0] / 2 - margin, top - margin, width + 2 * margin, height + 2 * margin)
    patch = render(_figure(Look(name, words), face), view, 2).crop((2 * margin, 2 * margin, 2 * (margin + width), 2 * (margin + height)))
    patch = _in_lamplight(patch, top, 2)
    mask = Image.new("L", patch.size)
    ImageDraw.Draw(mask).rounded_rectangle((34, 20, patch.width - 34, patch.height - 12), 50, fill=255)
    patch.putalpha(ImageChops.multiply(patch.getchannel("A"), mask.filter(ImageFilter.GaussianBlur(4))))
    return patch
