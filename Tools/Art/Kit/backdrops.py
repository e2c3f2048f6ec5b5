"""Full-screen pictures, two units wide for one high, with nothing that matters near the edges."""
import random

from theme import *

WIDTH, HEIGHT = 1080, 540


def whole(fill, extra=""):
    return rect(0, 0, WIDTH, HEIGHT, 0, fill, extra)


def lamplight(x=0.5, y=0.3):
    """A warm pool of light that falls off into blue-green shadow."""
    return (radial("pool", (0, LAMP, 0.34), (0.5, LAMP, 0.1), (1, LAMP, 0), cx=x, cy=y, r=0.55)
            + radial("dusk", (0.2, NIGHT, 0), (0.62, "#06191e", 0.55), (1, "#030d10", 0.94), cx=x, cy=y + 0.12, r=0.72)
            + whole("url(#pool)") + whole("url(#dusk)"))


def lying(x, y, degrees, *parts):
    return f'<g filter="url(#lift)"><g transform="translate({x} {y}) rotate({degrees})">{"".join(parts)}</g></g>'


LIFT = drop_shadow("lift", 2, 4, 4, 0.6)


def typed_page(dice, colour=PAPER):
    lines = "".join(rect(20, 44 + i * 12, dice.randint(90, 140), 2.4, 1, INK, 'opacity=".4"') for i in range(15) if i % 5 != 4)
    return rect(0, 0, 180, 240, 1, colour, 'filter="url(#paper)"') + rect(20, 20, 70, 6, 1, INK, 'opacity=".6"') + lines


def desk():
    dice = random.Random(4)
    planks = "".join(rect(0, i * 108, WIDTH, 108, 0, colour, f'filter="url(#wood{i})"') + rect(0, i * 108, WIDTH, 1.4, 0, "#140a04")
                     for i, colour in enumerate(("#6a4022", "#5f381d", "#704525", "#633b1f", "#6b4123")))
    return svg(WIDTH, HEIGHT, LIFT, *(noise(f"wood{i}", "0.004 0.22", 5, (0.13, 0.06, 0.02), 1.7, 0.36, i + 2) for i in range(5)), planks,
               lying(190, 62, 0, rect(0, 0, 700, 420, 10, "#17424a", 'filter="url(#grain)"'), rect(12, 12, 676, 396, 5, "none", stroke(BRASS, 1.2, 0.5)),
                     rect(17, 17, 666, 386, 3, "none", stroke(BRASS, 0.6, 0.4))),
               lying(-10, 20, -12, typed_page(dice, PAPER_DARK)), lying(10, 110, 7, typed_page(dice)),
               lying(930, 290, 14, rect(0, 0, 200, 260, 5, "#c29a55", 'filter="url(#paper)"'), rect(30, 40, 120, 46, 2, PAPER),
                     rect(42, 54, 90, 3, 1, INK, 'opacity=".5"'), rect(42, 68, 60, 3, 1, INK, 'opacity=".5"')),
               radial("coffee", "#1d0d04", "#3c1d09", "#7a4a1e"),
               lying(975, 110, 30, circle(0, 0, 62, "#d9d4c4"), circle(0, 0, 47, "#c2bca9"), rect(34, -8, 36, 16, 8, "#efeadb"),
                     circle(0, 0, 41, "#f3eee0"), circle(0, 0, 34, "url(#coffee)"), path("M-22-14a26 26 0 0 1 20-12", "none", stroke("#fff", 3, 0.35))),
               lying(105, 440, 38, rect(46, -8, 100, 16, 7, "#24120a"), rect(42, -6, 20, 12, 2, "url(#brass)"),
                     circle(0, 0, 44, "#bfe6ea", 'fill-opacity=".16" ' + stroke("url(#brass)", 7)), path("M-30-10a32 32 0 0 1 22-21", "none", stroke("#fff", 3, 0.4))),
               lying(790, 512, -9, rect(0, -5, 120, 10, 5, "#101418"), rect(78, -5, 5, 10, 0, "url(#brass)"), path("M2-4L-20 0L2 4Z", "url(#brass)")),
               lamplight())


