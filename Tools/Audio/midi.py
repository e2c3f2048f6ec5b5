"""Collects notes into a MIDI song and renders it with FluidSynth."""

import os
import re
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

RATE = 44100
SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")

# General MIDI programs.
PIANO, ELECTRIC_PIANO, CELESTA, MUSIC_BOX, VIBRAPHONE, GUITAR, BASS = 0, 4, 8, 10, 11, 24, 32
CELLO, PIZZICATO, HARP, STRINGS, MUTED_TRUMPET, BRASS, CLARINET = 42, 45, 46, 49, 59, 61, 71
DRUMS = None

_TICKS_PER_BEAT = 480
_DRUM_CHANNEL = 9
_BRUSH_KIT = 40
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """The MIDI number of a note such as "C4", "F#3" or "Bb5"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + _SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


class Voice:
    """One instrument of a song."""

    def __init__(self, events, channel):
        self._events = events
        self._channel = channel

    def send(self, beat, kind, **values):
        tick = max(0, round(beat * _TICKS_PER_BEAT))
        self._events.append((tick, mido.Message(kind, channel=self._channel, **values)))

    def note(self, beat, length, number, velocity):
        self.send(beat, "note_on", note=number, velocity=int(velocity))
        self.send(beat + length, "note_off", note=number)


class Song:
    def __init__(self, tempo):
        self._tempo = tempo
        self._events = []
        self._free_channels = list(range(_DRUM_CHANNEL))

    def voice(self, program, volume=100, pan=64, reverb=70):
        drums = program is DRUMS
        voice = Voice(self._events, _DRUM_CHANNEL if drums else self._free_channels.pop(0))
        voice.send(0, "program_change", program=_BRUSH_KIT if drums else program)
        for control, value in ((7, volume), (10, pan), (91, reverb)):
            voice.send(0, "control_change", control=control, value=value)
        return voice

    def render(self, tail):
        """Stereo samples of the song, ending `tail` seconds after its last note."""
        track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(self._tempo))])
        now = 0
        for tick, message in sorted(self._events, key=lambda event: event[0]):
            track.append(message.copy(time=tick - now))
            now = tick
        track.append(mido.Message("control_change", control=123, time=round(tail * self._tempo / 60 * _TICKS_PER_BEAT)))
        file = mido.MidiFile(ticks_per_beat=_TICKS_PER_BEAT, tracks=[track])
        with tempfile.TemporaryDirectory() as folder:
            source, output = Path(folder, "song.mid"), Path(folder, "song.raw")
            file.save(source)
            subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-C", "0",
                            "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.7",
                            "-F", output, SOUND_FONT, source], check=True, capture_output=True)
            samples = np.fromfile(output, dtype=np.float32).reshape(-1, 2)
        return samples[:int(file.length * RATE)].astype(float)
