"""Single things on a transparent ground, and contact sheets of them."""
import numpy as np
from PIL import Image, ImageDraw

from . import catalogue, tracer
from .grade import to_image, tone
from .library import entries
from .scene import Scene, shape_of
from .shapes import rotation


def _shoot(shape, centre, extent, size, pitch, turn):
    scene = Scene('studio')
    scene.mood('amber', ambient='#c8d4e0', level=0.3, shafts=0, zenith='#889', horizon='#665')
    scene.camera(rotation(x=-pitch) @ (0, -4, 0), (0, 0, 0), np.degrees(2 * np.arctan(extent / 8)))
    scene.sun((-0.6, -0.7, 0.9), '#ffe4c4', 0.75, 0.15)
    scene.sun((0.9, 0.5, 0.4), '#a8ccf4', 0.5, 0.2)
    layer = tracer.Layer().add(shape, rotation(z=turn), -rotation(z=turn) @ centre)
    view = scene.view(size, size)
    tracer.fill_air(None, view, 16)
    pixels = tracer.render(None, layer, view, (0, 0, size, size), 1, 8, 3)
    return to_image(tone(pixels[..., :3]), pixels[..., 3])


def picture(what, size=512, pitch=None, turn=-20):
    """A shape, catalogue thing or library model, filling a transparent square."""
    if isinstance(what, str) and what in catalogue.things():
        what = catalogue.thing(what).shape
    shape = shape_of(what).fit(1)
    if pitch is None:
        pitch = 58 if shape.size[2] < 0.3 else 18
    seen = np.vstack([p.points for p in shape.parts]) @ rotation(z=turn).T @ rotation(x=-pitch)
    flat = seen[:, ::2] * 4 / (4 + seen[:, 1:2])
    middle = (flat.min(0) + flat.max(0)) / 2
    centre = rotation(z=-turn) @ rotation(x=-pitch) @ (middle[0], 0, middle[1])
    return _shoot(shape, centre, np.ptp(flat, axis=0).max() * 1.1, size, pitch, turn)


def likeness(subject, size):
    """For paintings and posters: a person's head and shoulders, or the whole of anything else."""
    if 'Reallusion' not in entries().get(subject, {}).get('id', ''):
        return picture(subject, size, turn=-35)
    shape = shape_of(subject)
    return _shoot(shape, np.array([0, 0, shape.size[2] - 0.21]), 0.56, size, 3, -15)


def contact_sheet(pictures, columns):
    """`pictures` maps captions to images of one size."""
    width, height = next(iter(pictures.values())).size
    sheet = Image.new('RGBA', (columns * width, -(-len(pictures) // columns) * (height + 12)), '#4c5458')
    for i, (caption, image) in enumerate(pictures.items()):
        x, y = i % columns * width, i // columns * (height + 12)
        sheet.alpha_composite(image.convert('RGBA'), (x, y))
        ImageDraw.Draw(sheet).text((x + 3, y + height), caption)
    return sheet.convert('RGB')
