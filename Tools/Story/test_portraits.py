#!/usr/bin/python3
"""Tests of the characters' drawing. Run by hand after changing portraits.py or wardrobe.py."""
import unittest

import numpy as np

import portraits
import source


class Mouths(unittest.TestCase):
    def test_every_way_of_smiling_and_frowning_draws_a_mouth_of_its_own(self):
        look = portraits.Look("kate", ("f", "young"))
        kinds = [*portraits.SMILES, *{kind for kinds in portraits.MOUTHS.values() for kind in kinds}]
        drawn = {kind: portraits._mouth(look, kind) for kind in kinds}
        rest = portraits._mouth(look, "rest")
        for kind, mouth in drawn.items():
            with self.subTest(kind):
                self.assertNotEqual(mouth, rest)
        self.assertEqual(len(set(drawn.values())), len(drawn))

    def test_a_look_can_name_its_smile_and_otherwise_its_age_chooses_one(self):
        self.assertEqual(portraits.Look("dean", ("m", "toothy")).smile, "toothy")
        self.assertNotIn(portraits.Look("abel", ("m", "old")).smile, ("toothy", "grinning", "laughing"))
        cast = source.load("Shared").all("who")
        smiles = {portraits.Look(block.id, tuple(block.arguments[1:])).smile for block in cast}
        self.assertGreaterEqual(len(smiles), 5)

    def test_the_look_words_for_smiles_and_hands_are_known(self):
        episode = source.load("Shared")
        block = source.Block("who", "", ["tess", "f", "mittens:cream", "laughing", "gloves:white"], "", {})
        self.assertEqual(list(source._faults(episode, block)), [])
        block.arguments.append("smirky")
        self.assertEqual(list(source._faults(episode, block)), ["unknown look 'smirky'"])


class Children(unittest.TestCase):
    def test_a_child_stands_a_head_lower_than_a_grown_up_with_a_larger_head_for_its_shoulders(self):
        def measure(name, words):
            alpha = np.asarray(portraits.body(name, words, scale=1).getchannel("A")) > 128
            rows = np.nonzero(alpha.any(axis=1))[0]
            widths = alpha.sum(axis=1)
            return rows[0], widths[round(portraits.chin(name, words)) - 40], widths[-1]

        grown = ("f", "young", "pale", "bun:black", "dress:gold")
        grown_top, grown_head, grown_body = measure("celeste", grown)
        child_top, child_head, child_body = measure("verochka", ("f", "child", "pale", "thin", "ponytail:black", "dress:pink"))
        self.assertGreater(child_top - grown_top, 0.8 * (portraits.chin("celeste", grown) - grown_top))
        self.assertGreater(child_head / child_body, grown_head / grown_body * 1.2)


if __name__ == "__main__":
    unittest.main()
