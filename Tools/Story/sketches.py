"""Things that the icon sets lack or show too playfully, drawn here within 100 units of the origin.

Each function takes the thing's colour; its name, with hyphens, is the thing's name. They win over an icon of the same name.
"""

import math
import random

from drawing import INK, both, box, darker, group, lighter, line, oval, shape

PAPER, STEEL, BRASS, RED = "#efe3c6", "#aab4bb", "#c0903c", "#b8322a"
EDGE = f'stroke="{INK}" stroke-width="1.2"'
_SPADE = "0,-20! 12,-6 18,4 12,12 3,8! 7,20! 0,20!"


def _at(x, y, *parts, angle=0, size=1):
    return group(f'transform="translate({x} {y}) rotate({angle}) scale({size})"', *parts)


def _plate(x, y, width, height, paint, radius=3):
    return box(x, y, width, height, paint, f'rx="{radius}" {EDGE}')


def _ring(x, y, radius, paint, width, extra=""):
    return oval(x, y, radius, radius, "none", f'stroke="{paint}" stroke-width="{width}" {extra}')


def _rod(path, paint, width):
    return line(path, INK, width + 2) + line(path, paint, width) + _at(-width / 6, -width / 6, line(path, lighter(paint, 0.6), width / 4, 0.7))


def cursive(chance, x, y, width, size):
    """One word joined up in an even hand: loops of the height of small letters, and now and then a tall one."""
    path, left = [], x
    while left < x + width:
        tall = size * (2.1 if chance.random() < 0.25 else 1)
        for step in range(17):
            turn = step / 16 * 2 * math.pi
            rise = tall * (1 - math.cos(turn)) / 2
            path.append(f"{left + size * 0.2 * (turn + 2.6 * math.sin(turn)) + rise * 0.35:.1f},{y - rise:.1f}")
        left += size * 0.2 * 2 * math.pi
    return " ".join(path)


def _handwriting(x, y, width, rows, paint="#26345a"):
    """Lines of an even hand."""
    chance, words = random.Random(width * rows), []
    for row in range(rows):
        left = x + chance.uniform(0, 6)
        while left < x + width - 14:
            length = min(chance.uniform(12, 34), x + width - left)
            words.append(line(cursive(chance, left, y + row * 13 + 3, length, 3.4), paint, 0.9))
            left += length + 6
    return "".join(words)


def _typing(x, y, width, rows, pitch=8):
    return "".join(group(f'stroke-dasharray="{9 + row * 5 % 11} 4 {16 - row * 3 % 7} 4"', line(f"{x},{y + row * pitch} {x + width},{y + row * pitch}", "#3a3028", 1.8, 0.7)) for row in range(rows))


def _spade(x, y, size, paint=INK):
    return _at(x, y, shape(_SPADE, paint, 0, True), size=size)


def black_lantern(paint=""):
    ribs = [line(f"{-width},{y} 0,{y + 7} {width},{y}", "#060508", 1.6) for y, width in ((-44, 48), (-24, 58), (-2, 61), (20, 58), (40, 49))]
    return ('<radialGradient id="flame" cy=".62" r=".6"><stop stop-color="#ffc262"/><stop offset=".3" stop-color="#9a4d1c"/>'
            '<stop offset=".7" stop-color="#2a1e22"/><stop offset="1" stop-color="#17161e"/></radialGradient>'
            + line("-22,-68 0,-96 22,-68", BRASS, 2.4) + shape("0,-62 32,-60! 56,-32 61,4 54,36 32,62! 0,64", "url(#flame)", 1.5, True) + "".join(ribs)
            + both(line("14,-60 27,0 14,63", "#060508", 1, 0.6), line("26,-60 48,0 26,62", "#060508", 1, 0.6)) + line("36,-55 55,-28 59,6", "#58b8c4", 2, 0.5)
            + _plate(-33, -70, 66, 11, "#a9772b") + _plate(-33, 60, 66, 11, "#8a5a1e") + _spade(0, 8, 0.9, "#120d10"))


def _court_card(robe, hat, outline):
    half = (shape("0,-22! 30,-16 36,0! 0,0!", robe, 1, True) + oval(0, -33, 12, 14, "#edcfa6", EDGE) + hat + box(-11, -36, 22, 6, INK, 'rx="3"')
            + line("-20,-17 0,-5! 20,-17", "#d9ab45", 3) + _spade(-48, -62, 0.42))
    return shape(outline, "#f0e5c9", 1) + _plate(-38, -68, 76, 136, "#e4d3a8", 0) + half + _at(0, 0, half, angle=180)


