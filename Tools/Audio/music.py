"""The four pieces of music, written as lead sheets and arranged for a small late-night band.

A section is a row of chords and a melody, with bars divided by "|". A chord is a name from CHORDS; two in a bar share
it equally. A melody note is "pitch:beats", and "-" is a rest.
"""

import random
from collections import namedtuple

from midi import (BASS, CELESTA, CELLO, CLARINET, DRUMS, ELECTRIC_PIANO, GUITAR, HARP, MUTED_TRUMPET, PIANO, STRINGS,
                  VIBRAPHONE, Song, pitch)

Section = namedtuple("Section", "chords melody")

# The bass note, then the voicing above it.
CHORDS = {
    "Am9": "A1 G3 B3 C4 E4", "Am6": "A1 F#3 A3 C4 E4", "A7b9": "A1 G3 Bb3 C#4 E4", "A7sus": "A1 G3 A3 D4 E4",
    "Ab7": "Ab1 Gb3 Ab3 C4 Eb4", "Abmaj7": "Ab1 G3 Bb3 C4 Eb4", "Bbmaj7": "Bb1 F3 A3 C4 D4", "Bb9": "Bb1 F3 Ab3 C4 D4",
    "Bm7b5": "B1 F3 A3 B3 D4", "B7": "B1 F#3 A3 B3 D#4", "Cmaj7": "C2 E3 G3 B3 D4", "C9": "C2 E3 G3 Bb3 D4",
    "Cm9": "C2 Eb3 G3 Bb3 D4", "Dm9": "D2 F3 A3 C4 E4", "Dm/C": "C2 F3 A3 D4 F4", "D9": "D2 F#3 A3 C4 E4",
    "Dm7b5": "D2 F3 Ab3 C4 D4", "Ebmaj7": "Eb2 G3 Bb3 D4 F4", "Em9": "E2 G3 B3 D4 F#4", "Em7b5": "E2 G3 Bb3 D4 E4",
    "E7b9": "E2 G#3 B3 D4 F4", "Fmaj7": "F2 F3 A3 C4 E4", "Fm9": "F2 Ab3 C4 Eb4 G4", "F#m7b5": "F#2 F#3 A3 C4 E4",
    "Gm9": "G1 F3 A3 Bb3 D4", "G13": "G1 F3 A3 B3 E4", "G7b13": "G1 F3 G3 B3 Eb4", "Gmaj7": "G1 F#3 A3 B3 D4",
}

_BRUSH_TAP, _BRUSH_SWIRL, _RIDE = 38, 40, 51


class Band:
    """Plays sections one after another, a little behind the beat and never twice with the same touch."""

    def __init__(self, tempo, beats, swing=False):
        self.song = Song(tempo)
        self._beats = beats
        self._swing = swing
        self._now = 0
        self._random = random.Random(tempo)

    def play(self, section, lead=None, octave=0, **parts):
        """`lead` takes the melody; each other keyword gives one of the accompaniment patterns below to a voice."""
        bars = section.chords.split("|")
        for index, bar in enumerate(bars):
            names = bar.split()
            length = self._beats / len(names)
            for place, name in enumerate(names):
                start = self._now + index * self._beats + place * length
                root, *voicing = map(pitch, CHORDS[name].split())
                for pattern, voice in parts.items():
                    getattr(self, "_" + pattern)(voice, start, length, root, voicing)
        if lead:
            self._melody(lead, section.melody.split("|"), len(bars), octave)
        self._now += len(bars) * self._beats

    def _note(self, voice, beat, length, number, velocity):
        if self._swing and beat % 1 == 0.5:
            beat, length = beat + 0.14, length - 0.14
        voice.note(beat + self._random.uniform(0, 0.025), length - 0.04, number, velocity + self._random.randint(-4, 4))

    def _melody(self, voice, bars, bar_count, octave):
        if len(bars) != bar_count:
            raise ValueError(f"{len(bars)} bars of melody over {bar_count} bars of chords")
        for index, bar in enumerate(bars):
            notes = [(name, float(length)) for name, length in (note.split(":") for note in bar.split())]
            if sum(length for _, length in notes) != self._beats:
                raise ValueError(f"the bar '{bar.strip()}' does not have {self._beats} beats")
            beat = self._now + index * self._beats
            for name, length in notes:
                if name != "-":
                    self._note(voice, beat, length, pitch(name) + 12 * octave, (66, 71, 76, 65)[index % 4])
                beat += length

    def _rolled(self, voice, start, length, root, voicing):
        for index, number in enumerate(voicing):
            self._note(voice, start + index * 0.04, length - index * 0.04, number, 50)

    def _broken(self, voice, start, length, root, voicing):
        for index, number in enumerate([root + 12, *voicing][:int(length * 2)]):
            self._note(voice, start + index / 2, length - index / 2, number, 54 - 2 * index)

    def _waltz(self, voice, start, length, root, voicing):
        self._rolled(voice, start + 1, length - 1, root, voicing[1:])

    def _pad(self, voice, start, length, root, voicing):
        for number in (root + 12, voicing[0], voicing[2]):
            self._note(voice, start, length, number, 46)

    def _bass(self, voice, start, length, root, voicing):
        if length < 4:
            self._note(voice, start, length, root, 72)
            return
        fifth = next((root + step for step in (7, 6) if any((number - root) % 12 == step for number in voicing)),
                     root + 12)
        self._note(voice, start, 2.5, root, 74)
        self._note(voice, start + 2.5, 1.5, fifth, 62)

    def _brushes(self, voice, start, length, root, voicing):
        for beat in range(0, int(length), 2):
            self._note(voice, start + beat, 1, _BRUSH_SWIRL, 40)
            self._note(voice, start + beat + 1, 0.5, _BRUSH_TAP, 36)
            self._note(voice, start + beat + 1.5, 0.5, _RIDE, 26)


