"""The events' four puzzles, dressed for each season, and the fittings that several puzzles share."""
from bench import *
from shaded import shaded

SEASONS = {
    "Halloween": dict(scenes=("Event_1_2", "Event_1_3"), wood="#46304f", paint="#c2621c", metal="#3a3542",
                      symbols="jack-o-lantern ghost bat spider skull candle candy owl crystal-ball",
                      trim="spider-web jack-o-lantern fallen-leaf"),
    "Midwinter": dict(scenes=("Event_2_3", "Event_2_2"), wood="#2c5068", paint="#a8322e", metal="#4c6572",
                      symbols="snowflake snowman bell wrapped-gift christmas-tree gloves scarf deer cookie",
                      trim="snowflake snowman bell"),
}
SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def common():
    for name, colour in {"amber": "#ffb02e", "green": "#52e03a", "red": "#ff3a26"}.items():
        yield f"Common/lamp_{name}", picture(
            110, 110, radial("halo", (0.3, colour, 0.75), (1, colour, 0)), radial("bulb", "#fff", colour, r=0.6),
            circle(0, 0, 55, "url(#halo)"), circle(0, 0, 22, "url(#bulb)"))
        if name != "amber":
            yield f"Common/stud_{name}", picture(160, 160, under("blur6", ring(0, 0, 60, colour, 12)),
                                                 circle(0, 0, 58, colour), circle(0, 0, 58, "url(#dome)"))
    yield "Common/stud", picture(148, 148, under("shadow", circle(0, 0, 68, BRASS)), circle(0, 0, 61, "url(#brass-dark)"),
                                 circle(0, 0, 57, "#5c7480"), circle(0, 0, 57, "url(#dome)"))
    yield "Common/niche", picture(126, 140, well(0, 0, 126, 140, "#c9b58a", "paper", 4))
    yield "Common/reset", picture(76, 76, under("shadow", circle(0, 0, 33, BRASS, BEVEL)),
                                  line("M-9,-9H6a10,10 0 0 1 0,21H-10", "#4a2e0e", 6), path("M-21,-9l14,-12v24Z", "#4a2e0e"))


def lock_parts():
    yield "Lock/cylinder", picture(190, 190, circle(0, 0, 90, BRASS, BEVEL), *(ring(0, 0, r, "#6e4718", 1, 0.3) for r in range(30, 88, 6)),
                                   path("M-11,6A22,22 0 1 1 11,6L17,52H-17Z", "#0e0904", stroke("#fbe9a8", 2, 0.6)), screw(-62, 0, 7, BRASS),
                                   screw(62, 0, 7, BRASS))
    yield "Lock/pick", picture(96, 260, under(
        "shadow", line("M3,124L-3,112L3,102L0,92V-20", "#1c2226", 9), line("M3,124L-3,112L3,102L0,92V-20", "#dfe6e9", 6),
        box(0, -66, 36, 120, 16, "#a3402a", BEVEL), box(0, -6, 26, 16, 3, "url(#rod)")), screw(0, -100, 5, BRASS), screw(0, -40, 5, BRASS))
    yield "Lock/bar", picture(96, 260, under(
        "shadow", box(0, -40, 15, 140, 3, "url(#steel-rod)"), box(0, 70, 46, 104, 12, "#24506a", BEVEL)),
        line("M7,52l-16,18l16,18", "#fbe9a8", 6))


def terminal_parts():
    bar = polygon([(-10, 0), (-7, -3), (7, -3), (10, 0), (7, 3), (-7, 3)], "#fff")
    places = {"a": (0, -22, 0), "g": (0, 0, 0), "d": (0, 22, 0), "f": (-11, -11, 90), "b": (11, -11, 90),
              "e": (-11, 11, 90), "c": (11, 11, 90)}
    for digit, lit in enumerate(SEGMENTS):
        bars = "".join(at(*places[name][:2], bar, turn=places[name][2]) for name in lit)
        yield f"Code/digit_{digit}", picture(40, 62, faded(0.6, under("blur2", bars)), bars)
    yield "Code/blank", picture(40, 62, box(0, 24, 32, 5, 2, "#fff"))
    yield "Code/key", picture(86, 94, under("shadow", box(0, 0, 80, 86, 12, "#c3cdd2", BEVEL)), box(0, -2, 68, 72, 8, "#2b3338"),
                              box(0, -22, 64, 28, 7, "url(#gloss)", 'opacity="0.4"'))


