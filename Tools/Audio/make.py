#!/usr/bin/python3
"""Makes Content/Audio: the files that are missing, the ones named, or with --all every one."""

import argparse
import subprocess
import zlib
from pathlib import Path

import numpy as np

import synth
from effects import EFFECTS
from midi import RATE
from music import MUSIC

OUTPUT = Path(__file__).resolve().parents[2] / "Content" / "Audio"
PEAK = 0.85
MUSIC_LEVEL = -18


def set_level(sound, measured, decibels):
    """Brings a sound of RMS `measured` to a level, as far as its peaks allow."""
    return sound * min(10 ** (decibels / 20) / measured, PEAK / np.abs(sound).max())


def make_effect(name):
    level, recipe = EFFECTS[name]
    synth.seed(zlib.crc32(name.encode()))
    sound = recipe()
    audible = np.flatnonzero(np.abs(sound) > 0.002 * np.abs(sound).max())
    sound = sound[audible[0]:audible[-1] + 1]
    sound[-200:] *= np.linspace(1, 0, 200)
    window = RATE // 10
    loudest = np.sqrt(np.convolve(sound ** 2, np.ones(window) / window).max())
    return set_level(sound, loudest, level)


def make_music(name):
    sound = MUSIC[name]().render(tail=3)
    sound[-RATE:] *= np.linspace(1, 0, RATE)[:, None]
    return set_level(sound, np.sqrt(np.mean(sound ** 2)), MUSIC_LEVEL)


def encode(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--quality=4",
                    "--serial=1", "-o", path, "-"], input=(sound * 32767).astype("<i2").tobytes(), check=True)


def main():
    jobs = {name: (OUTPUT / "Effects" / f"{name}.ogg", make_effect) for name in EFFECTS}
    jobs |= {name: (OUTPUT / "Music" / f"{name}.ogg", make_music) for name in MUSIC}

    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="effects or pieces of music to remake")
    parser.add_argument("--all", action="store_true", help="remake everything")
    arguments = parser.parse_args()
    if unknown := [name for name in arguments.names if name not in jobs]:
        parser.error("no recipe for " + ", ".join(unknown))

    names = arguments.names or [name for name, (path, _) in jobs.items() if arguments.all or not path.exists()]
    for index, name in enumerate(names, start=1):
        path, make = jobs[name]
        sound = make(name)
        encode(sound, path)
        print(f"[{index}/{len(names)}] {name}: {len(sound) / RATE:.2f} s", flush=True)


if __name__ == "__main__":
    main()
