"""The card album: the open book, a place with its envelope, and the two sides of a card."""
from theme import *


def star(x, y, size, fill):
    return path(f"M{x} {y - size}Q{x} {y} {x + size} {y}Q{x} {y} {x} {y + size}Q{x} {y} {x - size} {y}Q{x} {y} {x} {y - size}Z", fill)


def book():
    leaves = "".join(rect(36 - 3 * i, 22 + i, 928 + 6 * i, 606 + i, 8, "#1d3a3e", stroke("#6f8a84", 0.8)) for i in (3, 2, 1))
    corners = "".join(f'<g transform="translate({x} {y}) scale({sx} {sy})">'
                      + path("M0 16Q0 0 16 0H62Q50 14 22 14Q14 14 14 22Q14 50 0 62Z", "url(#brass)", 'filter="url(#bevel)"') + "</g>"
                      for x, sx in ((10, 1), (990, -1)) for y, sy in ((6, 1), (650, -1)))
    return svg(1000, 660, linear("leather", "#6e2a20", "#431611"), radial("lamp", "#33646a", "#173a41", cy=0.3, r=0.8),
               linear("fold", (0, "#000", 0), (0.46, "#000", 0.4), (0.5, "#000", 0.85), (0.54, "#000", 0.3), (1, "#000", 0), horizontal=True),
               rect(10, 10, 980, 644, 16, "#000", 'filter="url(#blur6)" opacity=".7"'),
               rect(10, 6, 980, 644, 16, "url(#leather)", 'filter="url(#grain)"'), leaves,
               rect(36, 20, 928, 606, 8, "url(#lamp)", 'filter="url(#grain)"'),
               *(rect(x, 30, 424, 560, 6, extra=stroke(BRASS, 1.2, 0.55)) for x in (60, 516)),
               rect(440, 20, 120, 612, 0, "url(#fold)"), corners)


def card(*parts):
    return svg(440, 640, linear("cloth", "#24606a", "#0e2a30"),
               rect(4, 3, 432, 630, 20, "url(#brass)", 'filter="url(#shadow)"'), rect(11, 10, 418, 616, 14, "url(#cloth)"), *parts)


def pictures():
    yield "book.webp", book()
    yield "card_front.webp", card(rect(21, 81, 398, 398, 3, "url(#brass)"), rect(21, 484, 398, 132, 8, PAPER, 'filter="url(#paper)"'))
    yield "card_back.webp", card(rect(21, 81, 398, 535, 8, PAPER, 'filter="url(#paper)"'),
                                 rect(33, 93, 374, 511, 4, extra=stroke(BRASS_DARK, 1.5, 0.6)),
                                 *(path(f"M110 {y}H196M244 {y}H330", extra=stroke(BRASS_DARK, 1.5)) + star(220, y, 13, RED) for y in (118, 580)))
    yield "empty", svg(170, 246, rect(2, 2, 166, 242, 9, NIGHT, 'opacity=".35"'),
                       rect(2, 2, 166, 242, 9, extra=stroke("#8fb5b5", 1.5, 0.45) + ' stroke-dasharray="7 6"'),
                       path("M85 40V56M72 58H98M72 132H98M85 134V150M74 60Q40 94 74 130M96 60Q130 94 96 130M80 60Q66 94 80 130M90 60Q104 94 90 130",
                            extra=stroke("#8fb5b5", 3, 0.3)))
    yield "envelope", svg(192, 84, linear("kraft", "#e6cd98", "#c5a468"),
                          f'<g filter="url(#shadow)">{path("M4 3Q96 22 188 3V72Q188 79 181 79H11Q4 79 4 72Z", "url(#kraft)")}</g>',
                          path("M11 12V72H181V12", extra=stroke(BRASS_DARK, 1, 0.55) + ' stroke-dasharray="4 4"'),
                          rect(62, 26, 68, 38, 19, PAPER, stroke(BRASS_DARK, 1.2, 0.7)))
