"""The story's locks: the keeper's locker, the safe, the conjuror's casket, the storeroom and the oil store."""
from bench import *
from shaded import shaded


def blade(cuts, fill, extra=""):
    """A key's blade, 130 long around x = 0, with its teeth upward."""
    teeth = [(-58 + 24 * index + side, 4 - 10 * cut) for index, cut in enumerate(cuts) for side in (3, 18)]
    return polygon([(-65, 14), (-65, -2), *teeth, (66, 4), (60, 14)], fill, extra)


def locker():
    keys = load("Episode_2", "Keys")["Keys"]
    yield "Keys/board.webp", board(
        planks("#5a3d26", 6), under("rust", slab(-160, 0, 620, 590, "#4f6f66")),
        *(slab(-466, y, 26, 84, "#77878c") for y in (-170, 170)), well(312, 0, 284, 520, "#3a1f1c"),
        *(line(f"M186,{y}H438", "#c9a56a", 1.5, 0.2) for y in range(-164, 200, 82)))
    for index, key in enumerate(keys):
        metal = (BRASS, SILVER)[index % 2]
        bow = path("M-112,0a31,31 0 1 1 62,0a31,31 0 1 1 -62,0ZM-101,0a9,9 0 1 0 18,0a9,9 0 1 0 -18,0Z", metal,
                   'fill-rule="evenodd"')
        yield f"Keys/key_{index}", picture(240, 80, under("shadow", under(
            "bevel", box(-36, 3, 44, 20, 3, metal), at(44, 0, blade(key["Cuts"], metal)), bow)),
            line("M-40,7H100", "#000", 2.5, 0.3), ring(-81, 0, 24, "#000", 1.5, 0.25))
        yield f"Keys/lock_{index}", picture(
            190, 236, slab(0, 0, 178, 224, "#8b979b", radius=16), screws(0, 0, 150, 196, 6),
            well(0, -54, 156, 66, "#11181b", radius=6), at(0, -47, blade(key["Cuts"], "#f0dcae")),
            *(box(-47.5 + 24 * i, -83 + (40 - 10 * cut) / 2, 11, 36 - 10 * cut, 3, "url(#rod)")
              for i, cut in enumerate(key["Cuts"])),
            circle(0, 45, 52, "#0007"), circle(0, 42, 50, "url(#brass-dark)"), circle(0, 42, 41, BRASS, BEVEL),
            line("M0,18v14l-4,6l7,8l-3,6v14", "#150d05", 8))
    head = box(0, 0, 20, 92, 9, "url(#steel-rod)") + box(0, 0, 28, 22, 5, SILVER)
    yield "Keys/inserted", picture(130, 130, under("shadow", head))
    yield "Keys/turned", picture(130, 130, under("blur2", ring(0, 0, 53, "#7dff5a", 8)), ring(0, 0, 52, "#c9ffb0", 3),
                                 circle(0, 0, 38, BRASS), under("shadow", at(0, 0, head, turn=90)))


