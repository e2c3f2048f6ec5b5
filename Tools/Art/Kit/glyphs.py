"""One-colour signs for buttons, drawn white on a 64-unit square so that they can be tinted."""
from theme import *


def line(data, width=8):
    return path(data, "none", stroke("#fff", width))


def solid(data):
    return path(data, "#fff", 'fill-rule="evenodd" ' + stroke("#fff", 2))


def disc(x, y, radius):
    """Path data of a circle, to cut a hole into a solid."""
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def turned(shape, degrees):
    return f'<g transform="rotate({degrees} 32 32)">{shape}</g>'


CHEVRON = line("M39 14L21 32L39 50", 9)
ARROW = line("M52 32H14M29 15L12 32L29 49")
GLYPHS = {
    "close": line("M17 17L47 47M47 17L17 47", 9),
    "back": ARROW,
    "forward": turned(ARROW, 180),
    "left": CHEVRON,
    "up": turned(CHEVRON, 90),
    "right": turned(CHEVRON, 180),
    "down": turned(CHEVRON, 270),
    "plus": line("M32 13V51M13 32H51", 10),
    "minus": line("M13 32H51", 10),
    "check": line("M12 34L26 48L52 17", 10),
    "pause": rect(16, 12, 12, 40, 3, "#fff") + rect(36, 12, 12, 40, 3, "#fff"),
    "play": solid("M20 11L54 32L20 53Z"),
    "skip": solid("M9 15L32 32L9 49Z") + solid("M33 15L56 32L33 49Z"),
    "gear": solid(disc(32, 32, 18) + disc(32, 32, 9)) + "".join(turned(rect(26.5, 6, 11, 11, 2.5, "#fff"), a) for a in range(0, 360, 45)),
    "lock": solid("M15 29H49V55H15ZM29 37H35V48H29Z") + line("M22 28V20a10 10 0 0 1 20 0V28", 6),
    "video": solid("M7 17H43V47H7ZM19 23V41L34 32Z") + solid("M47 28L58 20V44L47 36Z"),
    "info": circle(32, 14, 6, "#fff") + line("M26 28H33V50M24 51H42", 7),
    "question": line("M21 22a11 11 0 1 1 17 9q-6 3-6 9") + circle(32, 53, 5, "#fff"),
    "alert": line("M32 13V36", 10) + circle(32, 51, 5.6, "#fff"),
    "replay": line("M50 36a18.5 18.5 0 1 1-7-18", 7.5) + solid("M54 8V27H35Z"),
    "home": solid("M32 9L57 32H50V54H38V39H26V54H14V32H7Z"),
    "sound": solid("M8 25H18L32 12V52L18 39H8Z") + line("M40 24q6 8 0 16M48 16q13 16 0 32", 5),
    "music": line("M25 46V15L51 10V41", 5) + solid("M25 15L51 10V20L25 25Z") + circle(18.5, 47, 9, "#fff") + circle(44.5, 42, 9, "#fff"),
    "search": line(disc(27, 27, 16), 6.5) + line("M40 40L53 53", 9),
    "clock": line(disc(32, 32, 22), 6) + line("M32 19V33L41 39", 5.5),
    "star": solid("M32 7L39.5 23.500L57 25.500L44 38L47.5 55.500L32 46.500L16.5 55.500L20 38L7 25.500L24.5 23.500Z"),
    "share": line("M46 15L17 32L46 49", 5) + circle(46, 15, 8.5, "#fff") + circle(17, 32, 8.5, "#fff") + circle(46, 49, 8.5, "#fff"),
    "globe": line(disc(32, 32, 23) + "M10 32H54M32 9q-20 23 0 46M32 9q20 23 0 46", 4.5),
    "mail": line("M9 16H55V48H9ZM10 18L32 36L54 18", 5),
    "person": circle(32, 20, 12, "#fff") + solid("M11 55q0-19 21-19t21 19Z"),
    "list": line("M25 16H53M25 32H53M25 48H53", 7) + "".join(circle(12, y, 4.5, "#fff") for y in (16, 32, 48)),
    "map": solid("M32 57Q13 35 14 25a18 18 0 0 1 36 0Q51 35 32 57Z" + disc(32, 25, 8)),
    "trash": solid("M17 24H47L44 55H20Z") + line("M13 16H51M27 10H37", 5.5),
    "cart": line("M7 12H15L22 42H49", 5) + solid("M17 18H56L51 35H21Z") + circle(25, 52, 5, "#fff") + circle(46, 52, 5, "#fff"),
}


def pictures():
    for name, shape in GLYPHS.items():
        yield f"Glyphs/{name}", svg(64, 64, f'<g filter="url(#shadow)">{shape}</g>')
