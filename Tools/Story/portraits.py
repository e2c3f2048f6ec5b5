"""Draws a character from the words of their look: inked, lit by a warm lamp from the left and the night from the right.

Coordinates are canvas units with x = 0 down the middle of the face and y = 0 at the portrait's top. Each character gets a
face shape, a nose, eyes, brows, a smile, a height, a build and a pose of their own, so that two faces never pass for one.
What the look's words leave open follows from the character's id.
"""

import functools
import random
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

import layout
import wardrobe
from drawing import (INK, blur_filters, both, box, colour, curve, darker, group, lighter, line, mix, oval, render, shape,
                     to_array, to_image)
from source import LOOK_KINDS

# Raised whenever the drawing changes, so that the characters are drawn again.
STYLE = 3
# A child is drawn at this size of a grown-up, about the ground under the picture, and with a larger head for that size.
CHILD = 0.78
GROUND = 640

SKINS = {"pale": "#f3d5bf", "fair": "#edbf9d", "tan": "#dba577", "olive": "#c79a6b", "brown": "#a26c45", "dark": "#7b4e33"}

# Half widths of the head at its crown, temples, cheekbones, lower cheeks, jaw and chin, and the chin's height.
FACE_SHAPES = {
    "oval": (42, 63, 67, 63, 52, 20, 288),
    "round": (46, 68, 73, 71, 60, 30, 280),
    "square": (45, 65, 68, 68, 63, 36, 290),
    "narrow": (38, 58, 61, 57, 45, 17, 300),
    "heart": (47, 69, 70, 61, 43, 12, 284)}
NOSES = ["straight", "button", "long", "hooked", "broad"]


class Expression(NamedTuple):
    brows: tuple  # the height of each brow's inner and outer end, left then right
    lids: tuple  # how far each eye's upper lid is open at its inner and outer end
    lower: float  # how far the cheeks push the lower lids up
    gaze: tuple
    tilt: float  # degrees the features turn, as the head does
    lift: float  # units the features sink, as when the head bows


EXPRESSIONS = {
    "": Expression(((0, 0), (0, 0)), ((1, 1), (1, 1)), 0, (0, 0), 0, 0),
    "smile": Expression(((3, 4), (3, 4)), ((0.85, 0.8), (0.85, 0.8)), 0.55, (0, 0), 3, -1),
    "sad": Expression(((10, -6), (10, -6)), ((0.7, 0.42), (0.7, 0.42)), 0, (0, 3.5), -4, 5),
    "angry": Expression(((-12, 5), (-12, 5)), ((0.42, 0.78), (0.42, 0.78)), 0.3, (0, 0), 0, -2),
    "surprised": Expression(((14, 10), (14, 10)), ((1.5, 1.5), (1.5, 1.5)), -0.15, (0, 0), 0, -3),
    "worried": Expression(((11, -1), (11, -1)), ((1.15, 1.05), (1.15, 1.05)), 0.1, (-4.5, 0.5), -3, 1),
    "thinking": Expression(((-6, -3), (7, 11)), ((0.8, 0.75), (0.95, 0.95)), 0.15, (5, -4.5), 5, -2),
    "sly": Expression(((-3, -2), (3, 9)), ((0.5, 0.5), (0.62, 0.58)), 0.2, (-5.5, 0), -5, 0)}
# A smile reaches the eyes as far as the mouth opens: a laugh squeezes them, a shy smile looks down and away.
SMILES = {
    "tight": EXPRESSIONS["smile"]._replace(lids=((0.9, 0.85), (0.9, 0.85)), lower=0.35),
    "lopsided": EXPRESSIONS["smile"]._replace(brows=((1, 2), (5, 9)), lower=0.45, tilt=-2),
    "shy": EXPRESSIONS["smile"]._replace(lids=((0.72, 0.66), (0.72, 0.66)), lower=0.4, gaze=(-4, 3.5), tilt=-4, lift=3),
    "broad": EXPRESSIONS["smile"]._replace(lids=((0.66, 0.6), (0.66, 0.6)), lower=0.8),
    "toothy": EXPRESSIONS["smile"]._replace(brows=((5, 6), (5, 6)), lower=0.6),
    "grinning": EXPRESSIONS["smile"],
    "laughing": EXPRESSIONS["smile"]._replace(brows=((6, 4), (6, 4)), lids=((0.42, 0.36), (0.42, 0.36)), lower=0.95, tilt=5, lift=-3)}
# The other faces' mouths come in kinds too, so that one frown is not everyone's.
MOUTHS = {"sad": ["sad", "pout", "quiver"], "angry": ["snarl", "clenched", "shout"], "surprised": ["gasp", "agape", "oh"],
          "worried": ["grimace", "bitten", "wavy"], "thinking": ["pursed", "pressed", "hum"], "sly": ["smirk", "smirk", "sneer"]}