def season(name, scenes, wood, paint, metal, symbols, trim):
    corner, figure, small = trim.split()
    for index, symbol in enumerate(symbols.split()):
        yield f"{name}/symbol_{index}", picture(104, 104, shaded(symbol, 0, 0, 94))
    yield f"{name}/cover", picture(
        126, 140, slab(0, 0, 126, 140, paint, "wood-upright", 3), line("M-21,-70V70M21,-70V70", "#000", 2, 0.4),
        box(0, -8, 98, 98, 6, extra=stroke("#f3d98c", 2, 0.7)), faded(0.45, shaded(corner, 0, -8, 66)), box(0, 60, 50, 10, 5, BRASS))

    shutters, studs = load(scenes[0], "Shutters"), load(scenes[1], "Memory")
    garland = [shaded((small, corner, figure)[i % 3], x, -250, 40, 12 * (i % 3 - 1))
               for i, x in enumerate(range(-400, 401, 80))]
    yield f"{name}/shutters.webp", board(
        planks(wood, 7), slab(0, 14, 856, 476, "#4b2c18", "wood", 8), *garland,
        *(box(*cell(shutters, c, r), 132, 146, 4, "#120904") for c in range(shutters["Columns"]) for r in range(shutters["Rows"])))

    dressing = [planks(wood, 5), shaded(corner, -405, -205, 130, -15), shaded(figure, 400, 195, 130),
                shaded(small, 405, -205, 80, 15), shaded(small, -410, 205, 76, -20)]
    ticks = [at(0, 0, line(f"M0,-150v{-24 if a % 20 == 0 else -12}", "#f3d98c", 2.5), turn=a) for a in range(-80, 81, 5)]
    yield f"{name}/lock.webp", board(
        *dressing, *(slab(x, 0, 330, 84, "#23282c", "grain", 40) + screw(x * 1.38, 0, 14) + screw(x, 0, 14) for x in (-300, 300)),
        slab(0, 0, 470, 520, metal, radius=90), box(0, 0, 444, 494, 78, extra=stroke(BRASS, 4)), screws(0, 0, 350, 400, 13, BRASS), *ticks,
        circle(0, 4, 122, "#0008"), circle(0, 0, 120, SILVER), circle(0, 0, 104, "url(#brass-dark)"), circle(0, 0, 93, "#0e0904"),
        line("M-46,186Q-96,172 -130,140m2,24l-2,-24l24,3", "#f3d98c", 5, 0.8))
    yield f"{name}/memory.webp", board(
        *dressing, slab(-12, 0, 660, 530, metal, radius=30), screws(-12, 0, 620, 490, 9, BRASS), well(240, 0, 92, 490, "#171c20", radius=46),
        *(socket(240, 78 * (lamp - (studs["Lamps"] - 1) / 2)) for lamp in range(studs["Lamps"])))
    yield f"{name}/code.webp", board(
        planks(wood, 5), slab(0, 0, 920, 530, metal, radius=26), screws(0, 0, 886, 496), slab(-150, 0, 580, 484, "#1a1f22", "grain", 34),
        radial("tube", "#0c2e16", "#03100a", r=0.75), box(-150, 0, 548, 452, 28, "url(#tube)"),
        *(line(f"M-416,{y}H116", "#52e03a", 1, 0.06) for y in range(-210, 212, 5)), line("M-390,100H90", "#52e03a", 2, 0.4),
        well(312, 0, 296, 420, "#171c20"), shaded(figure, 220, 150, 62), shaded(small, 404, 150, 56))


def pictures():
    yield from common()
    yield from lock_parts()
    yield from terminal_parts()
    for name, look in SEASONS.items():
        yield from season(name, **look)