def lantern():
    """The game's theme, in D minor: a piano alone, then a cello, then a music-box echo."""
    theme = Section("Dm9 | Dm/C | Bbmaj7 | A7sus A7b9 | Dm9 | Gm9 | Em7b5 A7b9 | Dm9",
                    "-:1 A4:1 D5:1 E5:1 | F5:3 E5:.5 D5:.5 | A5:2 F5:1 D5:1 | E5:4 |"
                    "-:1 A4:1 D5:1 F5:1 | Bb5:2 A5:1 G5:1 | G5:1.5 E5:.5 C#5:1 E5:1 | D5:4")
    middle = Section("Gm9 | C9 | Fmaj7 | Bbmaj7 | Em7b5 | A7b9",
                     "D5:2 Bb4:1 A4:1 | G4:3 E5:1 | C5:2 A4:1 G4:1 | F4:3 D5:1 | Bb4:2 G4:1 Bb4:1 | A4:4")
    band = Band(tempo=60, beats=4)
    voice = band.song.voice
    lead, piano, strings = voice(PIANO, 112), voice(PIANO, 100, 54), voice(STRINGS, 66, 80)
    band.play(Section("Dm9 | A7sus", ""), broken=piano)
    band.play(theme, lead, broken=piano)
    band.play(middle, voice(CELLO, 78, 74), octave=-1, broken=piano, pad=strings)
    band.play(theme, voice(CELESTA, 104, 72), broken=piano, pad=strings, bass=voice(BASS, 80))
    band.play(Section("Bbmaj7 | Dm9", "A5:2 F5:2 | E5:4"), lead, rolled=piano, pad=strings)
    return band.song


def rain_on_the_blinds():
    """A slow swing ballad in C minor for vibraphone and muted trumpet."""
    theme = Section("Cm9 | Fm9 | Dm7b5 | G7b13 | Cm9 | Abmaj7 | Ab7 G7b13 | Cm9",
                    "-:.5 G4:.5 Bb4:.5 C5:.5 D5:2 | Eb5:1.5 C5:.5 G4:2 | -:1 Ab4:.5 C5:.5 F5:1.5 D5:.5 | Eb5:1 B4:3 |"
                    "-:.5 G4:.5 Bb4:.5 C5:.5 G5:2 | G5:1 Eb5:.5 C5:.5 Bb4:2 | Gb4:1 Eb5:1 F5:1 B4:1 | C5:3 -:1")
    middle = Section("Fm9 | Bb9 | Ebmaj7 | Abmaj7 | Dm7b5 | G7b13 | Ab7 | G7b13",
                     "-:1 C5:1 Eb5:1 G5:1 | F5:3 D5:1 | -:1 Bb4:1 D5:1 F5:1 | Eb5:3 C5:1 |"
                     "Ab4:1.5 C5:.5 D5:2 | B4:2 G4:2 | -:1 Ab4:.5 C5:.5 Eb5:1 C5:1 | B4:3 -:1")
    band = Band(tempo=66, beats=4, swing=True)
    voice = band.song.voice
    vibes, trumpet = voice(VIBRAPHONE, 108, 76), voice(MUTED_TRUMPET, 76, 58, reverb=100)
    rhythm = dict(rolled=voice(PIANO, 100, 48), bass=voice(BASS, 96, reverb=25))
    brushes = voice(DRUMS, 80, 72)
    band.play(Section("Cm9 | Ab7 G7b13", ""), **rhythm)
    band.play(theme, vibes, **rhythm)
    band.play(theme, trumpet, brushes=brushes, **rhythm)
    band.play(middle, vibes, brushes=brushes, **rhythm)
    band.play(theme, trumpet, brushes=brushes, **rhythm)
    band.play(Section("Abmaj7 | Cm9", "G5:2 Eb5:2 | D5:4"), vibes, **rhythm)
    return band.song