class Look:
    """A character's look, from the words of the source and chance seeded with the id."""

    def __init__(self, name, words):
        self.kinds = {"sex": "m", "age": "mid", "skin": "fair", "build": "", "hair": "short", "beard": "", "clothes": "shirt",
                      "pose": "", "face": "", "smile": ""}
        self.colours = {}
        for word in words:
            item, _, tint = word.partition(":")
            self.kinds[LOOK_KINDS[item]] = item
            self.colours[item] = colour(tint)
        self.female, self.old, self.young = self.has("f"), self.has("old"), self.has("young") or self.has("child")
        self.child = self.has("child")
        self.skin = "#1b2329" if self.has("shadow") else SKINS[self.kinds["skin"]]
        self.hair = self.tint(self.kinds["hair"], "grey" if self.old else "brown")
        chance = random.Random(name)
        self.build = {"thin": -1, "heavy": 1.6, "": 0}[self.kinds["build"]]

        shape_name = self.kinds["face"] or ("round" if self.child else chance.choice(
            ["round", "square", "oval"] if self.build > 0 else ["narrow", "heart", "oval"] if self.build < 0 or self.female else list(FACE_SHAPES)))
        crown, temple, cheek, lower, jaw, chin, length = FACE_SHAPES[shape_name]
        soft = 0.9 if self.female else 1
        self.width = chance.uniform(0.95, 1.05) * (0.93 if self.child else 1)
        self.outline = (crown, temple, cheek + 2 * self.build, lower + 3 * self.build + 2 * self.old,
                        (jaw + 4 * self.build + 3 * self.old) * soft, (chin + 4 * self.build) * soft)
        self.length = length - 6 * self.female - 12 * self.child + chance.uniform(-3, 3)
        self.neck = (24 if self.female else 33) + 4 * self.build - 6 * self.child
        self.shoulders = ((0.84 if self.female else 1) + 0.07 * self.build - 0.2 * self.child) * chance.uniform(0.97, 1.03)
        self.slope = (22 if self.female else 10) + (10 if self.old else 0) + chance.uniform(-5, 5) - 6 * self.build
        # Tall people stand higher in the picture; the old stoop a little.
        self.stature = chance.uniform(-16, 14) + (10 if self.old else 0) + (8 if self.female else 0) + (130 if self.child else 0)
        self.lean = chance.uniform(-2.2, 2.2)
        self.head_tilt = chance.uniform(-2.5, 2.5)
        self.head_size = chance.uniform(0.95, 1.05) + 0.03 * self.build - 0.03 * self.female + 0.14 * self.child
        self.pose = self.kinds["pose"] or "sides"

        self.nose_kind = chance.choice(NOSES[:2] + NOSES[:2] if self.female or self.young else NOSES)
        self.nose = (9 if self.female else 12) + chance.uniform(-1, 2.5) + 2 * (self.has("dark") or self.has("brown")) + 3 * (self.nose_kind == "broad")
        self.nose_length = {"button": 0.82, "long": 1.14, "hooked": 1.08}.get(self.nose_kind, 1) * chance.uniform(0.96, 1.04) * (0.88 if self.child else 1)
        self.eye_gap = chance.uniform(26.5, 31)
        self.eye_size = chance.uniform(0.88, 1.1) * (1.2 if self.child else 1.08 if self.young else 0.9 if self.old else 1)
        self.eye_height = (8.6 if self.female else 7) * self.eye_size - 0.9 * self.old
        self.eye_tilt = (chance.uniform(-2.5, 3) + (1.5 if self.female else 0)) * (0.3 if self.child else 1)
        self.hooded = self.old or chance.random() < 0.25
        self.brow = (4 if self.female else 7) * chance.uniform(0.8, 1.25) * (0.7 if self.child else 1) + (2.5 if self.old and not self.female else 0)
        self.brow_arch = (chance.uniform(2, 8) + (3 if self.female else 0)) * (0.4 if self.child else 1)
        self.mouth = chance.uniform(0.9, 1.12) * (0.92 if self.female else 1) * (0.7 if self.child else 1)
        self.lips = (1.25 if self.female else 0.8) * chance.uniform(0.85, 1.15) * (0.75 if self.old else 1)
        # How this character smiles and frowns. These have a chance of their own, so that the other features do not hang on them.
        manner = random.Random(name + " mouth")
        self.smile = self.kinds["smile"] or manner.choice(self._smiles())
        self.mouths = {face: manner.choice(kinds) for face, kinds in MOUTHS.items()}
        self.mouth_side = manner.choice((-1, 1))
        self.ears = chance.uniform(0.9, 1.15) * (1.1 if self.old else 1)
        fair = self.kinds["skin"] in ("pale", "fair")
        self.iris = chance.choice(["#3f7188", "#4d7550", "#6b4a2b", "#66757f"] if fair else ["#4a2c18", "#63401f"])

    def _smiles(self):
        """The smiles that suit a look: the old keep their lips closed, the young show their teeth, the heavy laugh."""
        if self.child:
            return ["toothy", "grinning", "laughing"]
        if self.old:
            kinds = ["tight", "tight", "shy", "lopsided", "broad"]
        elif self.young:
            kinds = ["toothy", "grinning", "laughing", "shy", "lopsided", "broad"]
        else:
            kinds = list(SMILES)
        return kinds + ["broad", "laughing"] * (self.build > 0) + ["lopsided", "shy"] * (self.build < 0)

    def expression(self, face):
        return SMILES[self.smile] if face == "smile" else EXPRESSIONS[face]

    def mouth_kind(self, face):
        return self.smile if face == "smile" else self.mouths.get(face, "rest")

    @property
    def chin(self):
        """How far below the portrait's top the chin is, in canvas units."""
        return self.grown(self.stature + 22 * self.child + 300 + (self.length - 300) * self.head_size)

    def grown(self, y):
        """Where a height on the figure as drawn lies in the portrait, after a child is brought down to a child's size."""
        return GROUND - (GROUND - y) * CHILD if self.child else y

    def has(self, item):
        return item in self.colours

    def tint(self, item, usual):
        return self.colours.get(item) or colour(usual)

    def head_path(self):
        crown, temple, cheek, lower, jaw, chin = (value * self.width for value in self.outline)
        return f"0,82 {crown},90 {temple},122 {cheek},170 {lower},212 {jaw},250 {chin},{self.length - 8} 0,{self.length}"

    @property
    def jaw(self):
        return self.outline[4] * self.width

    @property
    def face_width(self):
        return self.outline[2] * self.width


