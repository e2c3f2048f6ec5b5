"""The map's buttons, its marker and the signs of the play modes."""
from shaded import shaded
from theme import circle, path, radial, rect, stroke, svg

BUTTONS = {"journal": "closed-book", "case_file": "card-file-box", "office": "couch-and-lamp",
           "locations": "framed-picture", "town": "cityscape", "pawnshop": "package", "wanted": "scroll",
           "like": "thumbs-up", "invite": "envelope-with-arrow", "settings": "gear", "wheel": "ferris-wheel",
           "search": "magnifying-glass-tilted-right", "puzzle": "puzzle-piece", "next_case": "open-file-folder",
           "miner": "pick", "sale": "label", "challenge": "stopwatch", "event": "jack-o-lantern"}
MODES = {"Words": "memo", "WordsShuffle": "input-latin-letters", "Icons": "bust-in-silhouette", "Differences": "eyes",
         "Mozaic": "puzzle-piece", "Pairs": "socks", "Cards": "joker", "Flashlight": "flashlight"}
ENAMEL = radial("enamel", "#2f7480", "#0e2a30", cy=0.35, r=0.7)


def medal(side):
    c = side / 2
    return (ENAMEL + circle(c, c - 1, c - 5, "url(#brass)", 'filter="url(#shadow)"') +
            circle(c, c - 1, c - 5 - side * 0.04, "url(#brass-dark)") + circle(c, c - 1, c - 5 - side * 0.06, "url(#enamel)"))


def marker():
    drop = "M52 122C40 100 8 86 8 50a44 44 0 0 1 88 0C96 86 64 100 52 122z"
    return svg(104, 128, radial("face", "#fff6dc", "#d9bc84", cy=0.35, r=0.7), path(drop, "url(#brass)", 'filter="url(#shadow)"'),
               path(drop, extra=stroke("#4a2e0c", 1)), circle(52, 50, 39, "#8a241e"), circle(52, 50, 35, "url(#face)"))


def cards_preview():
    backs = (f'<g transform="rotate({(k * 7) % 9 - 4} {34 + k % 5 * 47} {40 + k // 5 * 68})" filter="url(#shadow)">'
             + rect(14 + k % 5 * 47, 11 + k // 5 * 68, 40, 58, 4, "#f3e6c8")
             + (shaded("old-key", 34 + k % 5 * 47, 40 + k // 5 * 68, 32) if k in (1, 8)
                else rect(17 + k % 5 * 47, 14 + k // 5 * 68, 34, 52, 2, "#8a2a26")
                + circle(34 + k % 5 * 47, 40 + k // 5 * 68, 9, extra=stroke("#e3b95e", 2))) + "</g>" for k in range(10))
    return svg(256, 150, radial("felt", "#2c6a58", "#0e2a28", r=0.75), rect(0, 0, 256, 150, 0, "url(#felt)"), *backs)


def pictures():
    yield "medal", svg(150, 150, medal(150))
    yield "marker", marker()
    yield "hand", svg(96, 96, shaded("backhand-index-pointing-up-light", 48, 47, 90))
    yield "cards_preview.jpg", cards_preview()
    for name, icon in BUTTONS.items():
        yield name, svg(96, 96, shaded(icon, 48, 47, 88))
    for name, icon in MODES.items():
        yield f"Modes/{name}", svg(56, 56, medal(56), shaded(icon, 28, 27, 30))
