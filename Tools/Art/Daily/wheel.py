"""The wheel of fortune in silver and in gold, and the packs of tickets. Its hall in the Golden Gull is rendered with the
locations' workshop (Tools/Locations/sets.py hall)."""
import math

from theme import circle, linear, path, radial, rect, stroke, svg

# The metal, its shadow side, and the light and dark ends of the even and the odd sectors.
SIDES = {"silver": ("url(#silver)", "#3c4850", ("#3a9db0", "#14505e"), ("#16323f", "#07141c")),
         "gold": ("url(#brass)", "#5a3810", ("#d0453a", "#6e1512"), ("#3a2214", "#170b06"))}


def around(centre, radius, clockwise):
    return centre + radius * math.sin(math.radians(clockwise)), centre - radius * math.cos(math.radians(clockwise))


def sectors(centre, radius, side):
    """Sector i spans the 36 degrees that end at 36 i."""
    _, _, even, odd = SIDES[side]
    parts = [f'<radialGradient id="s{k}" gradientUnits="userSpaceOnUse" cx="{centre}" cy="{centre}" r="{radius}">'
             f'<stop offset="0.2" stop-color="{dark}"/><stop offset="0.78" stop-color="{light}"/>'
             f'<stop offset="1" stop-color="{dark}"/></radialGradient>' for k, (light, dark) in enumerate((even, odd))]
    for i in range(10):
        (x0, y0), (x1, y1) = around(centre, radius, 36 * i - 36), around(centre, radius, 36 * i)
        parts.append(path(f"M{centre} {centre}L{x0} {y0}A{radius} {radius} 0 0 1 {x1} {y1}z", f"url(#s{i % 2})"))
    return parts


def drum(side):
    line = "#dfe8ec" if side == "silver" else "#f3cf7a"
    spokes = "".join("M310 310L{} {}".format(*around(310, 308, 36 * i)) for i in range(10))
    return svg(620, 620, *sectors(310, 308, side), path(spokes, extra=stroke("#000", 7, 0.4)), path(spokes, extra=stroke(line, 3)),
               circle(310, 310, 122, extra=stroke(line, 2, 0.6)),
               *(circle(*around(310, 112, 12 * i), 2.5, line) for i in range(30)))


def rim(side):
    metal, dark, _, (_, enamel) = SIDES[side]
    ring = lambda radius, paint, width, more="": circle(360, 360, radius, extra=f"{stroke(paint, width)} {more}")
    studs = (circle(*around(360, 332, 36 * i + turn), 4, metal) for i in range(10) for turn in (-7, 0, 7))
    return svg(720, 720, ring(300, "#000", 14, 'opacity="0.55" filter="url(#blur6)"'), ring(329, dark, 56), ring(329, metal, 52),
               ring(331, dark, 33), ring(331, enamel, 29), *studs, ring(355, "#fff", 1, 'opacity="0.4"'))


def hub(side):
    metal, dark, _, _ = SIDES[side]
    arrow = path("M128 76A37 37 0 1 0 137 104", extra=stroke("#fff", 13)) + path("M143 58V92H109z", "#fff", stroke("#fff", 4))
    return svg(200, 200, radial("go", "#9be06a", "#3f9a2c", "#1d5a18", cy=0.3, r=0.75), circle(100, 104, 88, "#000", 'opacity="0.6" filter="url(#blur6)"'),
               circle(100, 100, 90, metal, stroke(dark, 2)), circle(100, 100, 77, dark), circle(100, 100, 73, "url(#go)"),
               '<ellipse cx="100" cy="64" rx="52" ry="32" fill="url(#gloss)"/>', f'<g filter="url(#shadow)">{arrow}</g>')


def peg(side):
    return svg(26, 26, circle(13, 12, 9, SIDES[side][0], f'{stroke(SIDES[side][1], 1)} filter="url(#shadow)"'), circle(10.5, 9, 2.6, "#fff"))


def small_wheel(side):
    metal = SIDES[side][0]
    return svg(96, 96, circle(48, 48, 45, metal, 'filter="url(#shadow)"'), *sectors(48, 38, side),
               *(circle(*around(48, 41.5, 36 * i), 2, "#fff3c8") for i in range(10)), circle(48, 48, 11, metal),
               path("M39 2H57L48 22z", "#d8392e", stroke("#fff3c8", 1.5)))


def bulb(*colours):
    return svg(34, 34, radial("glass", *colours, cx=0.4, cy=0.35, r=0.65), circle(17, 17, 14, "url(#brass-dark)"), circle(17, 17, 11, "url(#glass)"))


def pointer():
    flap = "M32 99C26 76 8 52 8 29a24 24 0 0 1 48 0C56 52 38 76 32 99z"
    return svg(64, 104, linear("red", "#f0604c", "#8a1a16"), path(flap, "url(#red)", f'{stroke("#fbe9a8", 3)} filter="url(#shadow)"'),
               circle(32, 29, 10, "url(#brass)", stroke("#5a3810", 1)))


def stand():
    return svg(460, 430, linear("wood", "#2a130a", "#6a3418", "#2a130a", horizontal=True), path("M200 0H260L370 390H90z", "url(#wood)", stroke("#d2a044", 4)),
               rect(60, 378, 340, 20, 6, "url(#brass)"), rect(20, 396, 420, 34, 8, "url(#wood)", stroke("#d2a044", 3)))


def ticket(x, y, turn, paint):
    outline = "M-56-30H56V-9a9 9 0 0 0 0 18V30H-56V9a9 9 0 0 0 0-18z"
    star = " ".join("{},{}".format(*around(0, 7 if i % 2 else 17, 36 * i)) for i in range(10))
    return (f'<g transform="translate({x} {y}) rotate({turn})">' + path(outline, paint, f'{stroke("#5a3008", 1.5)} filter="url(#shadow)"')
            + rect(-39, -22, 78, 44, 4, extra=stroke("#8a2418", 2)) + f'<polygon points="{star}" fill="#a8281e"/></g>')


def tickets(*fans):
    """Each fan is its height and the number of its tickets."""
    parts = [linear("card", "#ffe58a", "#f0a828"), linear("rose", "#ffb48a", "#e86a3c")]
    for y, count in fans:
        for k in range(count):
            spread = k - (count - 1) / 2
            parts.append(ticket(88 + spread * 11, y + spread * 13, -16 + spread * 13, "url(#rose)" if (count - k) % 2 == 0 else "url(#card)"))
    return svg(176, 176, *parts)


def pictures():
    for side in SIDES:
        yield f"drum_{side}.webp", drum(side)
        yield f"rim_{side}.webp", rim(side)
        yield f"hub_{side}", hub(side)
        yield f"peg_{side}", peg(side)
        yield f"wheel_{side}", small_wheel(side)
    yield "lamp", bulb("#c9a36a", "#5a3c1c")
    yield "lamp_lit", bulb("#fff", "#ffe9a0", "#ffb040")
    yield "pointer", pointer()
    yield "stand.webp", stand()
    yield "tickets_1", tickets((88, 2))
    yield "tickets_2", tickets((88, 4))
    yield "tickets_3", tickets((66, 4), (106, 5))
