"""The search: its side panel and bottom bar, the hint button, the marks, the flashlight and the memory cards."""
from shaded import shaded
from theme import *

BEVEL, SHADOW = 'filter="url(#bevel)"', 'filter="url(#shadow)"'
CARD_PICTURES = ["magnifying-glass-tilted-left", "old-key", "red-paper-lantern", "top-hat", "anchor", "hourglass-done",
                 "gem-stone", "camera", "violin", "compass", "telephone", "candle", "performing-arts", "scroll",
                 "black-cat", "rose", "test-tube", "bell"]


def leather(width, height):
    """A leather cover, stitched and edged with brass along its left side, whose first 16 units are shadow."""
    return "".join([
        linear("cast", (0, "#000", 0), (1, "#000", 0.6), horizontal=True), rect(0, 0, 17, height, 0, "url(#cast)"),
        linear("hide", "#1f4e56", "#143840", "#0c252b", horizontal=True),
        rect(16, 0, width - 16, height, 0, "url(#hide)", 'filter="url(#grain)"'),
        linear("edge", BRASS_DARK, BRASS_LIGHT, BRASS, BRASS_DARK, horizontal=True), rect(14, 0, 7, height, 0, "url(#edge)"),
        rect(21, 0, 1.5, height, 0, "#000", 'opacity=".5"'),
        path(f"M27 0V{height}", extra=stroke(BRASS, 1.1, 0.5) + ' stroke-dasharray="5 5"')])


def hint():
    studs = "".join(circle(70, 11, 1.7, BRASS_DARK, f'transform="rotate({turn} 70 68)"') for turn in range(0, 360, 30))
    return svg(140, 140, circle(70, 68, 63, "url(#brass)", SHADOW), circle(70, 68, 63, "url(#brass)", BEVEL), studs,
               circle(70, 68, 52, "url(#brass-dark)"), radial("glass", "#3fa6b4", "#176070", "#082830", cy=0.62, r=0.6),
               circle(70, 68, 49, "url(#glass)"), path("M27 60A44 44 0 0 1 113 60Q70 44 27 60Z", "url(#gloss)"))


def miss():
    cross = "M19 17Q38 36 61 62M60 18Q38 38 18 61"
    return svg(80, 80, path(cross, extra=stroke("#2a0605", 16, 0.8) + " " + SHADOW), path(cross, extra=stroke("#ee4030", 11)),
               path("M19 15Q28 24 34 31M58 17L48 26", extra=stroke("#ffb0a0", 2.5, 0.7)))


def halo():
    return svg(200, 200, circle(100, 100, 80, "none", stroke("#fff", 14, 0.7) + ' filter="url(#blur6)"'),
               circle(100, 100, 80, "none", stroke("#fff", 3.5)))


def card(face, *ornament):
    return svg(167, 208, rect(7, 5, 153, 194, 12, "#fbf3dc", SHADOW), rect(14, 12, 139, 180, 7, face[0], face[1]), *ornament)


def card_back():
    lattice = "".join(path(f"M{x} 12l180 180M{x + 180} 12l-180 180", extra=stroke(BRASS, 0.7, 0.3)) for x in range(-168, 170, 18))
    lantern = "M83.5 76v6M75 83h17M76 87Q61 102 76 117h15Q106 102 91 87ZM81 88Q74 102 81 116M86 88Q93 102 86 116M76 121h15M83.5 122v7"
    return card(("url(#back)", 'filter="url(#grain)"'), radial("back", "#b23a30", "#6c1814", r=0.7),
                f'<clipPath id="inner">{rect(21, 19, 125, 166, 4, "#fff")}</clipPath><g clip-path="url(#inner)">{lattice}</g>',
                rect(21, 19, 125, 166, 4, "none", stroke("url(#brass)", 2)), circle(83.5, 102, 41, "url(#brass)", SHADOW),
                circle(83.5, 102, 36, DEEP), circle(83.5, 102, 18, LAMP, 'filter="url(#blur6)" opacity=".6"'),
                path(lantern, extra=stroke(BRASS_LIGHT, 2.6)))


def card_face():
    corners = "".join(path(f"M{x} {y - 5}l5 5l-5 5l-5 -5z", BRASS) for x in (32, 135) for y in (30, 174))
    return card(("url(#face)", 'filter="url(#paper)"'), radial("face", "#fffaea", PAPER_DARK, r=0.8),
                rect(21, 19, 125, 166, 4, "none", stroke("#a9772b", 1.5)), corners)


def pictures():
    yield "side.webp", svg(316, 768, leather(316, 768))
    yield "bottom.webp", svg(1400, 128, f'<g transform="matrix(0 1 1 0 0 0)">{leather(128, 1400)}</g>')
    yield "divider", svg(12, 32, linear("rod", BRASS_DARK, BRASS_LIGHT, BRASS, BRASS_DARK, horizontal=True),
                         rect(0, 0, 12, 32, 0, "#000", 'opacity=".5"'), rect(2, 0, 8, 32, 0, "url(#rod)"))
    yield "hint", hint()
    yield "miss", miss()
    yield "halo", halo()
    yield "strike", svg(200, 20, path("M4 13Q60 6 110 9T196 6Q150 12 108 13T5 17Z", RED, stroke(RED, 1.5)))
    yield "piece", svg(32, 32, rect(0.75, 0.75, 30.5, 30.5, 0, "none", stroke(NIGHT, 1.5)),
                       rect(2.25, 2.25, 27.5, 27.5, 1.5, "none", stroke(PAPER, 1.5, 0.85)))
    yield "flashlight", svg(256, 256, radial("beam", (0.55, "#000", 0), (0.76, "#000", 0.2), (0.84, "#000", 0.62), (0.98, "#000", 0.92)),
                            rect(0, 0, 256, 256, 0, "url(#beam)"))
    yield "card_back", card_back()
    yield "card_face", card_face()
    for index, name in enumerate(CARD_PICTURES):
        yield f"Cards/{index}", svg(120, 120, shaded(name, 60, 59, 108))
