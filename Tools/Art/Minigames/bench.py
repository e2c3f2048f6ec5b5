"""What the puzzles are made of: wood, steel, stone and their fittings.

Every picture is drawn around its centre. Board files count y upward and drawings downward; spot() converts.
"""
import json
import math
import random
from pathlib import Path

from theme import circle, linear, noise, path, radial, rect, stroke, svg

BOARDS = Path(__file__).resolve().parents[3] / "Content" / "Minigames"
WIDTH, HEIGHT = 960, 570
BRASS, SILVER, BEVEL = "url(#brass)", "url(#silver)", 'filter="url(#bevel)"'

_MATERIALS = "".join([
    noise("wood", "0.006 0.16", 4, (0.07, 0.03, 0.01), 1.5, 0.4, 4),
    noise("wood-upright", "0.16 0.006", 4, (0.07, 0.03, 0.01), 1.5, 0.4, 9),
    noise("brushed", "0.004 0.7", 2, (0, 0.02, 0.03), 0.55, 0.35),
    noise("stone", 0.035, 5, (0.02, 0.02, 0.02), 1.2, 0.38, 5),
    noise("rust", 0.018, 5, (0.33, 0.15, 0.05), 2.6, 0.56, 12),
    radial("lamplight", (0, "#ffd9a0", 0.2), (0.5, "#ffd9a0", 0), (1, "#000", 0.5), cx=0.42, cy=0.25, r=0.85),
    radial("dome", (0, "#fff", 0.55), (0.45, "#fff", 0), (1, "#000", 0.45), cx=0.36, cy=0.3, r=0.75),
    linear("rod", "#6e4718", "#fbe9a8", "#d2a044", "#8a5a1e", "#4a2e0e", horizontal=True),
    linear("steel-rod", "#4a565e", "#f2f7f8", "#9aa8b0", "#3a454c", horizontal=True),
    linear("round", (0, "#fff", 0.1), (0.25, "#fff", 0.5), (0.5, "#fff", 0), (1, "#000", 0.5)),
])


def load(scene, section):
    return json.loads((BOARDS / f"Minigame_{scene}.json").read_text())[section]


def spot(point):
    return point["x"], -point["y"]


def cell(grid, column, row):
    x, y = spot(grid["Origin"])
    return x + column * grid["Step"]["x"], y + row * grid["Step"]["y"]


def polar(radius, degrees):
    """Clockwise from twelve o'clock."""
    return round(radius * math.sin(math.radians(degrees)), 2), round(-radius * math.cos(math.radians(degrees)), 2)


def at(x, y, *parts, turn=0, scale=1):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{"".join(parts)}</g>'


def under(effect, *parts):
    return f'<g filter="url(#{effect})">{"".join(parts)}</g>'


def faded(opacity, *parts):
    return f'<g opacity="{opacity}">{"".join(parts)}</g>'


def clipped(name, shape, *parts):
    return f'<clipPath id="{name}">{shape}</clipPath><g clip-path="url(#{name})">{"".join(parts)}</g>'


def around(count, *parts):
    return "".join(at(0, 0, *parts, turn=360 * index / count) for index in range(count))


def box(x, y, width, height, radius=0, fill="none", extra=""):
    """A rectangle by its centre."""
    return rect(x - width / 2, y - height / 2, width, height, radius, fill, extra)