def jack_of_spades(paint=""):
    cap = shape("-16,-38! -14,-54 8,-57 24,-50! 15,-39!", "#263a5e", 1) + line("8,-55 20,-64 30,-60", BRASS, 3)
    return _court_card("#9c2b28", cap, "-46,-88! 60,-88! 60,88! -60,88! -60,-76!")


def king_of_spades(paint=""):
    return _court_card("#4b2c6e", shape("0,-64! 6,-50! 18,-60! 14,-40! 0,-40!", "#e0ac38", 1, True), "-60,-88! 60,-88! 60,88! -60,88!")


def note(paint=PAPER):
    torn = " ".join(f"{-66 + step % 2 * 5},{88 - step * 11}!" for step in range(17))
    return shape(f"{torn} 68,-88! 68,66! 46,88!", paint, 1) + shape("68,66! 46,88! 48,68!", darker(paint, 0.15), 1) + _handwriting(-50, -62, 112, 8) + _handwriting(-4, 60, 54, 1)


def typed_page(paint=PAPER):
    return _plate(-66, -88, 132, 176, paint, 1) + _typing(-50, -66, 44, 1) + _typing(-50, -46, 100, 11) + _spade(36, 62, 0.5)


def torn_report(paint=PAPER):
    return (shape("-66,-88! 66,-88! 66,40! 48,50! 42,62! 24,66! 18,80! 2,88! -66,88!", paint, 1) + box(-36, -74, 72, 7, "#3a3028") + _typing(-50, -54, 100, 6)
            + _handwriting(-50, 8, 84, 4) + _ring(-34, 66, 13, RED, 2.5, 'opacity=".7"'))


def paper_scraps(paint=PAPER):
    scrap = shape("-30,-22! -8,-26! 4,-19! 30,-25! 26,-2! 32,20! 8,24! -6,18! -28,25! -24,2!", paint, 1) + _typing(-20, -12, 42, 4)
    return "".join(_at(x, y, scrap, angle=angle) for x, y, angle in ((-52, -50, -14), (22, -58, 170), (58, 4, 32), (-12, -2, 8), (-56, 48, 200), (20, 58, -20)))


def receipt(paint="#ece9df"):
    teeth = " ".join(f"{44 - step * 8},{90 - step % 2 * 6}!" for step in range(12))
    return (shape(f"-44,-90! 44,-90! {teeth}", paint, 1) + box(-22, -78, 44, 8, "#3a3028") + _typing(-34, -54, 40, 7, 11) + _typing(20, -54, 14, 7, 11)
            + box(-34, 24, 68, 1.5, INK) + box(10, 32, 24, 5, INK) + "".join(box(x, 52, 1 + x * 7 % 3, 20, INK) for x in range(-30, 30, 4)))


def newspaper(paint="#ddd4bb"):
    return (_plate(-86, -58, 178, 128, darker(paint, 0.2)) + _plate(-90, -66, 178, 128, paint) + box(-50, -57, 98, 11, "#2a2420") + box(-80, -41, 158, 2, INK)
            + box(-80, -33, 158, 9, "#4a4038") + box(-80, -16, 70, 68, "#4d5250") + oval(-45, 10, 12, 14, "#a8a493") + shape("-72,52! -64,30 -26,30 -18,52!", "#a8a493", 0) + _typing(-2, -13, 80, 10, 7))


def poster(paint=PAPER):
    face = _plate(-17, -20, 34, 40, "#6d7572", 0) + oval(0, -5, 8, 10, "#d8ccb0") + shape("-14,20! -9,8 9,8 14,20!", "#2e3436", 0)
    return (_plate(-68, -90, 136, 180, paint, 1) + box(-54, -76, 108, 15, RED) + "".join(_at(x, y, face) for x in (-41, 0, 41) for y in (-32, 16))
            + _typing(-54, 50, 108, 4) + oval(0, -84, 4, 4, BRASS, EDGE))


def chart(paint="#e6d8ae"):
    panels = "".join(shape(f"{x},{-64 + lift}! {x + 45},{-56 - lift}! {x + 45},{64 - lift}! {x},{56 + lift}!", darker(paint, lift / 60), 1) for x, lift in ((-90, 0), (-45, 8), (0, 0), (45, 8)))
    return (panels + line("-86,30 -50,14 -10,36 30,20 86,44", "#6f9fa6", 8) + "".join(line(road, "#8a6a44", 1.8) for road in ("-86,-30 -20,-20 86,-40", "-56,-54 -40,0 -60,52", "20,-58 34,-6 60,54", "-84,-4 0,2 86,-8"))
            + "".join(line(f"{x - 5},{y - 5} {x + 5},{y + 5}", RED, 3) + line(f"{x + 5},{y - 5} {x - 5},{y + 5}", RED, 3) for x, y in ((-62, -40), (-24, -8), (14, -34), (58, -20))))


