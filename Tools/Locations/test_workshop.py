#!/usr/bin/python3
"""Tests of the workshop itself, on a tiny set. Run by hand after changing it; the game's tests check what it wrote."""
import unittest
from types import SimpleNamespace

import numpy as np

from workshop import catalogue, export, fairness, layers
from workshop.materials import GLASS, PLASTER, ROPE
from workshop.placing import Placer, _triangles_meet_box
from workshop.scene import Scene
from workshop.shapes import box, card, rod
from props.shells import Room


def stage(places, screen=False, build=None):
    scene = Scene('yard')
    scene.camera((0, -3, 1.6), (0, 0, 0.3))
    scene.put(box(20, 20, 0.1, PLASTER), z=-0.1)
    scene.sun((-1, 0, 1))
    if screen:
        scene.put(box(1, 0.05, 0.6, PLASTER), 0, -0.5)
    if build:
        build(scene)
    for name, place in places.items():
        scene.hide(name, **place)
    scene.finish()
    placer = Placer(scene)
    for name in places:
        placer.place(catalogue.thing(name), name)
    placer.measure()
    return scene, placer.items


def window_wall(scene):
    """A wall with its face at y = 0.5: a narrow pier on the left, a gap, then a wall with a window pane in it."""
    scene.put(box(0.15, 0.1, 2.2, PLASTER), -0.95, 0.55, role='wall')
    scene.put(box(1.5, 0.1, 2.2, PLASTER), 0.35, 0.55, role='wall')
    scene.put(card(0.7, 0.8, GLASS).upright(), 0.45, 0.498, z=0.7, role='wall')


def rope(scene):
    scene.put(rod((-2, -0.3, 0.02), (2, 0.3, 0.25), 0.012, ROPE), role='bare')


ON_WALL = {'tilt': (90, 0), 'y': 0.495, 'z': 0.7}


