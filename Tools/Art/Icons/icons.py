"""The icons of resources and rewards: 96 units square, lit from the upper left, with one dark outline."""
import math

from theme import circle, linear, path, radial, rect, stroke, svg

PAINTS = "".join([
    linear("gold", "#fff3b0", "#fbc834", "#d98a0c"), linear("gold-in", "#d98a0c", "#fbc834", "#ffe27a"),
    linear("red", "#f2664f", "#b8322a", "#7c1a16"), linear("teal", "#3f9aa3", "#1c5a66", "#103840"),
    linear("blue", "#5d9be0", "#2a5ca8", "#1a3670"), linear("amber", "#ffe98a", "#ffa22e", "#e8561a"),
    linear("wood", "#b0723a", "#7c4620", "#532a12"), linear("cream", "#fffdf4", "#f3e6c8", "#d9c398"),
    linear("bun", "#f8c674", "#e0923a", "#b4651f"), linear("pink", "#ffc2d0", "#fc8093", "#dd4f72"),
    linear("green", "#b9f26a", "#62b52e", "#2f7a1c"), linear("violet", "#b678e0", "#7038a8", "#44206e"),
    linear("cup", "#d8ccb4", "#fffdf6", "#efe4cc", "#b9a888", horizontal=True),
    linear("sleeve", "#7c4620", "#bd7c40", "#9a5c2a", "#5a2f14", horizontal=True),
    radial("lens", "#f0ffff", "#7fe8f0", "#1f9db8", cx=0.35, cy=0.3, r=0.8),
    '<filter id="outline" filterUnits="userSpaceOnUse" x="0" y="0" width="96" height="96" '
    'color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="1.1"/>'
    '<feColorMatrix values="0 0 0 0 0.14 0 0 0 0 0.08 0 0 0 0 0.04 0 0 0 9 -0.5" result="edge"/>'
    '<feOffset dy="1.6"/><feGaussianBlur stdDeviation="1.1"/>'
    '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.45 0"/>'
    '<feMerge><feMergeNode/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge></filter>',
])
BEVEL, SHADOW = 'filter="url(#bevel)"', 'filter="url(#shadow)"'


def paint(name):
    return f"url(#{name})"


def group(*parts, extra=""):
    return f'<g {extra}>{"".join(parts)}</g>'


def place(drawing, x, y, scale=1, turn=0):
    """Puts the centre of a 96-unit drawing at (x, y)."""
    return group(drawing, extra=f'transform="translate({x} {y}) rotate({turn}) scale({scale}) translate(-48 -48)"')


def ellipse(x, y, rx, ry, fill, extra=""):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}" {extra}/>'


def line(data, colour, width, opacity=1):
    return path(data, extra=stroke(colour, width, opacity))


def around(x, y, radius, degrees):
    return round(x + radius * math.sin(math.radians(degrees)), 2), round(y - radius * math.cos(math.radians(degrees)), 2)


def polygon(points, fill, extra=""):
    return path("M" + "L".join(f"{x} {y}" for x, y in points) + "Z", fill, extra)


def star_points(x, y, outer, inner, tips=5):
    return [around(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2)]


def cut_star(x, y, outer, inner, light, dark, tips=5):
    """A star whose every point has a lit and a shaded facet."""
    points = star_points(x, y, outer, inner, tips)
    return polygon(points, light, stroke(light, outer / 14)) + "".join(
        polygon([(x, y), points[i], points[i + 1]], dark) for i in range(0, tips * 2, 2))


def glint(x, y, size):
    return polygon(star_points(x, y, size, size / 4.5, 4), "#fff")


def coin():
    lantern = "M48 26v5M41 32h14M42 35Q31 48 42 61h12Q65 48 54 35ZM46 36Q41 48 46 60M50 36Q55 48 50 60M42 64h12M48 65v5"
    return "".join([
        circle(48, 51, 38, "#a85f08"), circle(48, 47, 38, paint("gold"), BEVEL), circle(48, 47, 29, paint("gold-in")),
        *(circle(*around(48, 47, 33.5, a), 1.1, "#b9730c") for a in range(0, 360, 15)),
        line(lantern, "#fff3b0", 3), place(line(lantern, "#a85f08", 2.6), 48, 47),
        line("M20 36A31 31 0 0 1 36 19", "#fff", 3, 0.7), glint(70, 25, 8)])