def wall():
    motif = (path("M30 8Q44 28 30 46Q16 28 30 8ZM30 46Q42 40 48 48Q38 58 30 50Q22 58 12 48Q18 40 30 46ZM30 54L34 62L30 70L26 62Z", "#2c6a72")
             + rect(-0.5, 0, 1, 84, 0, "#0e2f36") + rect(59.5, 0, 1, 84, 0, "#0e2f36"))
    panels = "".join(rect(x, 438, 140, 120, 2, "#3a2211", stroke("#1a0d05", 3)) + rect(x + 8, 446, 124, 110, 2, "#55331a", stroke("#7a4e28", 1))
                     for x in range(-10, WIDTH, 160))
    return svg(WIDTH, HEIGHT, f'<pattern id="motif" width="60" height="84" patternUnits="userSpaceOnUse">{motif}</pattern>',
               noise("wood", "0.2 0.005", 4, (0.1, 0.05, 0.02), 1.3, 0.38), linear("rail", "#8a5a2e", "#4d2d15", "#241208"),
               f'<g filter="url(#grain)">{whole("#1e525b")}{whole("url(#motif)")}</g>',
               f'<g filter="url(#wood)">{rect(0, 416, WIDTH, 124, 0, "#4d2d15")}{panels}</g>',
               rect(-20, 416, WIDTH + 40, 12, 0, "#000", 'opacity=".6" filter="url(#blur2)"'), rect(0, 406, WIDTH, 16, 0, "url(#rail)"), lamplight(y=0.22))


def cork():
    dice = random.Random(9)
    holes = "".join(circle(dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT), 0.9, "#2a1606") for _ in range(120))
    return svg(WIDTH, HEIGHT, noise("dark", 0.22, 4, (0.24, 0.12, 0.04), 2.6, 0.46), noise("light", 0.3, 3, (0.92, 0.72, 0.44), 2.2, 0.52, 5),
               '<g filter="url(#light)">', whole("#a06f3a", 'filter="url(#dark)"'), "</g>", holes, lamplight())


def skyline(dice, base, tallest, colour, lit):
    parts, x = [], -20
    while x < WIDTH:
        width = dice.randint(34, 74)
        top = base - dice.uniform(0.35, 1) * tallest * (0.45 + 0.55 * min(1, abs(x - 520) / 420))
        parts.append(rect(x, top, width + 1, HEIGHT - top, 0, colour))
        parts.append(dice.choice([
            path(f"M{x - 2} {top + 1}L{x + width / 2} {top - width * 0.4}L{x + width + 2} {top + 1}Z", colour),
            rect(x + 8, top - 12, width - 16, 13, 0, colour) + rect(x + width / 2, top - 34, 1.4, 24, 0, colour),
            rect(x + 6, top - 13, 7, 14, 0, colour) + rect(x + 17, top - 9, 5, 10, 0, colour),
            path(f"M{x + 6} {top + 1}a{width / 2 - 6} {width / 2 - 8} 0 0 1 {width - 12} 0Z", colour)]))
        parts += [rect(wx, wy, 4, 6.5, 0.6, LAMP, f'opacity="{dice.uniform(0.3, 0.95):.2f}"')
                  for wx in range(x + 7, x + width - 8, 10) for wy in range(int(top) + 10, base - 6, 15) if dice.random() < lit]
        x += width
    return "".join(parts)


def street_lamp(x, ground):
    iron, top = "#03090b", ground - 330
    return (circle(x, top + 32, 260, "url(#halo)") + path(f"M{x - 14} {top + 56}L{x - 170} {ground + 30}H{x + 170}L{x + 14} {top + 56}Z", "url(#beam)", 'filter="url(#blur6)"')
            + f'<g transform="translate({x} {top})">' + path("M-22 8H22L14 56H-14Z", "url(#flame)")
            + path("M-22 8H22L14 56H-14ZM-7 8L-4 56M7 8L4 56", "none", stroke(iron, 2.4))
            + path("M-29 9Q-12 0-6-14H6Q12 0 29 9ZM-16 55H16L5 72V250L10 262V310L17 322V332H-17V322L-10 310V262L-5 250V72Z", iron)
            + circle(0, -18, 4.5, iron) + rect(-26, 88, 52, 3.5, 2, iron) + rect(-8, 150, 16, 5, 2, iron) + "</g>")