def _form(name, reach, softness, depth):
    """A filter that rounds a flat shape: shade on its right, a cold rim beyond that, a warm one on its left."""
    def edge(dx, dy, blur, paint, opacity, below, result):
        return (f'<feOffset in="SourceAlpha" dx="{dx}" dy="{dy}"/><feGaussianBlur stdDeviation="{blur}" result="moved"/>'
                f'<feFlood flood-color="{paint}" flood-opacity="{opacity}"/><feComposite in2="moved" operator="out"/>'
                f'<feComposite in2="{below}" operator="atop" result="{result}"/>')

    return (f'<filter id="{name}" x="-0.2" y="-0.2" width="1.4" height="1.4" color-interpolation-filters="sRGB">'
            + edge(-reach, -2, softness, "#24102c", depth, "SourceGraphic", "shaded")
            + edge(-5, 1, 0.8, "#58b8c4", 0.26, "shaded", "rimmed") + edge(8, 5, 4, "#ffc070", 0.15, "rimmed", "lit") + "</filter>")


def _eye(look, side, lids, lower, gaze):
    size, tilt = look.eye_size, look.eye_tilt
    inner, outer = (look.eye_height * opening for opening in lids)
    across = 14.5 * size
    bottom = 5 * size * (1 - 1.6 * lower)
    lid = f"{-across},2! {-across / 2},{-inner * 0.85} 3,{-(inner + outer) / 2} {across * 0.75},{-outer * 0.6 - tilt / 2} {across + 1},{-tilt}!"
    under = f"{across * 0.55},{bottom - tilt / 2} {-across / 3},{bottom}"
    outline = curve(f"{lid} {under}")
    iris = 7.2 * size
    x, y = gaze[0] * side, gaze[1] - 1
    lash = shape(f"{across * 0.6},{-outer * 0.7 - tilt / 2}! {across + 7},{-5 - tilt}! {across + 1},{1.5 - tilt}!", INK, 0.6) if look.female and not look.child else ""
    skin = darker(look.skin, 0.45)
    crease = (f"{-across * 0.75},{-inner * 0.6 - 4} 2,{-(inner + outer) / 2 - 4.5} {across},{-outer * 0.5 - 4 - tilt}" if not look.hooded
              else f"{-across * 0.8},{-inner * 0.9 - 1.5} 2,{-(inner + outer) / 2 - 2} {across + 2},{-outer * 0.4 - tilt + 1}")
    parts = [
        oval(0, -4, 19 * size, 12, skin, 'opacity="0.3" filter="url(#blur3)"'),
        f'<clipPath id="eye{side}"><path d="{outline}"/></clipPath><path d="{outline}" fill="#f5eee4"/>',
        group(f'clip-path="url(#eye{side})"', oval(x, y, iris, iris, look.iris, f'stroke="{INK}" stroke-width="1"'),
              oval(x, y, iris * 0.47, iris * 0.47, "#0d0a0c"), line(lid, INK, 7, 0.25), oval(x - 2.6 * side, y - 2, 1.7, 1.7, "#fff")),
        line(lid, INK, 3 if look.female else 2.4), lash,
        line(f"{across + 1},{-tilt} {under}", darker(look.skin, 0.55), 1.1),
        line(crease, skin, 1.3 if look.hooded else 1.1, 0.75)]
    if lower > 0.2:
        parts.append(line(f"{-across * 0.6},{bottom + 5} 2,{bottom + 7.5} {across * 0.8},{bottom + 3}", skin, 1.3, 0.4 if look.young else 0.7))
    elif look.old or look.has("mid"):
        parts.append(line(f"-8,{bottom + 6} 3,{bottom + 8.5} 14,{bottom + 4}", skin, 1.1, 0.8 if look.old else 0.35))
    if look.old:
        parts += [line(f"{across + 5},1 {across + 11},-1", darker(look.skin), 1.1), line(f"{across + 5},5 {across + 11},8", darker(look.skin), 1.1)]
    return group(f'transform="scale({side} 1) translate({look.eye_gap * look.width} 185)"', *parts)