def diamond():
    facets = [("M28 18L9 40H30Z", "#9fe4ff"), ("M28 18L30 40L48 18Z", "#e6faff"), ("M48 18L30 40H66Z", "#8fdcfc"),
              ("M48 18L66 40L68 18Z", "#c4f0ff"), ("M68 18L66 40H87Z", "#48b2ea"), ("M9 40L48 85L30 40Z", "#3aa6e4"),
              ("M30 40L48 85L66 40Z", "#6fd0fa"), ("M66 40L48 85L87 40Z", "#1670b8")]
    return "".join(path(d, c, stroke("#eafcff", 0.9, 0.8)) for d, c in facets) + path(
        "M33 42H50L47 76Z", "#fff", 'opacity="0.3"') + glint(30, 29, 10)


def energy():
    return (path("M44 8H71L57 37H78L32 88L42 54H19Z", paint("amber"), stroke("#ffb23c", 2) + " " + BEVEL) +
            path("M46 12H56L38 46H26Z", "#fff", 'opacity="0.45"') + path("M52 42H70L40 76L49 50Z", "#d8440e", 'opacity="0.3"'))


def hint():
    return "".join([
        line("M58 58L68 68", "#d2a044", 8), place(rect(41, 33, 14, 30, 6, paint("wood"), BEVEL), 74, 74, 1, -45),
        place(rect(40, 45, 16, 6, 2, paint("brass"), BEVEL), 65, 65, 1, -45), circle(39, 39, 31, paint("brass"), BEVEL),
        circle(39, 39, 25, paint("brass-dark")), circle(39, 39, 23, paint("lens")),
        line("M23 37A17 17 0 0 1 37 23", "#fff", 4, 0.9), line("M55 43A17 17 0 0 1 44 55", "#fff", 2, 0.5), glint(47, 33, 6)])


def coffee():
    return "".join([
        path("M24 27H72L65 84Q48 90 31 84Z", paint("cup")), path("M25 43Q48 48 71 43L68 70Q48 76 28 70Z", paint("sleeve"), SHADOW),
        place(ellipse(48, 48, 7, 9.5, "#f3e6c8") + line("M48 39Q44 45 48 48T48 57", "#7c4620", 1.6), 48, 59, 1, 25),
        path("M29 10H67L71 22H25Z", "#5b3a26", stroke("#5b3a26", 3) + " " + BEVEL),
        rect(19, 20, 58, 9, 4, "#452917", BEVEL), line("M33 14H46", "#fff", 2, 0.35)])


def donut():
    ring = "M9 50a39 35 0 1 0 78 0a39 35 0 1 0 -78 0M37 46a11 8 0 1 0 22 0a11 8 0 1 0 -22 0"
    icing = ("M11 45C11 5 85 5 85 45Q85 57 78 58T68 68T54 70T38 71T25 63T11 45Z"
             "M34 43a14 11 0 1 0 28 0a14 11 0 1 0 -28 0")
    colours = ["#fff", "#ffe15a", "#5dd5f3", "#8cf040"]
    sprinkles = []
    for i in range(15):
        x, y = around(0, 0, 23 + 6 * (i % 2), i * 24)
        sprinkles.append(place(line("M46 48h4", colours[i % 4], 2.4), 48 + x, 42 + y * 0.75, 1, i * 67))
    return "".join([path(ring, paint("bun"), 'fill-rule="evenodd" ' + BEVEL), path(icing, paint("pink"), 'fill-rule="evenodd" ' + BEVEL),
                    line("M19 35Q24 24 36 20", "#fff", 3, 0.6), *sprinkles])