def detective(x, ground):
    figure = ("M-13-176Q-12-190-4-191Q1-187 6-191Q14-189 15-176Q28-175 31-170Q22-167 12-167Q13-158 9-153L17-158L19-146Q33-142 35-128"
              "L41-96Q41-90 31-76L40-38Q30-33 21-34L18-6L28-2V1H7L5-33H-3L-8-4L-7 1H-27V-2L-19-7L-18-34Q-34-33-50-44Q-34-62-29-80"
              "Q-38-92-37-99L-32-128Q-30-142-17-146L-15-158L-8-153Q-12-158-11-167Q-22-166-29-170Q-26-175-13-176Z")
    return (f'<g transform="translate({x} {ground}) scale(.84 1.08)">' + path(figure, LAMP, 'transform="translate(1.6 -1)" opacity=".85"') + path(figure, "#03090b") + "</g>")


def city(with_figure):
    dice = random.Random(12)
    ground = 478
    stars = "".join(circle(dice.uniform(0, WIDTH), dice.uniform(0, 240), dice.uniform(0.3, 0.9), "#d9f2f2", f'opacity="{dice.uniform(0.2, 0.8):.2f}"') for _ in range(130))
    glints = "".join(rect(dice.uniform(0, WIDTH), dice.uniform(392, 440), dice.uniform(6, 30), 1, 0.5, dice.choice((LAMP, LAMP, "#8fd0d0")),
                          f'opacity="{dice.uniform(0.1, 0.5):.2f}"') for _ in range(190))
    railing = rect(0, 420, WIDTH, 4, 0, "#040d10") + rect(0, 462, WIDTH, 3, 0, "#040d10") + "".join(
        rect(x, 422, 2.4, 52, 0, "#040d10") if x % 112 else rect(x - 4, 412, 10, 62, 1, "#040d10") + circle(x + 1, 408, 6, "#040d10") for x in range(0, WIDTH, 14))
    cobbles = "".join(rect(x + dice.uniform(0, 4) + row % 2 * 14, 476 + row * 8.2, 25, 5.6, 2.8, "#3b5a5c", f'opacity="{dice.uniform(0.05, 0.25):.2f}"')
                      for row in range(8) for x in range(-14, WIDTH, 29))
    rain = "".join(path(f"M{dice.uniform(0, WIDTH):.0f} {dice.uniform(0, HEIGHT):.0f}l-4 17", "none", stroke("#bfe6ea", 0.5, round(dice.uniform(0.05, 0.22), 2))) for _ in range(420))
    mist = rect(0, 250, WIDTH, 142, 0, "url(#mist)")
    return svg(WIDTH, HEIGHT, linear("sky", (0, "#04121a"), (0.4, "#0f3640"), (0.72, "#2f6c70")), linear("mist", (0, "#4f9092", 0), (1, "#4f9092", 0.36)),
               radial("halo", (0, "#ffe2a0", 0.9), (0.12, LAMP, 0.5), (0.4, "#e89a3a", 0.15), (1, "#e89a3a", 0)), radial("flame", "#fffdf0", "#ffe49a", "#f6ae45"),
               radial("moonlight", (0, "#cdeeee", 0.5), (0.3, "#9fd4d6", 0.14), (1, "#9fd4d6", 0)), linear("beam", (0, LAMP, 0.34), (1, LAMP, 0.03)),
               linear("river", "#1d4d54", "#081d23"), noise("cloud", "0.003 0.014", 5, (0.2, 0.42, 0.46), 1.5, 0.48, 11), noise("craters", 0.06, 3, (0.5, 0.64, 0.64), 2, 0.45),
               radial("shade", (0.5, "#02080a", 0), (1, "#02080a", 0.8), r=0.75),
               whole("url(#sky)", 'filter="url(#cloud)"'), stars, circle(235, 92, 150, "url(#moonlight)"), circle(235, 92, 28, "#e9f5ec", 'filter="url(#craters)"'),
               skyline(dice, 390, 230, "#17454e", 0.06), mist, skyline(dice, 390, 150, "#0e3038", 0.14), mist, skyline(dice, 390, 80, "#081f26", 0.24),
               rect(0, 388, WIDTH, 90, 0, "url(#river)"), glints, railing, rect(0, 472, WIDTH, 70, 0, "#061215"), cobbles,
               f'<ellipse cx="820" cy="{ground + 22}" rx="300" ry="44" fill="url(#halo)" opacity=".8"/>', street_lamp(830, ground + 18),
               detective(762, ground + 24) if with_figure else "", rain, whole("url(#shade)"))


def pictures():
    yield "Backdrops/desk.jpg", desk()
    yield "Backdrops/wall.jpg", wall()
    yield "Backdrops/cork.jpg", cork()
    yield "Backdrops/city.jpg", city(False)
    yield "Backdrops/loading.jpg", city(True)