def safe():
    green = "#24493f"
    spokes = around(3, box(0, -34, 13, 68, 6, "url(#steel-rod)"), circle(0, -66, 12, SILVER))
    yield "Safe/board.webp", board(
        masonry(["#5d382c", "#693f30", "#52332a"], 120, 52), slab(0, 6, 690, 540, "#1a302b", "grain", 26),
        slab(0, 0, 610, 476, green, "grain", 16), box(0, 0, 574, 440, 10, extra=stroke("#d9b45c", 3)),
        box(0, 0, 560, 426, 6, extra=stroke("#d9b45c", 1)),
        *(at(262 * i, 196 * j, around(4, path("M0,0Q9,-9 0,-17Q-9,-9 0,0", "#d9b45c")), turn=45)
          for i in (-1, 1) for j in (-1, 1)),
        *(box(-308, y, 30, 96, 9, "url(#rod)") for y in (-150, 150)),
        *(screw(x, y, 6, BRASS) for x in range(-300, 301, 75) for y in (-252, 256)),
        at(170, 142, under("shadow", spokes, circle(0, 0, 22, BRASS)), scale=0.85),
        slab(-130, 150, 190, 64, "#c79a45"), screws(-130, 150, 168, 42, 4, BRASS), number(1911, -130, 150, 32, "#4a2e0e"))
    yield "Safe/close.webp", board(sheet(green, "grain"), box(0, 0, 900, 530, 10, extra=stroke("#d9b45c", 3)))
    yield "Safe/fittings.webp", picture(
        820, 540, circle(0, 4, 246, "#0007"), circle(0, 0, 243, BRASS), circle(0, 0, 232, "#0d1513"),
        path("M-16,-262H16L0,-226Z", "#d8382c", stroke("#fbe9a8", 2.5)), socket(-340, 0, 2),
        slab(340, 0, 104, 340, "#1a302b", "grain", 50), *(socket(340, y, 1.27) for y in (-110, 0, 110)))
    yield "Safe/progress", picture(470, 470, ring(0, 0, 218, "#4fd03a", 16), ring(0, 0, 218, "#d6ffc0", 5))
    yield "Safe/dial.webp", picture(
        420, 420, circle(0, 0, 205, SILVER), circle(0, 0, 198, "#17191c"), around(100, line("M0,-194v13", "#eee6d0", 2)),
        around(20, line("M0,-194v24", "#eee6d0", 3.5)),
        *(at(0, 0, number(10 * i, 0, -146, 32, "#f6eed8"), turn=36 * i) for i in range(10)), ring(0, 0, 116, "#666", 2))
    yield "Safe/knob", picture(
        220, 220, circle(0, 0, 104, "#59656c"), around(48, box(0, -96, 7, 17, 2, "#dfe6e9")), circle(0, 0, 86, "#aab5bb"),
        *(ring(0, 0, r, "#fff", 1, 0.3) for r in range(40, 86, 5)), circle(0, 0, 36, BRASS, BEVEL),
        around(8, path("M0,-28L5,-8H-5Z", "#6e4718")))


def casket():
    grid = load("Episode_6", "Casket")
    symbols = "top-hat rabbit crescent-moon star old-key dove crystal-ball rose".split()
    homes = [(block["Solution"]["X"], block["Solution"]["Y"]) for block in grid["Blocks"]]
    x, y = cell(grid, 1, 1)
    star = around(4, path("M0,-13L3,-3H-3Z", "#e3b95e"))
    watch = at(-322, 24, under("shadow", ring(0, -172, 20, BRASS, 7), box(0, -146, 30, 26, 5, "url(#rod)"),
                               circle(0, 0, 138, BRASS)), circle(0, 0, 127, "url(#brass-dark)"),
               under("paper", circle(0, 0, 122, "#f6ecd2")), around(60, line("M0,-119v5", "#33261a", 1.3)),
               *(circle(58 * (c - 1), 58 * (r - 1), 27, "#27485e") + shaded(name, 58 * (c - 1), 58 * (r - 1), 40)
                 for name, (c, r) in zip(symbols, homes)))
    yield "Casket/board.webp", board(
        sheet("#5c1424", "stone"), chain(-322, -170, -440, -290, "#d2a044"), watch,
        slab(x, y, 540, 540, "#4b2415", "wood", 18), box(x, y, 516, 516, 12, extra=stroke(BRASS, 4)),
        *(at(x + i, y + j, star) for n in range(-180, 181, 60) for i, j in ((n, -243), (n, 243), (-243, n), (243, n))),
        screws(x, y, 488, 488, 10, BRASS), well(x, y, 456, 456, "#190d0b"))
    for index, name in enumerate(symbols):
        yield f"Casket/block_{index}", picture(
            146, 146, box(0, 0, 143, 143, 14, BRASS, BEVEL), under("grain", box(0, 0, 129, 129, 9, "#e9d9b0")),
            circle(0, 0, 57, "url(#brass-dark)"), circle(0, 0, 52, "#27485e"), circle(0, 0, 52, "url(#dome)"),
            shaded(name, 0, 0, 76), circle(-49, -49, 16, "#33261a"), number(index + 1, -49, -49, 23, "#fbe9a8"))