class Workshop(unittest.TestCase):
    def test_an_unfair_item_is_refused_by_name(self):
        middle = {'x': 0, 'y': 0}
        for places, screen, contrast, complaint in (
            ({'bucket': middle}, True, 1, '"bucket" shows only'),
            ({'bucket': {**middle, 'scale': 0.2}}, False, 1, '"bucket" is too small'),
            ({'bucket': {'x': 2.1, 'y': 0}}, False, 1, '"bucket" is out of reach'),
            ({'bucket': middle, 'pumpkin': {'x': 0, 'y': -0.25}}, False, 1, '"pumpkin" overlaps "bucket"'),
            ({'bucket': middle}, False, 0.01, '"bucket" cannot be told'),
            ({'bucket': middle}, False, 1, 'only 1 of 40'),
        ):
            with self.subTest(complaint), self.assertRaisesRegex(fairness.Unfair, complaint):
                fairness.check('yard', stage(places, screen)[1], dict.fromkeys(places, contrast), len(places))

    def test_a_thing_hangs_or_leans_only_on_a_wall_as_wide_as_itself(self):
        for place, complaint in (
            ({'x': 0.45, 'y': 0.494}, '"kite" hangs on a window'),
            ({'x': -0.95}, '"kite" hangs over the edge of its wall'),
            ({'x': -0.15}, None),
        ):
            with self.subTest(place):
                scene, items = stage({'kite': {**ON_WALL, **place}}, build=window_wall)
                self.assertEqual(items[0].contact, complaint and complaint.split(' ', 1)[1])
                if complaint:
                    with self.assertRaisesRegex(fairness.Unfair, complaint):
                        fairness.check('yard', items, {'kite': 1}, 40)
        # Every spot that the placer may hang it on: a small kite fits on either wall, but on neither beside the pane.
        placer = Placer(stage({}, build=window_wall)[0])
        size = catalogue.thing('kite').shape.size * 0.5
        half = size[:2] * 0.55
        walls, pane = [(-1.025, -0.875, 0, 2.2), (-0.4, 1.1, 0, 2.2)], (0.1, 0.8, 0.3, 1.1)
        for normal, point in zip(placer.normals[placer.wall], placer.points[placer.wall]):
            x, _, z = point
            box = x - half[0], x + half[0], z - half[1], z + half[1]

            def within(area, grow):
                return area[0] - grow < box[0] and box[1] < area[1] + grow and area[2] - grow < box[2] and box[3] < area[3] + grow

            def overlaps(area, grow):
                return area[0] - grow < box[1] and box[0] < area[1] + grow and area[2] - grow < box[3] and box[2] < area[3] + grow

            fits = any(within(wall, -0.03) for wall in walls) and not overlaps(pane, 0.03)
            if fits or not any(within(wall, 0.03) for wall in walls) or overlaps(pane, -0.03):
                fault = placer.wall_fault(size / 0.5, placer._against(normal) * 0.5, point + normal * 0.004)
                self.assertEqual(fault is None, fits, (x, z, fault))

    def test_nothing_stands_on_a_windows_glazing_bars(self):
        scene = stage({}, build=lambda scene: Room(scene, 4, 4, 2.6, PLASTER, PLASTER).window('back', 0, 1.2, 0.8))[0]
        # Straight down through the upper pane onto the bar below it, and through the lower pane onto the sill
        distances, _, hit = scene.solids.cast([(0.3, 0.09, 2.0), (0.3, 0.09, 1.2)], (0, 0, -1))
        np.testing.assert_allclose(2.0 - distances[0], 0.8 + 1.4 * 2 / 3 + 0.028, atol=0.01)
        self.assertEqual([scene.roles[i] for i in hit], ['bare', 'solid'])

    def test_nothing_passes_through_a_thing(self):
        scene, items = stage({'bucket': {'x': 0, 'y': 0, 'z': 0.001}}, build=rope)
        self.assertEqual(items[0].contact, 'is run through by a piece of the set')
        with self.assertRaisesRegex(fairness.Unfair, '"bucket" is run through'):
            fairness.check('yard', items, {'bucket': 1}, 40)
        scene, items = stage({'bucket': {'x': 0, 'y': -0.6, 'z': 0.001}}, build=rope)
        self.assertIsNone(items[0].contact, 'the rope passes behind it')
        placer = Placer(stage({}, build=rope)[0])
        for _ in range(6):
            placer.place(catalogue.thing('bucket'), 'bucket')
        placer.measure()
        self.assertTrue(placer.items)
        for item in placer.items:
            self.assertIsNone(item.contact)
        # A thin bar across the middle of a box meets it; one that ends short of it, or lies beside it, does not.
        bars = np.array(
            [
                [(-2, 0, 0.1), (2, 0, 0.1), (2, 0, 0.11)],
                [(-2, 0, 0), (-1.1, 0, 0), (-1.1, 0, 0.01)],
                [(-2, 0, 2), (2, 0, 2), (0, 1, 2)],
            ]
        )
        np.testing.assert_array_equal(_triangles_meet_box(bars, np.array([1, 1, 1])), [True, False, False])

    def test_an_item_and_its_shadow_are_in_their_own_layers_only(self):
        tiny = layers.DRAFT._replace(width=320, height=180)
        scene, (bucket,) = stage({'bucket': {'x': 0, 'y': 0}})
        painter = layers.Painter(scene, tiny)
        np.testing.assert_array_equal(painter.backdrop, layers.Painter(stage({})[0], tiny).backdrop)
        cutout = painter.cutout(bucket)
        shade = np.asarray(cutout.shadow.image)[..., 3].sum(0, float)
        shadow_x = cutout.shadow.x + np.average(np.linspace(0, cutout.shadow.width, len(shade)), weights=shade)
        self.assertGreater(shadow_x, cutout.image.x + cutout.image.width / 2 + 2, 'the sun is on the left')

    def test_the_spares_left_out_are_the_strays_then_the_faint(self):
        kitchen = SimpleNamespace(name='kitchen', themes=['kitchen', 'food'], required=['invoice'])

        def cutout(name, contrast):
            return layers.Cutout(SimpleNamespace(name=name, thing=catalogue.thing(name)), None, None, contrast)

        cutouts = [cutout(*row) for row in (('invoice', 0.5), ('skateboard', 0.9), ('pencil', 0.9), ('ladle', 0.3))]
        cutouts += [cutout('teapot', 0.08), cutout('bread', 0.2), cutout('bread', 0.25)]
        ranked = [c.item.name for c in layers.by_worth(kitchen, cutouts)]
        self.assertEqual(ranked, ['ladle', 'bread', 'bread', 'pencil', 'teapot', 'skateboard'])

    def test_runs_start_with_clear_bits(self):
        self.assertEqual(export.runs(np.array([[1, 1, 0], [0, 0, 1]], bool)), [0, 2, 3, 1])

    def test_every_thing_has_a_name_in_every_language(self):
        for table in catalogue.names().values():
            self.assertEqual({thing for thing, name in table.items() if name}, set(catalogue.things()))


if __name__ == '__main__':
    unittest.main()
