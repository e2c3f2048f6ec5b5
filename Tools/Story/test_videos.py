#!/usr/bin/python3
"""Tests of the films' machinery. Run by hand after changing it; the game's tests check that the videos are there."""
import tempfile
import unittest
import wave

import numpy as np

import source
import staging
import videos

SHARED = source.load("Shared")
EPISODE = source.load("1", SHARED)


class Shots(unittest.TestCase):
    def test_a_shot_is_told_how_it_is_filmed_and_a_film_how_long_it_lasts(self):
        cases = [
            ("#street rain left 3s; #harbor fog push; #boat+@walter.worried water dark push 3.4s", []),
            ("#street sideways 8s", ["'sideways' is neither"]),
            ("#street rain fog flash 8s", ["at most 2 of rain"]),
            ("#street push pull 8s", ["at most 1 of push"]),
            ("#street enter run 8s", ["at most 1 of enter"]),
            ("#street 3s; #harbor 3s", ["last 6 s, not 8 to 20"]),
            ("#street 12s; #harbor 9s", ["last 21 s, not 8 to 20"]),
            ("#street+@nobody 9s", ["unknown character"]),
        ]
        for line, expected in cases:
            with self.subTest(line):
                shots = [(words[0], words[1:]) for words in (shot.split() for shot in line.split(";"))]
                faults = list(source._video_faults(EPISODE, shots))
                self.assertEqual(len(faults), len(expected), faults)
                for fault, start in zip(faults, expected):
                    self.assertIn(start, fault)


class Camera(unittest.TestCase):
    def test_no_move_shows_the_edge_of_the_set(self):
        for move in source.MOVES:
            shot = videos.Shot(staging.parse(EPISODE, "#street"), [move, "run"], 1)
            for time in np.linspace(0, shot.seconds, 5):
                with self.subTest(move=move, time=time):
                    frame = np.asarray(shot.frame(time), np.float32)
                    edges = [frame[:3], frame[-3:], frame[:, :3], frame[:, -3:]]
                    self.assertGreater(min(edge.mean() for edge in edges), 2, "a black border shows")

    def test_people_who_enter_come_from_beyond_the_frame_and_stop_in_their_places(self):
        shot = videos.Shot(staging.parse(EPISODE, "#street+@kate+@walter"), ["enter", "hold"], 0)
        for (layer, _, order), spot in zip(shot.layers, shot.spots):
            seen = [shot._seen(layer, shot._camera(time), videos.PEOPLE, shot._walk(time, order)).getbbox() for time in (0, shot.seconds)]
            self.assertIsNone(seen[0], "someone is in view before they enter")
            middle = (seen[1][0] + seen[1][2]) / 2 / videos.SIZE[0]
            self.assertLess(abs(middle - spot), 0.12, "someone has not reached their place")


class Sound(unittest.TestCase):
    def test_every_film_is_as_loud_as_the_music_and_never_falls_silent(self):
        script = [("#street", ["rain", "4s"]), ("#street", ["alarm", "4s"]), ("#street", ["4s"])]
        shots = [videos.Shot(staging.parse(EPISODE, picture), words, index) for index, (picture, words) in enumerate(script)]
        with tempfile.NamedTemporaryFile(suffix=".wav") as file:
            seconds = videos._write_sound(file.name, shots, 7)
            with wave.open(file.name) as sound:
                samples = np.frombuffer(sound.readframes(sound.getnframes()), "<i2").astype(float) / 32768
        self.assertAlmostEqual(len(samples) / 2 / videos.SAMPLES, seconds, delta=0.01)
        self.assertAlmostEqual(videos._level(samples), videos.LOUDNESS, delta=0.5)
        self.assertLessEqual(np.abs(samples).max(), 10 ** (videos.PEAK / 20))
        inside = samples[2 * videos.SAMPLES:-4 * videos.SAMPLES]
        windows = inside[:len(inside) // videos.SAMPLES * videos.SAMPLES].reshape(-1, videos.SAMPLES)
        self.assertGreater(min(videos._level(window) for window in windows), -40)


if __name__ == "__main__":
    unittest.main()