def _brow(look, side, inner, outer, face):
    thickness, y = look.brow, 166 - 4 * look.child
    arch = y - (inner + outer) / 2 - look.brow_arch
    start = 11 + (3 if face == "angry" else 0) - (2 if face in ("worried", "sad") else 0)
    end = 30 + 21 * look.width
    paint = darker(look.hair if look.kinds["hair"] != "bald" else mix(look.skin, "#3a2a20", 0.6), 0.35)
    if look.old and not look.female:
        paint = mix(paint, "#d8d2c8", 0.35)
    return group(f'transform="scale({side} 1)"', shape(
        f"{start},{y - inner + 2}! {start + 1},{y - inner + 2 - thickness} {end - 17},{arch - thickness / 2} {end},{y - outer + 1}! "
        f"{end - 17},{arch + thickness / 2}", paint, 0.6))


def _lips(look):
    if look.has("lipstick") or look.has("clown"):
        return look.tint("lipstick", "#a82733")
    return mix(look.skin, "#a8434a", 0.5 if look.female else 0.22)


def _open(outline, lips, look, teeth_top=14, teeth_bottom=None):
    """An open mouth through `outline`, with its upper (and maybe lower) row of teeth."""
    path = curve(outline)
    bottom = box(-40, teeth_bottom, 80, 30, "#f1e9de") if teeth_bottom is not None else ""
    return (f'<path d="{path}" fill="#4a1a20" stroke="{lips}" stroke-width="{7 if look.female else 4.5}" stroke-linejoin="round"/>'
            f'<clipPath id="mouth"><path d="{path}"/></clipPath>'
            + group('clip-path="url(#mouth)"', box(-40, -20, 80, 40, "#4a1a20"), oval(0, 12, 12, 6, "#a54a50", 'opacity="0.8"'),
                    box(-40, -20, 80, teeth_top + 10, "#f5eee4"), bottom)
            + shape(outline, "none", 1.4))


def _closed(look, lips, left, right, shift=0, width=1.0):
    """Closed lips whose corners sit at heights `left` and `right`."""
    full = look.lips
    a, b = -19 * width + shift, 19 * width + shift
    return (shape(f"{a},{left}! {shift - 6},{-4.6 * full + min(left, 0) / 4} {shift},{-3.2 * full}! {shift + 6},{-4.6 * full + min(right, 0) / 4} {b},{right}! "
                  f"{shift + 9},{6.5 * full + max(left, right) / 5} {shift - 9},{6.5 * full + max(left, right) / 5}", lips, 0)
            + line(f"{a - 2},{left} {shift - 8},{(left + 0) / 3} {shift},0.8 {shift + 8},{right / 3} {b + 2},{right}", darker(lips, 0.7), 2)
            + line(f"{shift - 6},{4.5 + max(left, right) / 5} {shift + 2},{5 + max(left, right) / 5}", "#fff", 1.5, 0.3))


