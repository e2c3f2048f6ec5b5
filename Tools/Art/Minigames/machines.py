"""The story's heavy things: the ore crates, the timer's wires, the dealer's scales and the gate winch."""
from bench import *
from shaded import shaded


def ore(width, height, seed):
    rng, lumps = random.Random(seed), []
    for _ in range(int(width * height / 90) + 6):
        x, y, side = rng.uniform(-width / 2, width / 2), rng.uniform(-height / 2, height / 2), rng.uniform(6, 11)
        corners = [polar(side * rng.uniform(0.7, 1.1), 60 * i + rng.uniform(-20, 20)) for i in range(6)]
        colour = rng.choice(["#3d4147", "#565b61", "#6e7378", "#2f3338", "#565b61", "#a9803c"])
        lumps.append(at(x, y, polygon(corners, colour, stroke("#111", 1)), polygon([(0, 0), *corners[4:], corners[0]], "#fff3")))
    return "".join(lumps)


def crates():
    yard = load("Episode_4", "Crates")
    step, marked = yard["Step"]["x"], yard["Blocks"][0]
    middle = (marked["Length"] - 1) / 2
    door = cell(yard, marked["Initial"]["X"] + middle, marked["Initial"]["Y"])
    goal = cell(yard, yard["TargetBlockPlace"]["X"] + middle, yard["TargetBlockPlace"]["Y"])
    props = [at(*cell(yard, wall["Y"], wall["X"]), slab(0, 0, 68, 68, "#33373b", "stone", 6), circle(0, 0, 29, "#2c1a0c"),
                circle(0, 0, 25, "#9b7748"), *(ring(1, 1, r, "#5a3d1e", 1.5) for r in (5, 11, 16, 21)))
             for wall in yard["Disabled"]]
    yield "Crates/board.webp", board(
        sheet("#4a4037", "stone"), at(-390, 190, ore(130, 130, 1)), at(400, -200, ore(110, 120, 2)),
        *(slab(x, 0, 34, 600, "#6b4524", "wood-upright", 3) for x in (-284, 284)), well(0, 0, 532, 532, "#26221e", "stone", 4),
        *(box(*cell(yard, c, r), step - 4, step - 4, 4, "#fff", 'opacity="0.045"')
          for c in range(yard["Columns"]) for r in range(yard["Rows"])),
        *(slab(x, goal[1], 16, 76, "#4b3018", "wood-upright", 2) for x in range(-52, 480, 37)),
        *(box(205, goal[1] + y, 550, 6, 0, SILVER) for y in (-21, 21)),
        box(*goal, 142, 68, 6, "#d8382c55", stroke("#ff6a50", 4) + ' stroke-dasharray="12 9"'),
        at(*door, slab(0, 0, 146, 146, "#6b4524", "wood-upright", 3), *(slab(0, y, 140, 16, "#333a3e", radius=2) for y in (-50, 50)),
           ring(30, 0, 14, SILVER, 5)),
        *props, under("blur16", circle(-385, -150, 80, "#ffb84a88")), shaded("diya-lamp", -385, -150, 110),
        shaded("pick", -385, 30, 130, 20), shaded("rock", 385, 110, 100))
    yield "Crates/open", picture(
        300, 300, radial("light", (0, "#fff0b8", 1), (0.45, "#ffb84a", 0.6), (1, "#ffb84a", 0)),
        box(0, 0, 146, 146, 3, "#1c1006", stroke("#6b4524", 8)), circle(0, 0, 148, "url(#light)"),
        line("M-22,-68V68M22,-68V68" + "".join(f"M-22,{y}h44" for y in range(-50, 60, 25)), "#4b3018", 6))
    for index, block in enumerate(yard["Blocks"]):
        length, across = block["Length"] * step, block["Type"] == "Horizontal"
        colour = "#c23a2b" if index == 0 else "#f2c27c" if across else "#d99a55"
        arrows = line("".join(f"M{x},-14l16,14l-16,14" for x in (-34, -8, 18)), "#fff3d0", 7)
        crate = at(0, 0, slab(0, -1, length - 7, step - 8, colour, "brushed", 5),
                   arrows if index == 0 else box(0, -1, length - 52, step - 42, 2, "#17130f") + ore(length - 70, 14, index),
                   *(box(x * (length / 2 - 12), -1, 13, step - 8, 2, "#3a4146", stroke("#000", 1, 0.6)) for x in (-1, 1)),
                   screws(0, -1, length - 24, step - 26, 3.5), turn=0 if across else 90)
        yield f"Crates/crate_{index}", picture(*((length, step) if across else (step, length)), crate)