def burger():
    seeds = [(32, 27, -30), (44, 21, -10), (57, 23, 20), (67, 31, 40), (50, 31, 0), (39, 35, -20), (25, 36, -40), (60, 36, 10)]
    return "".join([
        path("M13 69H83Q84 85 68 85H28Q12 85 13 69Z", paint("bun"), BEVEL), rect(9, 57, 78, 15, 7.5, "#5e3018", BEVEL),
        path("M12 55H84L78 61H70L58 71L44 61H32L23 67L17 60Z", "#ffcf2e", BEVEL), rect(13, 48, 70, 9, 4.5, "#e03a26", BEVEL),
        path("M10 43H86Q91 52 81 51Q75 56 68 51Q61 56 54 51Q47 56 40 51Q33 56 27 51Q20 56 15 51Q5 52 10 43Z", paint("green"), BEVEL),
        path("M11 40C12 4 84 4 85 40Q85 46 78 46H18Q11 46 11 40Z", paint("bun"), BEVEL),
        *(place(ellipse(48, 48, 2.6, 1.4, "#fff6dc"), x, y, 1, turn) for x, y, turn in seeds)])


def cake():
    return "".join([
        ellipse(48, 77, 41, 10, paint("silver"), BEVEL), path("M16 40V71C16 85 80 85 80 71V40Z", paint("sleeve")),
        line("M17 63C22 75 74 75 79 63", "#fff0d0", 4),
        path("M15 40C15 24 81 24 81 40V50Q77 59 72 52Q68 66 61 56Q55 62 50 57Q44 69 38 56Q32 62 28 54Q21 62 15 49Z", paint("pink"), BEVEL),
        ellipse(48, 39, 30, 10, "#ffdbe3"),
        *(circle(x, y, 5.5, paint("cream"), SHADOW) + circle(x, y - 5, 3.8, paint("red")) + circle(x - 1, y - 6, 1, "#fff")
          for x, y in [(26, 37), (70, 37), (38, 43), (58, 43)]),
        rect(45, 20, 6, 17, 2, paint("lens")), path("M48 6Q57 18 48 20Q39 18 48 6Z", paint("amber"))])


def badge():
    shield = "M48 8Q61 19 75 13L84 25Q76 35 80 50Q83 75 48 88Q13 75 16 50Q20 35 12 25L21 13Q35 19 48 8Z"
    return "".join([path(shield, paint("brass"), BEVEL), place(path(shield, paint("red"), stroke("#6e4718", 2)), 48, 48, 0.78),
                    circle(48, 49, 20, extra=stroke("#fbe9a8", 1.5, 0.8)),
                    group(cut_star(48, 49, 17, 7.5, "#fff0b0", "#d9a02c"), extra=SHADOW), glint(24, 23, 6)])


def ticket(colour="gold", ink="#a8321e"):
    return place("".join([
        path("M9 26H87V41a7 7 0 0 0 0 14V70H9V55a7 7 0 0 0 0 -14Z", paint(colour), BEVEL),
        rect(21, 32, 54, 32, 3, extra=stroke(ink, 1.8)), polygon(star_points(43, 49, 12, 5), ink),
        path("M63 34V63", extra=stroke(ink, 1.8) + ' stroke-dasharray="2 4"')]), 48, 48, 0.95, -20)


def lootbox(box, ribbon):
    loop = path("M48 29C36 2 12 12 26 26Q32 31 48 29Z", paint(ribbon), BEVEL) + path("M44 27Q33 15 29 19Q30 26 44 27Z", "#000", 'opacity="0.35"')
    return "".join([
        rect(16, 40, 64, 46, 4, paint(box), BEVEL), rect(40, 40, 16, 46, 0, paint(ribbon), BEVEL),
        rect(16, 44, 64, 6, 0, "#000", 'opacity="0.28"'), rect(11, 28, 74, 17, 4, paint(box), BEVEL),
        rect(38, 28, 20, 17, 0, paint(ribbon), BEVEL), loop, group(loop, extra='transform="translate(96) scale(-1 1)"'),
        rect(41, 20, 14, 12, 5, paint(ribbon), BEVEL), glint(26, 62, 7), glint(70, 73, 4)])


def mood(light, middle, dark, mouth, brows=""):
    return "".join([
        radial("face", light, middle, dark, cx=0.38, cy=0.28, r=0.8), circle(48, 47, 38, paint("face"), BEVEL),
        *(ellipse(x, 40, 4.5, 6.5, "#33200f") + circle(x - 1.3, 37.5, 1.6, "#fff") for x in (35, 61)),
        line(mouth + brows, "#33200f", 4.5), line("M21 32A31 31 0 0 1 38 17", "#fff", 3, 0.55)])