def _smile(look, kind, lips, crease):
    """The seven ways of smiling; a lopsided one lifts the corner on the side the character favours."""
    if kind == "tight":
        full = look.lips
        return (shape(f"-22,-8! -8,{-2 - 2.4 * full} 0,{-1.4 - 1.6 * full}! 8,{-2 - 2.4 * full} 22,-8! 10,{4 + 3.2 * full} -10,{4 + 3.2 * full}", lips, 0)
                + line("-24,-8.5 -11,0 0,1.8 11,0 24,-8.5", darker(lips, 0.7), 2.2) + line(f"-6,{3 + 2.6 * full} 3,{3.2 + 2.6 * full}", "#fff", 1.5, 0.3)
                + both(line("25,-12 27.5,-8 25.5,-4", crease, 1.4, 0.6)))
    if kind == "lopsided":
        return _sided(look, _closed(look, lips, -1, -12, 1) + line("24,-16 28,-10 25,-5", crease, 1.5, 0.7) + line("-22,2 -24,5", crease, 1.1, 0.4))
    if kind == "shy":
        return _closed(look, lips, -4.5, -4.5, 0, 0.7) + both(line("16,-6 17.5,-3", crease, 1.1, 0.45))
    if kind == "broad":
        return _open("-28,-10! 0,-5 28,-10! 17,3 0,6 -17,3", lips, look, 14) + both(line("29,-15 34,-8 30,-1", crease, 1.5, 0.65))
    if kind == "toothy":
        return (_open("-24,-8! 0,-4 24,-8! 15,8 0,12 -15,8", lips, look, 13, 3.6) + line("-17,3.3 17,3.3", "#9a8a80", 0.9)
                + both(line("26,-12 29.5,-6 26.5,-1", crease, 1.3, 0.6)))
    if kind == "grinning":
        return _open("-23,-6! 0,-2 23,-6! 13,7 0,10 -13,7", lips, look, 11) + both(line("25,-10 28,-5 25,-1", crease, 1.3, 0.6))
    return _open("-25,-8! 0,-3 25,-8! 16,12 0,19 -16,12", lips, look, 9) + both(line("27,-12 31,-4 27,3", crease, 1.4, 0.6))


def _sided(look, drawn):
    return group('transform="scale(-1 1)"', drawn) if look.mouth_side < 0 else drawn


def _mouth(look, kind):
    lips = _lips(look)
    crease = darker(look.skin, 0.45)
    if kind in SMILES:
        drawn = _smile(look, kind, lips, crease)
    elif kind == "sad":
        drawn = _closed(look, lips, 8, 8, 0, 0.9) + line("-7,13 0,11.5 7,13", crease, 1.6, 0.5) + both(line("20,9 22,15", crease, 1.2, 0.5))
    elif kind == "pout":
        drawn = (_closed(look, lips, 10, 10, 0, 0.74) + line(f"-9,{11 + 2 * look.lips} 0,{13 + 2 * look.lips} 9,{11 + 2 * look.lips}", crease, 2.2, 0.5)
                 + line("-6,19 0,17.5 6,19", crease, 1.4, 0.5))
    elif kind == "quiver":
        drawn = _open("-17,8! -7,0 0,-1 7,0 17,8! 7,5 0,6.5 -7,5", lips, look, 1) + both(line("19,10 21,15", crease, 1.2, 0.5))
    elif kind == "snarl":
        drawn = _open("-20,7! -12,-4 0,-5 12,-4 20,7! 10,9 0,10 -10,9", lips, look, 4.5, 4.5) + line("-6,4.5 6,4.5", "#9a8a80", 0.9)
    elif kind == "clenched":
        drawn = (_closed(look, lips, 5, 5, 0, 0.95) + both(line("21,3 24,11", crease, 1.3, 0.6)) + line("-9,15 -3,13.5 3,13.5 9,15", crease, 1.5, 0.6)
                 + line("-4,18 0,19 4,18", crease, 1.1, 0.45))
    elif kind == "shout":
        drawn = _open("-20,6! -10,-5 0,-6 10,-5 20,6! 12,16 0,20 -12,16", lips, look, 5, 14) + both(line("22,5 25,14", crease, 1.3, 0.6))
    elif kind == "gasp":
        drawn = _open("0,-7 10,0 9,13 0,19 -9,13 -10,0", lips, look, 2)
    elif kind == "agape":
        drawn = _open("0,-6 14,1 12,19 0,27 -12,19 -14,1", lips, look, 3.5)
    elif kind == "oh":
        drawn = _open("0,-4 6.5,0 6,7 0,10.5 -6,7 -6.5,0", lips, look, 0) + line("-5,17 0,18.5 5,17", crease, 1.2, 0.45)
    elif kind == "grimace":
        drawn = _open("-18,4! -10,-1 -3,1 4,-1 11,1 18,5! 9,6 0,7 -9,6", lips, look, 4, 4.5)
    elif kind == "bitten":
        drawn = (_closed(look, lips, 3, 5, 0, 0.85) + shape("-7,-1.5! 7,-1.5! 6.5,3 0,3.6 -6.5,3", "#f1e9de", 1.1)
                 + line("0,-1 0,3.2", "#9a8a80", 0.8) + line("-8,14 0,12.5 8,14", crease, 1.3, 0.45))
    elif kind == "wavy":
        full = look.lips
        drawn = (shape(f"-18,3! -9,{-2 - 2 * full} 0,{-1 - 1.4 * full} 8,{-3 - 2 * full} 18,2! 8,{5 + 2.6 * full} -8,{6 + 2.6 * full}", lips, 0)
                 + line("-19.5,3 -10,-0.5 -3,2.2 5,-1 12,1.5 19.5,2.5", darker(lips, 0.7), 2) + both(line("21,0 23,6", crease, 1.1, 0.45)))
    elif kind == "pursed":
        drawn = _sided(look, group('transform="translate(7 1)"', shape("-10,0! -4,-4.5 0,-3.6 4,-4.5 10,0! 5,5 -5,5", lips, 0),
                                   line("-11,0 -3,0.4 0,1.2 3,0.4 11,0", darker(lips, 0.7), 2), line("-3,-2 -4,3", darker(lips, 0.5), 1, 0.6),
                                   line("3,-2 4,3", darker(lips, 0.5), 1, 0.6)))
    elif kind == "pressed":
        drawn = _sided(look, _closed(look, lips, 1, -2, 6, 0.72) + line("20,-6 22.5,-1 20.5,3", crease, 1.3, 0.6) + line("-10,1 -13,3", crease, 1.1, 0.4))
    elif kind == "hum":
        drawn = (_closed(look, lips, 3, 3, 0, 0.62) + oval(0, 3.5 + 1.5 * look.lips, 7, 3 + look.lips, lips, f'stroke="{INK}" stroke-width="1"')
                 + line("-9,15 0,17.5 9,15", crease, 1.5, 0.55))
    elif kind == "smirk":
        drawn = _sided(look, _closed(look, lips, 2, -9, 2) + line("24,-12 27,-7 24,-3", crease, 1.4, 0.7))
    elif kind == "sneer":
        drawn = _sided(look, _closed(look, lips, 3, -10, 1) + shape("8,-3! 17,-7! 15,-2.5 9,-1", "#f1e9de", 1) + line("25,-14 28,-8 25,-3", crease, 1.4, 0.7))
    else:
        drawn = _closed(look, lips, 0, 0)
    # A child's mouth sits a little higher, over a short chin.
    return group(f'transform="translate(0 {layout.MOUTH_Y - 5 * look.child}) scale({look.mouth} 1)"', drawn)


