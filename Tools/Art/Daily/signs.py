"""The calendar's leaves, the leaderboard's medals and the small signs that the daily screens share."""
import math

from theme import circle, linear, path, radial, rect, stroke, svg

MEDALS = {"gold": ("#fff0a8", "#e0a428", "#8a5a12"), "silver": ("#f6f9fa", "#a9b6be", "#56646e"), "bronze": ("#f6c49a", "#c0733c", "#6a3616"),
          "plain": ("#6fa3ab", "#24555f", "#0e2a30"), "out": ("#7a8488", "#3c4549", "#1c2224")}
LEAVES = {"taken": ("#4f7a48", "#b9b49c", "#8f8a74"), "today": ("#c8382e", "#fff6d0", "#ffcf6a"), "coming": ("#24606c", "#f3e6c8", "#d9c398")}


def medal(light, middle, dark):
    return svg(96, 96, linear("edge", light, middle, dark), linear("face", dark, middle), circle(48, 47, 43, "url(#edge)", 'filter="url(#shadow)"'),
               circle(48, 47, 35, "url(#face)", stroke(dark, 1.5)), circle(48, 47, 39, extra=f'{stroke(light, 2, 0.7)} stroke-dasharray="0.1 5"'))


def leaf(band, light, dark):
    rings = (circle(x, 24, 5, "#1a0f06") + rect(x - 3.5, 3, 7, 22, 3.5, "url(#brass)", 'filter="url(#shadow)"') for x in (34, 136))
    return svg(170, 236, radial("page", light, dark, cy=0.55, r=0.7), rect(9, 22, 152, 208, 10, "#a8966e", 'filter="url(#shadow)"'),
               rect(7, 14, 156, 211, 10, "url(#page)", 'filter="url(#paper)"'), path("M7 68V24q0-10 10-10H153q10 0 10 10V68z", band, 'filter="url(#bevel)"'),
               path("M12 73H158", extra=f'{stroke("#6b5436", 1.2, 0.6)} stroke-dasharray="2 5"'), *rings)


def tick():
    line = "M18 52L39 73L80 24"
    return svg(96, 96, linear("green", "#a8ec70", "#3f9a2c"), path(line, extra=f'{stroke("#173f12", 22)} filter="url(#shadow)"'), path(line, extra=stroke("url(#green)", 16)))


def arrow():
    return svg(56, 56, linear("lamp", "#fff0a8", "#f0a030"), path("M19 4H37V25H50L28 50L6 25H19z", "url(#lamp)", f'{stroke("#6e4718", 2)} filter="url(#shadow)"'))


def laurel():
    def spray(angle, lean):
        x, y = 88 - 64 * math.sin(math.radians(angle)), 80 + 64 * math.cos(math.radians(angle))
        return path("M0 0Q10-7 22 0Q10 7 0 0z", "url(#brass)", f'{stroke("#6e4718", 0.7)} transform="translate({x} {y}) rotate({angle + 180 + lean})"')

    branch = "".join(spray(angle, lean) for angle in range(126, 30, -14) for lean in (-38, 14))
    return svg(176, 176, branch, f'<g transform="translate(176 0) scale(-1 1)">{branch}</g>')


def magnifier():
    return svg(270, 270, radial("lens", (0.6, "#dff6ff", 0.04), (1, "#bfe8ff", 0.4)), '<g filter="url(#shadow)">',
               path("M156 156L186 186", extra=stroke("#b98430", 18)), path("M188 188L246 246", extra=stroke("#3a1c0c", 30)),
               path("M186 180L248 242", extra=stroke("#8a4c24", 8)), circle(99, 99, 84, extra=stroke("url(#brass)", 15)), "</g>",
               circle(99, 99, 77, "url(#lens)", stroke("#6e4718", 2)), path("M40 84A62 62 0 0 1 84 40", extra=stroke("#fff", 7, 0.6)))


def dash():
    return svg(196, 14, *(rect(x + 2, 2, 20, 10, 5, "#fff", stroke("#1a1420", 2, 0.8)) for x in range(2, 196, 28)))


def pictures():
    for name, colours in MEDALS.items():
        yield f"medal_{name}", medal(*colours)
    for name, colours in LEAVES.items():
        yield f"leaf_{name}.webp", leaf(*colours)
    for draw in (tick, arrow, laurel, magnifier, dash):
        yield draw.__name__, draw()
