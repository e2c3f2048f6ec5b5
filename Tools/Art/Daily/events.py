"""The two events' maps, entry pictures and markers: a graveyard hill at Halloween, and a mountain in the snow."""
import math
import random

from shaded import shaded
from theme import circle, linear, path, radial, rect, stroke, svg

WIDTH, HEIGHT = 1792, 768
# The path's stops, as in Scenes/Shop/Events.cpp.
STOPS = [(WIDTH / 2 + x, HEIGHT / 2 - y) for x, y in ((-430, -190), (-300, 30), (-90, -150), (80, 60), (290, -150), (420, 80))]
LIGHT = "#ffd070"
GLOW = radial("glow", (0, "#ffc060", 0.75), (0.4, "#ff9a30", 0.25), (1, "#ff8020", 0))


def place(x, y, scale, *parts):
    """Things are drawn standing on the origin."""
    return f'<g transform="translate({x:.0f} {y:.0f}) scale({scale:.2f})">{"".join(parts)}</g>'


def shadow(width):
    return f'<ellipse rx="{width}" ry="{width / 5}" fill="#050414" opacity="0.3"/>'


def window(x, y, width=10, height=16):
    return circle(x, y, height * 1.8, "url(#glow)") + rect(x - width / 2, y - height / 2, width, height, 2, LIGHT)


def ridge(dice, y, roughness, step, fill, jagged=False):
    points = [(x, y + dice.uniform(-roughness, roughness)) for x in range(-step, WIDTH + 2 * step, step)]
    if jagged:
        line = "".join(f"L{x} {y + (roughness if i % 2 else -roughness) * 0.8:.0f}" for i, (x, y) in enumerate(points))
    else:
        line = "".join(f"Q{x} {y:.0f} {(x + u) / 2} {(y + v) / 2:.0f}" for (x, y), (u, v) in zip(points, points[1:]))
    return path(f"M{-step} {HEIGHT}V{y}{line}V{HEIGHT}z", fill)


def bare_tree(dice):
    def bough(x, y, angle, length, width):
        u, v = x + length * math.sin(angle), y - length * math.cos(angle)
        line = path(f"M{x:.0f} {y:.0f}Q{(x + u) / 2 + dice.uniform(-6, 6):.0f} {(y + v) / 2:.0f} {u:.0f} {v:.0f}", extra=stroke("#140c22", round(width, 1)))
        forks = (-0.55, 0.5) if width > 1.8 else ()
        return line + "".join(bough(u, v, angle + turn + dice.uniform(-0.25, 0.25), length * 0.72, width * 0.62) for turn in forks)

    return shadow(30) + bough(0, 0, dice.uniform(-0.1, 0.1), 46, 12)


def grave(dice):
    shape = dice.choice(["M-13 0V-24a13 13 0 0 1 26 0V0z", "M-4 0V-24H-14V-32H-4V-42H4V-32H14V-24H4V0z", "M-12 0V-26L0-36L12-26V0z"])
    return shadow(20) + f'<g transform="rotate({dice.uniform(-9, 9):.0f})">{path(shape, "url(#stone)", stroke("#1c1630", 1.5))}</g>'


def pumpkin(dice):
    lobes = "".join(f'<ellipse cx="{x}" cy="-13" rx="{rx}" ry="13" fill="url(#rind)" {stroke("#7a2c08", 0.8)}/>' for x, rx in ((-8, 9), (8, 9), (0, 9)))
    body = shadow(20) + path("M0-25q0-6 4-7", extra=stroke("#3c5a20", 3.5)) + lobes
    if dice.random() < 0.4:
        return body
    return circle(0, -10, 52, "url(#glow)") + body + path("M-10-15l4-6l3 6zM3-15l3-6l4 6zM-10-10l4 2l3-2l3 2l3-2l3 2l4-2q-10 13-20 0z", "#fff0a0")


def fir(dice):
    tiers = (path(f"M0 {-top}L{half} {-low}Q0 {8 - low} {-half} {-low}z", "#123c48") + path(f"M0 {-top}L{half * 0.7} {-low - 10}q-8 6-14-1q-8 9-14 0L{-half * 0.8} {-low - 6}z", "#dcecf8")
             for top, low, half in ((62, 10, 32), (84, 34, 25), (104, 58, 18)))
    return shadow(32) + rect(-4, -12, 8, 13, 1, "#2a1c18") + "".join(tiers)


def drift(dice):
    return path("M-36 0Q-14-20 4-12Q22-16 38 0z", "#d5e6f6", 'opacity="0.55"')


def lamp_post(dice):
    return shadow(12) + circle(0, -52, 60, "url(#glow)") + path("M0 0V-46", extra=stroke("#141c2c", 3)) + path("M-5-46L-7-59L0-65L7-59L5-46z", LIGHT, stroke("#141c2c", 2))


