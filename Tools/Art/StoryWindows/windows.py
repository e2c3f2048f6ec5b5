"""What the story's windows are made of: speech bubbles, the phone, a case folder and the journal."""
from theme import *

PAPER_FILTER = 'filter="url(#paper)"'
BEVEL = 'filter="url(#bevel)"'
BUBBLE, BUBBLE_RIM = "#fdf6e3", "#3b2a17"


def shade(x, y, width, height, radius, blur=6, drop=5, opacity=0.6):
    return rect(x, y + drop, width, height, radius, "#000", f'opacity="{opacity}" filter="url(#blur{blur})"')


def bubble():
    body = (16, 16, 128, 128, 26)
    return svg(160, 160, shade(*body, drop=3), rect(*body, BUBBLE, stroke(BUBBLE_RIM, 3)))


def tail():
    """Points left. Its right end covers the bubble's rim."""
    outline = "M56 6Q40 30 4 44Q34 50 56 42"
    return svg(64, 56, path(outline + "H63V6Z", BUBBLE), path(outline, extra=stroke(BUBBLE_RIM, 3)))


def phone():
    return svg(340, 620,
               linear("case", "#3c474d", "#14191c", "#2b3338", horizontal=True),
               radial("glass", "#23606b", "#12363f", "#081b21", cy=0.25, r=0.9),
               shade(20, 20, 300, 580, 44, opacity=0.75),
               rect(317, 150, 6, 70, 3, "#59666d"), rect(17, 130, 6, 40, 3, "#59666d"), rect(17, 184, 6, 40, 3, "#59666d"),
               rect(20, 20, 300, 580, 44, "url(#silver)"), rect(23, 23, 294, 574, 41, "url(#case)"),
               rect(33, 33, 274, 554, 32, "url(#glass)"),
               path("M65 33H230L33 330V65Q33 33 65 33Z", "#fff", 'opacity=".045"'),
               rect(130, 43, 80, 18, 9, "#05090b"), circle(198, 52, 4, "#1d3c55"),
               *(rect(58 + 6 * i, 56 - 3 * i, 4, 4 + 3 * i, 1, "#cfe4e6") for i in range(4)),
               rect(256, 47, 24, 12, 3, extra=stroke("#cfe4e6", 1.4)), rect(258.5, 49.5, 14, 7, 1.5, "#cfe4e6"),
               rect(125, 572, 90, 4, 2, "#cfe4e6", 'opacity=".6"'))


def call_button(light, dark, angle):
    handset = path("M-22 3Q-22 -9 0 -9Q22 -9 22 3V7Q22 10 19 9.5L11 8Q9 7.5 9 5V1Q0 -2 -9 1V5Q-9 7.5 -11 8L-19 9.5"
                   "Q-22 10 -22 7Z", "#fff", f'transform="translate(40 39) rotate({angle})"')
    return svg(80, 80, linear("enamel", light, dark), circle(40, 39, 35, "url(#enamel)", 'filter="url(#shadow)"'), handset)


def folder():
    """A manila folder with a sheet showing at its edge."""
    return svg(560, 520, linear("manila", "#e6c584", "#cfa55c"),
               shade(22, 50, 516, 446, 10, opacity=0.8),
               path("M22 36Q22 22 36 22H190Q202 22 208 32L218 48H526Q538 48 538 60V486Q538 496 528 496H32Q22 496 22 486Z",
                    "#b98c47", PAPER_FILTER),
               rect(44, 56, 486, 420, 2, PAPER, 'transform="rotate(-1.4 280 260)" filter="url(#shadow)"'),
               f'<g filter="url(#shadow)">{rect(22, 76, 516, 420, 10, "url(#manila)", PAPER_FILTER)}</g>',
               rect(40, 94, 480, 384, 4, extra=stroke("#7a5622", 1.5, 0.5)))


def journal():
    """Open, with the spine in the middle."""
    parts = [linear("hide", "#6a2f22", "#451b14"),
             linear("gutter", (0, "#3a2208", 0), (0.4, "#3a2208", 0.16), (0.5, "#2a1604", 0.62), (0.6, "#3a2208", 0.16),
                    (1, "#3a2208", 0), horizontal=True),
             shade(14, 12, 932, 586, 18, opacity=0.8),
             f'<g {BEVEL}>' + rect(14, 12, 932, 586, 18, "url(#hide)", 'filter="url(#grain)"') + "</g>",
             rect(22, 20, 916, 570, 12, extra=stroke("#d9a766", 1.4, 0.6) + ' stroke-dasharray="6 5"')]
    for mirror in ("", 'transform="translate(960 0) scale(-1 1)"'):
        leaves = "".join(
            path(f"M{32 + 4 * i} {34 - i}Q300 {26 - 2 * i} 420 {26 - i}Q465 {27 - i} 480 36V582Q460 {574 - i} 420 {577 - 2 * i}"
                 f"Q300 {581 - 2 * i} {32 + 4 * i} {580 - 2 * i}Z", colour, stroke("#8a6c3c", 0.6))
            for i, colour in enumerate(("#c9b083", "#dcc79c", "#ead9b3", "#f7ecd2")))
        parts.append(f'<g {mirror}><g {PAPER_FILTER}>{leaves}</g></g>')
    parts += [rect(410, 28, 140, 550, 0, "url(#gutter)"),
              path("M473 34H487V612L480 604L473 612Z", RED, 'filter="url(#shadow)"')]
    return svg(960, 620, *parts)


def magnifier():
    """A reading glass, handle down, its lens centred in the upper two thirds. The glass is barely tinted, so the
    page shows through it."""
    return svg(200, 300,
               radial("lens", (0, "#f4fdff", 0.04), (0.7, "#cdeef3", 0.1), (1, "#6aa9b6", 0.34), cy=0.45),
               linear("handle", "#6b3a20", "#2b140a", "#55301b", horizontal=True),
               circle(100, 106, 80, extra=stroke("#000", 14, 0.35) + ' filter="url(#blur6)"'),
               rect(87, 196, 26, 100, 12, "#000", 'opacity=".3" filter="url(#blur6)"'),
               rect(88, 190, 24, 104, 11, "url(#handle)", 'filter="url(#bevel)"'),
               rect(84, 176, 32, 28, 7, "url(#brass)", BEVEL),
               circle(100, 100, 73, "url(#lens)"),
               circle(100, 100, 79, extra=stroke("url(#brass)", 13) + f' {BEVEL}'),
               circle(100, 100, 72.5, extra=stroke(BRASS_DARK, 1.6, 0.8)),
               path("M44 84A58 58 0 0 1 84 44", extra=stroke("#fff", 7, 0.5)),
               circle(128, 150, 4, "#fff", 'opacity=".35"'))


def pictures():
    yield "bubble", bubble()
    yield "tail", tail()
    yield "phone.webp", phone()
    yield "answer", call_button("#6fd063", "#2f9234", -135)
    yield "hang_up", call_button("#f0665a", "#b8322a", 0)
    yield "magnifier.webp", magnifier()
    yield "folder.webp", folder()
    yield "journal.webp", journal()
