"""The achievements' signs, the medals that carry them, and the flag on which news slides in."""
import math

from shaded import shaded
from theme import *

SIGNS = {
    "find_item": "magnifying-glass-tilted-left", "open_collection_card": "flower-playing-cards", "spend_coins": "money-bag",
    "reach_player_level": "police-car-light", "get_max_bonus": "fire", "complete_achievements": "trophy",
    "speed_up_research": "hourglass-not-done", "complete_minigame": "puzzle-piece", "complete_episode": "card-file-box",
    "reveal_jack": "spade-suit", "play_every_day": "crescent-moon", "use_food": "doughnut",
    "investigate_jack_clues": "red-paper-lantern", "scoring": "bullseye", "helpers": "microscope", "a_secret": "old-key",
}
# Light, middle and dark metal, then the enamel: not yet won, bronze, silver, gold.
METALS = [("#4d747a", "#2b5058", "#14333a", "#12303a"), ("#f4c296", "#b8703a", "#63351a", "#ecd9b4"),
          ("#ffffff", "#b9c6cd", "#5d6c75", "#d6ebee"), ("#fff3b8", "#e9b63e", "#8a5a1e", "#fff1c9")]


def leaf(degrees, side):
    x, y = 62 + side * 49 * math.sin(math.radians(degrees)), 62 + 49 * math.cos(math.radians(degrees))
    return (f'<g transform="translate({x:.1f} {y:.1f}) scale({side} 1) rotate({62 + 50 - degrees})">'
            + path("M0 5Q-7 -3 0 -13Q7 -3 0 5Z", "url(#metal)", stroke("#000", 0.6, 0.4)) + "</g>")


def medal(level):
    light, middle, dark, enamel = METALS[level]
    wreath = "".join(leaf(degrees, side) for side in (-1, 1) for degrees in range(160, 20, -14))
    star = "".join(f"{'L' if i else 'M'}{62 + (11 if i % 2 else 26) * math.sin(i * math.pi / 5):.1f} "
                   f"{64 - (11 if i % 2 else 26) * math.cos(i * math.pi / 5):.1f}" for i in range(10))
    return svg(124, 124, linear("metal", light, middle, dark), linear("rim", dark, middle, light),
               radial("enamel", (0.5, enamel), (1, middle if level else dark)),
               f'<g filter="url(#shadow)">{wreath}{circle(62, 62, 46, "url(#metal)")}</g>',
               circle(62, 62, 41, "url(#rim)"), circle(62, 62, 38, "url(#enamel)"),
               "" if level else path(star + "Z", middle, 'filter="url(#bevel)"'))


def pictures():
    for name, sign in SIGNS.items():
        yield name, svg(64, 64, shaded(sign, 32, 31, 56))
    for level in range(len(METALS)):
        yield f"medal_{level}", medal(level)
    yield "flag", svg(330, 104, linear("cloth", "#b8382e", "#6e1a17"),
                      path("M-4 7H322L296 50L322 93H-4Z", "url(#cloth)", 'filter="url(#shadow)"'),
                      path("M-4 7H322L296 50L322 93H-4Z", extra=stroke("url(#brass)", 3)),
                      path("M-4 14H309L287 50L309 86H-4", extra=stroke(BRASS_LIGHT, 1, 0.55) + ' stroke-dasharray="5 4"'))
