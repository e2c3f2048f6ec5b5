"""What the store sells, drawn large from the icons' own shapes, and the boxes, pig and case in their moving parts."""
import runpy
from pathlib import Path
from types import SimpleNamespace

from shaded import shaded
from theme import circle, linear, path, radial, rect, stroke, svg

icon = SimpleNamespace(**runpy.run_path(str(Path(__file__).resolve().parent.parent / "Icons" / "icons.py")))
BEVEL, group, heap, line, paint, place = icon.BEVEL, icon.group, icon.heap, icon.line, icon.paint, icon.place
COIN, DIAMOND, HINT = icon.coin(), icon.diamond(), icon.hint()
FEW = [(48, 32, 0.56), (30, 61, 0.56, -14), (66, 62, 0.56, 12)]


def enlarged(side, *parts):
    """A 96-unit drawing with the icons' outline, at another size."""
    return svg(side, side, icon.PAINTS, group(group(*parts, extra='filter="url(#outline)"'), extra=f'transform="scale({side / 96})"'))


def clipped(name, outline, drawing):
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath>' + group(drawing, extra=f'clip-path="url(#{name})"')


def bundles():
    yield heap(HINT, (66, 36, 0.5, 75)) + heap(COIN, (36, 42, 0.5, -10), (28, 66, 0.42, 12)) + heap(DIAMOND, (62, 65, 0.52, 10))
    yield (heap(HINT, (73, 34, 0.44, 80)) + heap(icon.sack(COIN), (42, 46, 0.84))
           + heap(DIAMOND, (74, 68, 0.36, 12), (58, 77, 0.28, -10)))
    yield (heap(HINT, (22, 26, 0.36, 5), (76, 26, 0.36, 85)) + heap(icon.chest(DIAMOND), (48, 47, 0.82))
           + heap(COIN, (18, 75, 0.26), (31, 80, 0.22, 20), (79, 76, 0.26, -15)))


def open_box(box, ribbon):
    return "".join([path("M16 44L21 37H75L80 44Z", "#2a1608"), icon.ellipse(48, 42, 24, 4, "#fff3b0", 'opacity="0.85"'),
                    rect(16, 43, 64, 43, 3, paint(box), BEVEL), rect(40, 43, 16, 43, 0, paint(ribbon), BEVEL),
                    icon.glint(26, 62, 7), icon.glint(70, 73, 4)])


def pig(mood):
    face = {"happy": line("M62 49Q66 44 70 49", "#33200f", 2) + line("M63 63Q68 68 74 66", "#8c2440", 1.6),
            "worried": icon.ellipse(66, 49, 4.2, 5, "#fff") + circle(66, 47.5, 2.3, "#33200f") + line("M60 43L68 40", "#8c2440", 1.6)
            + line("M64 68Q68 64 73 67", "#8c2440", 1.6) + path("M56 44Q52 51 56 52Q60 51 56 44Z", "#9bdcff")}[mood]
    return "".join([
        heap(DIAMOND, (45, 24, 0.3, -8)) if mood == "happy" else "", rect(24, 68, 13, 17, 4, "#dd5f7c"), rect(54, 68, 13, 17, 4, "#dd5f7c"),
        line("M14 52Q5 52 7 45Q11 41 12 46", "#fc8093", 2.4), icon.ellipse(46, 54, 34, 26, paint("pink"), BEVEL),
        path("M57 34L69 22L73 41Z", "#f0718c", stroke("#f0718c", 3) + " " + BEVEL), path("M63 33L68 28L70 36Z", "#c94566"),
        rect(73, 47, 15, 16, 6, "#f0718c", BEVEL), icon.ellipse(80, 55, 1.1, 2.6, "#8c2440"), icon.ellipse(84.5, 55, 1.1, 2.6, "#8c2440"),
        icon.ellipse(61, 58, 5, 3.2, "#ee5f80", 'opacity="0.6"'), face, line("M37 35Q45 32 53 34", "#8c2440", 3),
        line("M19 50Q21 41 29 37", "#fff", 2.6, 0.6), place(icon.badge(), 36, 58, 0.26, -8)])


def hammer():
    return place(rect(43, 30, 10, 60, 4, paint("wood"), BEVEL) + rect(24, 12, 48, 24, 4, paint("silver"), BEVEL)
                 + rect(20, 10, 9, 28, 3, paint("silver"), BEVEL), 48, 48, 0.95)


def cart():
    spots = [(38, 26), (56, 24), (26, 35), (47, 34), (68, 34)]
    wheels = (circle(x, 77, 9, "#2c3338", BEVEL) + circle(x, 77, 5.5, paint("silver")) + circle(x, 77, 2, "#2c3338") for x in (31, 65))
    return "".join([heap(DIAMOND, *((x, y, 0.3, x * 7 % 50 - 25) for x, y in spots)), path("M14 42H82L74 74H22Z", paint("wood"), BEVEL),
                    line("M18 54H78M21 64H75", "#3c1d0b", 1, 0.6), rect(11, 39, 74, 8, 2, paint("silver"), BEVEL),
                    *(circle(x, 43, 1.3, "#4a565d") for x in range(18, 82, 12)), *wheels])