def clock():
    return "".join([
        circle(48, 14, 6, extra=stroke("#e3b95e", 3)), rect(42, 15, 12, 8, 2, paint("brass"), BEVEL),
        circle(48, 54, 34, paint("brass"), BEVEL), circle(48, 54, 28.5, paint("brass-dark")), circle(48, 54, 27, paint("cream")),
        *(line("M{} {}L{} {}".format(*around(48, 54, 24, a), *around(48, 54, 21 if a % 90 else 19, a)), "#33261a", 1.8)
          for a in range(0, 360, 30)),
        line("M48 37V54L60 61", "#33261a", 3.2), circle(48, 54, 3, "#b8322a")])


def vip():
    return "".join([
        path("M24 66C20 26 76 26 72 66Z", paint("violet")), path("M18 70L12 30L33 49L48 20L63 49L84 30L78 70Z", paint("gold"), BEVEL),
        *(circle(x, y, 5, paint("cream"), BEVEL) for x, y in [(13, 28), (48, 17), (83, 28)]),
        rect(15, 66, 66, 14, 5, paint("gold"), BEVEL), path("M48 42L56 53L48 63L40 53Z", paint("red"), BEVEL),
        *(circle(x, 73, 3.4, paint(c)) for x, c in [(29, "lens"), (48, "red"), (67, "lens")])])


def case():
    return "".join([
        line("M35 28V21Q35 16 40 16H56Q61 16 61 21V28", "#6b3a1a", 6), rect(9, 27, 78, 54, 7, paint("wood"), BEVEL),
        path("M9 34Q9 27 16 27H80Q87 27 87 34V49Q48 62 9 49Z", "#a9692f", SHADOW), line("M14 46Q48 57 82 46", "#f3d9a0", 1, 0.6),
        *(rect(x, 27, 8, 54, 1, "#4a2510") + rect(x - 2, 49, 12, 10, 2, paint("brass"), BEVEL) for x in (20, 68)),
        rect(40, 48, 16, 16, 4, paint("brass"), BEVEL), circle(48, 54, 2.2, "#33261a"), line("M48 55v4", "#33261a", 2)])


def trophy():
    return "".join([
        line("M28 20H13Q11 46 36 49M68 20H83Q85 46 60 49", "#e3a92e", 5), path("M43 55H53L54 66L62 73H34L42 66Z", paint("gold-in")),
        path("M25 11H71Q73 56 48 60Q23 56 25 11Z", paint("gold"), BEVEL), rect(22, 9, 52, 7, 3, paint("gold"), BEVEL),
        rect(26, 72, 44, 14, 3, paint("wood"), BEVEL), rect(38, 76, 20, 6, 1, paint("brass")),
        polygon(star_points(48, 35, 12, 5), "#b9730c"), line("M31 21Q31 38 36 46", "#fff", 2.5, 0.7)])


def card(colour):
    return "".join([rect(23, 13, 50, 70, 5, paint("cream"), SHADOW), rect(27, 17, 42, 62, 3, paint(colour)),
                    circle(48, 48, 16, extra=stroke("#fbe9a8", 1.5)), cut_star(48, 48, 12, 5, "#fff0b0", "#d9a02c")])


def video():
    return "".join([
        rect(10, 19, 76, 58, 7, paint("teal"), BEVEL), rect(15, 32, 66, 32, 2, paint("amber")),
        *(rect(x, y, 7, 5, 1, "#f3e6c8") for x in range(17, 80, 11) for y in (23, 68)),
        path("M41 37L60 48L41 59Z", "#fff", stroke("#fff", 2) + " " + SHADOW)])


def lock():
    return "".join([line("M32 45V29a16 16 0 0 1 32 0V45", "#8797a0", 10), line("M31 45V29a16 16 0 0 1 32 0V45", "#e6edf0", 4),
                    rect(18, 41, 60, 45, 9, paint("brass"), BEVEL), circle(48, 59, 6, "#33261a"), path("M46 60h4l3 15h-10Z", "#33261a")])