def polygon(points, fill="none", extra=""):
    return path("M" + "L".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z", fill, extra)


def line(data, colour, width, opacity=1):
    return path(data, extra=stroke(colour, width, opacity))


def ring(x, y, radius, colour, width, opacity=1):
    return circle(x, y, radius, extra=stroke(colour, width, opacity))


def number(value, x, y, size, fill):
    return (f'<text x="{x}" y="{y + size * 0.36}" font-family="Roboto Slab" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="{fill}">{value}</text>')


def picture(width, height, *parts):
    return svg(width, height, _MATERIALS, at(width / 2, height / 2, *parts))


def screw(x, y, radius=8, fill=SILVER):
    return at(x, y, circle(0, 1.5, radius + 1, "#0008"), circle(0, 0, radius, fill),
              line(f"M{-radius * 0.65},0H{radius * 0.65}", "#1c1610", radius / 4), turn=(x * 7 + y * 13) % 90 - 45)


def screws(x, y, width, height, radius=8, fill=SILVER):
    return "".join(screw(x + i * width / 2, y + j * height / 2, radius, fill) for i in (-1, 1) for j in (-1, 1))


def edged(x, y, width, height, radius, upper, lower):
    left, top, right, bottom = x - width / 2, y - height / 2, x + width / 2, y + height / 2
    return (box(x, y, width, height, radius, extra=stroke("#000", 2, 0.55))
            + line(f"M{left + radius},{top + 2}H{right - radius}", upper, 3, 0.35)
            + line(f"M{left + radius},{bottom - 2}H{right - radius}", lower, 3, 0.3))


def slab(x, y, width, height, colour, texture="brushed", radius=10):
    """A raised plate."""
    return (box(x, y + 3, width + 3, height + 3, radius, "#0006")
            + under(texture, box(x, y, width, height, radius, colour))
            + edged(x, y, width, height, radius, "#fff", "#000"))


def well(x, y, width, height, colour, texture="grain", radius=12):
    """A sunken field."""
    return (under(texture, box(x, y, width, height, radius, colour))
            + "".join(box(x, y, width - n, height - n, radius, extra=stroke("#000", n, 0.13)) for n in (5, 11, 18))
            + edged(x, y, width, height, radius, "#000", "#fff"))


def planks(colour, count, seed=1):
    """Boards across the whole picture."""
    rng, height = random.Random(seed), HEIGHT / count
    boards = [rect(-480, -285 + i * height, WIDTH, height, 0, "#000", f'opacity="{rng.uniform(0, 0.22):.2f}"')
              + line(f"M-480,{-285 + i * height}h{WIDTH}", "#120904", 3, 0.8) for i in range(count)]
    return under("wood", box(0, 0, WIDTH, HEIGHT, 0, colour)) + "".join(boards)


def masonry(colours, width=160, height=82):
    rng = random.Random(3)
    stones = [rect(-560 + (column + row % 2 / 2) * width, -290 + row * height, width - 5, height - 5, 7,
                   rng.choice(colours), stroke("#fff", 1.5, 0.1))
              for row in range(HEIGHT // height + 2) for column in range(WIDTH // width + 2)]
    return under("stone", box(0, 0, WIDTH, HEIGHT, 0, "#14171a"), *stones)


def sheet(colour, texture="brushed"):
    return under(texture, box(0, 0, WIDTH, HEIGHT, 0, colour))


def board(*parts):
    """A puzzle's table: under lamplight, in a brass rim."""
    shape = box(0, 0, WIDTH - 8, HEIGHT - 8, 20, "#000")
    return picture(WIDTH, HEIGHT, clipped("table", shape, *parts, box(0, 0, WIDTH, HEIGHT, 0, "url(#lamplight)")),
                   box(0, 0, WIDTH - 9, HEIGHT - 9, 20, extra=stroke("#1b1006", 9)),
                   box(0, 0, WIDTH - 9, HEIGHT - 9, 20, extra=stroke(BRASS, 5)))


def socket(x, y, scale=1):
    """An unlit lamp, for the lit one to be laid over."""
    return at(x, y, circle(0, 2, 30, "#0007"), circle(0, 0, 28, BRASS), circle(0, 0, 22, "#241d1a"),
              circle(0, 0, 22, "url(#dome)"), scale=scale)


def chain(x1, y1, x2, y2, colour, link=14):
    count = round(math.hypot(x2 - x1, y2 - y1) / link)
    links = [box(i * link, 0, link + 5, 3, 1.5, colour) if i % 2 else
             box(i * link, 0, link + 3, link * 0.62, link * 0.3, extra=stroke(colour, link / 5.5))
             for i in range(count + 1)]
    return at(x1, y1, *links, turn=math.degrees(math.atan2(y2 - y1, x2 - x1)))


SUITS = {
    "Pike": "M0,-24C8,-12 22,-6 22,6C22,17 8,19 3,10C3,17 6,21 9,24H-9C-6,21 -3,17 -3,10C-8,19 -22,17 -22,6"
            "C-22,-6 -8,-12 0,-24Z",
    "Tref": "M-7,-4A11.5,11.5 0 1 1 7,-4A11.5,11.5 0 1 1 2.5,11C3,17 6,21 9,24H-9C-6,21 -3,17 -2.5,11"
            "A11.5,11.5 0 1 1 -7,-4Z",
    "Bubna": "M0,-25Q8,-11 20,0Q8,11 0,25Q-8,11 -20,0Q-8,-11 0,-25Z",
    "Heart": "M0,23C-8,12 -23,3 -23,-9C-23,-23 -5,-25 0,-11C5,-25 23,-23 23,-9C23,3 8,12 0,23Z",
}