def timer():
    panel = load("Episode_5_2", "Wires")
    columns = [cell(panel, column, 0) for column in range(panel["Columns"])]
    yield "Wires/board.webp", board(
        under("rust", sheet("#7a3326")), slab(0, 0, 820, 530, "#2a2f33", radius=18), screws(0, 0, 790, 500),
        well(0, 46, 776, 400, "#183a30"),
        *(box(x, 30, 9, 400, 4, "#b8703a", stroke("#3a1e0c", 1.5)) + socket(x, y - 92) for x, y in columns),
        *(at(*cell(panel, c, r), circle(0, 0, 15, BRASS), circle(0, 0, 8, "#0b0f0e"))
          for c in range(panel["Columns"]) for r in range(panel["Rows"])),
        chain(-446, -290, -446, 290, "#aab5bb", 26), line("M410,-60C460,-60 430,120 490,130", "#d8382c", 7),
        line("M410,-30C450,-20 420,190 490,200", "#2b8fd0", 7), shaded("alarm-clock", 428, -120, 88, 10))
    for index, (wire, colour) in enumerate(zip(panel["Wires"], ["#d8382c", "#f0b020", "#2b8fd0", "#e9e2d0", "#9a55d0"])):
        reach = (wire["Length"] - 1) * panel["Step"]["x"] / 2
        cable = f"M{-reach},0C{-reach / 3},-24 {reach / 3},24 {reach},0"
        plugs = [circle(x, 0, 27, colour, stroke("#111", 2)) + circle(x, 0, 27, "url(#dome)") + screw(x, 0, 13, BRASS)
                 for x in (-reach, reach)]
        yield f"Wires/wire_{index}", picture(2 * reach + 72, 72, under(
            "shadow", line(cable, "#111", 18), line(cable, colour, 14), at(0, -3, line(cable, "#fff", 3, 0.45)), *plugs))


def scales():
    bowls = load("Episode_7", "Scales")
    damask = [at(x + 45 * (row % 2), -270 + 62 * row, around(4, path("M0,0Q13,-12 0,-25Q-13,-12 0,0", "#3f6a62")))
              for row in range(9) for x in range(-480, 500, 90)]
    post = "M-9,-160H9L13,120Q34,140 16,165Q20,215 68,238V256H-68V238Q-20,215 -16,165Q-34,140 -13,120Z"
    yield "Scales/board.webp", board(
        sheet("#24443f", "grain"), faded(0.45, *damask), slab(0, 275, 980, 60, "#5a2f18", "wood", 0),
        under("shadow", at(0, -160, path("M0,0L-52,-84A99,99 0 0 1 52,-84Z", "#efe2c0", stroke(BRASS, 5)),
                           *(at(0, 0, line("M0,-95v11", "#33261a", 2), turn=a) for a in range(-24, 25, 6)),
                           line("M0,-96v20", "#b8322a", 4)),
              path(post, "url(#rod)"), *(box(0, y, 40, 12, 6, "url(#rod)") for y in (-90, 20, 112))),
        screw(-50, 247, 6), screw(50, 247, 6))
    arm = (path("M0,-15Q130,-4 255,-5V5Q130,6 0,15Z", BRASS) + ring(255, 0, 10, BRASS, 6)
           + line("M24,-14C50,-52 104,-40 92,-18C86,-8 70,-14 76,-24", "#d2a044", 5))
    yield "Scales/beam", picture(550, 190, under(
        "shadow", arm, f'<g transform="scale(-1 1)">{arm}</g>', path("M-7,0L0,-88L7,0Z", "#20262b"),
        circle(0, 0, 25, BRASS, BEVEL), screw(0, 0, 11)))
    yield "Scales/bowl", picture(380, 360, under(
        "shadow", *(chain(0, -168, x, 108, "#d9b45c", 12) for x in (-172, 172)),
        path("M-178,110H178Q150,158 0,160Q-150,158 -178,110Z", "url(#rod)"), box(0, 110, 364, 10, 5, BRASS)))
    for mass in bowls["Left"] + bowls["Right"]:
        half, top = 22 + mass * 0.65, 8 - mass * 1.4
        body = f"M{-half},47V{top + 8}Q{-half},{top} -8,{top - 3}v-7h16v7Q{half},{top} {half},{top + 8}V47Z"
        yield f"Scales/weight_{mass}", picture(
            82, 110, under("shadow", path(body, "url(#rod)", stroke("#3a2408", 1.2)),
                           box(0, top - 15, 30, 15, 7, "url(#rod)", stroke("#3a2408", 1.2))),
            box(0, (top + 50) / 2, 40, 31, 7, "#2c1a08"), number(mass, 0, (top + 50) / 2, 26, "#fbe9a8"))