def pig():
    return "".join([
        place(coin(), 46, 21, 0.34), rect(24, 68, 13, 17, 4, "#dd5f7c"), rect(54, 68, 13, 17, 4, "#dd5f7c"),
        line("M14 50Q5 48 9 41", "#fc8093", 3), ellipse(46, 54, 34, 26, paint("pink"), BEVEL),
        path("M57 35L69 22L73 42Z", "#f0718c", stroke("#f0718c", 3) + " " + BEVEL), rect(73, 47, 15, 17, 6, "#f0718c", BEVEL),
        ellipse(83, 55, 1.4, 3, "#8c2440"), circle(66, 48, 3, "#33200f"), line("M37 35Q45 32 53 34", "#8c2440", 3),
        line("M20 50Q22 41 30 38", "#fff", 3, 0.6)])


def heap(drawing, *spots):
    """Several of one thing, each casting a shadow on those behind it."""
    return "".join(group(place(drawing, *spot), extra=SHADOW) for spot in spots)


def sack(drawing):
    return "".join([
        path("M35 29L27 11Q37 15 42 9Q50 15 56 9Q61 15 69 11L61 29Z", paint("bun"), BEVEL),
        path("M36 28C4 52 8 86 30 86H66C88 86 92 52 60 28Z", paint("wood"), BEVEL), rect(32, 25, 32, 7, 3.5, paint("red"), BEVEL),
        heap(drawing, (48, 60, 0.46), (19, 78, 0.24, -20), (78, 78, 0.26, 15))])


def chest(drawing):
    spots = [(30, 35), (48, 31), (66, 35), (22, 46), (39, 44), (57, 45), (74, 46)]
    return "".join([
        path("M12 50L17 16Q48 6 79 16L84 50Z", paint("brass"), BEVEL), path("M18 50L22 20Q48 12 74 20L78 50Z", "#4a1512"),
        heap(drawing, *((x, y, 0.3, x * 7 % 50 - 25) for x, y in spots)), rect(11, 52, 74, 33, 4, paint("wood"), BEVEL),
        line("M13 69H83", "#3c1d0b", 1, 0.6), *(rect(x, 52, 8, 33, 1, paint("brass"), BEVEL) for x in (17, 71)),
        rect(9, 50, 78, 7, 2, paint("brass"), BEVEL), rect(40, 52, 16, 19, 4, paint("brass"), BEVEL), circle(48, 62, 2.8, "#33261a")])


def pictures():
    few = [(48, 32, 0.56), (30, 61, 0.56, -14), (66, 62, 0.56, 12)]
    icons = {
        "coin": coin(), "diamond": diamond(), "energy": energy(), "hint": hint(), "coffee": coffee(), "donut": donut(),
        "burger": burger(), "cake": cake(), "badge": badge(), "ticket": ticket(), "clock": clock(), "vip": vip(),
        "case": case(), "trophy": trophy(), "video": video(), "lock": lock(), "pig": pig(),
        "experience": cut_star(48, 51, 41, 20, "#9bdcff", "#2f86d6") + glint(38, 41, 8),
        "star": cut_star(48, 51, 41, 20, "#ffe670", "#eda416") + glint(38, 41, 8),
        "lootbox_gold": lootbox("gold", "red"), "lootbox_silver": lootbox("silver", "blue"), "gift": lootbox("teal", "gold"),
        "mood_red": mood("#ffa58a", "#ea4a30", "#9c1c12", "M34 68Q48 55 62 68", "M28 30L39 26M68 30L57 26"),
        "mood_yellow": mood("#fff3a8", "#fbc834", "#cf830a", "M35 63H61"),
        "mood_green": mood("#dcffa0", "#7fd63a", "#36800f", "M31 57Q48 75 65 57"),
        "card": heap(card("red"), (38, 48, 0.92, -14)) + heap(card("teal"), (57, 49, 0.92, 10)),
        "tickets": heap(ticket("red", "#fbe9a8"), (46, 38, 0.84, -6)) + heap(ticket(), (50, 58, 0.84, 14)),
        "coins": heap(coin(), *few), "coin_sack": sack(coin()), "coin_chest": chest(coin()),
        "diamonds": heap(diamond(), *few), "diamond_sack": sack(diamond()), "diamond_chest": chest(diamond()),
        "hints": heap(hint(), (37, 50, 0.7, 28), (60, 50, 0.76, 62)),
    }
    for name, drawing in icons.items():
        yield name, svg(96, 96, PAINTS, group(drawing, extra='filter="url(#outline)"'))