def _nose(look):
    nose, crease, reach = look.nose, darker(look.skin, 0.45), look.nose_length
    tip = 217 + (reach - 1) * 30
    parts = [shape(f"5,180! 7,200 {nose + 3},{tip + 3} {nose - 3},{tip + 10} -2,{tip + 12}! 5,{tip}", crease, 0, extra='opacity="0.4" filter="url(#blur1)"'),
             line(f"-2,192 -3,{tip - 4}", lighter(look.skin, 0.6), 3, 0.4)]
    if look.nose_kind == "button":
        parts += [oval(0, tip + 3, nose * 0.7, 5.5, lighter(look.skin, 0.15), 'opacity="0.6"'),
                  line(f"{-nose},{tip} {-nose - 1},{tip + 5} -5,{tip + 6.5} 0,{tip + 8} 5,{tip + 6.5} {nose + 1},{tip + 5} {nose},{tip}", darker(look.skin, 0.62), 1.7)]
    elif look.nose_kind == "hooked":
        parts += [line(f"6,184 9,198 8,{tip - 6} 4,{tip + 6}", darker(look.skin, 0.5), 1.5, 0.8),
                  line(f"{-nose},{tip} {-nose - 1},{tip + 6} -6,{tip + 7.5} 1,{tip + 11} 6,{tip + 7.5} {nose + 1},{tip + 6} {nose},{tip}", darker(look.skin, 0.62), 1.8)]
    else:
        parts += [line(f"{-nose},{tip} {-nose - 1},{tip + 6} -6,{tip + 7.5} 0,{tip + 10.5} 6,{tip + 7.5} {nose + 1},{tip + 6} {nose},{tip}", darker(look.skin, 0.62), 1.7)]
    if look.nose_kind == "long":
        parts.append(line(f"5,182 7,{tip - 8}", darker(look.skin, 0.5), 1.3, 0.6))
    return "".join(parts)


