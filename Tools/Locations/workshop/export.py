"""Writes a location's folder in the format of Docs/Locations.md."""
import json
import shutil

import numpy as np
from PIL import Image, ImageFilter

from . import ROOT, catalogue, fairness, tracer
from .layers import FINAL, compose
from .placing import Item
from .shapes import rotation

LOCATIONS = ROOT / 'Content' / 'Locations'
WIDTH, HEIGHT = 2731, 1536
UNIT = HEIGHT / FINAL.height
GROWTH = 10  # world units by which a hit mask outgrows its item
FINGERTIP = 48  # world units: a fingertip's width. Thinner parts of an item grow to it
HOLE = 96  # world units: a hole or notch narrower than this, which a fingertip covers when it taps there, counts as the item


def _rectangle(sprite):
    return {
        'X': round(sprite.x * UNIT - WIDTH / 2, 2),
        'Y': round(HEIGHT / 2 - (sprite.y + sprite.height) * UNIT, 2),
        'Width': round(sprite.width * UNIT, 2),
        'Height': round(sprite.height * UNIT, 2),
    }


def _layer(kind, name, rectangle, material='Standard', collision='None'):
    return {
        'LayerType': kind,
        'Name': name,
        **rectangle,
        'MaterialType': material,
        'MaterialName': '',
        'CollisionType': collision,
    }


def runs(bits):
    """Lengths of alternating runs, starting with clear bits."""
    changes = np.flatnonzero(np.diff(np.r_[False, bits.ravel()]))
    return np.diff(np.r_[0, changes, bits.size]).tolist()


def _grown(bits, radius):
    """The bits grown by about `radius` in every direction (an octagon), for bits with that much clear margin."""
    for step in range(int(radius)):
        grown = bits.copy()
        grown[1:] |= bits[:-1]
        grown[:-1] |= bits[1:]
        grown[:, 1:] |= bits[:, :-1]
        grown[:, :-1] |= bits[:, 1:]
        if step % 2:
            grown[1:, 1:] |= bits[:-1, :-1]
            grown[1:, :-1] |= bits[:-1, 1:]
            grown[:-1, 1:] |= bits[1:, :-1]
            grown[:-1, :-1] |= bits[1:, 1:]
        bits = grown
    return bits


def _shrunk(bits, radius):
    return ~_grown(~bits, radius)


def tappable(solid):
    """Where a tap counts for an item whose pixels are `solid` (one per world unit, with a clear margin of a hole's width
    and more): its outline filled where a hole or notch is narrower than `HOLE`, at least a fingertip thick on thin
    parts, and grown a little all round."""
    hole, half = HOLE // 2, FINGERTIP // 2
    closed = _shrunk(_grown(solid, hole), hole)
    thin = closed & ~_grown(_shrunk(closed, half), half + 3)  # an octagon is near enough a disc
    return _grown(closed | _grown(thin, half - GROWTH), GROWTH)


def hit_mask(image, area):
    """The mask in world units of an item's image that covers `area` (X, Y, Width, Height), and a point well inside it."""
    alpha = image.getchannel('A').resize((round(area['Width']), round(area['Height']))).transpose(Image.FLIP_TOP_BOTTOM)
    margin = HOLE + GROWTH
    solid = np.pad(np.asarray(alpha) > 60, margin)
    inside = np.asarray(Image.fromarray(solid.astype(np.uint8) * 255).filter(ImageFilter.GaussianBlur(9))) * solid
    return round(area['X']) - margin, round(area['Y']) - margin, tappable(solid), inside


def hit_masks(images):
    """For each (image, area) of an item, its `Hit`: the mask, and a tap point on it that lies in no other's mask where
    that can be."""
    masks = [hit_mask(image, area) for image, area in images]
    hits = []
    for x, y, bits, inside in masks:
        free = inside.astype(float)
        for other_x, other_y, other, _ in masks:
            if other is bits:
                continue
            left, bottom = max(other_x - x, 0), max(other_y - y, 0)
            right, top = min(other_x + other.shape[1] - x, bits.shape[1]), min(other_y + other.shape[0] - y, bits.shape[0])
            if left < right and bottom < top:
                cover = other[bottom + y - other_y : top + y - other_y, left + x - other_x : right + x - other_x]
                free[bottom:top, left:right] *= np.where(cover, 1e-3, 1)
        row, column = np.unravel_index(np.argmax(free), free.shape)
        hits.append(
            {
                'X': x,
                'Y': y,
                'Width': bits.shape[1],
                'Height': bits.shape[0],
                'Runs': runs(bits),
                'TapX': x + int(column) + 0.5,
                'TapY': y + int(row) + 0.5,
            }
        )
    return hits


def _save_cutout(folder, name, cutout, collision):
    cutout.shadow.image.save(folder / 'Shadows' / f'{name}.webp', quality=50, alpha_quality=70)
    cutout.image.image.save(folder / 'Items' / f'{name}.webp', quality=92)
    return [
        _layer('Shadow', f'Shadows/{name}', _rectangle(cutout.shadow)),
        _layer('Image', f'Items/{name}', _rectangle(cutout.image), collision=collision),
    ]