def house(width, height, wall, roof, windows=2):
    half = width / 2
    lights = (window(-half + width * (k + 0.5) / windows, -height * 0.6) for k in range(windows))
    return (shadow(width * 0.75) + rect(-half, -height, width, height, 0, wall, stroke("#120c1e", 1.5))
            + "".join(path(f"M{-half} {-y}h{width}", extra=stroke("#000", 1, 0.18)) for y in range(9, height, 9))
            + path(f"M{-half - 9} {-height}L{-half + 12} {-height - 32}H{half - 12}L{half + 9} {-height}z", roof, stroke(roof, 5))
            + "".join(lights) + path("M-8 0V-18a8 8 0 0 1 16 0V0z", "#1a0f14"))


def gate():
    bars = "".join(f"M{x} 0V{-64 + abs(x) ** 2 / 70:.0f}" for x in range(-32, 33, 8)) + "".join(f"M{s * x} 0V-34" for s in (-1, 1) for x in range(58, 112, 9))
    posts = (rect(x - 8, -62, 16, 62, 1, "url(#stone)", stroke("#1c1630", 1.5)) + window(x, -70, 10, 13) for x in (-44, 44))
    return shadow(90) + circle(0, -30, 70, "url(#glow)") + path(f"{bars}M-112-26H112M-112-8H112M-40-44Q0-88 40-44", extra=stroke("#0c0816", 3)) + "".join(posts)


def chapel():
    tower = rect(-62, -104, 34, 104, 0, "#5a5478", stroke("#120c1e", 1.5)) + path("M-68-104L-45-156L-22-104z", "#241a3c") + window(-45, -82)
    return place(14, 0, 1, house(92, 56, "#4c466a", "#241a3c")) + tower


def crypt():
    columns = (rect(x - 5, -58, 10, 52, 0, "#8a84a8") for x in (-38, -22, 22, 38))
    return (shadow(70) + rect(-46, -60, 92, 60, 0, "#3c3658") + circle(0, -24, 50, "url(#glow)") + path("M-12-6V-36a12 12 0 0 1 24 0V-6z", "#b8f08a")
            + "".join(columns) + path("M-54-58L0-90L54-58z", "url(#stone)", stroke("#1c1630", 1.5)) + rect(-54, -7, 108, 8, 1, "#6a6488"))


def lift():
    cable = path("M0-84L330-230", extra=stroke("#141c2c", 2))
    cars = (place(x, -84 - x * 0.442, 1, path("M0 0V12", extra=stroke("#141c2c", 2)), rect(-13, 12, 26, 22, 5, "#c8382e"), rect(-9, 16, 18, 8, 1, LIGHT)) for x in (70, 190))
    return path("M-16 0L0-88L16 0M-11-28H11M-6-56H6", extra=stroke("#141c2c", 4)) + cable + "".join(cars) + place(-38, 0, 0.7, house(70, 46, "#7a4a34", "#eef6ff"))


def is_clear(x, y):
    """Of the path and of the landmarks above its stops."""
    for (ax, ay), (bx, by) in zip(STOPS, STOPS[1:]):
        t = max(0, min(1, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / math.dist((ax, ay), (bx, by)) ** 2))
        if math.dist((x, y - 14), (ax + t * (bx - ax), ay + t * (by - ay))) < 62:
            return False
    return all(abs(x - sx) > 100 or not -150 < y - sy < 150 for sx, sy in STOPS)


def landscape(seed, sky, hills, ground, road, things, landmarks, jagged=False):
    dice = random.Random(seed)
    parts = [GLOW, linear("sky", *sky), linear("ground", *ground), linear("stone", "#9a94b8", "#4c466a"), linear("rind", "#ffa030", "#d0500c"),
             radial("halo", (0.25, "#fff2d0", 0.5), (1, "#fff2d0", 0)), linear("far", *hills[0]), rect(0, 0, WIDTH, 300, 0, "url(#sky)")]
    parts += [circle(dice.uniform(0, WIDTH), dice.uniform(0, 190), dice.uniform(0.6, 1.7), "#fff", 'opacity="0.7"') for _ in range(170)]
    parts += [circle(1130, 92, 190, "url(#halo)"), circle(1130, 92, 56, "#fff2d0"), *(circle(1130 + x, 92 + y, r, "#e8d4a8") for x, y, r in ((-18, -14, 11), (20, 12, 14), (-10, 26, 6)))]
    parts += [ridge(dice, 160 if jagged else 190, 36, 120, "url(#far)", jagged), ridge(dice, 222, 26, 170, hills[1])]
    parts += [place(x + dice.uniform(-14, 14), dice.uniform(238, 262), dice.uniform(0.3, 0.5), things[0](dice)) for x in range(0, WIDTH, 30)]
    parts.append(ridge(dice, 262, 14, 220, "url(#ground)"))
    parts += [f'<ellipse cx="{dice.uniform(0, WIDTH):.0f}" cy="{dice.uniform(320, HEIGHT):.0f}" rx="{dice.uniform(80, 220):.0f}" ry="22" '
              f'fill="{dice.choice(("#fff", "#000"))}" opacity="0.09" filter="url(#blur16)"/>' for _ in range(26)]
    trail = f"M300 {HEIGHT + 30}" + "".join(f"L{x} {y}" for x, y in STOPS)
    parts += [path(trail, extra=f'{stroke("#050414", 62, 0.3)} filter="url(#blur6)"'), path(trail, extra=f'{stroke(road, 46)} filter="url(#blur2)"')]

    standing = [(y - 46, place(x + shift, y - 46, 1.15, landmark)) for (x, y), (shift, landmark) in zip(STOPS[1:], landmarks)]
    taken = []
    for _ in range(900):
        x, y = dice.uniform(0, WIDTH), dice.uniform(285, HEIGHT + 30)
        if is_clear(x, y) and all(math.dist((x, y), other) > 58 for other in taken):
            taken.append((x, y))
            thing = dice.choice(things if abs(x - WIDTH / 2) > 500 or y < 340 else things[2:])
            standing.append((y, place(x, y, 0.55 + (y - 260) / 620, thing(dice))))
    return parts + [drawing for _, drawing in sorted(standing)], dice