def _features(look, face):
    if look.has("faceless"):
        return shape("-46,150! 0,138! 48,152! 54,214! 34,262! -4,274! -38,258! -54,208!", "#f4efe2", 1)
    if look.has("shadow"):
        # Only the eyes glint in the dark: their slant follows the brows, their opening the lids.
        expression, eyes = EXPRESSIONS[face], []
        for side, (inner, outer), lids in zip((-1, 1), expression.brows, expression.lids):
            top, bottom, opening = 187 - inner * 0.45, 185 - outer * 0.45, sum(lids) / 2
            eyes.append(group(f'transform="scale({side} 1)"',
                              shape(f"14,{top}! 28,{(top + bottom) / 2 - 5 * opening} 43,{bottom}! 30,{(top + bottom) / 2 + 2.5 * opening}", "#ffe2a0", 0),
                              oval(29, (top + bottom) / 2, 20, 4 + 5 * opening, "#ffb347", 'opacity="0.3" filter="url(#blur3)"')))
        return group(f'transform="rotate({expression.tilt} 0 200)"', *eyes)
    expression = look.expression(face)
    crease, nose, width = darker(look.skin, 0.45), look.nose, look.face_width
    parts = [both(oval(width * 0.62, 218, 16, 11, "#d4534b", f'opacity="{0.22 if look.female else 0.1}" filter="url(#blur6)"'))]
    if look.has("freckles"):
        parts += [both(*(oval(x, y, 1.1, 1.1, crease, 'opacity="0.55"')
                         for x, y in [(20, 207), (28, 211), (35, 205), (39, 213), (46, 208), (12, 202)]))]
    if look.old:
        parts += [line(f"-30,{y + 2} 0,{y - 1} 30,{y + 2}", crease, 1.2, 0.5) for y in (134, 144)]
        parts += [both(line(f"{width * 0.62},262 {width * 0.55},280", crease, 1.3, 0.45))]
    if not look.child and (look.old or face == "smile" or (look.has("mid") and not look.female)):
        deep = 0.75 if look.old else 0.55 if face == "smile" and not look.young else 0.32 if face == "smile" else 0.4
        parts += [both(line(f"{nose + 6},222 26,234 {29 + 2 * (face == 'smile')},249", crease, 1.4, deep))]
    if face in ("angry", "worried", "sad"):
        parts += [both(line("4,160 5,173", crease, 1.3, 0.7))]
    if face == "angry":
        parts += [line("-7,194 0,196 7,194", crease, 1.2, 0.5), both(line(f"{nose + 1},{213 + (look.nose_length - 1) * 30} {nose + 4},220", crease, 1.6, 0.6))]
    if face == "surprised":
        parts += [line(f"-28,{y} 0,{y - 3} 28,{y}", crease, 1.1, 0.4) for y in (140, 149)]
    chin = "" if look.child else line("-8,263 0,261.5 8,263", crease, 2, 0.35)
    features = [_nose(look), chin, _mouth(look, look.mouth_kind(face)), wardrobe.moustache(look)]
    for side, (inner, outer), lids in zip((-1, 1), expression.brows, expression.lids):
        features += [_eye(look, side, lids, expression.lower, expression.gaze), _brow(look, side, inner, outer, face)]
    if look.has("scar"):
        features += [line("-50,196 -44,212 -42,230", "#9c4a45", 2.4), line("-52,208 -41,204", "#9c4a45", 1.3), line("-48,221 -38,218", "#9c4a45", 1.3)]
    if look.has("clown"):
        features += [both(oval(46, 222, 11, 11, "#d8403a", 'opacity="0.7"')), oval(0, 217, 15, 14, "#cf2f2a", f'stroke="{INK}" stroke-width="2"'),
                     oval(-5, 212, 4, 3, "#fff", 'opacity="0.6"')]
    features.append(wardrobe.glasses(look))
    # The features turn and sink together, as a head does; the head's outline holds still, so a face can be laid over the body.
    return "".join(parts) + wardrobe.beard(look) + group('clip-path="url(#head)"', group(
        f'transform="rotate({expression.tilt} 0 {look.length - 60}) translate(0 {expression.lift})"', *features))


