"""Stationery of the case file and the most-wanted wall."""
from theme import *


def pictures():
    yield "folder.webp", svg(1000, 600, linear("manila", "#d6b574", "#b48c4c"),
                             rect(12, 10, 976, 582, 14, "#000", 'filter="url(#blur6)" opacity=".7"'),
                             rect(10, 0, 980, 590, 14, "url(#manila)", 'filter="url(#paper)"'),
                             rect(30, 16, 940, 556, 3, "#cdbb94", 'filter="url(#shadow)" transform="rotate(-.5 500 300)"'),
                             '<g filter="url(#shadow)">', rect(30, 16, 940, 556, 3, "#e4d2a8", 'filter="url(#paper)"'), "</g>",
                             circle(870, 490, 52, extra=stroke("#7a4a1c", 5, 0.1)))
    yield "poster.webp", svg(186, 252, '<g filter="url(#shadow)">',
                             path("M5 5L96 3L181 5L180 120L182 232L168 245L80 243L4 246L6 130Z", PAPER, 'filter="url(#paper)"'), "</g>",
                             path("M182 232L168 245L167 231Z", PAPER_DARK), rect(17, 28, 152, 152, 1, INK),
                             path("M18 18H70M116 18H168", extra=stroke(RED, 4)))
    yield "vacant", svg(186, 252, rect(8, 8, 170, 236, 6, "#2a1706", 'opacity=".2"'),
                        rect(8, 8, 170, 236, 6, extra=stroke("#2a1706", 2, 0.45) + ' stroke-dasharray="8 7"'),
                        '<g opacity=".3">', circle(93, 104, 33, "#2a1706"), path("M32 206Q32 146 93 146T154 206Z", "#2a1706"),
                        path("M62 84L68 52Q82 46 93 53Q104 46 118 52L124 84Q146 86 150 92Q93 106 36 92Q40 86 62 84Z", "#2a1706"), "</g>")
