"""Lanternfold by night, seen from above the harbour, and what moves over it."""
import math
import random

from theme import LAMP, circle, linear, path, radial, rect, stroke, svg

WIDTH, HEIGHT = 1344, 576
TILE = 21
WALLS = ["#2f5560", "#3a5a68", "#5a4a4a", "#47586a", "#6a5648", "#2c4a58", "#4f6268", "#6b4640"]
ROOFS = ["#8a4a3c", "#3f6f78", "#7a5a44", "#4c6078", "#9a5a40", "#35606a"]


def at(i, j, height=0):
    """From the town plan to the picture."""
    return WIDTH / 2 + (i - j) * TILE, HEIGHT / 2 + (i + j) * TILE / 2 - height


def shape(points, fill, extra=""):
    return f'<polygon points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in points)}" fill="{fill}" {extra}/>'


def tone(colour, factor):
    return "#" + "".join(f"{min(255, int(int(colour[k:k + 2], 16) * factor)):02x}" for k in (1, 3, 5))


def plot(i, j, di=1, dj=1, height=0):
    return [at(i, j, height), at(i + di, j, height), at(i + di, j + dj, height), at(i, j + dj, height)]


def is_water(i, j):
    bi, bj = i // 4 * 4 + 2, j // 4 * 4 + 2
    x, y = at(bi, bj)
    bay = y > 395 + ((x - 800) / 330) ** 2 * 75
    return bay or -3 <= i < 0


def is_street(i, j):
    return i % 4 == 0 or j % 4 == 0