def last_tram():
    """An A minor ballad for electric piano and clarinet that brightens towards C in its middle."""
    theme = Section("Am9 | Fmaj7 | Dm9 | E7b9 | Am9 | D9 | Bm7b5 E7b9 | Am6",
                    "E5:3 B4:.5 C5:.5 | A4:3 -:1 | -:1 F4:.5 A4:.5 E5:1 D5:1 | B4:3 -:1 |"
                    "E5:2 G5:1 E5:1 | F#5:1.5 E5:.5 A4:2 | D5:1 F5:1 D5:1 G#4:1 | A4:3 -:1")
    middle = Section("Dm9 | G13 | Cmaj7 | Fmaj7 | Bm7b5 | E7b9 | Fmaj7 | E7b9",
                     "-:1 A4:1 C5:1 F5:1 | E5:3 D5:1 | G5:1.5 E5:.5 B4:2 | C5:3 -:1 |"
                     "-:1 F5:1 D5:1 A4:1 | G#4:2 B4:2 | C5:1 A4:1 E5:2 | D5:2 B4:1 -:1")
    band = Band(tempo=68, beats=4)
    voice = band.song.voice
    clarinet, piano = voice(CLARINET, 80, 74), voice(PIANO, 110, 70)
    keys, bass, strings = voice(ELECTRIC_PIANO, 92, 50), voice(BASS, 90, reverb=25), voice(STRINGS, 60, 84)
    band.play(Section("Am9 | Am6", ""), broken=keys)
    band.play(theme, piano, rolled=keys, bass=bass)
    band.play(theme, clarinet, octave=-1, broken=keys, bass=bass)
    band.play(middle, clarinet, rolled=keys, bass=bass, pad=strings, brushes=voice(DRUMS, 70))
    band.play(theme, piano, broken=keys, bass=bass, pad=strings)
    band.play(Section("Fmaj7 | Am9", "E5:3 C5:1 | B4:4"), piano, rolled=keys, bass=bass)
    return band.song


def harbour_fog():
    """A slow waltz in E minor for guitar, harp and celesta."""
    theme = Section("Em9 | Em9 | Cmaj7 | Cmaj7 | Am9 | F#m7b5 | B7 | B7 | Em9 | Gmaj7 | Cmaj7 | Fmaj7 | F#m7b5 | B7 | Em9",
                    "B4:2 E5:1 | F#5:1.5 G5:.5 F#5:1 | E5:2 B4:1 | G4:3 | C5:2 E5:1 | A5:1.5 F#5:.5 E5:1 | D#5:3 | -:3 |"
                    "B4:2 G5:1 | F#5:1.5 D5:.5 B4:1 | E5:2 G5:1 | A5:2 F5:1 | E5:1 C5:1 A4:1 | F#5:2 D#5:1 | E5:3")
    middle = Section("Am9 | D9 | Gmaj7 | Cmaj7 | Am6 | Em9 | F#m7b5 | B7",
                     "C5:1 B4:1 A4:1 | F#5:3 | B4:1 A4:1 G4:1 | E5:3 | A4:1 C5:1 E5:1 | G5:2 F#5:1 | E5:2 C5:1 | B4:3")
    band = Band(tempo=76, beats=3)
    voice = band.song.voice
    guitar, harp, bass = voice(GUITAR, 116, 72), voice(HARP, 96, 46), voice(BASS, 86, reverb=25)
    strings = voice(STRINGS, 62, 82)
    band.play(Section("Em9 | Cmaj7", ""), broken=harp)
    band.play(theme, guitar, octave=-1, waltz=harp, bass=bass)
    band.play(middle, voice(CELLO, 76, 76), octave=-1, broken=harp, bass=bass)
    band.play(theme, voice(CELESTA, 104, 70), waltz=voice(GUITAR, 90, 50), bass=bass, pad=strings)
    band.play(middle, guitar, broken=harp, pad=strings)
    band.play(Section("Cmaj7 | Em9", "G4:2 B4:1 | E4:3"), guitar, rolled=harp, bass=bass)
    return band.song


MUSIC = {"Menu": lantern, "Playlist_1": last_tram, "Playlist_2": rain_on_the_blinds, "Playlist_3": harbour_fog}