def smartphone(paint="#23262c"):
    return (_plate(-46, -90, 92, 180, paint, 14) + box(-40, -78, 80, 152, "#17505a", 'rx="5"') + box(-10, -86, 20, 3, "#666") + box(-33, -62, 52, 22, "#dfe8e2", 'rx="7"')
            + box(-16, -32, 50, 22, "#7fd8b0", 'rx="7"') + box(-33, -2, 44, 30, "#dfe8e2", 'rx="7"') + _typing(-27, -54, 38, 2, 7) + _typing(-27, 6, 30, 3, 7) + shape("-40,-78! 26,-78! -40,30!", "#fff", 0, extra='opacity=".1"'))


def passport(paint="#6f2136"):
    return (_plate(-58, -80, 124, 166, PAPER, 7) + _plate(-64, -86, 124, 168, paint, 7) + _ring(0, -4, 28, "#d9ab45", 2.5) + _at(0, -4, shape("0,-18! 14,-12! 12,6 0,19!", "#d9ab45", 0, True))
            + box(-36, -62, 72, 7, "#d9ab45") + box(-26, 46, 52, 4, "#d9ab45"))


def typewriter(paint="#26262e"):
    keys = [oval(-58 + column * 12.5 + row % 2 * 5, 28 + row * 12, 5, 4.4, PAPER, f'stroke="{STEEL}" stroke-width="1.4"') for row in range(3) for column in range(10)]
    bars = [line(f"0,-14 {44 * math.sin(step / 7)},{-14 + 28 * math.cos(step / 7)}", STEEL, 1) for step in range(-9, 10)]
    return (_plate(-46, -88, 92, 66, PAPER, 1) + _typing(-36, -76, 72, 5) + _plate(-84, -36, 168, 17, "#15151a", 7) + both(_plate(84, -39, 11, 23, STEEL)) + _rod("-80,-36 -92,-54 -72,-60", STEEL, 3)
            + shape("0,-20! 70,-20! 76,18! 88,70! 84,78! 0,78!", paint, 1.5, True) + shape("-48,-16! 48,-16! 30,12 -30,12", "#0a0a0c", 0) + "".join(bars + keys) + _plate(-38, 62, 76, 7, STEEL) + both(oval(58, -12, 12, 5, RED, EDGE)))


def tweezers(paint=STEEL):
    return _at(0, 0, both(shape("0,-112! 6,-110! 16,0 15,60 8,112! 7,56 5,0 0,-70!", paint, 1.2), *(line(f"7,{y} 14,{y}", INK, 1) for y in range(0, 40, 6))), angle=48)


def dart(paint=RED):
    tuft = [line(f"0,-56 {step * 2},-84 {step * 5},{-112 + abs(step) * 2}", darker(paint, step % 2 / 4), 5) for step in range(-5, 6)]
    return _at(0, 0, "".join(tuft) + _rod("0,56 0,112", STEEL, 2) + _plate(-10, -54, 20, 108, "#cfe0e0", 5) + box(-8, 22, 16, 28, "#d9b23c") + _plate(-11, -60, 22, 14, STEEL) + _plate(-8, 50, 16, 12, STEEL) + _typing(-8, -36, 7, 7), angle=50)


def number_plate(paint="#e6e2d2"):
    digits = [line(stroke, INK, 5) for stroke in ("-54,8 -74,8! -58,-16! -58,16", "-42,-16 -24,-16! -36,16", "-10,-10 -2,-16! -2,16", "28,-16 12,-16! 12,-2! 27,3 24,14 11,15")]
    scrapes = [line(f"{40 + step * 5},{-16 + step % 3 * 3} {34 + step * 6},16", "#77797a", 2) for step in range(8)]
    return shape("-94,-32! 30,-34! 94,-22! 92,40! 30,32! -94,32!", paint, 2.4) + shape("30,-33! 93,-22! 91,39! 30,31!", "#000", 0, extra='opacity=".16"') + "".join(digits + scrapes) + both(oval(84, 0, 3, 3, INK))


