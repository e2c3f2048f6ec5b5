#!/usr/bin/python3
"""Tests of the workshop itself, on a tiny set; ctest runs them. The game's tests check what it wrote."""
import unittest
from types import SimpleNamespace

import numpy as np

from workshop import catalogue, export, fairness, layers, survey
from workshop.materials import CLOTH, GLASS, PLASTER, ROPE
from workshop.placing import CLONES, Placer, _triangles_meet_box, cut_fault
from workshop.scene import Scene
from workshop.shapes import box, card, rod
from props.furniture import door
from props.nature import rain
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
        placer.place(catalogue.thing(name), name, must=True)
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

    def test_nothing_hangs_on_a_door(self):
        with self.assertRaisesRegex(ValueError, 'a door is no wall'):
            stage({}, build=lambda scene: scene.put(door(), 0, 0.5, role='wall'))

        def doorway(scene):
            scene.put(box(3, 0.1, 2.4, PLASTER), 0, 0.55, role='wall')
            scene.put(door(), 0, 0.5)

        placer = Placer(stage({}, build=doorway)[0])
        x, _, z = placer.points.T
        self.assertTrue(placer.wall[abs(x) > 0.6].any(), 'the wall beside it holds things')
        self.assertFalse(placer.wall[(abs(x) < 0.4) & (z > 0.2) & (z < 1.9)].any(), 'the door holds none')
        for _ in range(8):
            placer.place(catalogue.thing('kite'), 'kite')
        hung = [item for item in placer.items if abs(item.basis[2, 2]) < 0.5 * np.linalg.norm(item.basis[:, 2])]
        self.assertTrue(hung)
        for item in hung:
            self.assertGreater(abs(item.corners[:, 0]).min(), 0.5, 'hung beside the door, clear of its frame')

    def test_rain_falls_only_where_nothing_roofs_it(self):
        scene = Scene('yard')
        scene.put(box(2, 2, 0.1, PLASTER), 0, 0, z=2.5)
        scene.put(rain(6, 2, 3, 400), 0, 0, role='soft')
        (drops,) = [piece.shape for piece in scene.pieces if 'rain' in piece.shape.names]
        tops = np.array([part.points[part.points[:, 2].argmax()] for part in drops.parts])
        self.assertGreater(len(tops), 250, 'in the open it still rains')
        self.assertFalse(((abs(tops[:, 0]) < 0.98) & (abs(tops[:, 1]) < 0.98) & (tops[:, 2] < 2.5)).any(), 'none under the roof')
        self.assertTrue(((abs(tops[:, 0]) < 0.9) & (tops[:, 2] > 2.7)).any(), 'but some on it')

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

    def test_the_spares_left_out_are_the_strays_then_the_faint_but_never_a_hung_thing(self):
        kitchen = SimpleNamespace(name='kitchen', themes=['kitchen', 'food'], required=['invoice'])

        def cutout(name, contrast, hooked=False):
            return layers.Cutout(SimpleNamespace(name=name, thing=catalogue.thing(name), hooked=hooked), None, None, contrast)

        cutouts = [cutout(*row) for row in (('invoice', 0.5), ('skateboard', 0.9), ('pencil', 0.9), ('ladle', 0.3))]
        cutouts += [cutout('teapot', 0.08), cutout('bread', 0.2), cutout('bread', 0.25)]
        cutouts += [cutout('kite', 0.2, True), cutout('axe', 0.05, True)]  # a hung thing is kept, lest its hook hang empty
        ranked = [c.item.name for c in layers.by_worth(kitchen, cutouts)]
        self.assertEqual(ranked, ['kite', 'ladle', 'bread', 'bread', 'pencil', 'teapot', 'skateboard', 'axe'])

    def test_a_hung_thing_hangs_from_a_peg_on_the_wall_above_it(self):
        scene, (kite,) = stage({'kite': {**ON_WALL, 'x': -0.15}}, build=window_wall)
        self.assertIsNone(kite.contact, 'its hook runs through nothing')
        hooks = [p for p in scene.pieces if p.role in ('bare', 'soft')]
        board = next(p for p in hooks if p.role == 'bare' and p.shape.size[0] > 0.05)
        self.assertLess(abs(board.origin[1] - 0.5), 0.03, 'against the wall')
        self.assertGreater(board.origin[2], kite.corners[:, 2].max(), 'above the kite')
        self.assertTrue(any(p.role == 'soft' for p in hooks), 'a cord down to it')
        np.testing.assert_allclose(board.origin[0], kite.origin[0], atol=0.1)

    def test_a_hung_things_own_cord_leaves_its_image_whole(self):
        placer = Placer(stage({}, build=window_wall)[0])
        for _ in range(6):
            placer.place(catalogue.thing('coat_hanger'), 'coat_hanger', 400)
        placer.measure()
        hung = [item for item in placer.items if item.hooked]
        self.assertTrue(hung, 'some hang on the wall')
        self.assertEqual([item.cut for item in hung], [None] * len(hung))

    def test_the_first_of_a_pair_that_lost_its_twin_stays_on_its_hook(self):
        scene, hanger = stage({}, build=window_wall)[0], catalogue.thing('coat_hanger')
        placer = Placer(scene)
        for _ in range(4):  # the floor first, so that the pairs go on the wall
            placer.place(hanger, 'coat_hanger', 400)
        place, before, placed = placer.place, len(scene.pieces), len(placer.items)
        placer.place = lambda thing, name, *args, **kwargs: not name.endswith('_b') and place(thing, name, *args, **kwargs)
        for _ in range(6):
            placer._try(hanger, True, 400, set())
        self.assertEqual(len(placer.items), placed)
        added = scene.pieces[before:]
        boards = [p for p in added if 'hook' in p.shape.names and p.shape.size[0] > 0.05]
        self.assertTrue(boards, 'some were hung')
        self.assertEqual(len([p for p in added if p.role == 'solid']), len(boards), 'no hook hangs empty')

    def test_a_seat_holds_only_what_belongs_on_one(self):
        def bed(scene):
            scene.put(box(1.6, 1.2, 0.5, CLOTH), 0, 0, role='seat')

        for name, sits in (('bucket', False), ('necklace', True)):
            placer = Placer(stage({}, build=bed)[0])
            for _ in range(6):
                placer.place(catalogue.thing(name), name, must=True)
            heights = [item.origin[2] for item in placer.items]
            self.assertTrue(heights, name)
            self.assertEqual(max(heights) > 0.45, sits, (name, heights))

    def test_the_survey_finds_what_rests_on_nothing(self):
        def things(scene):
            scene.put(box(0.3, 0.3, 0.3, PLASTER), -0.6, 0, role='solid')  # on the ground
            scene.put(box(0.3, 0.3, 0.3, PLASTER), 0.6, 0, z=0.5, role='solid')  # in the air
            scene.put(box(0.2, 0.2, 0.2, PLASTER), -0.6, 0, z=0.3, role='solid')  # on the first

        scene, _ = stage({}, build=things)
        placer = Placer(scene)
        placer.measure()
        self.assertEqual([where for where, _ in survey.loose(placer)], ['a piece at (0.6, 0.0, 0.6)'])

    def test_food_lies_only_in_a_place_of_food(self):
        rng = np.random.default_rng(3)
        for themes, food in ((['kitchen', 'food', 'home'], True), (['occult', 'antique'], False), (['office', 'any'], False)):
            with self.subTest(themes):
                self.assertEqual(any('food' in t.themes for t in catalogue.suited(themes, rng)), food)
        places = {'diner': ['food', 'kitchen'], 'chapel': ['occult', 'antique'], **{f'office{i}': ['office'] for i in range(30)}}
        allotted = catalogue.allot(places)
        self.assertFalse([t for t in allotted['chapel'] if 'food' in catalogue.thing(t).themes])
        self.assertTrue([t for t in allotted['diner'] if 'food' in catalogue.thing(t).themes])
        # No kind in more than ten places, and the thirty offices share out their things evenly.
        counts = {}
        for things in allotted.values():
            for thing in things:
                counts[thing] = counts.get(thing, 0) + 1
        self.assertLessEqual(max(counts.values()), catalogue.MOST_PLACES)
        offices = [len(allotted[f'office{i}']) for i in range(30)]
        self.assertLessEqual(max(offices) - min(offices), 2, offices)
        self.assertGreater(min(offices), 0)

    def test_a_piece_of_clutter_lies_in_three_copies_at_most_before_it_is_varied(self):
        placer = Placer(stage({})[0])
        tins = catalogue.clutter_of(['tins'])[:2]
        placer.copies = {id(tins[0]): CLONES}
        self.assertIs(placer._copy(tins[0], tins)[0], tins[1], 'a less used piece of the kind stands in')
        placer.copies[id(tins[1])] = CLONES
        looks = [placer._copy(tins[0], tins)[1:] for _ in range(4)]
        for scale, tint in looks:
            self.assertTrue(abs(scale - 1) > 0.12 or np.ptp(tint) > 0.05, (scale, tint))

    def test_a_tap_counts_on_small_holes_and_thin_parts(self):
        y, x = np.mgrid[-200:200, -200:200]
        r = np.hypot(x, y)
        for name, solid, point, counts in (
            ('the hole of a roll of tape', (r < 40) & (r > 16), (200, 200), True),
            ('the hole of a lifebuoy', (r < 80) & (r > 40), (200, 200), True),
            ('the middle of a hoop', (r < 110) & (r > 70), (200, 200), False),
            ('its rim', (r < 110) & (r > 70), (200, 290), True),
            ('beside a thin handle', (abs(y) < 3) & (abs(x) < 90), (218, 200), True),
            ('well clear of it', (abs(y) < 3) & (abs(x) < 90), (250, 200), False),
            ('past its end', (abs(y) < 3) & (abs(x) < 90), (200, 316), False),
        ):
            with self.subTest(name):
                self.assertEqual(export.tappable(solid)[point], counts)
        grown = export.tappable(r < 50).sum()  # a thick thing is only grown a little
        self.assertTrue((r < 50 + export.GROWTH - 1).sum() < grown < (r < 50 + export.GROWTH + 1).sum(), grown)

    def test_an_items_image_has_no_hole_cut_into_it(self):
        y, x = (grid.ravel() for grid in np.mgrid[0:40, 0:60])
        for name, hidden, fault in (
            ('a jar in front of its middle', (abs(x - 30) < 5) & (abs(y - 20) < 6), 'has a hole'),
            ('a bar right across it', abs(x - 30) < 2, 'is cut in two'),
            ('a box in front of one end', x > 45, None),
            ('nothing in front', x < 0, None),
        ):
            with self.subTest(name):
                found = cut_fault(x, y, ~hidden)
                self.assertTrue(found.startswith(fault) if fault else found is None, found)

    def test_runs_start_with_clear_bits(self):
        self.assertEqual(export.runs(np.array([[1, 1, 0], [0, 0, 1]], bool)), [0, 2, 3, 1])

    def test_every_thing_has_a_name_in_every_language(self):
        for table in catalogue.names().values():
            self.assertEqual({thing for thing, name in table.items() if name}, set(catalogue.things()))


if __name__ == '__main__':
    unittest.main()