def mine():
    """A lamplit gallery, as a backdrop."""
    def frame(scale, shade):
        beams = rect(-205, -150, 30, 330, 3, paint("wood")) + rect(175, -150, 30, 330, 3, paint("wood")) + rect(-225, -172, 450, 32, 3, paint("wood"))
        return group(group(beams, extra='filter="url(#grain)"'), extra=f'transform="translate(200 210) scale({scale})" opacity="{shade}"')

    sleepers = (line(f"M{200 - 24 - k * k * 5} {250 + k * k * 5.4}H{200 + 24 + k * k * 5}", "#4a2a14", 3 + k * 2) for k in range(1, 7))
    rocks = (icon.polygon([icon.around(k * 97 % 400, k * 61 % 300, 26 + k * j * 7 % 24, j * 60 + k * 13) for j in range(6)],
                          "#4d6a70" if k % 2 else "#0a1a1e", 'opacity="0.22"') for k in range(46))
    gems = [(52, 120, 0.26, -30), (72, 142, 0.18, 20), (345, 96, 0.22, 25), (338, 250, 0.28, -15), (56, 268, 0.2, 10), (140, 76, 0.15, 0)]
    return svg(400, 440, icon.PAINTS, radial("rock", "#03090b", "#14333a", "#244c54", r=0.7), linear("floor", (0, "#0a1214", 0), (0.3, "#2a2018"), (1, "#4a3622")),
               radial("lamp", (0, "#ffd98a", 0.75), (1, "#ffc66b", 0)), rect(0, 0, 400, 440, 0, paint("rock")), *rocks,
               rect(0, 225, 400, 215, 0, paint("floor")), *sleepers, line("M186 250L70 440M214 250L330 440", "#8797a0", 5),
               frame(0.32, 0.35), frame(0.56, 0.6), *(place(DIAMOND, *gem) for gem in gems), frame(0.95, 1),
               circle(200, 112, 150, paint("lamp")), line("M200 76V92", "#22170c", 3), rect(188, 96, 24, 32, 6, "#fff0b8", stroke("#6e4718", 3)),
               path("M184 98L200 86L216 98Z", paint("brass")), rect(185, 126, 30, 6, 2, paint("brass")))


def open_case():
    return "".join([rect(11, 12, 74, 44, 6, paint("wood"), BEVEL), rect(16, 17, 64, 36, 3, paint("red")), line("M20 38H76", "#5c120e", 1.2),
                    path("M13 52H83L88 64H8Z", "#4a1512"), icon.ellipse(48, 59, 30, 4.5, "#ffe9a8", 'opacity="0.9"'),
                    rect(8, 62, 80, 20, 4, paint("wood"), BEVEL), *(rect(x, 62, 8, 20, 1, "#4a2510") for x in (20, 68)),
                    rect(41, 62, 14, 11, 3, paint("brass"), BEVEL)])


def seal():
    return icon.polygon(icon.star_points(48, 47, 43, 37, 16), paint("red"), BEVEL) + circle(48, 47, 32.5, extra=stroke("#fbe9a8", 1.2))


def pictures():
    wares = {
        "badge": icon.badge(), "ticket": icon.ticket(), "energy": icon.energy(),
        "coins": heap(COIN, *FEW), "coin_sack": icon.sack(COIN), "coin_chest": icon.chest(COIN),
        "diamonds": heap(DIAMOND, *FEW), "diamond_sack": icon.sack(DIAMOND), "diamond_chest": icon.chest(DIAMOND),
        "coffee": icon.coffee(), "donut": icon.donut(), "burger": icon.burger(), "cake": icon.cake(),
        "hints_1": place(HINT, 48, 48, 0.85), "hints_2": heap(HINT, (37, 50, 0.7, 28), (60, 50, 0.76, 62)),
        "hints_3": heap(HINT, (28, 40, 0.5, 15), (68, 40, 0.5, 75), (48, 32, 0.54, 45)) + place(icon.case(), 48, 64, 0.72),
        "energy_bar": rect(10, 34, 76, 30, 9, paint("brass"), BEVEL) + rect(14, 38, 68, 22, 6, "#2a1608")
        + "".join(rect(x, 40, 14, 18, 3, paint("amber")) for x in (17, 33, 49, 65)) + heap(icon.energy(), (48, 48, 0.85)),
        "cards": heap(icon.card("red"), (38, 48, 0.92, -14)) + heap(icon.card("teal"), (57, 49, 0.92, 10)),
        "furniture": shaded("couch-and-lamp", 48, 48, 80), "hammer": hammer(), "seal": seal(),
        "percent": seal() + line("M60 30L36 64", "#fff", 6) + "".join(circle(*at, 6.5, extra=stroke("#fff", 5)) for at in ((36, 37), (60, 57))),
    }
    for name, drawing in wares.items():
        yield f"{name}.webp", enlarged(176, drawing)

    crack = "L52 28L43 42L54 52L44 64L51 82L48 96"
    showpieces = {
        "foods": heap(icon.coffee(), (50, 36, 0.62)) + heap(icon.donut(), (27, 63, 0.5, -10)) + heap(icon.burger(), (65, 65, 0.54)),
        "pig_happy": pig("happy"), "pig_worried": pig("worried"), "cart": cart(), "crown": icon.vip(),
        "pig_left": clipped("half", f"M0 0H48{crack}H0Z", pig("worried")), "pig_right": clipped("half", f"M96 0H48{crack}H96Z", pig("worried")),
        "case_closed": icon.case(), "case_open": open_case(),
        **{f"bundle_{number}": drawing for number, drawing in enumerate(bundles(), 1)},
    }
    for kind, ribbon in {"silver": "blue", "gold": "red"}.items():
        showpieces[f"lootbox_{kind}"] = icon.lootbox(kind, ribbon)
        showpieces[f"lootbox_{kind}_lid"] = clipped("lid", "M0 0H96V45H0Z", icon.lootbox(kind, ribbon))
        showpieces[f"lootbox_{kind}_box"] = open_box(kind, ribbon)
    for name, drawing in showpieces.items():
        yield f"{name}.webp", enlarged(300, drawing)
    yield "mine.jpg", mine()