def _group(kind, name, layers, pair='', difficulty=0, variant=0):
    return {
        'GroupType': kind,
        'Name': name,
        'ID': pair,
        'Difficulty': difficulty,
        'Variant': variant,
        'Layers': [dict(x) for x in layers],
    }


def _markers(folder, recipe, painter, cutouts):
    """Where a clue lay on something level, an evidence marker stands in all later variants."""
    marker = catalogue.thing('evidence_marker')
    for variant, name in recipe.searches.items():
        clue = next(c.item for c in cutouts if c.item.name == name)
        if 0 not in recipe.searches or clue.thing.is_big or clue.basis[2, 2] < 0.95 * np.linalg.norm(clue.basis[:, 2]):
            continue
        basis = rotation(z=25) * min(1, 0.8 * (clue.thing.shape.size[:2] * clue.basis[2, 2]).min() / marker.size + 0.3)
        item = Item(
            name, marker, basis, clue.origin, tracer.Layer().add(marker.shape, basis, clue.origin), clue.x, clue.y, clue.distances
        )
        layers = _save_cutout(folder, f'marker_{variant}', painter.cutout(item), 'None')
        for later in range(variant + 1, recipe.variants):
            yield _group('Element', f'marker_{variant}_{later}', layers, variant=later)


def _variant(recipe, index):
    clue = [recipe.searches[index]] if index in recipe.searches else []
    return {
        'ElementVariant': index,
        'NonInteractable': [],
        'Obligatory': [name for name, variants in recipe.always.items() if index in variants] + clue,
        'Invisible': [name for name in recipe.clue_things if name not in clue],
    }


def write_location(recipe, painter, cutouts):
    folder = LOCATIONS / recipe.name
    shutil.rmtree(folder, ignore_errors=True)
    for part in ('Items', 'Shadows'):
        (folder / part).mkdir(parents=True)
    everyday = [c for c in cutouts if c.item.name not in recipe.clue_things]
    whole = compose(painter.backdrop, everyday)
    painter.backdrop.save(folder / 'backdrop.jpg', quality=86, optimize=True)
    whole.resize((1920, 1080), Image.LANCZOS).save(folder / 'whole.jpg', quality=80, optimize=True)
    whole.resize((640, 360), Image.LANCZOS).save(folder / 'preview.jpg', quality=86, optimize=True)

    by_ease = [c.item.name for c in sorted(everyday, key=lambda c: -c.ease)]
    picture = {'X': -WIDTH / 2, 'Y': -HEIGHT / 2, 'Width': WIDTH, 'Height': HEIGHT}
    groups = [
        _group('Element', 'backdrop', [_layer('Image', 'backdrop', picture, 'Solid')]),
        *_markers(folder, recipe, painter, cutouts),
    ]
    for variant, change in painter.scene.decoration:
        groups.append(
            _group('Element', change.name, _save_cutout(folder, change.name, painter.cutout(change), 'None'), variant=variant)
        )
    for cutout, hit in zip(cutouts, hit_masks([(c.image.image, _rectangle(c.image)) for c in cutouts])):
        name = cutout.item.name
        difficulty = by_ease.index(name) // fairness.PER_DIFFICULTY if name in by_ease else 0
        group = _group(
            'Item', name, _save_cutout(folder, name, cutout, 'Pixel'), cutout.item.thing.name if recipe.pairs else '', difficulty
        )
        groups.append({**group, 'Hit': hit})
    for index, layer in enumerate(layer for group in groups for layer in group['Layers']):
        layer['Index'] = index

    def lines(rows):
        return '[\n' + ',\n'.join(json.dumps(row, separators=(',', ':')) for row in rows) + '\n]'

    head = json.dumps(
        {'Name': recipe.name, 'Width': WIDTH, 'Height': HEIGHT, 'Pairs': recipe.pairs, 'ScenarioFlashlight': recipe.dark}
    )
    variants = lines(_variant(recipe, i) for i in range(recipe.variants))
    (folder / 'location.json').write_text(f'{head[:-1]},\n"LocationVariants": {variants},\n"Groups": {lines(groups)}}}\n')


def rewrite_masks(name):
    """Writes a rendered location's hit masks again from its item images, as the present rules make them."""
    path = LOCATIONS / name / 'location.json'
    head, rest = path.read_text().split('"Groups": [\n', 1)
    groups = [json.loads(line.rstrip(',')) for line in rest.rsplit('\n]', 1)[0].split('\n')]
    items = [group for group in groups if group['GroupType'] == 'Item']
    images = []
    for group in items:
        layer = next(layer for layer in group['Layers'] if layer['LayerType'] == 'Image')
        images.append((Image.open(LOCATIONS / name / f'{layer["Name"]}.webp'), layer))
    for group, hit in zip(items, hit_masks(images)):
        group['Hit'] = hit
    rows = ',\n'.join(json.dumps(group, separators=(',', ':')) for group in groups)
    path.write_text(f'{head}"Groups": [\n{rows}\n]}}\n')


def write_names():
    for language, table in catalogue.names().items():
        path = ROOT / 'Content' / 'Texts' / language / 'Items.json'
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(table, ensure_ascii=False, indent=2) + '\n')