def vent_grille(paint="#dcdcd2"):
    return (_plate(-90, -62, 180, 124, paint, 5) + box(-74, -46, 148, 92, "#101216") + "".join(box(-74, y, 148, 8, darker(paint, 0.12)) for y in range(-42, 44, 15))
            + both(*(oval(82, y, 4.5, 4.5, STEEL, EDGE) + line(f"79,{y - 2} 85,{y + 2}", INK, 1.2) for y in (-54, 54))))


def handkerchief(paint="#eeeae0"):
    return _at(0, 0, _plate(-60, -60, 128, 128, darker(paint, 0.14)) + _plate(-64, -64, 126, 126, paint) + box(-54, -54, 106, 106, "none", 'stroke="#5c7fb0" stroke-width="3" stroke-dasharray="5 2"')
               + line("40,18 26,18! 26,42! 40,42", "#5c7fb0", 2.5) + line("26,30 37,30", "#5c7fb0", 2.5) + oval(-12, -10, 26, 20, "#c9b66a", 'opacity=".3"'), angle=20)


def tablecloth(paint="#eee8d8"):
    checks = [box(-80, y, 160, 10, RED, 'opacity=".3"') for y in range(-56, 56, 20)] + [box(x, -62, 10, 124, RED, 'opacity=".3"') for x in range(-76, 80, 20)]
    stain = "-20,-26 14,-34 44,-12 36,20 4,36 -18,18 -40,4"
    return _plate(-76, -54, 162, 126, darker(paint, 0.2), 6) + _plate(-80, -62, 160, 124, paint, 6) + "".join(checks) + shape(stain, "#8a5420", 0, extra='opacity=".75"') + line(f"{stain} -20,-26", "#fff", 2.5)


def tire_track(paint="#cdb788"):
    tread = "".join(both(shape(f"2,{y}! 24,{y + 9}! 24,{y + 18}! 2,{y + 9}!", darker(paint, 0.55), 0)) for y in range(-72, 60, 16))
    return shape("-78,-70 0,-86 76,-74 88,0 76,76 0,86 -80,72 -88,0", paint, 1.2) + _at(-32, 0, tread) + _at(32, 0, tread)


def wig(paint="#d9b565"):
    return (shape("0,-84 46,-68 68,-14 70,44 84,74! 48,84! 0,70", darker(paint, 0.15), 1.4, True) + shape("0,-30 30,-24 36,30 26,74! 0,70", "#3a2a1c", 0, True)
            + both(shape("0,-84! 44,-68 62,-14 62,44 70,80! 38,70 34,0 0,-40!", paint, 1.2), *(line(f"4,{-78 + step * 9} {50 - step * 7},{-44 + step * 8} {58 - step * 6},66", darker(paint, 0.35), 1) for step in range(4))))


def headlight(paint=STEEL):
    ribs = [line(f"{x},{-math.sqrt(4300 - x * x):.0f} {x},{math.sqrt(4300 - x * x):.0f}", "#fff", 2, 0.5) for x in range(-56, 57, 14)]
    return (oval(0, 0, 84, 84, paint, EDGE) + _ring(0, 0, 76, "#f0f4f4", 3) + oval(0, 0, 68, 68, "#9cc0c4", EDGE) + "".join(ribs)
            + shape("-14,-12! 4,-44! 18,-20! 56,-34! 44,0! 64,20! 28,24! 18,56! 2,24! -30,26!", "#22282c", 1) + oval(12, 2, 11, 11, "#e8d89a", EDGE) + line("-14,-12 -50,-42", INK, 1) + line("-30,26 -58,32", INK, 1))


def glass_shards(paint="#a9ced2"):
    shard = shape("-22,26! -8,-34! 12,-12! 28,20!", paint, 1) + "".join(line(f"{x},{abs(x + 6) * 1.3 - 22} {x},20", "#fff", 1.6, 0.6) for x in (-10, -2, 6, 14))
    return "".join(_at(x, y, shard, angle=angle, size=size) for x, y, angle, size in ((-40, -24, -20, 1.5), (44, -30, 100, 1.2), (16, 44, 200, 1.25), (-56, 54, 60, 0.7), (72, 36, 10, 0.5)))


def barrier_tape(paint="#e8c530"):
    strip = _plate(-92, -15, 184, 30, paint, 0) + "".join(shape(f"{x},-15! {x + 15},-15! {x + 3},15! {x - 12},15!", INK, 0) for x in range(-76, 80, 30))
    return _at(0, 0, strip, angle=24) + _at(0, 4, strip, angle=-18)