def _head(look, face):
    head = look.head_path()
    skin = "#f1ebe0" if look.has("clown") else look.skin
    behind, fringe = wardrobe.hair(look)
    hat = wardrobe.hat(look)
    if hat:
        behind, fringe = (group('clip-path="url(#below-hat)"', part) for part in (behind, fringe))
    ear = look.ears
    ears = both(group(f'transform="translate({look.face_width - 67} 0) translate(66 194) scale({ear}) translate(-66 -194)"',
                      shape("62,180 72,172 78,184 74,206 64,216", look.skin, 2), line("68,184 73,184 70,202", darker(look.skin), 1.6)))
    cast_shadow = group('clip-path="url(#head)"', group('transform="translate(3 7)" filter="url(#cast)"', fringe, hat))
    scale = f"scale({look.width} 1)"
    # A child's head sits low on a short neck.
    return group(f'transform="translate(0 {22 * look.child}) rotate({look.head_tilt} 0 300) translate(0 300) scale({look.head_size}) translate(0 -300)"',
                 group(f'filter="url(#form)" transform="{scale}"', behind), ears,
                 group('filter="url(#form)"', shape(head, skin, mirrored=True)), _features(look, face), cast_shadow,
                 group(f'filter="url(#form)" transform="{scale}"', fringe, hat), group(f'transform="{scale}"', wardrobe.worn_on_face(look)))


def _figure(look, face):
    shoulder = min(90, 84 * look.shoulders - 4)  # inside the clothes' shoulder line
    arms, on_hips = wardrobe.arms(look), look.pose == "akimbo"
    neck = (shape(f"0,230! {look.neck},230! {look.neck},300 {look.neck + 14},324 {shoulder},346! {shoulder - 10},430! 0,430!", look.skin, mirrored=True)
            + shape(f"{-look.neck},250! {look.neck},250! {look.neck},322! 0,316 {-look.neck},296!", darker(look.skin, 0.7), 0,
                    extra='opacity="0.45" filter="url(#blur1)"'))
    return "".join([
        _form("form", 25, 3, 0.3), _form("bulk", 58, 12, 0.42), blur_filters(1, 3, 6),
        '<filter id="cast"><feColorMatrix values="0 0 0 0 .2 0 0 0 0 .07 0 0 0 0 .12 0 0 0 .33 0"/><feGaussianBlur stdDeviation="1.5"/></filter>',
        f'<clipPath id="head"><path d="{curve(look.head_path(), True, True)}"/></clipPath>',
        f'<clipPath id="below-hat">{box(-200, 126, 400, 500, "#000")}</clipPath>',
        group(f'transform="translate(0 {GROUND}) scale({CHILD if look.child else 1}) translate(0 {look.stature - GROUND})"',
              group(f'transform="rotate({look.lean} 0 {GROUND}) translate(0 -16)"',
                    # Hands on hips lie in the body's own light; folded or clasped arms stand out in front of it.
                    group('filter="url(#bulk)"', wardrobe.collar_behind(look), neck, wardrobe.clothes(look), arms if on_hips else "",
                          wardrobe.worn_on_body(look)),
                    group('filter="url(#bulk)"', "" if on_hips else arms)),
              _head(look, face))])


def _in_lamplight(image, look, top, scale):
    """Warm on the face, sinking into blue-green shadow toward the waist."""
    pixels = to_array(image)
    depth = np.clip((top + np.arange(image.height) / scale - look.chin + 10) / 310, 0, 1)[:, None, None] ** 1.2
    pixels[..., :3] *= np.array([1, 0.95, 0.87]) * (1 - depth) + np.array([0.42, 0.52, 0.56]) * depth
    return to_image(pixels)


@functools.lru_cache(16)
def body(name, words, face="", scale=2):
    width, height = layout.PORTRAIT
    # Drawn beyond its lower edge, so that the shading does not end there.
    look = Look(name, words)
    image = render(_figure(look, face), (-width / 2, 0, width, height + 20), scale)
    return _in_lamplight(image.crop((0, 0, image.width, round(height * scale))), look, 0, scale)


def head_top(name, words):
    """How far below the portrait's top the character's hair or hat begins, in canvas units."""
    alpha = np.asarray(body(name, words).getchannel("A"))
    rows = np.nonzero(alpha.max(axis=1) > 128)[0]
    return rows[0] / 2 if len(rows) else 0


def chin(name, words):
    """How far below the portrait's top the character's chin is, in canvas units."""
    return Look(name, words).chin


def face_patch(name, words, face):
    """The head with an expression, to be laid over the portrait; it fades out toward its border, where it matches the body."""
    left, top, width, height = layout.FACE
    margin = 36
    view = (left - layout.PORTRAIT[0] / 2 - margin, top - margin, width + 2 * margin, height + 2 * margin)
    look = Look(name, words)
    patch = render(_figure(look, face), view, 2).crop((2 * margin, 2 * margin, 2 * (margin + width), 2 * (margin + height)))
    patch = _in_lamplight(patch, look, top, 2)
    mask = Image.new("L", patch.size)
    ImageDraw.Draw(mask).rounded_rectangle((12, 12, patch.width - 12, patch.height - 12), 40, fill=255)
    patch.putalpha(ImageChops.multiply(patch.getchannel("A"), mask.filter(ImageFilter.GaussianBlur(4))))
    return patch
