"""The story's broken pictures: Jack's torn letter, the shattered headlight and the mosaic angel."""
from bench import *
from shaded import shaded


def torn(a, b):
    """The points of a tear from a up to b. The scraps on both sides of it get the same."""
    first, last = sorted((a, b))
    rng, count = random.Random(str((first, last))), max(1, int(math.dist(a, b) / 7))
    points = [tuple(p + (q - p) * i / count + rng.uniform(-2.4, 2.4) for p, q in zip(first, last)) for i in range(1, count)]
    return [a] + (points if a == first else points[::-1])


def outlines(parts, ragged):
    """Each part's outline where it belongs on the board."""
    for part in parts:
        x, y = spot(part["Target"])
        corners = [(x + dx, y + dy) for dx, dy in map(spot, part["Outline"])]
        yield [p for a, b in zip(corners, corners[1:] + corners[:1]) for p in torn(a, b)] if ragged else corners


def cut(folder, parts, whole, edge, ragged):
    for index, (part, outline) in enumerate(zip(parts, outlines(parts, ragged))):
        x, y = spot(part["Target"])
        width, height = (2 * max(abs(point[axis]) for point in part["Outline"]) + 14 for axis in "xy")
        yield f"{folder}/fragment_{index}.webp", picture(width, height, at(
            -x, -y, under("shadow", polygon(outline, "#000")), clipped("part", polygon(outline, "#000"), whole),
            polygon(outline, extra=edge)))


def letter():
    parts, rng = load("Episode_5_1", "Letter")["Parts"], random.Random(5)
    strokes = ["v-9", "v-13", "v-8h5v8", "h5v-8h-5z", "h5m-5,0v-8h5", "l3,-8l3,8", "v-12m-2,4h6"]
    typing = ""
    for row, y in enumerate(range(-140, 200, 23)):
        x, end = -150 + 30 * (row % 5 == 0), 150 if y < 40 else 0
        while x < end - 25:
            for _ in range(rng.randint(2, 5)):
                typing += f"M{x},{y}{rng.choice(strokes)}"
                x += 8.5
            x += 9
    card = at(88, 128, box(0, 2, 112, 156, 9, "#0004"), box(0, 0, 110, 154, 9, "#fffaf0", stroke("#9c2b28", 3)),
              at(0, 0, path(SUITS["Pike"], "#1d1d24"), scale=1.6),
              around(2, number("J", -38, -58, 24, "#1d1d24"), at(-38, -34, path(SUITS["Pike"], "#1d1d24"), scale=0.3)), turn=11)
    whole = at(-240, 0, under("paper", box(0, 0, 380, 480, 0, "#f3e6c8")), box(0, 0, 336, 436, 0, extra=stroke("#1d1d24", 4)),
               at(0, -186, path(SUITS["Pike"], "#1d1d24"), scale=0.8), line("M-140,-184H-36M36,-184H140", "#9c2b28", 4),
               line(typing, "#33261a", 1.5, 0.85), ring(-70, -40, 52, "#8a5a1e", 6, 0.3), card,
               line("M-146,70Q-80,78 -14,68M40,-66Q90,-58 146,-68", "#b8322a", 3), circle(-110, 178, 26, "#a3241e", BEVEL),
               at(-110, 178, path(SUITS["Pike"], "#5e100d"), scale=0.6))
    yield "Letter/board.webp", board(
        planks("#5e3820", 4), slab(-240, 0, 420, 520, "#1f4a3c", "grain"), box(-240, 0, 400, 500, 6, extra=stroke("#d9b45c", 2)),
        *(polygon(outline, "#0003", stroke("#cfe3d0", 1.3, 0.3)) for outline in outlines(parts, True)),
        at(250, 20, slab(0, 0, 380, 250, "#1b1b20", "grain", 4), line("M-186,-120L0,20L186,-120", "#44444e", 3), turn=-14))
    yield from cut("Letter", parts, whole, stroke("#fffaf0", 1.6, 0.9), True)


def headlight():
    parts = load("Episode_9", "Headlight")["Parts"]
    whole = at(-232, 0, radial("lens", "#fffbe6", "#cfe6e8", "#86b4c0", "#4d7d92"), circle(0, 0, 200, "url(#lens)"),
               *(line(f"M{x},-200V200", "#fff", 3, 0.4) + line(f"M{x + 4},-200V200", "#24506a", 2, 0.3) for x in range(-192, 200, 16)),
               line("M-200,-74H200M-200,74H200", "#24506a", 3, 0.5),
               *(ring(0, 0, r, "#fff", 4, 0.7) + ring(0, 0, r + 4, "#24506a", 2, 0.5) for r in (34, 62, 176)),
               circle(0, 0, 22, "#ffe9a0"), line("M-150,-50A158,158 0 0 1 -30,-155", "#fff", 16, 0.6))
    yield "Headlight/board.webp", board(
        sheet("#6f7f86"), at(-232, 0, circle(0, 6, 232, "#0007"), circle(0, 0, 228, SILVER), ring(0, 0, 212, "#fff", 3, 0.6),
                             radial("bowl", "#55626a", "#1a2226", "#39454c", "#0e1417"), circle(0, 0, 199, "url(#bowl)"),
                             around(3, screw(0, -214, 7)), circle(0, 0, 24, "#d9cfa8"), circle(0, 0, 24, "url(#dome)")),
        *(polygon(outline, extra=stroke("#bfe2ea", 1.5, 0.35)) for outline in outlines(parts, False)),
        slab(238, 0, 456, 544, "#c3cdd2", radius=22), well(238, 0, 436, 524, "#14283c", radius=16))
    yield from cut("Headlight", parts, whole, stroke("#f2fdff", 1.8, 0.9), False)