def gear(radius, fill):
    count = round(radius / 3.7)
    teeth = [polar(radius + rise, (tooth + share) * 360 / count)
             for tooth in range(count) for share, rise in ((0, -6), (0.16, 6), (0.44, 6), (0.6, -6))]
    outline = "M" + "L".join(f"{x},{y}" for x, y in teeth) + "Z"
    hole, spokes = radius * 0.17, 4 if radius < 50 else 6
    for x, y in (polar(radius * 0.54, 360 * i / spokes) for i in range(spokes)):
        outline += f"M{x - hole},{y}a{hole},{hole} 0 1 0 {2 * hole},0a{hole},{hole} 0 1 0 {-2 * hole},0Z"
    return path(outline, fill, 'fill-rule="evenodd"')


def winch():
    works = load("Episode_10", "Gears")
    pivots = [spot(pivot) for pivot in works["Pivots"]]
    radii = {pivot: part["Radius"] for part in works["Parts"] for pivot in part["TargetPivots"]}
    (x, y), drum = pivots[-1], (372, 120)
    worn = [circle(*pivots[pivot], radius - 2, "#0003", stroke("#e8dcc0", 2.5, 0.5) + ' stroke-dasharray="3 9"')
            + screw(*pivots[pivot], 13) for pivot, radius in radii.items()]
    yield "Gears/board.webp", board(
        masonry(["#55595a", "#4a4f52", "#62645f"]), under("rust", slab(-80, 0, 770, 540, "#323c43", radius=14)),
        *(screw(-80 + i, j, 7) for i in range(-360, 361, 90) for j in (-256, 254)), *worn,
        at(*pivots[0], under("shadow", under("stone", path("M-98,-72Q0,-98 90,-80Q104,0 96,78Q0,96 -92,84Q-108,0 -98,-72Z", "#a8493a"))),
           faded(0.25, *(line(f"M{n},-78V80M-92,{n}H92", "#fff", 6) for n in (-60, -20, 20, 60)))),
        under("shadow", *(chain(x, y + side * 22, drum[0], drum[1] + side * 56, "#8797a0") for side in (-1, 1)),
              chain(drum[0] + 52, drum[1], drum[0] + 52, -300, "#aab5bb", 26), at(*drum, gear(66, SILVER), screw(0, 0, 15, BRASS))),
        shaded("wrench", -90, 185, 110, 50))
    for radius, colour in zip(sorted(set(radii.values())), ["#d9ab52", "#b4bec4", "#c07a48", "#8e9aa3"]):
        side = 2 * radius + 24
        yield f"Gears/gear_{radius}", picture(
            side, side, under("shadow", under("bevel", under("grain", gear(radius, colour)))),
            ring(0, 0, radius - 11, "#000", 2, 0.3), circle(0, 0, radius * 0.28, BRASS, BEVEL), screw(0, 0, 8))


def pictures():
    for puzzle in (crates, timer, scales, winch):
        yield from puzzle()