def glow(x, y, radius, opacity=1, squash=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{radius}" ry="{radius * squash}" fill="url(#glow)" opacity="{opacity}"/>'


def block(i, j, di, dj, height, wall, dice, base=0, lit=0.42):
    """Two walls with their windows, and a flat top."""
    parts = []
    for a, b, shade in (((i, j + dj), (i + di, j + dj), 1), ((i + di, j + dj), (i + di, j), 0.6)):
        parts.append(shape([at(*a, base), at(*b, base), at(*b, base + height), at(*a, base + height)], tone(wall, shade)))
        columns = max(1, round(math.dist(a, b) * 3))
        for floor in range(int((height - 3) / 8)):
            for column in range(columns):
                p, q = ([a[k] + (b[k] - a[k]) * (column + t) / columns for k in (0, 1)] for t in (0.28, 0.72))
                low = base + 3.5 + floor * 8
                light = dice.choice(["#ffd488", "#ffc060", "#ffe9b8"]) if dice.random() < lit else tone(wall, shade * 0.55)
                parts.append(shape([at(*p, low), at(*q, low), at(*q, low + 4.4), at(*p, low + 4.4)], light))
    parts.append(shape(plot(i, j, di, dj, base + height), tone(wall, 1.3), stroke(tone(wall, 1.7), 0.6)))
    return parts


def gable(i, j, di, dj, height, rise, wall, roof):
    back, front = at(i, j + dj / 2, height + rise), at(i + di, j + dj / 2, height + rise)
    a, b, c, d = plot(i, j, di, dj, height)
    return [shape([a, b, front, back], tone(roof, 0.6)), shape([b, c, front], tone(wall, 0.6)),
            shape([d, c, front, back], roof, stroke(tone(roof, 1.35), 0.5))]


def spire(i, j, side, height, rise, roof):
    _, b, c, d = plot(i, j, side, side, height)
    tip = at(i + side / 2, j + side / 2, height + rise)
    return [shape([d, c, tip], roof), shape([c, b, tip], tone(roof, 0.6))]


def tree(i, j, dice):
    x, y = at(i, j)
    r = dice.uniform(5, 8)
    leaf = dice.choice(["#24564a", "#2f6448", "#8a5a28", "#1f4a44"])
    return [rect(x - 0.8, y - 6, 1.6, 6, 0, "#1a1410"), circle(x, y - r - 3, r, tone(leaf, 0.7)),
            circle(x - r * 0.2, y - r * 1.25 - 3, r * 0.72, leaf)]


def house(i, j, di, dj, dice):
    x, y = at(i, j)
    downtown = math.exp(-((x - 900) / 210) ** 2 - ((y - 150) / 120) ** 2)
    height = dice.choice([12, 20, 20, 28]) + 8 * int(downtown * dice.uniform(0, 10))
    wall = dice.choice(WALLS)
    i, j, di, dj = i + 0.1, j + 0.1, di - 0.2, dj - 0.2
    parts = block(i, j, di, dj, height, wall, dice)
    if height < 34 and dice.random() < 0.8:
        return parts + gable(i, j, di, dj, height, 8, wall, dice.choice(ROOFS))
    return parts + block(i + di * 0.25, j + dj * 0.25, di * 0.4, dj * 0.4, dice.choice([4, 6, 12]), wall, dice, height)


def cathedral(i, j, dice):
    stone, copper = "#7a7468", "#4a9080"
    x, y = at(i + 2, j + 2)
    return [glow(x, y - 20, 70, 0.5), *block(i + 0.2, j + 0.8, 2, 1.4, 28, stone, dice, lit=0.9),
            *gable(i + 0.2, j + 0.8, 2, 1.4, 28, 16, stone, copper), *block(i + 2, j + 1.1, 0.8, 0.8, 62, stone, dice, lit=0.5),
            *spire(i + 2, j + 1.1, 0.8, 62, 38, copper)]


def precinct(i, j, dice):
    x, y = at(i + 1.5, j + 2.05, 58)
    return [*block(i + 0.2, j + 0.4, 2.6, 2.2, 28, "#7a5a48", dice, lit=0.85),
            *block(i + 1, j + 1, 1, 1, 40, "#8a6a54", dice, 28, lit=0), *spire(i + 0.9, j + 0.9, 1.2, 68, 16, "#4a9080"),
            glow(x, y, 26), circle(x, y, 6.5, "#fff3cf"), path(f"M{x} {y - 4.5}V{y}l3 2", extra=stroke("#33261a", 1))]


def fairground(i, j, dice):
    x, y = at(i + 1.5, j + 1.5)
    parts = [glow(x, y - 40, 80, 0.55), path(f"M{x - 18} {y}L{x} {y - 46}L{x + 18} {y}", extra=stroke("#c8b89a", 2)),
             f'<ellipse cx="{x}" cy="{y - 46}" rx="34" ry="38" fill="none" {stroke("#ffd9a0", 1.4)}/>']
    for k in range(14):
        px, py = x + 34 * math.cos(k * math.tau / 14), y - 46 + 38 * math.sin(k * math.tau / 14)
        parts += [path(f"M{x} {y - 46}L{px:.1f} {py:.1f}", extra=stroke("#ffd9a0", 0.6, 0.8)), glow(px, py, 8),
                  circle(px, py + 2, 2.8, ["#ff6a50", "#ffd060", "#70d0e0"][k % 3])]
    return parts


def park(i, j, dice):
    spots = sorted(((dice.uniform(0.2, 2.8), dice.uniform(0.2, 2.8)) for _ in range(15)), key=sum)
    return [shape(plot(i, j, 3, 3), "#173a34"), glow(*at(i + 1.5, j + 1.5), 34, 0.7, 0.5),
            *(part for a, b in spots for part in tree(i + a, j + b, dice))]


def docks(i, j, dice):
    parts = []
    for a in range(3):
        for b in range(4):
            paint = dice.choice(["#a04a38", "#2f7080", "#b08030", "#3a6a50"])
            parts += block(i + a + 0.05, j + b * 0.72 + 0.1, 0.85, 0.5, dice.choice([5, 5, 10]), paint, dice, lit=0)
    x, y = at(i + 2.6, j + 2.6)
    crane = f"M{x - 6} {y}l6 -58l6 58M{x - 4} {y - 20}h8M{x - 16} {y - 58}l62 14L{x} {y - 70}zM{x + 38} {y - 46}v24"
    return parts + [path(crane, extra=stroke("#d09a48", 1.5)), glow(x, y - 70, 8), circle(x, y - 70, 1.5, "#ff5040")]


def quarter(i, j, dice):
    parts = []
    cuts = dice.choice([[1, 1, 1], [1, 2], [2, 1], [1.5, 1.5]])
    for a, di in zip([sum(cuts[:k]) for k in range(len(cuts))], cuts):
        for b in range(3):
            parts += tree(i + a + di / 2, j + b + 0.5, dice) if dice.random() < 0.12 else house(i + a, j + b, di, 1, dice)
    return parts


LANDMARKS = {(-12, 0): cathedral, (0, -4): precinct, (-8, 12): fairground, (-8, 4): park, (-4 + 8, -12): park,
             (-20, 4): park, (12, -12): park, (12, -4): docks, (8, 0): docks, (0, 12): docks}


def lighthouse(x, y):
    """On Gull Point. It has been dark for twenty years."""
    rocks = [shape([(x - 62, y + 12), (x - 34, y - 8), (x + 8, y - 14), (x + 50, y - 2), (x + 66, y + 16), (x, y + 28)], "#16262c"),
             shape([(x - 40, y + 2), (x - 20, y - 10), (x + 20, y - 12), (x + 42, y + 2), (x, y + 12)], "#2c4248")]
    bands = [shape([(x - 11 + k, y - k * 14), (x + 11 - k, y - k * 14), (x + 10 - k, y - 14 - k * 14), (x - 10 + k, y - 14 - k * 14)],
                   "url(#red-band)" if k % 2 else "url(#pale-band)") for k in range(5)]
    return rocks + bands + [rect(x - 9, y - 73, 18, 3, 1, "#1a2428"), rect(x - 5, y - 83, 10, 10, 1, "#40646e"),
                            shape([(x - 8, y - 83), (x + 8, y - 83), (x, y - 92)], "#5a2a26")]


def city():
    dice = random.Random(7)
    tiles = [(i, j) for i in range(-40, 40) for j in range(-40, 40)
             if -70 < at(i, j)[0] < WIDTH + 70 and -70 < at(i, j)[1] < HEIGHT + 110]
    water = [rect(0, 0, WIDTH, HEIGHT, 0, "url(#sea)"), glow(800, 470, 330, 0.16, 0.3)]
    for _ in range(1100):
        x, y = dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT)
        water.append(path(f"M{x:.0f} {y:.0f}h{dice.uniform(4, 20):.0f}", extra=stroke("#7fc0c8", 0.6, dice.uniform(0.05, 0.3))))

    ground, lamps, standing = [], [], []
    for i, j in sorted(tiles, key=sum):
        x, y = at(i + 0.5, j + 0.5)
        bridge = -3 <= i < 0 and j % 8 == 0 and not is_water(0, j)
        if is_water(i, j) and not bridge:
            shore = any(not is_water(i - k, j - k) for k in (1, 2))
            if dice.random() < (0.4 if shore else 0.1):
                x += dice.uniform(-10, 10)
                water += [glow(x, y + 8, 3.5, 0.8, 3.2), glow(x, y, 11, 0.7, 0.7), rect(x - 1.6, y - 3.6, 3.2, 4, 1, "#ffe2a0")]
            continue
        a, b, c, d = plot(i, j)
        ground.append(shape([d, c, b, (b[0], b[1] + 7), (c[0], c[1] + 7), (d[0], d[1] + 7)], "#0c1a20"))
        paving = "#5a5448" if bridge else "#2a3c42" if is_street(i, j) else "#1b3036"
        ground.append(shape([a, b, c, d], paving, stroke(paving, 0.6)))
        if is_street(i, j) and ((i + j) % 2 == 0 or bridge):
            lamps += [glow(x, y, 30, 0.62, 0.55), path(f"M{x + 6} {y}v-9", extra=stroke("#10181a", 0.8)),
                      glow(x + 6, y - 9, 6), circle(x + 6, y - 9, 1.1, "#fff4d0")]
        if i % 4 == 1 and j % 4 == 1:
            standing.append(LANDMARKS.get((i - 1, j - 1), quarter)(i, j, dice))

    fog = [f'<ellipse cx="{dice.uniform(0, WIDTH):.0f}" cy="{dice.uniform(0, HEIGHT):.0f}" rx="{dice.uniform(120, 260):.0f}" '
           f'ry="{dice.uniform(20, 44):.0f}" fill="url(#fog)"/>' for _ in range(22)]
    return svg(WIDTH, HEIGHT, radial("glow", (0, "#ffd890", 0.9), (0.35, LAMP, 0.38), (1, "#ff9a40", 0)),
               radial("fog", (0, "#8fc0c8", 0.16), (1, "#8fc0c8", 0)), linear("sea", "#12404e", "#0e3a4a", "#082430"),
               linear("pale-band", "#a8bcc0", "#4a6068", horizontal=True), linear("red-band", "#8a3a34", "#3a1c1c", horizontal=True),
               linear("haze", (0, "#0e3440", 0.75), (0.3, "#0e3440", 0.08), (1, "#0e3440", 0)),
               radial("vignette", (0.5, "#020a0c", 0), (1, "#020a0c", 0.72), r=0.72),
               *water, *ground, *lamps, *(part for group in standing for part in group), *lighthouse(905, 492), *fog,
               rect(0, 0, WIDTH, HEIGHT, 0, "url(#haze)"), rect(0, 0, WIDTH, HEIGHT, 0, "url(#vignette)"))


def ferry():
    windows = [rect(22 + k * 8, 24, 4.5, 4, 1, "#ffd488") for k in range(8)]
    return svg(110, 56, path("M2 46q28 6 100 -1", extra=stroke("#a8dce0", 1.4, 0.5)), rect(48, 7, 9, 14, 1, "#a03a30"),
               rect(32, 15, 40, 8, 2, "#a8b4b0"), rect(18, 21, 70, 12, 2, "#c8ccc0"), *windows,
               path("M8 32H104L94 45H15z", "#1c2c34"), path("M9 33H103", extra=stroke("#b8322a", 2)))


def airship():
    return svg(150, 70, linear("hull", "#c8c0a8", "#7a8480", "#2c4048"), path("M26 28L4 8L12 28L4 48z", "#8a3a34"),
               '<ellipse cx="78" cy="28" rx="66" ry="22" fill="url(#hull)"/>',
               path("M14 28Q78 8 143 28M14 28Q78 46 143 28M14 28H143", extra=stroke("#20343a", 0.6, 0.5)),
               rect(62, 49, 36, 10, 4, "#3a2c24"), *(rect(67 + k * 7, 52, 4, 4, 1, "#ffd488") for k in range(4)))


def gulls():
    wings = (f"M{x} {y}q6 -7 11 0q5 -7 11 0" for x, y in ((4, 40), (36, 24), (70, 12), (58, 46), (92, 32)))
    return svg(120, 56, *(path(wing, extra=stroke("#dce8e8", 1.8, 0.9)) for wing in wings))


def pictures():
    yield "city.jpg", city()
    yield "ferry", ferry()
    yield "airship", airship()
    yield "gulls", gulls()