def _in_bag(*contents):
    return box(-66, -84, 132, 168, "#cfe0dc", f'rx="5" opacity=".85" {EDGE}') + box(-66, -72, 132, 8, RED) + "".join(contents) + shape("-62,-60! -10,-60! -62,40!", "#fff", 0, extra='opacity=".3"')


def bagged_thread(paint="#6d7278"):
    return _in_bag(_rod("-44,56 -20,10 24,-16 34,16 -4,26 -22,-18 10,-42 46,-34", paint, 3.5))


def bagged_hairs(paint="#d9772b"):
    return _in_bag(*(line(f"{-40 + step * 7},{50 - step % 3 * 9} {-22 + step * 6},4 {-14 + step * 7},{-36 + step % 4 * 7}", darker(paint, step % 2 / 4), 1.6) for step in range(9)))


def cigarette_end(paint="#26262e"):
    return _in_bag(_at(0, 12, _plate(-46, -9, 42, 18, "#e0ac38") + shape("-4,-9! 30,-7! 44,2! 38,16! 24,9! -4,9!", paint, 1) + oval(42, 9, 6, 8, "#8a8a88"), angle=-24))


def cigarette_pack(paint="#26262e"):
    return "".join(_plate(x, top, 15, 60, "#e0ac38") for x, top in ((-42, -66), (-25, -88), (-8, -72), (9, -64), (26, -64))) + _plate(-48, -46, 96, 134, paint, 4) + box(-48, -26, 96, 4, "#e0ac38") + _ring(0, 26, 24, "#e0ac38", 2.5) + oval(0, 26, 8, 13, "#e0ac38")


def vial(paint="#7a4418"):
    return _plate(-15, -90, 30, 30, "#b8925f") + shape("0,-68! 22,-68! 22,-58! 17,-56! 19,-40 42,-24 45,10 44,82! 0,88", paint, 1.4, True) + _plate(-34, -4, 68, 58, PAPER) + _handwriting(-26, 14, 56, 3, INK) + line("-28,-28 -37,-12", "#fff", 4, 0.5)


def pill_case(paint="#c3ccd2"):
    pills = [oval(x, y, 11, 8, "#f6f2e6", EDGE) for x, y in ((-36, 30), (-10, 22), (18, 26), (40, 36), (-18, 42), (10, 46))]
    return oval(0, -40, 68, 46, paint, EDGE) + oval(0, -40, 54, 34, darker(paint, 0.15), 'stroke="#fff" stroke-dasharray="3 3" stroke-width="2"') + oval(0, 46, 72, 38, darker(paint), EDGE) + oval(0, 34, 72, 36, paint, EDGE) + oval(0, 34, 62, 28, "#6f2136") + "".join(pills)


def powder_compact(paint="#dcb4a4"):
    return oval(0, -38, 62, 52, STEEL, EDGE) + oval(0, -38, 52, 43, "#a9ced2", EDGE) + line("-24,-24 8,-66", "#fff", 7, 0.5) + oval(0, 52, 68, 36, darker(STEEL), EDGE) + oval(0, 42, 68, 34, STEEL, EDGE) + oval(0, 42, 56, 26, paint, EDGE) + oval(26, 42, 26, 14, "#b79ad0", EDGE)


def gilt_mirror(paint="#d2a044"):
    beads = [oval(60 * math.sin(step * math.pi / 14), 6 + 78 * math.cos(step * math.pi / 14), 8, 8, paint, EDGE) for step in range(28)]
    return "".join(beads) + oval(0, 6, 58, 76, paint, EDGE) + oval(0, 6, 47, 65, "#5f8a92", EDGE) + line("-30,14 12,-42", "#fff", 11, 0.35) + line("-22,36 28,-30", "#fff", 4, 0.35) + shape("0,-98! 10,-84 28,-78! 0,-68", paint, 1.2, True)


def clown_shoes(paint=RED):
    shoe = (shape("-84,-34! -46,-34! -26,-8 20,-14 62,-26 88,-2 80,22! -84,22!", paint, 1.4) + _plate(-86, 20, 170, 9, "#3a2a1c") + shape("-46,-34! -26,-8 -8,-9! -20,20! -56,20!", "#e8c530", 1)
            + oval(-65, -36, 18, 7, "#f4f0e6", EDGE) + line("44,-14 66,-14", "#fff", 5, 0.45))
    return _at(8, -30, shoe) + _at(-4, 34, shoe)


