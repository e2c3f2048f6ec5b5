#!/usr/bin/python3
"""Tests of the workshop itself, on a tiny set. Run by hand after changing it; the game's tests check what it wrote."""
import unittest

import numpy as np

from workshop import catalogue, export, fairness, layers
from workshop.materials import PLASTER
from workshop.placing import Placer
from workshop.scene import Scene
from workshop.shapes import box


def stage(places, screen=False):
    scene = Scene('yard')
    scene.camera((0, -3, 1.6), (0, 0, 0.3))
    scene.put(box(20, 20, 0.1, PLASTER), z=-0.1)
    scene.sun((-1, 0, 1))
    if screen:
        scene.put(box(1, 0.05, 0.6, PLASTER), 0, -0.5)
    for name, place in places.items():
        scene.hide(name, **place)
    scene.finish()
    placer = Placer(scene)
    for name in places:
        placer.place(catalogue.thing(name), name)
    return scene, placer.items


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

    def test_an_item_and_its_shadow_are_in_their_own_layers_only(self):
        tiny = layers.DRAFT._replace(width=320, height=180)
        scene, (bucket,) = stage({'bucket': {'x': 0, 'y': 0}})
        painter = layers.Painter(scene, tiny)
        np.testing.assert_array_equal(painter.backdrop, layers.Painter(stage({})[0], tiny).backdrop)
        cutout = painter.cutout(bucket)
        shade = np.asarray(cutout.shadow.image)[..., 3].sum(0, float)
        shadow_x = cutout.shadow.x + np.average(np.linspace(0, cutout.shadow.width, len(shade)), weights=shade)
        self.assertGreater(shadow_x, cutout.image.x + cutout.image.width / 2 + 2, 'the sun is on the left')

    def test_runs_start_with_clear_bits(self):
        self.assertEqual(export.runs(np.array([[1, 1, 0], [0, 0, 1]], bool)), [0, 2, 3, 1])

    def test_every_thing_has_a_name_in_every_language(self):
        for table in catalogue.names().values():
            self.assertEqual({thing for thing, name in table.items() if name}, set(catalogue.things()))


if __name__ == '__main__':
    unittest.main()