def storeroom():
    lock = load("Episode_11", "Tumblers")
    colours = ["#e9dfc4", "#cf3a2e", "#2b8fd0"]
    marks = [circle(0, 0, 8, "#0005"), around(3, path("M0,-27L15,9H-15Z", "#fff9")), box(0, 0, 34, 34, 3, "#fff9")]
    places = [spot(place) for place in lock["Places"]]
    centres = [sum(places[place][0] for place in group) / len(group) for group in lock["Groups"]]
    arrows = around(4, line("M-7,-165l11,9l-11,9", "#e3b95e", 4))
    yield "Tumblers/board.webp", board(
        under("rust", sheet("#6d8582")), slab(0, 0, 860, 470, "#39474d", radius=40), screws(0, 0, 800, 410, 12),
        *(ring(x, 0, 156, "#8a979c", 34) for x in centres), *(ring(x, 0, 156, "#10171a", 28) for x in centres),
        *(at(x, 0, arrows) for x in centres),
        *(circle(x, y + 3, 67, "#0008") + circle(x, y, 65, colours[kind]) + circle(x, y, 65, "url(#dome)")
          + circle(x, y, 52, "#0c1113") for (x, y), kind in zip(places, lock["WinCombination"])))
    for kind, colour in enumerate(colours):
        yield f"Tumblers/tumbler_{kind}", picture(
            108, 108, under("shadow", circle(0, 0, 48, SILVER)), around(24, line("M0,-47v5", "#0007", 2)),
            circle(0, 0, 39, colour), marks[kind], circle(0, 0, 39, "url(#dome)"))
    whorl = "".join(f'<ellipse rx="{r}" ry="{r * 1.3}" fill="none" stroke-dasharray="{r * 2} 3" '
                    f'{stroke("#fff4ea", 1.4, 0.7)}/>' for r in range(3, 20, 3))
    yield "Tumblers/button", picture(
        124, 124, under("shadow", circle(0, 0, 56, "url(#brass-dark)")), circle(0, 0, 49, BRASS, BEVEL),
        line("M-35,13A37,37 0 1 1 35,13", "#4a2e0e", 6), path("M24,7L45,15L28,30Z", "#4a2e0e"), at(0, 2, whorl, turn=20))


def oil_store():
    discs = [spot(disc["Position"]) for disc in load("Episode_12", "Discs")["Parts"]]
    yield "Discs/board.webp", board(
        under("rust", sheet("#3b4a55")), *(slab(x, 0, 20, 600, "#2b363f") for x in (-140, 140)),
        *(screw(x, y, 8) for x in (-445, -140, 140, 445) for y in range(-240, 241, 80)),
        *(circle(x, y + 2, 131, "#05080a") for x, y in discs))
    yield "Discs/disc", picture(
        256, 256, circle(0, 0, 126, "#8a5a1e"), around(60, box(0, -122, 6, 8, 2, "#f3d98c")),
        under("grain", circle(0, 0, 117, "#d9ab52")), ring(0, 0, 42, "#6e4718", 2),
        around(6, at(0, 0, line("M0,-44V-116", "#6e4718", 2), turn=30)), circle(0, 0, 30, "url(#brass-dark)"),
        around(6, path("M0,-26L6,-8H-6Z", "#fbe9a8")), circle(0, 0, 9, "#4a2e0e"))
    (x1, y1), (x2, y2) = polar(117, 30), polar(42, 30)
    yield "Discs/windows", picture(256, 256, around(
        2, path(f"M{x1},{y1}A117,117 0 0 1 {x1},{-y1}L{x2},{-y2}A42,42 0 0 0 {x2},{y2}Z", "#06121a", 'opacity="0.52"'),
        ring(0, -80, 37, "#1b1006", 7), ring(0, -80, 37, "#fff3c4", 4)))
    for suit, outline in SUITS.items():
        for name, colour in {"Black": "#1d1d24", "Green": "#1f9a45", "Yellow": "#f7bd12", "Red": "#d6281f"}.items():
            yield f"Discs/{suit}_{name}", picture(72, 72, circle(0, 0, 34, "#fbf3de", stroke("#6e4718", 2)),
                                                  path(outline, colour, stroke("#2a1a08", 1.5)))


def pictures():
    for puzzle in (locker, safe, casket, storeroom, oil_store):
        yield from puzzle()