def stone_angel(paint="#9aa19c"):
    feathers = [shape(f"12,-34! {44 + step * 3},{-86 + step * 17} {70 - step * 5},{-82 + step * 27}! {40 - step * 2},{-30 + step * 12}", darker(paint, 0.08 * step), 1) for step in range(4, -1, -1)]
    return (both(*feathers) + shape("0,-46 18,-40 22,-6 20,24 34,76! 0,78", paint, 1.2, True) + both(line("7,10 10,74", darker(paint), 1.4), line("15,20 22,72", darker(paint), 1.4), shape("18,-38 26,-10 2,-12! 0,-30! 13,-20", lighter(paint, 0.15), 1))
            + oval(0, -60, 15, 17, darker(paint, 0.15), EDGE) + oval(0, -57, 10.5, 13, lighter(paint, 0.2), EDGE) + both(line("2.5,-58 7,-58", INK, 1)) + _plate(-44, 76, 88, 18, darker(paint, 0.2), 1))


def red_mark(paint=RED):
    planks = [_plate(x, -84, 40, 168, darker("#9a8466", x % 3 / 12), 1) for x in range(-80, 80, 40)]
    return "".join(planks) + "".join(line(stroke, paint, 7) for stroke in ("-28,44 -14,-34! 14,-34! 28,44", "-22,-36 22,-36", "-12,-38 -12,-56! 0,-70! 12,-56! 12,-38", "-20,6 20,-6", "-46,46 46,46")) + line("-30,48 -30,72", paint, 2.5) + line("18,48 18,64", paint, 2.5)