def halloween():
    manor = house(110, 64, "#3c3054", "#1c1230", 3) + place(0, -84, 0.6, house(70, 50, "#3c3054", "#1c1230"))
    parts, dice = landscape(31, ("#140c30", "#4a2468", "#d8683c"), (("#35204e", "#35204e"), "#281a40"), ("#3c3462", "#141a30"), "#7a5c58",
                            [bare_tree, bare_tree, grave, grave, pumpkin], [(0, gate()), (0, chapel()), (0, crypt()), (0, house(64, 42, "#5a3c34", "#241a3c")), (0, manor)])
    bat = path("M0 0q-5-9-10-4q-6-8-16-2q8 1 9 8q5-4 9 1q4-2 8 4q4-6 8-4q4-5 9-1q1-7 9-8q-10-6-16 2q-5-5-10 4z", "#0c0618")
    return parts + [place(dice.uniform(620, 1320), dice.uniform(40, 150), dice.uniform(0.5, 1.1), bat) for _ in range(11)]


def midwinter():
    snow = "#eef6ff"
    lodge = house(116, 56, "#7a4a34", snow, 4) + place(0, -76, 0.6, house(76, 44, "#7a4a34", snow))
    parts, dice = landscape(12, ("#061430", "#16406a", "#4a9aa8"), (((0, "#e4f0fc"), (0.14, "#5a7cac"), (1, "#2c4a78")), "#3c5c8c"), ("#9cbce0", "#3c5c94"), "#dbe8f6",
                            [fir, fir, drift, drift, drift, lamp_post, lambda dice: place(0, 0, 0.55, fir(dice))],
                            [(0, house(130, 50, "#6a7488", snow, 4)), (0, lift()), (0, lodge), (0, house(64, 42, "#8a3c34", snow)), (0, place(0, 0, 1.3, fir(dice=None)))], jagged=True)
    aurora = path("M200 110Q480 10 720 70T1300 20", extra=f'{stroke("#5af0b0", 44, 0.3)} filter="url(#blur16)"')
    return parts + [aurora] + [circle(dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT), dice.uniform(1, 3), "#fff", 'opacity="0.7"') for _ in range(420)]


def marker(light, dark):
    drop = "M52 122C40 100 8 86 8 50a44 44 0 0 1 88 0C96 86 64 100 52 122z"
    return svg(104, 128, radial("face", light, dark, cy=0.35, r=0.7), path(drop, "url(#brass)", 'filter="url(#shadow)"'),
               path(drop, extra=stroke("#4a2e0c", 1)), circle(52, 50, 39, "#4a2e0c"), circle(52, 50, 37, "url(#face)"))


EVENTS = {"Event_1": (halloween, ("#8a4cc0", "#2a1448"), "jack-o-lantern", ("candy", "top-hat", "money-bag", "candle")),
          "Event_2": (midwinter, ("#5ab8e8", "#123c68"), "snowman-without-snow", ("sled", "wrapped-gift", "teddy-bear", "ice-skate"))}


def pictures():
    for event, (draw, colours, icon, props) in EVENTS.items():
        land = "".join(draw())
        dusk = radial("edge", (0.5, "#000", 0), (1, "#02030c", 0.7), r=0.7) + rect(0, 0, WIDTH, HEIGHT, 0, "url(#edge)")
        yield f"{event}/map.jpg", svg(WIDTH * 0.75, HEIGHT * 0.75, f'<g transform="scale(0.75)">{land}{dusk}</g>')
        still_life = (shaded(name, x, 212, 96, turn) for name, x, turn in zip(props, (84, 182, 438, 536), (-12, -6, 6, 10)))
        yield f"{event}/set.jpg", svg(620, 270, f'<g transform="scale(0.7) translate(-470 -10)">{land}</g>', circle(310, 180, 190, "url(#glow)"),
                                      *still_life, shaded(icon, 310, 172, 180))
        yield f"{event}/icon", svg(64, 64, shaded(icon, 32, 31, 60))
        yield f"{event}/marker", marker(*colours)
