"""Every sound effect of the game: its file name, how prominent it is, and its recipe.

Interface sounds are paper, wood and brass. Rewards are tuned to D, the home key of the music.
"""

from midi import BRASS, CELESTA, HARP, PIANO, PIZZICATO, VIBRAPHONE
from synth import bell, coins, metal, mix, noise, paper, play, ring, room, rough, series, thud, tone, wood

# Loudness of an effect's loudest tenth of a second, in dB below full scale.
SOFT, NORMAL, BOLD = -25, -21, -18

_BUZZ = (1, 0.5, 0.6, 0.3, 0.3, 0.15)


def _ratchet(hertz, count, gap):
    return series([metal(hertz * (1 + 0.04 * (index % 3)), 0.035) for index in range(count)], gap)


def _telephone_bell():
    burst = series([ring(1180 if index % 2 else 1490, 0.4, ((1, 1), (2.4, 0.4))) for index in range(14)], 0.03)
    return room(series([burst, burst], 0.62))


def _find(note):
    return lambda: room(mix((0, 1, bell(note, 0.7)), (0, 0.3, wood(700, 0.04)), (0.02, 0.05, noise(0.3, 6000, 11000))))


EFFECTS = {
    # Interface
    "WheelPeg": (SOFT, lambda: mix((0, 1, wood(1500, 0.03)), (0.008, 0.5, wood(620, 0.05)))),
    "Click": (SOFT, lambda: mix((0, 1, wood(820, 0.06)), (0.025, 0.3, wood(1250, 0.03)))),
    "ChoosePreview": (NORMAL, lambda: mix((0, 0.4, paper(0.12)), (0.03, 1, play(PIZZICATO, "A3 D4", 0.07, 0.15)))),
    "Card": (SOFT, lambda: mix((0, 0.7, paper(0.08, 2000, 8000)), (0.06, 1, noise(0.035, 700, 4000)))),
    "CollectionPage": (SOFT, lambda: mix((0, 1, paper(0.3, 500, 3500)), (0.24, 0.5, thud(170, 0.12)))),
    "JournalPage": (SOFT, lambda: mix((0, 0.6, paper(0.16, 2200, 8000)), (0.12, 1, paper(0.26)))),
    "FolderBookmark": (SOFT, lambda: mix((0, 0.7, paper(0.1, 800, 4000)), (0.07, 1, wood(430, 0.06)))),
    "Stamp": (BOLD, lambda: room(mix((0, 1, thud(105, 0.3)), (0, 0.7, wood(290)), (0.19, 0.2, paper(0.09))), 0.3)),
    "CallIn": (NORMAL, _telephone_bell),
    "CallOut": (SOFT, lambda: mix((0, 1, tone(400, 1.0)), (0, 0.6, tone(425, 1.0)))),

    # Purchases and rewards
    "AnyBuy": (NORMAL, lambda: room(mix((0, 0.6, _ratchet(900, 3, 0.035)), (0.12, 1, bell("A6", 0.8)),
                                        (0.12, 0.5, thud(190, 0.1))))),
    "CoinsBuy": (NORMAL, lambda: room(coins(14, 0.55), 0.25)),
    "DiamondBuy": (NORMAL, lambda: room(series([bell(note, 0.6) for note in ("D6", "A6", "F#6", "D7", "E7")], 0.055,
                                               0.85), 0.6)),
    "Flag": (BOLD, lambda: mix((0, 0.35, rough(noise(0.3, 250, 2000, 0.5), 35)),
                               (0.12, 1, play(BRASS, "A3+D4 D4+F#4+A4", 0.15, 0.35)))),
    "GiveStar": (BOLD, lambda: mix((0, 0.15, noise(0.25, 3000, 9000, 0.8)), (0.1, 1, play(CELESTA, "A5 D6+F#6+A6", 0.1)))),
    "NewLevel": (BOLD, lambda: mix((0, 1, play(BRASS, "D4 F#4 A4 D4+A4+D5", 0.14, 0.3)),
                                   (0.42, 0.8, play(CELESTA, "D5+D6 F#6 A6 D7", 0.09, 0.8)), (0.42, 0.5, thud(73, 0.7)))),
    "ResearchComplete": (BOLD, lambda: play(VIBRAPHONE, "G4 B4 E5 A4+D5+F#5", 0.12, 0.7)),
    "CaseUnlock": (NORMAL, lambda: room(mix((0, 0.8, series([metal(1100, 0.07), metal(1350, 0.09)], 0.11)),
                                            (0.25, 1, play(HARP, "D4 A4 E5", 0.06))))),
    "CaseUnlockWrong": (NORMAL, lambda: mix((0, 0.6, series([metal(520, 0.07)] * 3, 0.075, 0.8)),
                                            (0.05, 1, play(PIANO, "D2+Ab2+D3", hold=0.25)))),

    # Searching a location; the twelve finds of a streak climb a pentatonic scale.
    **{f"Item{step}": (NORMAL, _find(note))
       for step, note in enumerate("A4 C5 D5 F5 G5 A5 C6 D6 F6 G6 A6 C7".split(), start=1)},
    "Hint": (NORMAL, lambda: play(HARP, "D4 F4 A4 C5 E5 A5 C6 E6", 0.045)),
    "Missclick": (SOFT, lambda: series([thud(210, 0.12), thud(150, 0.18)], 0.09)),
    "HogEnd": (BOLD, lambda: mix((0, 1, play(VIBRAPHONE, "A4 D5 E5 F#5+A5", 0.13, 0.9)),
                                 (0.39, 0.7, play(PIANO, "D2+A2+F#3+B3+E4", hold=1.0)))),
    "Score": (NORMAL, lambda: mix((0, 0.7, _ratchet(1700, 5, 0.04)), (0.2, 1, bell("D6", 0.3)))),
    "Timer": (SOFT, lambda: series([wood(1150, 0.05), wood(860, 0.06)] * 20, 0.5)),  # the last twenty seconds

    # Minigames: sliding blocks and panels
    "Mg6": (SOFT, lambda: mix((0, 0.6, rough(noise(0.16, 300, 1600, 0.3), 200)), (0.13, 1, wood(380, 0.07)))),
    "MgPlank": (NORMAL, lambda: room(series([wood(240, 0.13), wood(255, 0.07)], 0.05, 0.4), 0.2)),
    "MgPlankReturn": (SOFT, lambda: mix((0, 0.6, wood(520, 0.05)), (0.02, 1, noise(0.18, 500, 2200, 0.5)))),
    "MgPlankRight": (NORMAL, lambda: play(VIBRAPHONE, "D5 A5", 0.1, 0.3)),
    "MgPlankTake": (SOFT, lambda: mix((0, 1, wood(470, 0.07)), (0.02, 0.3, paper(0.1, 400, 2000)))),
    "MgPlankPut": (NORMAL, lambda: mix((0, 1, wood(310, 0.12)), (0, 0.5, thud(140, 0.12)))),

    # Minigames: locks, keypads and wires
    "MgKey": (SOFT, lambda: series([metal(hertz, 0.16) for hertz in (2900, 2150, 3300)], 0.04, 0.7)),
    "MgKeyUnlock": (NORMAL, lambda: room(mix((0, 0.5, _ratchet(1450, 4, 0.05)), (0.26, 1, metal(640, 0.15)),
                                             (0.26, 0.6, thud(180, 0.12))), 0.25)),
    "MgUnlock": (BOLD, lambda: room(mix((0, 0.7, metal(780, 0.1)), (0.06, 0.4, rough(noise(0.3, 700, 3200, 0.6), 160)),
                                        (0.33, 1, thud(110, 0.35)), (0.33, 0.7, metal(390, 0.45))))),
    "MgButton": (SOFT, lambda: mix((0, 0.5, wood(1400, 0.02)), (0.01, 1, tone("A5", 0.1, harmonics=(1, 0, 0.15))))),
    "MgButtonWrong": (NORMAL, lambda: series([tone(165, 0.13, harmonics=_BUZZ), tone(139, 0.24, harmonics=_BUZZ)], 0.16)),
    "MgCard": (SOFT, lambda: mix((0, 1, noise(0.13, 1500, 5000, 0.7)), (0.11, 0.7, wood(1600, 0.025)))),
    "MgWire": (SOFT, lambda: mix((0, 1, metal(1900, 0.03)), (0.02, 0.6, rough(noise(0.16, 2500, 9000), 400)),
                                 (0.02, 0.2, tone(100, 0.13, harmonics=_BUZZ)))),

    # Minigames: the picked lock, the safe and the code terminal play these from sources of their own
    "MgLockMove": (SOFT, lambda: _ratchet(2300, 2, 0.05)),
    "MgLockShake": (SOFT, lambda: series([metal(2700 + 180 * (index % 2), 0.07) for index in range(6)], 0.07, 0.65)),
    "MgLockBar": (SOFT, lambda: mix((0, 0.5, rough(noise(0.18, 900, 3800, 0.4), 140)), (0.15, 1, metal(720, 0.1)))),
    "MgSafeTurn": (SOFT, lambda: _ratchet(1900, 4, 0.06)),
    "MgSafeNumber": (NORMAL, lambda: room(mix((0, 1, metal(480, 0.2)), (0, 0.7, thud(130, 0.2)),
                                              (0.1, 0.5, bell("A5", 0.6))))),
    "MgPassClick": (SOFT, lambda: mix((0, 0.6, wood(1700, 0.02)), (0.01, 1, tone("D6", 0.06)))),
    "MgPassDenied": (NORMAL, lambda: series([tone(196, 0.16, harmonics=_BUZZ)] * 3, 0.2)),
    "MgPassGranted": (NORMAL, lambda: series([tone(note, 0.14, harmonics=(1, 0, 0.2))
                                              for note in ("D5", "F#5", "A5", "D6")], 0.1)),

    # Minigames: weights, tiles, shards, gears and discs
    "Mg7Take": (SOFT, lambda: mix((0, 0.6, noise(0.07, 1500, 5000, 0.4)), (0.03, 1, metal(1250, 0.18)))),
    "Mg7Put": (NORMAL, lambda: mix((0, 1, metal(560, 0.35)), (0, 0.6, thud(160, 0.1)))),
    "Mg7Scales": (SOFT, lambda: mix((0, 0.5, rough(tone(520, 0.45, 700, _BUZZ), 70)), (0.1, 0.4, coins(4, 0.3)),
                                    (0.45, 1, metal(830, 0.3)))),
    "Mg8Take": (SOFT, lambda: ring(1500, 0.08, ((1, 1), (1.8, 0.5), (3.1, 0.3)))),
    "Mg8Put": (NORMAL, lambda: mix((0, 0.4, noise(0.14, 900, 3500, 0.5)), (0.1, 1, wood(1050, 0.07)),
                                   (0.16, 0.8, wood(880, 0.08)))),
    "Mg9Take": (SOFT, lambda: mix((0, 0.6, paper(0.07, 3000, 9000)), (0.03, 1, ring(2500, 0.12, ((1, 1), (2.7, 0.4)))))),
    "Mg9Put": (NORMAL, lambda: mix((0, 1, ring(1850, 0.16, ((1, 1), (2.7, 0.4)))), (0, 0.8, wood(560, 0.06)))),
    "Mg10Take": (SOFT, lambda: series([metal(980, 0.06), metal(1480, 0.14)], 0.045)),
    "Mg10Put": (NORMAL, lambda: mix((0, 1, metal(430, 0.18)), (0.07, 0.45, _ratchet(1150, 2, 0.05)))),
    "Mg11": (SOFT, lambda: mix((0, 1, _ratchet(760, 5, 0.055)), (0.29, 0.8, wood(340, 0.08)))),
    "Mg12": (SOFT, lambda: mix((0, 1, rough(noise(0.4, 160, 900, 0.3), 90)), (0, 0.5, metal(310, 0.3)))),
}
