"""Building blocks of the sound effects. A sound is a mono numpy array at RATE samples a second."""

import numpy as np

from midi import RATE, Song, pitch

_random = np.random.default_rng()


def seed(value):
    """Restarts the noise source, so that an effect comes out the same every time."""
    global _random
    _random = np.random.default_rng(value)


def _times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def _hertz(note):
    return 440 * 2 ** ((pitch(note) - 69) / 12) if isinstance(note, str) else note


def _unit(sound):
    return sound / np.abs(sound).max()


def mix(*layers):
    """Adds up layers given as (start in seconds, gain, sound)."""
    result = np.zeros(max(int(start * RATE) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        offset = int(start * RATE)
        result[offset:offset + len(sound)] += gain * sound
    return result


def ring(note, seconds, partials=((1, 1),)):
    """A struck body: (frequency ratio, gain) partials, the higher ones dying first."""
    t = _times(seconds)
    base = _hertz(note)
    sound = sum(gain * np.sin(2 * np.pi * base * ratio * t) * np.exp(-7 * t * ratio ** 0.5 / seconds)
                for ratio, gain in partials if base * ratio < 16000)
    return _unit(sound * np.minimum(t / 0.001, 1))


def noise(seconds, low, high, attack=0.02):
    """A band of noise that swells for the share `attack` of its length, then dies away."""
    x = _times(seconds) / seconds
    hertz = np.fft.rfftfreq(len(x), 1 / RATE)
    band = (hertz / low) ** 2 / np.sqrt((1 + (hertz / low) ** 4) * (1 + (hertz / high) ** 4))
    hiss = np.fft.irfft(np.fft.rfft(_random.standard_normal(len(x))) * band, len(x))
    envelope = np.where(x < attack, (x / attack) ** 2, ((1 - x) / (1 - attack)) ** 3)
    return _unit(hiss * envelope)


def rough(sound, grains_per_second):
    """Breaks a sound into uneven grains: paper, gravel, sparks."""
    grains = _random.random(int(len(sound) / RATE * grains_per_second) + 2) ** 2
    return _unit(sound * np.interp(np.linspace(0, len(grains) - 1, len(sound)), range(len(grains)), grains))


def tone(note, seconds, end=None, harmonics=(1,)):
    """A held electronic tone, gliding to `end` if that is given."""
    t = _times(seconds)
    phase = 2 * np.pi * np.cumsum(np.geomspace(_hertz(note), _hertz(end or note), len(t))) / RATE
    sound = sum(gain * np.sin(phase * (index + 1)) for index, gain in enumerate(harmonics))
    return _unit(sound * np.clip(np.minimum(t / 0.006, (seconds - t) / 0.03), 0, 1))


def wood(hertz, seconds=0.1):
    return mix((0, 1, ring(hertz, seconds, ((1, 1), (2.3, 0.6), (3.9, 0.3)))), (0, 0.4, noise(0.015, 900, 4500)))


def metal(hertz, seconds=0.2):
    partials = ((1, 1), (1.51, 0.7), (2.14, 0.6), (2.93, 0.4), (4.2, 0.25))
    return mix((0, 1, ring(hertz, seconds, partials)), (0, 0.5, noise(0.008, 2500, 9000)))


def bell(note, seconds=0.8):
    return ring(note, seconds, ((1, 1), (2, 0.3), (3.01, 0.12), (4.2, 0.1)))


def thud(hertz, seconds=0.2):
    return mix((0, 1, ring(hertz, seconds, ((1, 1), (1.7, 0.6), (2.9, 0.4)))), (0, 0.6, noise(seconds / 3, 150, 1100)))


def paper(seconds, low=1200, high=6500):
    return rough(noise(seconds, low, high, attack=0.4), 110)


def series(sounds, gap, fade=1.0):
    """Plays sounds `gap` seconds apart, each `fade` times as loud as the one before."""
    return mix(*((index * gap, fade ** index, sound) for index, sound in enumerate(sounds)))


def coins(count, seconds):
    starts = np.sort(_random.random(count)) * seconds
    return mix(*((start - starts[0], _random.uniform(0.4, 1), metal(_random.uniform(2300, 3900), 0.25))
                 for start in starts))


def play(program, notes, gap=0.08, hold=0.5):
    """Notes such as "D5 F5 A5+D6" on a General MIDI instrument; "+" joins a chord."""
    song = Song(tempo=60)
    voice = song.voice(program, reverb=30)
    steps = notes.split()
    for index, chord in enumerate(steps):
        for note in chord.split("+"):
            voice.note(index * gap, hold, pitch(note), 96)
    sound = song.render(tail=0.5).mean(axis=1)
    fade = int(0.45 * RATE)
    sound[-fade:] *= np.linspace(1, 0, fade) ** 2
    return _unit(sound)


def room(sound, seconds=0.4, wet=0.2):
    """Puts a sound into a room whose echo lasts `seconds`."""
    echo = _unit(np.convolve(sound, noise(seconds, 250, 5000)))
    return mix((0, 1, _unit(sound)), (0.015, wet, echo))
