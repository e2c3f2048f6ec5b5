"""A look over the whole set of locations, from their layouts and drafts: what recurs, what lies where it does not belong,
what rests on nothing, and how dark and how varied each picture is."""
import itertools
from collections import Counter
from dataclasses import dataclass, field

import numpy as np
from PIL import Image

from . import catalogue, fairness
from .grade import LUMINANCE
from .placing import _extent

CLONE_SIZE = 0.6  # metres: pieces smaller than this are filler, of which more than a few alike in one view are clones
SHELLS = 2.5  # metres: anything larger is a room, a ground or a building, which holds others
TOUCH = 0.03  # metres between a piece and what holds it


@dataclass
class Layout:
    """What one location's layout shows."""

    name: str
    themes: list
    kinds: list  # the everyday things among its items
    food: list = field(default_factory=list)  # food where food does not belong
    clones: list = field(default_factory=list)  # (piece, copies) with more than three copies alike in view
    loose: list = field(default_factory=list)  # what rests on nothing, and why
    cuts: list = field(default_factory=list)  # items cut into by something in front of them
    strays: list = field(default_factory=list)  # things of other themes that the picture keeps


def _called(shape, where):
    return ' '.join(sorted(shape.names)) or f'a piece at {tuple(float(v) for v in np.round(where, 1))}'


def _look(shape):
    """What makes two pieces look alike: their parts, sizes and colours."""
    return (
        len(shape.parts),
        tuple(np.round(shape.size, 2)),
        tuple(tuple(np.round(p.material.colour, 2)) for p in shape.parts[:6]),
    )


def clones(scene, most=3):
    """The filler pieces in view of which more than `most` are alike in shape, size and shade."""
    looks, names = Counter(), {}
    for piece in scene.pieces:
        shape, basis, origin = piece.shape, piece.basis, piece.origin
        if (
            piece.role == 'soft'
            or 'hook' in shape.names  # the workshop's own pegs, alike on purpose
            or shape.size.max() * np.linalg.norm(basis[:, 0]) > CLONE_SIZE
            or not shape.parts
        ):
            continue
        x, y = scene.lens.project(origin)
        if (origin - scene.lens.eye) @ scene.lens.forward < 0.3 or not (0 <= x < 1280 and 0 <= y < 720):
            continue
        key = (_look(shape), round(float(np.linalg.norm(basis[:, 0])) * 12), tuple(np.round(np.asarray(piece.tint) * 8)))
        looks[key] += 1
        names[key] = _called(shape, origin)
    return [(names[key], count) for key, count in looks.most_common() if count > most]


def loose(placer):
    """The items and the pieces of the set that rest on nothing: nothing close under them, over them or behind them."""
    scene, items = placer.scene, placer.items
    faults = [(item.name, item.contact) for item in items if item.contact]
    for index, (shape, basis, origin) in enumerate(scene.bodies):
        if scene.roles[index] in ('bare', 'item') or not shape.parts:
            continue
        low, high = _extent((shape, basis, origin))
        if (high - low).max() > SHELLS:
            continue
        others, _ = placer._set_without(index, low - 0.1, high + 0.1)
        middle, quarter = (low + high) / 2, (high - low) / 4
        starts = [
            (middle[0] + dx * quarter[0], middle[1] + dy * quarter[1], low[2] + 0.005)
            for dx, dy in itertools.product((-1, 0, 1), repeat=2)
        ]
        starts.append((*middle[:2], high[2] - 0.005))  # or hangs from above
        directions = [(0, 0, -1)] * 9 + [(0, 0, 1)]
        for axis, sign in itertools.product((0, 1), (-1, 1)):
            start = middle.copy()
            start[axis] = (high if sign > 0 else low)[axis] - sign * 0.005
            starts.append(start)
            directions.append(np.eye(3)[axis] * sign)
        distances = others.cast(np.array(starts, float), np.array(directions, float))[0]
        if distances.min() > TOUCH:
            faults.append((_called(shape, (low + high) / 2), 'rests on nothing'))
    return faults


def layout(recipe):
    """Stages a location and notes what the survey asks of it."""
    scene, items, placer = recipe.stage(keep_placer=True)
    everyday = [item for item in items if item.name not in recipe.required]
    found = Layout(recipe.name, recipe.themes, sorted({item.thing.name for item in everyday}))
    found.food = sorted(item.name for item in items if not catalogue.may_lie(item.thing, recipe.themes))
    found.clones = clones(scene)
    found.loose = loose(placer)
    found.cuts = sorted(f'{item.name} {item.cut}' for item in items if item.cut)
    # The spares left out are the strays first, so only those beyond the spares stay in the picture.
    strays = sorted(item.name for item in everyday if catalogue.belonging(item.thing, recipe.themes) == 2)
    spares = len(everyday) - (fairness.EVERYDAY_ITEMS - len(recipe.always))
    found.strays = strays[: max(len(strays) - max(spares, 0), 0)]
    return found


def tones(picture):
    """The darkest 5% of a picture's luminance, its middle, its brightest 5% and its spread, in 0 to 255."""
    grey = np.asarray(Image.open(picture).convert('RGB'), np.float32) @ LUMINANCE
    low, middle, high = np.percentile(grey, (5, 50, 95))
    return low, middle, high, grey.std()


def report(layouts, pictures, most=catalogue.MOST_PLACES):
    """The survey's text: `layouts` of the locations, and the picture of each to measure."""
    lines = []
    places = Counter(kind for found in layouts for kind in found.kinds)
    common = [(kind, count) for kind, count in places.most_common() if count >= most]
    lines.append(f'Kinds of thing in {most} or more locations: {len(common)}')
    lines += [f'  {kind}: {count}' for kind, count in common]
    share = [sum(places[kind] >= most for kind in found.kinds) / max(len(found.kinds), 1) for found in layouts]
    lines.append(f'  median share of a list: {np.median(share):.0%}')
    for title, attribute, shown in (
        ('Food outside food places', 'food', str),
        ('Props in more than three identical copies in one view', 'clones', lambda clone: f'{clone[0]} x{clone[1]}'),
        ('Things that rest on nothing', 'loose', lambda fault: f'{fault[0]} ({fault[1]})'),
        ('Items cut into by the set in front of them', 'cuts', str),
        ('Strays from other themes, about as many as the picture keeps', 'strays', str),
    ):
        found = [(f.name, getattr(f, attribute)) for f in layouts if getattr(f, attribute)]
        lines.append(f'{title}: {sum(len(what) for _, what in found)} in {len(found)} locations')
        lines += [f'  {name}: {", ".join(map(shown, what))}' for name, what in found]
    strays = sorted(len(found.strays) for found in layouts)
    lines.append(f'  strays a list: median {np.median(strays):.0f}, most {strays[-1]}')
    lines.append('Luminance of each location (darkest 5%, middle, brightest 5%, spread), from its picture:')
    for name, picture in sorted(pictures.items()):
        lines.append(f'  {name:20} {"%5.0f %5.0f %5.0f %5.1f" % tones(picture)}  {picture.parent.name}/{picture.name}')
    return '\n'.join(lines)