def cell_wall(paint="#8a8d82"):
    # Groups of five days, and a ring round every seventh: the Sundays.
    groups = [(x, y) for x in (-4, 24, 52) for y in range(-56, 60, 24)]
    tallies = [_at(x, y, *(line(f"{step * 5},0 {step * 5},14", "#e6e4d6", 1.2) for step in range(4)), line("-3,11 18,3", "#e6e4d6", 1.2)) for x, y in groups]
    tallies += [_ring(x + (7.5 if day % 5 == 4 else day % 5 * 5), y + 7, 4.5, "#f0eee0", 1) for day in range(6, 5 * len(groups), 7) for x, y in [groups[day // 5]]]
    tower = [line(stroke, "#f0eee0", 2) for stroke in ("-70,58 -58,-22! -38,-22! -26,58", "-70,-23 -22,-23", "-56,-24 -56,-42! -48,-54! -40,-42! -40,-24", "-80,60 -16,58", "-28,-24 -28,-34! -22,-40")]
    return shape("-92,-72! 10,-78! 90,-70! 94,10! 88,74! -20,78! -90,70!", paint, 1.2) + "".join(tallies + tower) + _ring(-28, -37, 2.5, "#f0eee0", 1.5) + oval(-20, -43, 3, 3, "#fff4c8")


def blackthorn(paint="#4a3428"):
    thorns = [_rod(f"{x},{-x * 0.7:.0f} {x + 14 * side + 8},{-x * 0.7 + 22 * side:.0f}", paint, 2) for x, side in zip(range(-66, 80, 17), [1, -1] * 5)]
    return "".join(thorns) + _rod("-88,66 -30,18 20,-12 86,-62", paint, 5) + "".join(oval(x, y, 9, 9, "#2c3a68", EDGE) for x, y in ((-16, 28), (0, 22), (40, -44)))


def video_recorder(paint="#33363c"):
    return (shape("-94,-6! -70,-44! 70,-44! 94,-6!", lighter(paint, 0.15), 1.2) + _plate(-94, -6, 188, 50, paint) + _plate(-82, 2, 98, 18, "#0e0f12") + _plate(28, 2, 54, 18, "#0c2a22") + _typing(34, 11, 42, 1)
            + box(36, 8, 38, 6, "#7fd8b0") + "".join(_plate(x, 28, 16, 7, STEEL) for x in range(-82, 20, 21)) + oval(70, 32, 7, 7, STEEL, EDGE))


def enlarger(paint="#33363c"):
    return (shape("-70,88! -52,62! 62,62! 78,88!", "#b8925f", 1.2) + shape("-46,82! -36,67! 20,67! 26,82!", "#f4f0e6", 0) + _rod("48,66 48,-88", STEEL, 9) + _plate(0, -42, 58, 16, paint) + shape("-18,8! 0,8! 24,70! -42,70!", "#e0483a", 0, extra='opacity=".4"')
            + shape("-34,-42! -30,-78 -9,-90 12,-78 16,-42!", paint, 1.2) + "".join(_plate(-36 + step * 4, -42 + step * 9, 54 - step * 8, 9, "#1a1a20") for step in range(4)) + _plate(-19, -6, 20, 15, STEEL) + oval(60, -34, 9, 9, RED, EDGE))


def wine_labels(paint=PAPER):
    label = _plate(-48, -36, 96, 72, paint, 1) + box(-42, -30, 84, 60, "none", f'stroke="{BRASS}" stroke-width="1.5"') + shape("0,-24! 7,-14! 14,-14! 19,-21! 24,-14! 24,2! 0,2!", "#6f2136", 0, True) + _typing(-30, 11, 60, 2)
    return "".join(_at(x, y, label, angle=angle) for x, y, angle in ((-34, -42, -16), (36, -22, 12), (-30, 22, 6), (24, 48, -9)))


def candle_stub(paint="#eadfc2"):
    return (oval(0, 72, 62, 15, BRASS, EDGE) + _plate(-24, 4, 48, 68, paint, 7) + shape("-24,8 0,2 24,8 22,34 14,20 4,44 -4,18 -20,26", lighter(paint), 0.8) + line("0,4 0,-12", INK, 2)
            + shape("2,-78! 15,-34 10,-10 -10,-10 -14,-34", "#ffb340", 0) + shape("1,-48! 7,-24 0,-9 -7,-24", "#fff6d8", 0))


def checkbook(paint="#5f7a56"):
    cheque = _plate(-80, -44, 160, 88, "#e9e6cf", 2) + box(-80, -44, 160, 14, lighter(paint, 0.3)) + _typing(-68, -10, 70, 2, 12) + box(20, 14, 48, 14, "none", EDGE) + _handwriting(-66, 24, 70, 1, INK)
    return _plate(-86, -50, 172, 110, paint, 5) + _at(4, -8, cheque, angle=-4) + _at(0, -4, cheque, angle=2) + box(-86, 48, 172, 8, darker(paint), 'rx="3"')


def stained_gloves(paint="#c9a77a"):
    glove = (shape("-26,60! -30,-6 -40,-30! -34,-38 -22,-10 -18,-58! -8,-62 -6,-14 -2,-68! 8,-68 10,-14 14,-60! 24,-58 22,-6 34,-38 42,-30 28,12 26,60!", paint, 1.2)
             + "".join(oval(x, y, 6, 8, "#151312", 'opacity=".85"') for x, y in ((-37, -33), (-13, -58), (3, -64), (19, -56)))
             + box(-28, 44, 56, 16, darker(paint, 0.15), 'rx="3"'))
    return _at(-30, 6, glove, angle=-12) + _at(34, 0, glove, angle=10)


def crystal_radio(paint="#8a5a32"):
    coil = "".join(oval(-30 + step * 7, -8, 3.2, 22, "none", f'stroke="{BRASS}" stroke-width="2.6"') for step in range(9))
    return (_plate(-92, -50, 184, 110, paint, 4) + box(-92, 50, 184, 10, darker(paint), 'rx="3"') + _plate(-40, -34, 80, 52, "#2a2624", 4) + coil
            + _plate(50, -30, 24, 30, "#b9c4c8") + shape("54,-40! 62,-54! 70,-40!", "#d9f2f6", 1) + line("-40,-8 -70,-8 -70,34", RED, 2.2) + line("40,-8 62,-8 62,-30", "#2a2a2a", 2.2)
            + oval(-70, 36, 7, 7, BRASS, EDGE) + oval(62, 36, 7, 7, BRASS, EDGE) + line("-70,36 -84,74 -40,92", "#222", 2) + line("62,36 80,72 40,92", "#222", 2)
            + oval(0, 90, 30, 12, "#3a3a3a", EDGE))


def report_corner(paint=PAPER):
    return (shape("-70,-60! 70,-60! 64,-40! 70,-22! 58,-4! 62,18! 44,30! 40,52! 18,60! -2,72! -70,72!", paint, 1)
            + _typing(-58, -44, 96, 3) + _handwriting(-56, 6, 70, 1, INK) + line("-56,30 40,30", INK, 0.8, 0.6) + _ring(-36, 52, 12, RED, 2.4, 'opacity=".7"'))


def sweet_wrapper(paint="#6f8a3a"):
    stripes = "".join(line(f"{x},-44 {x + 18},44", lighter(paint, 0.4), 7, 0.9) for x in range(-60, 60, 26))
    creases = "".join(line(path, darker(paint, 0.35), 0.8, 0.7) for path in ("-70,-20 70,-6", "-60,30 60,16", "-20,-44 -8,44", "30,-44 20,44"))
    return (shape("-72,-44! -40,-50! 0,-44! 40,-52! 74,-42! 80,-6! 72,30! 78,48! 30,46! -10,52! -50,44! -80,48! -74,10! -80,-20!", paint, 1.2)
            + stripes + creases + line("-72,-44! -40,-50! 0,-44! 40,-52! 74,-42!", "#fff", 1.2, 0.4))


def matchbook(paint="#2c3e66"):
    scales = (line("0,-30 0,16", "#d8dde0", 3) + line("-30,-22 30,-22", "#d8dde0", 3) + line("-30,-22 -40,0 -20,0 -30,-22", "#d8dde0", 1.6) + line("30,-22 20,0 40,0 30,-22", "#d8dde0", 1.6)
              + box(-42, -1, 24, 4, "#d8dde0", 'rx="2"') + box(18, -1, 24, 4, "#d8dde0", 'rx="2"') + box(-14, 14, 28, 6, "#d8dde0", 'rx="2"') + oval(0, -32, 4, 4, "#d8dde0"))
    heads = "".join(_plate(x, -74, 10, 30, "#e2c99a", 1) + oval(x + 5, -74, 6, 7, RED, EDGE) for x in range(-50, 50, 13))
    return heads + _plate(-62, -50, 124, 130, paint, 4) + box(-62, 56, 124, 24, darker(paint, 0.25)) + box(-62, 60, 124, 6, "#5a4a3a") + _at(0, 6, scales, size=1.1)


def photo_wall(paint="#6a5a48"):
    frames = [(-62, -46), (-4, -58), (52, -44), (-70, 14), (-10, 6), (48, 18), (-40, 62)]
    faces = "".join(_at(x, y, _plate(-16, -20, 32, 40, "#e8e0c8", 1) + (box(-12, -16, 24, 26, "#6d7572") + oval(0, -6, 6, 7, "#d8ccb0") if index == 0 else box(-12, -16, 24, 32, "#b9ad92")))
                    for index, (x, y) in enumerate(frames))
    threads = "".join(line(f"{x},{y} 70,-80", RED, 1.2) for x, y in frames)
    empty = _at(70, -80, _plate(-14, -12, 28, 24, "none", 1) + box(-10, -8, 20, 16, "none", f'stroke="{BRASS}" stroke-width="1.5" stroke-dasharray="3 2"'))
    return _plate(-96, -96, 192, 192, paint, 2) + threads + faces + empty + "".join(oval(x, y - 18, 2.5, 2.5, RED, EDGE) for x, y in frames)


def tar_smear(paint="#0e0c0b"):
    return shape("-80,-10 -40,-22 10,-14 60,-24 84,-6 60,12 20,8 -30,18 -70,10", paint, 0) + line("-50,-12 20,-10 60,-14", "#8a8580", 3, 0.5)


def striped_water_tower(paint=RED):
    legs = "".join(line(path, "#3a3a3e", 3) for path in ("-30,20 -40,96", "30,20 40,96", "-10,20 -12,96", "10,20 12,96", "-36,58 36,58", "-34,40 34,76", "34,40 -34,76"))
    bands = "".join(box(-36, y, 72, 9, paint if index % 2 else "#e9e4d6") for index, y in enumerate(range(-44, 20, 9)))
    return legs + shape("-40,-44! 0,-76! 40,-44!", "#5a5a60", 1.2) + bands + box(-36, -44, 72, 64, "none", EDGE) + line("-40,20 40,20", INK, 2)


def camper(paint="#e4dccb"):
    return (shape("-90,40! -90,-10 -70,-40! 60,-40! 84,-20! 88,40!", paint, 1.4) + box(-90, 4, 178, 10, "#4f7f8f") + _plate(-66, -30, 40, 26, "#9cc0c4", 3) + _plate(-14, -30, 52, 26, "#f3d27a", 3)
            + _plate(52, -26, 22, 62, darker(paint, 0.2), 2) + oval(-50, 44, 16, 16, "#26262e", EDGE) + oval(-50, 44, 6, 6, STEEL) + oval(52, 44, 16, 16, "#26262e", EDGE) + oval(52, 44, 6, 6, STEEL))


def clown_prints(paint="#7a5230"):
    sole = shape("0,-88 18,-78 22,-40 14,10 18,60 4,84 -12,80 -18,50 -14,0 -22,-50 -16,-80", paint, 0)
    return _at(-26, 4, sole, angle=-6) + _at(30, -6, sole, angle=4)


SKETCHES = {name.replace("_", "-"): draw for name, draw in list(globals().items())
            if getattr(draw, "__module__", "") == __name__ and not name.startswith("_")}