def angel():
    """She kneels by a heap of roses and turns a torch upside down. No two tiles of it look alike."""
    outline = stroke("#3a2a1c", 3)
    sky = [polygon([(0, 0), polar(700, 15 * i), polar(700, 15 * i + 15)], ("#1f4f8f", "#2f74b5")[i % 2]) for i in range(24)]
    wing = "".join(at(34, -66, path(f"M0,0Q{size / 2},-30 {size},0Q{size / 2},26 0,0Z", colour, outline), turn=turn)
                   for colour, scale in (("#d9c79a", 1), ("#fbf3de", 0.68), ("#f0c458", 0.36))
                   for turn, size in ((t, (200 - t * 1.35) * scale) for t in range(52, -45, -12)))
    stars = [at(x, y, around(n, path("M0,-19L5,-3H-5Z", "#f7d56a")))
             for x, y, n in ((-272, -205, 5), (-125, -215, 4), (130, -218, 6), (275, -200, 8), (-275, -40, 6), (278, 30, 4))]
    figure = [
        circle(0, -140, 68, "#f0c040", outline), ring(0, -140, 57, "#fff0b0", 5),
        path("M-38,-140C-44,-196 44,-196 38,-140Q52,-96 30,-84H-30Q-52,-96 -38,-140Z", "#8a4520", outline),
        path("M-44,-86Q0,-100 44,-86L52,40Q96,120 150,214H-92Q-104,120 -50,40Z", "#f3ead2", outline),
        path("M-44,-86L-20,-92Q20,0 56,36Q100,120 150,214H60Q40,70 -48,-10Z", "#b8322a", outline),
        line("M-30,60Q-60,130 -52,206M0,70Q-14,140 0,206M70,100Q90,160 104,206", "#3a2a1c", 3, 0.6),
        line("M-44,-72L-96,-6L-160,44M44,-72L104,-14L176,-4", "#3a2a1c", 36),
        line("M-44,-72L-96,-6L-160,44M44,-72L104,-14L176,-4", "#f3ead2", 30),
        path("M186,-54h16l8,150h-32Z", "#7a4a22", outline), box(194, 98, 50, 18, 4, "#f0c040", outline),
        path("M172,108Q150,150 194,192Q238,150 216,108Z", "#f0701e", outline), path("M184,108Q176,140 194,162Q212,140 204,108Z", "#ffe070"),
        circle(190, -2, 17, "#efc29a", outline), circle(-172, 54, 17, "#efc29a", outline),
        path("M-27,-152Q0,-176 27,-152C30,-92 -30,-92 -27,-152Z", "#efc29a", outline),
        line("M-18,-140q6,6 12,0M6,-140q6,6 12,0M0,-136v11", "#3a2a1c", 2.5), line("M-6,-116q6,4 12,0", "#a3241e", 3)]
    roses = [shaded("rose", x, y, 84, turn) for x, y, turn in
             ((-215, 130, 5), (-262, 165, -30), (-165, 168, 25), (-218, 196, -8), (-280, 212, -50), (-135, 212, 50))]
    rng = random.Random(8)
    tesserae = [rect(x + rng.uniform(-0.7, 0.7), y + rng.uniform(-0.7, 0.7), 10.67, 10.67, 2.5, rng.choice(("#fff", "#000")),
                     f'fill-opacity="{rng.uniform(0, 0.13):.2f}" {stroke("#241c14", 0.9, 0.4)}')
                for x in (-320 + i * 32 / 3 for i in range(60)) for y in (-256 + i * 32 / 3 for i in range(48))]
    return picture(640, 512, at(0, -140, *sky), path("M-320,110Q-150,60 0,120T320,130V256H-320Z", "#3f7d3f", outline), *stars,
                   wing, f'<g transform="scale(-1 1)">{wing}</g>', *figure, *roses,
                   box(0, 0, 624, 496, 0, extra=stroke("#8a2a20", 18)),
                   box(0, 0, 624, 496, 0, extra='stroke="#f0c458" stroke-width="8" stroke-dasharray="11 11"'), *tesserae)


def mosaic():
    yield "Mosaic/angel.webp", angel()
    pillars = [slab(x, 0, 70, 600, "#7d817a", "stone", 0) + "".join(line(f"M{x + n},-240V240", "#000", 5, 0.3) for n in (-20, 0, 20))
               + slab(x, -262, 96, 40, "#8d918a", "stone", 4) + slab(x, 262, 96, 40, "#8d918a", "stone", 4) for x in (-408, 408)]
    yield "Mosaic/board.webp", board(masonry(["#4d524f", "#434846", "#585b54"]), *pillars,
                                     slab(0, 0, 680, 548, "#8d918a", "stone", 6), well(0, 0, 646, 518, "#17140f", radius=2))
    yield "Mosaic/selection", picture(160, 160, under("blur6", box(0, 0, 128, 128, 4, extra=stroke("#ffd060", 12))),
                                      box(0, 0, 127, 127, 4, extra=stroke("#fff6d0", 5)))


def pictures():
    for puzzle in (letter, headlight, mosaic):
        yield from puzzle()
