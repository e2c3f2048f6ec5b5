"""Renders a room of the headquarters as the layers that its editor switches: the mended room, over it the broken and
the dirty one, and each object on its own with its shadow and an icon."""
import itertools
import xml.etree.ElementTree as xml
from collections import namedtuple

import numpy as np
from PIL import Image

from . import studio, tracer
from .grade import to_image
from .layers import Painter, Quality, Sprite, _trimmed
from .scene import Scene
from .shapes import rotation

FINAL = Quality(1920, 1080, 1.4, 5, 2, 192)
DRAFT = Quality(768, 432, 1.8, 2, 1, 64)
WIDTH, HEIGHT = 2731, 1536  # of the description, whatever the pixels
DIRTY, BROKEN, MENDED = range(3)
CLEAN_GROUP, REPAIR_GROUP, FIRST_SPOT = 1, 2, 3

# Where an object stands, and the three that may stand there. Spots are drawn in rising order of `depth`.
Spot = namedtuple('Spot', 'x y z turn depth choices')
Placed = namedtuple('Placed', 'layer corners lights')


class RoomPainter(Painter):
    def _region(self, item, grow, step=1):
        size = self.quality[:2]
        outline, margin = self.scene.lens.project(item.corners, *size), 2 + grow * size[0] / 9
        low, high = np.maximum(outline.min(0) - margin, 0).astype(int), np.minimum(outline.max(0) + margin, size).astype(int)
        return (*low, *((high - low) // step * step))

    def furnish(self, shape, spot):
        """The object over its shadow, lit by the room and by any lamp of its own."""
        basis, origin = rotation(z=spot.turn), np.array([spot.x, spot.y, spot.z], float)
        corners = np.array(list(itertools.product(*np.transpose(shape.bounds)))) @ basis.T + origin
        item = Placed(tracer.Layer().add(shape, basis, origin), corners, [lamp.moved(basis, origin) for lamp in shape.lights])
        room_lights = self.scene.lights
        self.scene.lights = room_lights + item.lights
        view = self.scene.view(*self.quality[:2])
        self.scene.lights = room_lights
        view.ambient = self.item_view.ambient

        x, y, _, _ = region = self._region(item, 0)
        pixels = tracer.render(self.scene.scenery, item.layer, view, region, *self.quality[2:5])
        shadow, picture = self._shadow(item), Image.new('RGBA', self.quality[:2])
        picture.paste(shadow.image.resize((shadow.width, shadow.height), Image.BILINEAR), (shadow.x, shadow.y))
        body = _trimmed(to_image(self.grade(pixels[..., :3], x, y), pixels[..., 3]), x, y, 1)
        picture.alpha_composite(body.image, (body.x, body.y))
        # The editor puts the spot's button in the middle of the layer, so that is kept on the object.
        left, top, right, bottom = picture.getchannel('A').getbbox()
        across = max(body.x - left, right - body.x - body.width)
        down = max(body.y - top, bottom - body.y - body.height)
        box = body.x - across, body.y - down, body.x + body.width + across, body.y + body.height + down
        return Sprite(picture.crop(box), box[0], box[1], box[2] - box[0], box[3] - box[1])


def _element(parent, tag, **fields):
    element = xml.SubElement(parent, tag)
    for name, value in fields.items():
        xml.SubElement(element, name).text = f'{value:.1f}' if isinstance(value, float) else str(value)
    return element


def write_room(name, shell, spots, folder, quality):
    """`shell(scene, state)` builds the room without its objects."""
    (folder / 'icons').mkdir(parents=True, exist_ok=True)
    (folder / 'objects').mkdir(exist_ok=True)
    scale, groups = WIDTH / quality.width, []

    def layer(kind, file, sprite, number=0):
        return dict(
            LayerType=kind,
            Name=file,
            X=(sprite.x + sprite.width / 2) * scale - WIDTH / 2,
            Y=HEIGHT / 2 - (sprite.y + sprite.height / 2) * scale,
            Width=sprite.width * scale,
            Height=sprite.height * scale,
            ID=number,
            MaterialType='Standard',
        )

    for state, file, kind, group in (
        (DIRTY, 'dirty', 'CleanOn', CLEAN_GROUP),
        (BROKEN, 'broken', 'RepairOn', REPAIR_GROUP),
        (MENDED, 'mended', 'Default', 0),
    ):
        scene = Scene(name)
        shell(scene, state)
        scene.finish()
        painter = RoomPainter(scene, quality)
        painter.backdrop.save(folder / f'{file}.jpg', quality=88)
        groups.insert(0, ('Element', group, [layer(kind, file, Sprite(None, 0, 0, *quality[:2]))]))

    for index, spot in sorted(enumerate(spots), key=lambda pair: pair[1].depth):
        layers = []
        for number, shape in enumerate(spot.choices, 1 + sum(len(earlier.choices) for earlier in spots[:index])):
            sprite = painter.furnish(shape, spot)
            sprite.image.save(folder / f'objects/{number}.webp', quality=88)
            layers.append(layer('Object', f'objects/{number}', sprite, number))
        groups.append(('Item', FIRST_SPOT + index, layers))

    # Last, because the studio replaces the room's air.
    for number, shape in enumerate((shape for spot in spots for shape in spot.choices), 1):
        studio.picture(shape, quality.width // 6).save(folder / f'icons/{number}.webp', quality=88)

    root = _element(xml.Element('file'), 'CustomizationContent', Name=name, Width=WIDTH, Height=HEIGHT)
    listed = _element(root, 'Groups')
    for kind, number, layers in groups:
        stack = _element(_element(listed, 'Group', GroupType=kind, ID=number), 'Layers')
        for fields in layers:
            _element(stack, 'Layer', **fields)
    xml.indent(root)
    xml.ElementTree(root).write(folder / 'room.xml', 'utf-8', True)
