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
    tread = "".join(box(x, -13, 5, 26, "#3a2a1c", 'rx="1"') for x in range(-30, 34, 9)) + box(42, -11, 22, 22, "#3a2a1c", 'rx="4"')
    boot = _at(-20, 4, line("-40,-16 30,-18 40,0 30,18 -40,16 -46,0 -40,-16", "#3a2a1c", 3) + tread, angle=-12, size=1.05)
    return (shape("-94,-32! 30,-34! 94,-22! 92,40! 30,32! -94,32!", paint, 2.4) + shape("30,-33! 93,-22! 91,39! 30,31!", "#000", 0, extra='opacity=".16"') + "".join(digits + scrapes)
            + group('opacity=".32"', boot) + both(oval(84, 0, 3, 3, INK)))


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
    # A lighthouse in the corner, and below and beside it years of days in fives, with a ring round every seventh: the Sundays.
    groups = [(x, y) for y in range(-64, 66, 13) for x in range(-84 if y > 12 else -12, 82, 14)]
    tallies = []
    for index, (x, y) in enumerate(groups):
        strokes = [line(f"{step * 3},0 {step * 3},9", "#e6e4d6", 1) for step in range(4)] + [line("-2,7 11,2", "#e6e4d6", 1)]
        rings = [_ring(4.5 if day == 4 else day * 3, 4.5, 3.2, "#f0eee0", 0.8) for day in range(5) if (index * 5 + day) % 7 == 6]
        tallies.append(_at(x, y, *strokes, *rings))
    tower = [line(stroke, "#f0eee0", 2.4) for stroke in ("-70,58 -58,-22! -38,-22! -26,58", "-70,-23 -22,-23", "-56,-24 -56,-42! -48,-54! -40,-42! -40,-24", "-80,60 -16,58", "-28,-24 -28,-34! -22,-40")]
    keeper = _ring(-28, -37, 2.5, "#f0eee0", 1.5) + oval(-20, -43, 3, 3, "#fff4c8")
    # Under the lighthouse, his name in capitals gouged deeper than the days.
    rook = [line(stroke, "#f0eee0", 1.8) for stroke in ("-84,13 -84,1! -78,1! -76,4! -78,7! -84,7", "-79,7 -75,13", "-66,1 -70,4 -70,10 -66,13 -62,10 -62,4 -66,1",
                                                        "-51,1 -55,4 -55,10 -51,13 -47,10 -47,4 -51,1", "-40,1 -40,13", "-34,1 -40,8", "-38,6 -33,13")]
    return shape("-92,-72! 10,-78! 90,-70! 94,10! 88,74! -20,78! -90,70!", paint, 1.2) + "".join(tallies) + _at(-24, -42, *tower, keeper, size=0.62) + "".join(rook)


def blackthorn(paint="#4a3428"):
    thorns = [_rod(f"{x},{-x * 0.7:.0f} {x + 14 * side + 8},{-x * 0.7 + 22 * side:.0f}", paint, 2) for x, side in zip(range(-66, 80, 17), [1, -1] * 5)]
    return "".join(thorns) + _rod("-88,66 -30,18 20,-12 86,-62", paint, 5) + "".join(oval(x, y, 9, 9, "#2c3a68", EDGE) for x, y in ((-16, 28), (0, 22), (40, -44)))


def video_recorder(paint="#33363c"):
    return (shape("-94,-6! -70,-44! 70,-44! 94,-6!", lighter(paint, 0.15), 1.2) + _plate(-94, -6, 188, 50, paint) + _plate(-82, 2, 98, 18, "#0e0f12") + _plate(28, 2, 54, 18, "#0c2a22") + _typing(34, 11, 42, 1)
            + box(36, 8, 38, 6, "#7fd8b0") + "".join(_plate(x, 28, 16, 7, STEEL) for x in range(-82, 20, 21)) + oval(70, 32, 7, 7, STEEL, EDGE))


def enlarger(paint="#33363c"):
    return (shape("-70,88! -52,62! 62,62! 78,88!", "#b8925f", 1.2) + shape("-46,82! -36,67! 20,67! 26,82!", "#f4f0e6", 0) + _rod("48,66 48,-88", STEEL, 9) + _plate(0, -42, 58, 16, paint) + shape("-18,8! 0,8! 24,70! -42,70!", "#e0483a", 0, extra='opacity=".4"')
            + shape("-34,-42! -30,-78 -9,-90 12,-78 16,-42!", paint, 1.2) + "".join(_plate(-36 + step * 4, -42 + step * 9, 54 - step * 8, 9, "#1a1a20") for step in range(4)) + _plate(-19, -6, 20, 15, STEEL)
            + oval(58, -34, 3, 3, "#1a1a20") + _rod("-34,-30 -56,-30 -56,-16", STEEL, 4) + oval(-56, -14, 8, 8, RED, EDGE))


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



def ferry_ticket(paint="#e9dcb8"):
    """A steamer ticket that has been in the sea: tide lines, a salt rim, the ink run."""
    stub = "".join(oval(44, y, 2.2, 2.2, "#6b5a40") for y in range(-40, 44, 9))
    tide = "".join(line(f"-86,{y} -40,{y - 9} 0,{y + 4} 40,{y - 6} 86,{y + 2}", "#8a6a3c", 2.4, 0.55) for y in (6, 22))
    return _at(0, 0, _plate(-86, -50, 172, 100, paint, 6) + shape("-86,10 -40,1 0,14 40,4 86,12 86,44! 80,50! -80,50! -86,44!", "#b49464", 0, extra='opacity=".55"') + tide + stub
               + _at(-20, -16, shape("-30,6! 30,6! 22,16! -24,16!", "#3a4a5e", 0) + box(-14, -8, 26, 14, "#3a4a5e") + box(-4, -20, 8, 12, "#3a4a5e") + line("-36,20 36,20", "#3a4a5e", 1.4, 0.7), size=1.1)
               + _typing(-72, 20, 96, 2, 9) + line("-80,-44 80,-44", "#fff", 3, 0.5) + oval(62, -30, 12, 9, "#a88a5a", 'opacity=".35"'), angle=-8)


def pizza_stack(paint="#c9a06a"):
    """Twelve boxes from the same shop, the top one open on its pizza: one small cheese."""
    boxes = "".join(_at(step % 2 * 3 - 1, 78 - step * 11, shape("-62,0! 62,0! 62,10! -62,10!", darker(paint, step % 3 * 0.06), 1) + box(-40, 3, 80, 3, RED, 'opacity=".5"')) for step in range(11))
    lid = shape("-62,-44! 62,-44! 54,-96! -54,-96!", lighter(paint, 0.1), 1) + box(-26, -80, 52, 10, RED, 'rx="3" opacity=".6"')
    cheese = oval(0, -40, 54, 17, "#e8b54a", EDGE) + oval(0, -40, 46, 13, "#f2cf6a") + "".join(oval(x, y, 5, 2.2, "#c27a2a", 'opacity=".6"') for x, y in ((-24, -44), (10, -36), (28, -44), (-6, -47), (-30, -36), (18, -49)))
    steam = "".join(line(f"{x},-50 {x - 6},-62 {x + 4},-74 {x - 2},-88", "#f4f0e6", 2.5, 0.55) for x in (-24, 2, 26))
    return boxes + lid + shape("-62,-34! 62,-34! 62,-22! -62,-22!", darker(paint, 0.1), 1) + oval(0, -38, 60, 19, darker(paint, 0.25), EDGE) + cheese + steam


def half_sandwich(paint="#f0dca8"):
    """One half of a sandwich cut corner to corner, its cut face towards us."""
    layers = [(10, 22, paint), (22, 30, "#5a9a3a"), (30, 36, "#d0493a"), (36, 42, "#f0c040"), (42, 48, "#e9a6a0"), (48, 62, paint)]
    face = "".join(box(-80, top, 160, bottom - top, fill) for top, bottom, fill in layers) + line("-80,24 -60,20 -40,26 -20,20 0,26 20,20 40,26 60,20 80,24", "#3e7a2a", 3)
    return (shape("-80,10! 80,10! -50,-70!", paint, 1.4) + line("-80,10 -50,-70 80,10", "#b07a3a", 6) + line("-62,-8 -46,-46", "#fff", 3, 0.5)
            + face + box(-80, 10, 160, 52, "none", EDGE) + line("-80,62 80,62", "#b07a3a", 4) + line("-80,10 80,10", "#b07a3a", 2))


def rose_bed(paint="#c8322a"):
    """A clump of red roses on their stems."""
    blooms = [(-50, -30), (0, -56), (48, -24), (-22, 10), (28, 20), (-60, 36), (64, 40)]
    stems = "".join(line(f"{x},{y} {x * 0.4:.0f},90", "#3e7a2a", 4) for x, y in blooms)
    leaves = "".join(_at(x * 0.7, (y + 90) / 2, shape("-16,0! -4,-7 10,-5 18,0! 10,5 -4,7", "#4a8a34", 1.2) + line("-14,0 16,0", "#2e6a22", 1), angle=-30 if x < 0 else 30) for x, y in blooms)
    heads = "".join(shape(f"{x - 20},{y - 4} {x - 12},{y - 16} {x},{y - 20} {x + 12},{y - 16} {x + 20},{y - 4} {x + 12},{y + 14} {x},{y + 18} {x - 12},{y + 14}", darker(paint, 0.2), 1.4)
                    + shape(f"{x - 14},{y - 2} {x - 6},{y - 14} {x + 8},{y - 13} {x + 14},{y} {x + 4},{y + 10} {x - 8},{y + 9}", paint, 1)
                    + line(f"{x - 8},{y - 2} {x - 2},{y - 8} {x + 6},{y - 4} {x + 2},{y + 3}", darker(paint, 0.45), 1.6) + line(f"{x - 12},{y + 8} {x},{y + 13} {x + 12},{y + 7}", darker(paint, 0.4), 1.4)
                    for x, y in blooms)
    return stems + leaves + heads


def _sparkles(chance, count, area, paint="#f4f8ff"):
    marks = []
    for _ in range(count):
        x, y, size = chance.uniform(-area, area), chance.uniform(-area, area), chance.uniform(1.5, 4)
        marks.append(shape(f"{x},{y - size * 2}! {x + size * 0.4},{y}! {x},{y + size * 2}! {x - size * 0.4},{y}!", paint, 0) + shape(f"{x - size * 2},{y}! {x},{y + size * 0.4}! {x + size * 2},{y}! {x},{y - size * 0.4}!", paint, 0))
    return "".join(marks)


# What a clue's words point at, drawn to fill a reading glass: a picture names one with a leading "~".

def pierced_cork(paint="#c9a46a"):
    chance = random.Random(3)
    pores = "".join(oval(chance.uniform(-54, 54), -34 + chance.uniform(-15, 15), chance.uniform(1.2, 3), chance.uniform(0.8, 2), darker(paint, 0.4), 'opacity=".7"') for _ in range(80))
    sides = "".join(line(f"{x},-32 {x + chance.uniform(-2, 2):.1f},-16", darker(paint, 0.3), 1.2, 0.6) for x in range(-56, 60, 9))
    return (box(-100, -100, 200, 200, "#e4d6b4") + shape("-78,100! -70,0 -66,-16! 66,-16! 70,0 78,100!", "#8a1f2c", 1.6) + line("-46,-8 -54,100", "#e07080", 6, 0.45) + line("40,-8 46,100", "#3a0c16", 8, 0.4)
            + shape("-70,-16! 70,-16! 68,-2! -68,-2!", "#6e1822", 1.2) + shape("-62,-34! 62,-34! 62,-16! -62,-16!", darker(paint, 0.12), 1.2) + sides
            + oval(0, -34, 62, 20, paint, EDGE) + pores + oval(18, -36, 17, 8, "#6f2136", 'opacity=".6"') + oval(18, -36, 7, 3.6, "#120608") + line("21,-33 22,-18", "#6f2136", 1.6, 0.7))


def white_clay(paint="#9aa2a6"):
    chance = random.Random(5)
    scratches = "".join(line(f"{x},-100 {x + chance.uniform(-20, 20):.0f},40", lighter(paint, 0.3), 1.2, 0.5) for x in range(-90, 100, 13))
    edge = "-100,10 -60,44 0,58 60,44 100,10"
    smears = "".join(shape(" ".join(f"{x + r * math.cos(a * 0.524) * chance.uniform(0.85, 1.15):.0f},{y + r * 0.6 * math.sin(a * 0.524) * chance.uniform(0.85, 1.15):.0f}" for a in range(12)), "#ebe5d4", 1)
                     + oval(x - r * 0.25, y - r * 0.2, r * 0.5, r * 0.18, "#fffdf6", 'opacity=".7"') + line(f"{x - r * 0.6:.0f},{y + r * 0.4:.0f} {x + r * 0.5:.0f},{y + r * 0.35:.0f}", "#c9c0a8", 1.5, 0.8)
                     for x, y, r in ((-56, 16, 26), (-8, 34, 30), (40, 18, 22), (70, 0, 14), (6, -6, 12), (-78, -10, 12), (24, 50, 14)))
    return (box(-100, -100, 200, 200, "#17130f") + "".join(oval(chance.uniform(-100, 100), chance.uniform(40, 100), chance.uniform(2, 5), 2, "#2e2620") for _ in range(40))
            + shape(f"-100,-100! 100,-100! {edge}", paint, 1.6) + oval(-30, -60, 60, 24, "#fff", 'opacity=".15"') + scratches + line(edge, "#dfe4e6", 3, 0.8) + smears)


def green_paint(paint="#2f8a3e"):
    return (box(-100, -100, 200, 200, "#e6dcc0") + oval(60, 60, 120, 120, "#b9c8c6") + _ring(60, 60, 130, "#d2a044", 26) + _ring(60, 60, 118, "#8a6420", 2) + _ring(60, 60, 142, "#8a6420", 2)
            + line("-50,-8 -34,-52 -4,-74", "#fff3c4", 5, 0.6)
            + shape("-70,4 -54,-34 -30,-58 -8,-70 6,-56 -14,-40 -38,-14 -50,12", paint, 1.2) + line("-58,-10 -40,-42 -16,-60", "#b6f0b0", 3, 0.8)
            + oval(-58, 20, 7, 9, paint, EDGE) + "".join(line(f"{-42 + step * 5},{-30 - step * 5} {-30 + step * 5},{-38 - step * 5}", darker(paint, 0.4), 0.8, 0.6) for step in range(5)))


def glitter_dust(paint="#e0781e"):
    chance = random.Random(7)
    weave = "".join(line(f"-100,{y} 100,{y + 6}", darker(paint, 0.15), 2, 0.5) for y in range(-100, 100, 7)) + "".join(line(f"{x},-100 {x + 6},100", lighter(paint, 0.15), 1.5, 0.4) for x in range(-100, 100, 9))
    dust = shape("-100,-30 -60,-44 -20,-30 20,-50 60,-36 100,-50 100,100! -100,100!", "#8f9397", 0, extra='opacity=".85"') + oval(-20, 40, 80, 40, "#a6aaae", 'opacity=".5"')
    return box(-100, -100, 200, 200, paint) + weave + dust + line("-100,-40 -60,-52 -20,-38 20,-58 60,-44 100,-58", darker(paint, 0.3), 2, 0.4) + _sparkles(chance, 40, 90) + _sparkles(chance, 18, 90, "#ffe9a8")


def _symbols(paint, size=1):
    """The eight signs of a conjuror's set, in the order that opens his casket: hat, rabbit, moon, star, key, dove, crystal ball, rose."""
    signs = [
        box(-7, -10, 14, 14, paint, 'rx="2"') + box(-11, 3, 22, 4, paint, 'rx="2"'),
        oval(0, 3, 8, 6, paint) + oval(5, -4, 4, 4, paint) + shape("3,-6! 1,-16! 5,-7!", paint, 0) + shape("7,-6! 8,-16! 9,-6!", paint, 0) + oval(-8, 4, 2.5, 2.5, paint),
        shape("2,-11 -8,-4 -8,5 2,11 -2,4 -3,-3", paint, 0),
        shape(" ".join(f"{math.sin(step * math.pi / 5) * (10 if step % 2 == 0 else 4.2):.1f},{-math.cos(step * math.pi / 5) * (10 if step % 2 == 0 else 4.2):.1f}!" for step in range(10)), paint, 0),
        _ring(-5, -4, 4.5, paint, 2.4) + line("-1,0 9,10", paint, 2.6) + line("6,7 9,4", paint, 2.2),
        shape("-10,2 -2,-2 4,-10 6,-2 12,-4 6,6 -4,8", paint, 0) + oval(-9, 0, 3, 3, paint),
        oval(0, -2, 8, 8, "none", f'stroke="{paint}" stroke-width="2.4"') + shape("-7,6! 7,6! 9,11! -9,11!", paint, 0) + oval(-2, -4, 1.6, 1.6, paint),
        oval(0, -5, 6, 6, paint) + line("0,1 0,12", paint, 2) + shape("0,6 7,2 4,8", paint, 0)]
    return [group(f'transform="scale({size})"', sign) for sign in signs]


def dial_symbols(paint="#f1e8d2"):
    marks = "".join(_at(64 * math.sin(step * math.pi / 4), -64 * math.cos(step * math.pi / 4), sign, size=1.6) for step, sign in enumerate(_symbols("#3a2a1a")))
    return (box(-100, -100, 200, 200, "#6e4718") + oval(0, 0, 100, 100, "#d2a044") + _ring(0, 0, 94, "#f0cf74", 3) + oval(0, 0, 88, 88, paint, EDGE) + _ring(0, 0, 80, "#b9a98a", 1) + _ring(0, 0, 48, "#b9a98a", 1)
            + marks + oval(30, -30, 26, 16, "#fff", 'opacity=".25"') + line("0,0 0,-40", "#1d1418", 3.5) + line("0,0 30,14", "#1d1418", 3) + oval(0, 0, 5, 5, "#d2a044", EDGE))


def symbol_buttons(paint="#6a2a8a"):
    """The casket's lid: each coloured button bears one of the signs on Orlando's watch."""
    spots = ((-50, -46, "#3b5fae"), (32, -58, "#37834a"), (-36, 36, "#e9e6dc"), (48, 26, "#e0b838"))
    buttons = "".join(_at(x, y, oval(3, 5, 33, 33, "#2a1030", 'opacity=".5"') + oval(0, 0, 33, 33, darker(colour, 0.2), EDGE) + oval(-2, -2, 29, 29, colour, EDGE)
                          + oval(-10, -12, 12, 7, "#fff", 'opacity=".3"') + _at(0, 0, sign, size=1.9))
                      for (x, y, colour), sign in zip(spots, _symbols("#2a1a10")[1:5]))
    return box(-100, -100, 200, 200, paint) + line("-100,-96 100,-40", lighter(paint, 0.3), 18, 0.25) + line("-100,90 100,96", "#d2a044", 8) + buttons


def snowflake_ring(paint="#dcae88"):
    """A man's fingers over the edge of a gilt frame; his signet ring is engraved with a snowflake."""
    flake = "".join(_at(0, 0, line("0,0 0,-19", "#2a2a34", 2.4) + line("0,-11 -6,-17", "#2a2a34", 1.8) + line("0,-11 6,-17", "#2a2a34", 1.8), angle=step * 60) for step in range(6))

    def finger(y, tip):
        return (shape(f"110,{y - 14}! {tip},{y - 13} {tip - 14},{y} {tip},{y + 13} 110,{y + 14}!", paint, 1.4) + oval(tip - 1, y + 1, 8, 8, lighter(paint, 0.4), EDGE)
                + line(f"{tip + 34},{y - 9} {tip + 38},{y} {tip + 34},{y + 9}", darker(paint, 0.35), 1.3, 0.8) + line(f"{tip + 6},{y - 8} {tip + 60},{y - 9}", "#fff", 2, 0.35))

    frame = shape("-100,-34! 100,-84! 100,-16! -100,34!", "#d2a044", 1.4) + line("-100,-22 100,-72", "#f0cf74", 4) + "".join(oval(x, -x * 0.25 - 4, 5, 5, "#8a6420") for x in range(-96, 100, 16))
    return (box(-100, -100, 200, 200, "#3a2e28") + shape("-100,34! 100,-16! 100,100! -100,100!", "#2f5a3a", 0) + frame
            + finger(-40, -30) + finger(-12, -48) + finger(16, -40) + finger(42, -18)
            + box(12, -27, 14, 30, "#b4bec6", f'rx="3" {EDGE}') + oval(19, -12, 24, 24, "#cfd6da", EDGE) + _ring(19, -12, 19, "#8a949a", 2) + _at(19, -12, flake, size=0.85) + line("2,-26 14,-32", "#fff", 3, 0.6))


def turned_cuff(paint="#3da04a"):
    """A sleeve's end turned back on itself twice, and a splash of wine above it."""
    twill = "".join(line(f"{x},-100 {x + 40},40", darker(paint, 0.12), 1.4, 0.6) for x in range(-130, 100, 10))
    sleeve = shape("-100,-100! 70,-100! 70,40! -100,40!", paint, 1.6) + twill
    cuffs = "".join(shape(f"-100,{y}! 76,{y - 4}! 82,{y + 6} 76,{y + 28}! -100,{y + 30}!", darker(paint, 0.06 * step), 1.6) + line(f"-100,{y + 4} 74,{y}", lighter(paint, 0.45), 3, 0.7)
                    + line(f"-100,{y + 26} 74,{y + 24}", darker(paint, 0.35), 2, 0.6) for step, y in enumerate((24, 50)))
    stain = (shape("-50,-60 -20,-76 14,-66 22,-40 0,-18 -30,-24 -54,-38", "#7a1838", 0, extra='opacity=".92"') + oval(32, -74, 7, 5, "#7a1838", 'opacity=".9"')
             + oval(-64, -74, 5, 4, "#7a1838", 'opacity=".9"') + oval(6, 2, 4, 6, "#7a1838", 'opacity=".85"') + line("-40,-52 -10,-66", "#c04060", 2, 0.5))
    return box(-100, -100, 200, 200, "#d8c8a0") + sleeve + stain + cuffs + shape("76,20! 100,20! 100,100! 76,100!", "#d8c8a0", 0)


def chewed_straw(paint="#e8a0b4"):
    """The rim of a shake glass, half drunk: a green smudge on the glass, and a straw bitten flat."""
    return (box(-100, -100, 200, 200, "#2a3034") + shape("-100,-20! 100,-20! 100,100! -100,100!", "#eed6de", 1.2) + box(-100, 30, 200, 70, paint) + line("-100,30 100,30", darker(paint, 0.2), 2)
            + "".join(line(f"{x},-18 {x + 4},30", "#f6e6ea", 4, 0.6) for x in (-70, -20, 40, 80))
            + shape("-96,-24 -60,-30 -40,-18 -50,4 -74,8 -92,-4", "#4a9a4a", 0, extra='opacity=".8"') + line("-90,-20 -52,-20 -46,-4", "#2e6e32", 2, 0.7)
            + shape("10,100! 22,100! 36,-30 30,-56! 66,-54! 50,-30 34,100!", RED, 1.4) + shape("28,-56! 68,-54! 70,-66! 26,-68!", darker(RED, 0.25), 1.2)
            + "".join(line(f"{x},-68 {x + 2},-58", INK, 1.6) for x in (32, 40, 48, 56, 63)) + line("40,-30 28,80", "#fff", 3, 0.45))


def chipped_lens(paint="#e0a030"):
    """An amber lens with a chip bitten out of its edge, and the tip of the arm twisted."""
    return (box(-100, -100, 200, 200, "#ded6c2") + oval(-20, 10, 74, 74, "#c58a1e") + oval(-44, -16, 26, 16, "#fff2c0", 'opacity=".4"')
            + shape("22,-50! 44,-40! 36,-26! 52,-18! 58,-8!", "#ded6c2", 1.2) + line("24,-48 8,-26 -10,-14", "#fff4d0", 2, 0.9) + line("8,-26 14,0", "#fff4d0", 1.6, 0.8) + line("36,-26 20,-20", "#fff4d0", 1.4, 0.8)
            + _ring(-20, 10, 74, "#d2a044", 12) + shape("22,-50! 44,-40! 36,-26! 52,-18! 58,-8! 64,-12! 40,-58!", "#ded6c2", 0) + line("24,-50 44,-40 36,-26 52,-18 58,-8", "#7a5a20", 1.4)
            + _rod("56,-20 84,-38 100,-42", "#d2a044", 8) + _rod("46,-60 62,-80 56,-94 72,-104", "#d2a044", 6))


def scuffed_butt(paint="#26262e"):
    chance = random.Random(9)
    hatch = "".join(line(f"{x},-100 {x + 100},100", "#3a3a44", 2) + line(f"{x + 100},-100 {x},100", "#3a3a44", 2) for x in range(-200, 100, 12))
    dust = "".join(oval(chance.uniform(-90, 90), chance.uniform(-20, 90), chance.uniform(3, 9), chance.uniform(2, 6), "#8a5a2c", f'opacity="{chance.uniform(0.6, 0.95):.2f}"') for _ in range(60))
    return box(-100, -100, 200, 200, paint) + hatch + line("-60,-70 30,-40 70,-60", "#4a78c0", 12, 0.9) + line("-40,-64 40,-44", "#9ac0f0", 3, 0.6) + dust


def tucked_note(paint="#eadfc2"):
    strings = "".join(line(f"{x},-100 {x + 12},100", "#d8dde0", 2.2) + line(f"{x + 1},-100 {x + 13},100", "#4a4a4a", 0.8, 0.6) for x in (-30, -12, 6, 24))
    return (box(-100, -100, 200, 200, "#b0521e") + oval(-60, -40, 60, 90, "#c8652a", 'opacity=".5"') + shape("-44,-100! 50,-100! 62,100! -36,100!", "#1a1412", 1.4)
            + shape("-90,-20! 80,-40! 92,40! -80,58!", paint, 1.2) + _handwriting(-74, -14, 140, 4, INK) + line("-86,18 86,0", darker(paint, 0.15), 1.5) + strings)


def mug_ring(paint="#e2d8bf"):
    chance = random.Random(11)
    print_ = "".join(box(x, y, chance.uniform(10, 26), 3.5, "#4a4038", 'opacity=".6"') for y in range(-92, 100, 9) for x in range(-96, 100, 30) if not (-56 < x < 50 and -46 < y < 56))
    notice = box(-52, -48, 100, 104, "none", 'stroke="#1d1418" stroke-width="4"') + box(-34, -38, 28, 34, "#5a5450") + oval(-20, -26, 7, 8, "#bdb3a0") + "".join(box(2, y, 38, 3.5, "#3a3028") for y in range(-36, 0, 8)) + "".join(box(-44, y, 84, 3.5, "#3a3028", 'opacity=".7"') for y in range(8, 50, 8))
    return (box(-100, -100, 200, 200, paint) + print_ + notice + _ring(0, 6, 74, "#8a5420", 5, 'opacity=".8" stroke-dasharray="90 8 40 14 120 6"') + _ring(2, 8, 68, "#a86a30", 3, 'opacity=".45"')
            + oval(-50, 60, 16, 10, "#8a5420", 'opacity=".2"'))


def fox_fur(paint="#c8642a"):
    chance = random.Random(13)
    hairs = "".join(line(f"{x},{y} {x + chance.uniform(-30, 30):.0f},{y - chance.uniform(30, 70):.0f}", chance.choice([paint, lighter(paint, 0.3), darker(paint, 0.2), "#f4ece0"]), chance.uniform(1, 2.2), 0.9)
                    for x, y in ((chance.uniform(-40, 40), chance.uniform(-6, 6)) for _ in range(90)))
    return (box(-100, -100, 200, 200, "#e4e0d4") + box(-100, 40, 200, 60, "#d2ccbc") + _plate(-70, -6, 140, 50, "#aab4bb", 6) + _plate(-30, -50, 60, 96, "#c3ccd2", 8)
            + oval(0, 24, 10, 10, "#6a747a", EDGE) + hairs + _at(0, -10, hairs, angle=30))


def moon_pendant(paint="#d8dde0"):
    """A child's string of beads, and the silver crescent moon that hangs from it."""
    beads = "".join(oval(x, -74 + (x / 10) ** 2 * 0.55, 5.5, 5.5, "#9aa0a4", EDGE) + oval(x - 1.5, -76 + (x / 10) ** 2 * 0.55, 1.8, 1.8, "#fff", 'opacity=".7"') for x in range(-96, 100, 12))
    return (box(-100, -100, 200, 200, "#c89a9a") + shape("-100,-100! 100,-100! 100,-30 0,-60 -100,-30", "#e4b896", 0) + line("-100,-30 0,-60 100,-30", "#8a5a4a", 1.5, 0.5) + beads
            + line("0,-74 2,-40", "#9aa0a4", 2) + shape("6,-40 -26,-14 -26,22 6,46 -10,20 -12,-8", paint, 1.6) + line("-20,-6 -18,20", "#fff", 2.5, 0.7) + oval(4, -42, 4, 4, paint, EDGE))


def _crumples(chance, x, y, across, down, paint="#f6f2ea"):
    """Crumpled tissue paper: facets of white with grey folds."""
    facets = []
    for _ in range(24):
        cx, cy, size = x + chance.uniform(-across, across), y + chance.uniform(-down, down), chance.uniform(16, 30)
        corners = " ".join(f"{cx + size * math.cos(a * 1.26 + chance.uniform(-0.3, 0.3)):.0f},{cy + size * math.sin(a * 1.26 + chance.uniform(-0.3, 0.3)):.0f}!" for a in range(5))
        facets.append(shape(corners, darker(paint, chance.uniform(0, 0.14)), 0.8) + line(f"{cx - size * 0.5:.0f},{cy:.0f} {cx + size * 0.4:.0f},{cy - size * 0.3:.0f}", "#b8b2a8", 1, 0.7))
    return "".join(facets)


def green_thumbprint(paint="#efe3c6"):
    """The register's margin: paper scraped rough by a razor under a line of green ink, and a green thumbprint with a cut across it."""
    chance = random.Random(15)
    ridges = "".join(oval(0, 0, 8 + step * 5.5, 11 + step * 6.5, "none", 'stroke="#2f8a4a" stroke-width="2.4"') for step in range(7))
    scrape = box(-100, -94, 200, 46, darker(paint, 0.08)) + "".join(line(f"{chance.uniform(-100, 100):.0f},{y} {chance.uniform(-100, 100):.0f},{y + chance.uniform(-3, 3):.1f}", "#fffaf0", 1.2, 0.8) for y in range(-92, -50, 3))
    return (box(-100, -100, 200, 200, paint) + scrape + line(cursive(chance, -86, -64, 170, 7), "#2f8a4a", 2.4) + line("-100,-30 100,-30", RED, 1.2, 0.5)
            + _at(8, 40, ridges, angle=-18) + _at(8, 40, line("-54,-20 54,16", paint, 6), angle=-18) + _at(8, 40, line("-54,-23 54,13", "#6a8a70", 0.8, 0.6), angle=-18))


def underlined_line(paint="#e9dfc6"):
    """A column of newsprint, and one line of it underlined in pencil, twice."""
    chance = random.Random(17)
    rows = "".join(box(x, y, chance.uniform(12, 30), 5, "#3a3028", 'opacity=".75"') for y in range(-92, 100, 13) for x in range(-96, 100, 34))
    return (box(-100, -100, 200, 200, paint) + rows + line("-98,12 -40,14 20,11 96,13", "#3a3e44", 4, 0.9) + line("-90,18 -20,20 40,17 92,20", "#3a3e44", 2.6, 0.8)
            + line("-100,-100 -100,100", "#000", 1, 0.2))


def scorched_corner(paint="#efe3c6"):
    """The corner of a survey map, burnt away to a ragged brown edge."""
    chance = random.Random(19)
    edge = " ".join(f"{x},{-x * 0.9 + 30 + chance.uniform(-12, 12):.0f}" for x in range(-100, 110, 12))
    return (box(-100, -100, 200, 200, "#2a1a12") + shape(f"-100,100! {edge} 100,100!", paint, 0) + line(edge, "#5a3016", 16, 0.8) + line(edge, "#9a5a26", 6, 0.7)
            + "".join(line(f"{x},100 {x + 60},-60", "#8a7a5a", 1, 0.4) for x in range(-100, 60, 30)) + line("-60,80 -10,40 30,60", RED, 3, 0.8)
            + "".join(line(f"{x - 6},{y - 6} {x + 6},{y + 6}", RED, 3.5) + line(f"{x + 6},{y - 6} {x - 6},{y + 6}", RED, 3.5) for x, y in ((-60, 80), (-10, 40), (30, 60))))


def cracked_screen(paint="#0c2a26"):
    """A phone's glass, cracked from one corner across the messages."""
    cracks = "".join(line(path, "#e8fff6", width, 0.85) for path, width in (("60,-70 20,-30 -10,10 -60,40 -100,44", 2), ("20,-30 -20,-40 -70,-80", 1.5), ("-10,10 10,50 0,100", 1.5),
                                                                            ("60,-70 90,-20 100,0", 1.5), ("20,-30 40,20 80,60", 1.2), ("-60,40 -80,90", 1.2)))
    return (box(-100, -100, 200, 200, "#1a1418") + _plate(-80, -100, 160, 210, paint, 14) + _plate(-64, -70, 90, 40, "#e8e4d6", 10) + _plate(-30, -16, 90, 34, "#8ed2b0", 10)
            + _plate(-64, 34, 100, 44, "#e8e4d6", 10) + cracks + oval(60, -70, 8, 8, "#e8fff6", 'opacity=".7"'))


def rosin_and_rust(paint="#b08a4a"):
    """Tweed, wet through: pale violin rosin dusted on the shoulder, and rust rubbed into the cuff."""
    chance = random.Random(21)
    tweed = "".join(line(f"-100,{y} 100,{y}", darker(paint, 0.25) if y % 14 else lighter(paint, 0.2), 2.4, 0.6) for y in range(-100, 100, 7)) + "".join(line(f"{x},-100 {x},100", darker(paint, 0.2), 1.6, 0.4) for x in range(-100, 100, 9))
    rosin = "".join(oval(chance.uniform(-90, 60), chance.uniform(-90, -20), chance.uniform(2, 6), chance.uniform(1.5, 4), "#fbf4d8", f'opacity="{chance.uniform(0.5, 0.9):.2f}"') for _ in range(70))
    rust = shape("-100,36 -40,30 20,40 100,26 100,100! -100,100!", darker(paint, 0.1), 1.4) + "".join(line(f"{chance.uniform(-90, 90):.0f},{chance.uniform(46, 96):.0f} {chance.uniform(-90, 90):.0f},{chance.uniform(46, 96):.0f}", "#a04a1a", chance.uniform(3, 7), 0.75) for _ in range(10))
    return box(-100, -100, 200, 200, paint) + tweed + box(-100, -100, 200, 200, "#2a3a4a", 'opacity=".18"') + rosin + rust


def tissue_stuffing(paint=RED):
    """Into the mouth of a clown's shoe: mud on the toe, tissue paper packed in, and a hollow left for a small foot."""
    chance = random.Random(23)
    return (box(-100, -100, 200, 200, "#d8c8a0") + oval(0, 10, 110, 90, paint, EDGE) + oval(0, -6, 84, 62, "#3a2a1c", EDGE) + _crumples(chance, 0, -6, 58, 40)
            + oval(14, -2, 22, 30, "#5a4030", 'opacity=".85"') + "".join(oval(chance.uniform(-90, 90), chance.uniform(60, 96), chance.uniform(5, 12), chance.uniform(3, 7), "#6b4a2a", 'opacity=".85"') for _ in range(12)))


def wig_tissue(paint="#d9b565"):
    """Inside a new wig: the shop's tissue paper, never taken out."""
    chance = random.Random(25)
    locks = "".join(line(f"{x},-100 {x * 1.1 + 6},100", darker(paint, 0.2 + (x % 3) / 10), 3, 0.7) for x in range(-100, 100, 8))
    return box(-100, -100, 200, 200, paint) + locks + oval(0, 10, 70, 64, "#3a2a1c", EDGE) + _crumples(chance, 0, 10, 44, 40) + line("-60,-40 60,-40", "#8a7a5a", 2, 0.5)


def sock_in_bell(paint="#c0903c"):
    """Under a desk bell's dome: a grey wool sock stuffed against the clapper."""
    chance = random.Random(27)
    knit = "".join(line(f"{x},{y} {x + 5},{y + 6} {x + 10},{y}", "#6a6e72", 1.6, 0.8) for y in range(-30, 70, 9) for x in range(-70, 70, 10))
    return (box(-100, -100, 200, 200, "#2a2420") + shape("-100,-100! 100,-100! 100,-40 0,-60 -100,-40", paint, 1.4) + line("-100,-50 0,-70 100,-50", "#f0cf74", 4, 0.7)
            + oval(0, 20, 96, 70, "#1a1410", EDGE) + shape("-80,20 -60,-30 0,-44 60,-30 84,10 70,60 20,84 -40,80 -76,56", "#8a8e92", 1.4) + knit + oval(10, -20, 12, 10, "#d2a044", EDGE))


def torn_query(paint="#efe8d8"):
    """A question mark in red ink, pressed so hard that the pen went through the bill."""
    rows = "".join(box(-90, y, 110, 4, "#3a3028", 'opacity=".6"') + box(40, y, 44, 4, "#3a3028", 'opacity=".6"') for y in range(-90, 100, 14))
    mark = "-34,-36 -24,-62 4,-70 28,-56 30,-30 8,-10 2,14"
    slit = "0,-22! 10,-14! 6,-2! 12,8! 4,18! 8,28!"
    return (box(-100, -100, 200, 200, paint) + rows + line(mark, "#b8322a", 9) + oval(2, 40, 7, 7, "#b8322a")
            + line(slit, "#2a1e1a", 5) + group('transform="translate(-5 1)"', line(slit, "#fffaf0", 2.5, 0.9)) + line("8,-24 18,-30", "#2a1e1a", 1.4) + line("8,28 4,34", "#2a1e1a", 1.4))


def dart_slots(paint="#2a2a30"):
    """The vet's case open: six slots cut in the foam for red-tufted darts, and one of them empty."""
    def dart(y):
        return (shape(f"-70,{y - 4}! 40,{y - 4}! 40,{y + 4}! -70,{y + 4}!", "#e9e6dc", 1) + box(-30, y - 4, 40, 8, "#e0b838") + line(f"-70,{y} -96,{y}", "#b4bec6", 2)
                + shape(f"40,{y - 4}! 76,{y - 14} 90,{y} 76,{y + 14} 40,{y + 4}!", RED, 1) + line(f"48,{y} 84,{y}", darker(RED, 0.3), 1.2))
    slots = "".join(box(-100, y - 9, 200, 18, "#141418", 'rx="8"') + (dart(y) if index != 3 else line(f"-80,{y} 80,{y}", "#2a2a30", 1, 0.6)) for index, y in enumerate(range(-75, 80, 30)))
    return box(-100, -100, 200, 200, paint) + "".join(oval(x, y, 3, 3, "#3a3a42") for x in range(-96, 100, 8) for y in range(-96, 100, 30)) + slots


def dog_ear(paint="#e0c040"):
    """A page's corner folded down, the way a reader marks her place."""
    return (box(-100, -100, 200, 200, "#3a3028") + shape("-100,-100! 100,-100! 100,100! -100,100!", "#efe8d4", 0) + "".join(box(-90, y, 150, 4, "#3a3028", 'opacity=".55"') for y in range(-80, 100, 12))
            + shape("20,-100! 100,-100! 100,-20!", "#3a3028", 0) + shape("20,-100! 100,-20! 30,-30!", "#f6f0dc", 1.4) + line("20,-100 100,-20", "#8a7a5a", 2) + line("30,-30 100,-20", "#000", 4, 0.15))


def tucked_card(paint="#d2a044"):
    """A corner of a gilt frame, and a jack of spades slipped in behind it."""
    card = _at(-10, 10, jack_of_spades(), angle=-14, size=0.9)
    return (box(-100, -100, 200, 200, "#2a3a30") + card + shape("-100,-100! 100,-100! 100,-50! -50,-50! -50,100! -100,100!", paint, 1.6)
            + line("-100,-60 90,-60", "#f0cf74", 4) + line("-60,-100 -60,90", "#f0cf74", 4) + "".join(oval(x, -76, 5, 5, "#8a6420") for x in range(-90, 100, 18)) + "".join(oval(-76, y, 5, 5, "#8a6420") for y in range(-40, 100, 18)))


def frayed_rope(paint="#c8a870"):
    """The end of a rope that broke: its strands come apart in a brush."""
    chance = random.Random(29)
    twist = "".join(line(f"{x},-22 {x + 16},22", darker(paint, 0.35), 3) for x in range(-110, 0, 14))
    strands = "".join(line(f"0,{chance.uniform(-18, 18):.0f} {chance.uniform(30, 60):.0f},{chance.uniform(-40, 40):.0f} {chance.uniform(70, 100):.0f},{chance.uniform(-70, 70):.0f}", chance.choice([paint, darker(paint, 0.2), lighter(paint, 0.2)]), chance.uniform(1, 2.6))
                      for _ in range(40))
    return box(-100, -100, 200, 200, "#e6dcc0") + shape("-100,-24! 4,-24! 4,24! -100,24!", paint, 1.6) + twist + strands


def rafter_lantern(paint="#6b4a30"):
    """High in the boathouse's rafters, where nobody looked: a black paper lantern on a string."""
    return (box(-100, -100, 200, 200, "#1e1a18") + shape("-100,-70! 100,-100! 100,-78! -100,-48!", paint, 1.4) + shape("-100,10! -60,-60! -44,-56! -84,14!", paint, 1.4)
            + shape("40,-92! 100,20! 100,44! 26,-86!", darker(paint, 0.2), 1.4) + line("10,-84 10,-40", "#8a8070", 1.5) + _at(10, 10, black_lantern(), size=0.55))


def lipstick_cup(paint="#d98c84"):
    """The lid of a paper cup: a lipstick print on its spout, and a white crust round the sip hole."""
    chance = random.Random(31)
    crust = "".join(oval(chance.uniform(-34, 34), -16 + chance.uniform(-12, 10), chance.uniform(2, 5), chance.uniform(1.5, 3.5), "#fbfaf4", f'opacity="{chance.uniform(0.6, 0.95):.2f}"') for _ in range(40))
    return (box(-100, -100, 200, 200, "#d8c8a0") + oval(0, 10, 104, 86, "#b8bcbc", EDGE) + oval(0, 4, 92, 74, "#e4e6e2", EDGE) + _ring(0, 4, 70, "#c8cac6", 3)
            + shape("-40,-30! 40,-30! 46,-4! -46,-4!", "#d0d2ce", 1.2) + _plate(-22, -22, 44, 12, "#3a3432", 6) + crust
            + shape("-44,-34 -20,-44 0,-38 20,-44 44,-34 30,-26 0,-30 -30,-26", paint, 0, extra='opacity=".85"') + line("-30,-38 -4,-36 26,-38", darker(paint, 0.25), 1.4, 0.7))


def _hand(paint, x, y, size=1, angle=0):
    """A closed hand seen from its back, knuckles up, gripping something that runs across its palm; its thumb is on our right,
    as a left hand's is."""
    fingers = "".join(shape(f"{fx - 9},-18! {fx + 9},-18! {fx + 9},8 {fx},16 {fx - 9},8", paint, 1.2) + line(f"{fx - 5},-6 {fx + 5},-6", darker(paint, 0.35), 1, 0.8) for fx in (-27, -9, 9, 27))
    back = shape("-36,-18 -30,-50 0,-58 30,-50 38,-18!", paint, 1.4) + "".join(oval(fx, -18, 5, 3, lighter(paint, 0.25)) for fx in (-27, -9, 9, 27))
    thumb = shape("34,-34 52,-24 56,-6 46,4 36,-8", darker(paint, 0.06), 1.2)
    return _at(x, y, back + thumb + fingers, angle=angle, size=size)


def oil_candle(paint="#eadfc2"):
    """Floorboards shining with lamp oil, and a stub of candle hardly higher than its dish."""
    boards = "".join(box(-100, y, 200, 30, darker("#5a4028", (y // 30 % 3) / 10)) + line(f"-100,{y} 100,{y}", "#1a120a", 2) for y in range(-100, 100, 30))
    sheen = "".join(line(f"{x},{y} {x + 60},{y + 4}", "#fff6d8", 3, 0.35) for x, y in ((-90, -60), (-40, 20), (10, -30), (-80, 70), (30, 60)))
    return (box(-100, -100, 200, 200, "#3a2a1a") + boards + box(-100, -100, 200, 200, "#d8a040", 'opacity=".12"') + sheen + oval(0, 34, 54, 16, BRASS, EDGE) + oval(0, 30, 40, 10, darker(BRASS, 0.2))
            + _plate(-12, 16, 24, 14, paint, 4) + line("0,16 0,8", INK, 2) + shape("1,-36! 10,-6 6,8 -6,8 -9,-6", "#ffb340", 0) + shape("1,-18! 5,-2 0,7 -5,-2", "#fff6d8", 0)
            + oval(0, 0, 60, 50, "#ffd080", 'opacity=".12"'))


def chairs_easel(paint="#6a3a2a"):
    """Through a door left ajar: rows of gilt chairs, and on an easel the Lady in green."""
    chair = (line("-9,0 -9,-30 9,-30 9,0", "#c0903c", 3.5) + line("-5,-22 5,-22", "#c0903c", 2.5) + line("-10,4 -12,24", "#c0903c", 3) + line("10,4 12,24", "#c0903c", 3)
             + box(-13, -3, 26, 8, "#8a2a2a", f'rx="3" {EDGE}'))
    rows = "".join(_at(x, y, chair, size=size) for y, size in ((40, 1.1), (74, 1.3)) for x in range(-90, 100, 34))
    lady = _plate(-22, -70, 44, 56, "#2f5a3a", 2) + oval(0, -50, 8, 10, "#e8c4a8") + shape("-12,-40 0,-36 12,-40 16,-14! -16,-14!", "#37734a", 0) + oval(-1, -56, 10, 8, "#6b4429")
    easel = line("-20,10 0,-90 20,10", "#8a5a32", 4) + line("0,-90 0,14", "#8a5a32", 3) + line("-24,-12 24,-12", "#8a5a32", 4)
    return (box(-100, -100, 200, 200, "#3a2420") + box(-100, -100, 200, 130, "#5a2e2a") + "".join(line(f"{x},-100 {x},30", "#6a3a34", 6, 0.6) for x in range(-90, 100, 24))
            + box(-100, 30, 200, 70, "#2a1a14") + _at(40, 0, easel + _at(0, 10, lady, size=0.9)) + rows)


def lantern_in_hand(paint="#9aa19c"):
    """The stone angel's hand, and hanging from it a real black paper lantern."""
    return (box(-100, -100, 200, 200, "#1e2a26") + line("-100,-90 100,-70", "#2a3a34", 30, 0.6) + line("-2,-14 -2,22", "#3a3028", 2.5)
            + _at(-2, 62, black_lantern(), size=0.42) + shape("-30,-100! 34,-100! 30,-60! -28,-60!", darker(paint, 0.08), 1.2) + _hand(paint, 0, -10, 1))


def flat_battery(paint="#23262c"):
    """The top of a phone's screen: one bar of signal, and the battery nearly empty, its last sliver red."""
    bars = "".join(box(-84 + step * 14, -4 - step * 9, 9, 14 + step * 9, "#f2f4ee" if step == 0 else "#5a6068", 'rx="1.5"') for step in range(4))
    return (box(-100, -100, 200, 200, "#101214") + _plate(-100, -60, 200, 130, paint, 0) + box(-100, -60, 200, 6, "#3a3e46") + bars
            + _plate(4, -22, 78, 40, "none", 6) + box(4, -22, 78, 40, "none", 'rx="6" stroke="#f2f4ee" stroke-width="4"') + box(84, -10, 8, 16, "#f2f4ee", 'rx="2"')
            + box(10, -16, 5, 28, "#e8342a", 'rx="1.5"') + oval(12, -2, 14, 20, "#ff4030", 'opacity=".25"'))


def ore_crates(paint="#8a6238"):
    """The trapdoor's edge, with its iron ring, showing under two crates heaped with grey, glinting ore."""
    chance = random.Random(53)

    def crate(x, y, width, height):
        slats = "".join(_plate(x, y + row * height / 3, width, height / 3, darker(paint, row * 0.06), 1) for row in range(3))
        ore = "".join(oval(x + chance.uniform(8, width - 8), y - chance.uniform(0, 14), chance.uniform(6, 12), chance.uniform(5, 9), chance.choice(["#6a6e72", "#888c90", "#55585c"]), EDGE) for _ in range(14))
        glints = "".join(oval(x + chance.uniform(8, width - 8), y - chance.uniform(2, 12), 1.6, 1.6, "#f2f4f6") for _ in range(8))
        return ore + glints + slats + line(f"{x + 4},{y + 4} {x + width - 4},{y + height - 4}", darker(paint, 0.35), 4, 0.8)

    planks = "".join(_plate(-100, y, 200, 24, darker("#7a5632", (y // 24 % 2) / 10), 1) for y in range(20, 100, 24))
    return (box(-100, -100, 200, 200, "#2a2018") + planks + _plate(-100, 16, 200, 8, "#4a4e52", 1) + _ring(-40, 70, 14, "#9aa2a6", 5)
            + crate(-80, -18, 100, 62) + crate(-4, -40, 84, 78))


def muddy_hem(paint="#b8222e"):
    """The bottom of a heavy curtain: velvet folds, caked with mud along the hem and splashed above it."""
    chance = random.Random(51)
    folds = "".join(box(x, -100, 22, 170, darker(paint, 0.12 if x // 22 % 2 else 0), "") + line(f"{x + 5},-100 {x + 5},64", lighter(paint, 0.25), 3, 0.4) for x in range(-110, 110, 22))
    hem = " ".join(f"{x},{58 + 8 * (x // 22 % 2)}" for x in range(-100, 104, 11))
    splashes = "".join(oval(chance.uniform(-95, 95), chance.uniform(0, 52), chance.uniform(2, 7), chance.uniform(3, 9), chance.choice(["#5a3e24", "#4a321c", "#6e5030"]), f'opacity="{chance.uniform(0.6, 0.95):.2f}"') for _ in range(26))
    return (box(-100, -100, 200, 200, "#2a2420") + box(-100, 72, 200, 28, "#5a4a3a") + folds + shape(f"{hem} 100,30! 60,24 20,38 -30,22 -70,34 -100,26!", "#4e3620", 0, extra='opacity=".92"')
            + line(f"{hem}", "#2e1e10", 3) + splashes + "".join(oval(x, 84, 9, 3, "#3a2816", 'opacity=".8"') for x in (-60, -10, 44)))


def emerald_brooch(paint="#2f8a4a"):
    """At the painted lady's throat, on green silk: an oval emerald set in gold, and its small pearls."""
    silk = "".join(line(f"-100,{y} -30,{y + 20} 40,{y + 6} 100,{y + 26}", lighter("#2a6a40", 0.15), 6, 0.35) for y in range(-110, 100, 26))
    pearls = "".join(oval(50 * math.cos(step * math.pi / 6), 38 * math.sin(step * math.pi / 6), 6, 6, "#f4eee0", EDGE) for step in range(12))
    return (box(-100, -100, 200, 200, "#1f5a36") + silk + oval(4, 6, 58, 46, "#000", 'opacity=".3"') + pearls + oval(0, 0, 42, 32, "#d2a044", EDGE)
            + oval(0, 0, 34, 25, darker(paint, 0.3), EDGE) + oval(0, 0, 28, 20, paint) + shape("-14,-12! 8,-16! 20,-4! -6,0!", lighter(paint, 0.45), 0, extra='opacity=".7"')
            + oval(-10, -8, 5, 3, "#fff", 'opacity=".8"'))


def gilt_edge(paint="#f4ecd8"):
    """The edge of a thick sheet of letter paper, gilded."""
    return (box(-100, -100, 200, 200, "#2a1e18") + shape("-100,-60! 100,-90! 100,60! -100,90!", paint, 1.4) + shape("-100,90! 100,60! 100,82! -100,112!", "#d2a044", 1.4)
            + line("-100,98 100,68", "#f4d87a", 5) + shape("-100,-60! 100,-90! 100,-80! -100,-50!", "#d2a044", 1.2) + "".join(line(f"-70,{y} 70,{y - 21}", "#b8ae98", 3, 0.5) for y in (-30, 0, 30)))


def worn_lid(paint="#c3ccd2"):
    """Inside a silver lid: a line of engraving, and a patch rubbed through to the brass by one thumb."""
    chance = random.Random(33)
    return (box(-100, -100, 200, 200, "#2a2a30") + oval(0, 0, 96, 96, paint, EDGE) + _ring(0, 0, 86, darker(paint, 0.2), 2) + line(cursive(chance, -60, -20, 120, 6), "#5a646a", 1.8)
            + line(cursive(chance, -40, 14, 70, 6), "#5a646a", 1.8) + oval(38, 52, 26, 20, "#c0903c", 'opacity=".85"') + oval(38, 52, 34, 28, paint, 'opacity=".4"') + line("-60,-60 -20,-80", "#fff", 6, 0.4))


def press_card(paint="#8a8d90"):
    """A grey coat's pocket, torn at the seam, with a press card standing out of it."""
    weave = "".join(line(f"-100,{y} 100,{y + 10}", darker(paint, 0.12), 1.4, 0.6) for y in range(-100, 100, 6))
    return (box(-100, -100, 200, 200, paint) + weave + _plate(-50, -70, 96, 64, "#efe8d4", 4) + box(-50, -70, 96, 14, RED) + _plate(-40, -48, 24, 28, "#9a9a96", 2) + _typing(-10, -44, 46, 3, 8)
            + shape("-80,-20! 80,-20! 74,80! -74,80!", darker(paint, 0.08), 1.6) + line("-80,-20 80,-20", lighter(paint, 0.3), 3) + line("40,-20 56,6 44,30 60,52", "#2a2a2a", 2.4))


def tarred_band(paint="#2c4e8a"):
    """Inside a sailor's cap: the leather band smeared with tar, and a name inked on it."""
    chance = random.Random(35)
    return (box(-100, -100, 200, 200, paint) + box(-100, -20, 200, 60, "#6b4429") + line("-100,-20 100,-20", "#3a2414", 2) + line("-100,40 100,40", "#3a2414", 2)
            + line(cursive(chance, -50, 18, 100, 9), "#120c08", 3) + shape("-100,-60 -50,-40 -30,-10 -60,20 -100,10", "#0e0c0b", 0, extra='opacity=".9"')
            + shape("40,30 80,20 100,40 100,90! 50,80", "#0e0c0b", 0, extra='opacity=".9"') + line("-90,-40 -50,-30", "#8a8580", 3, 0.5) + line("60,40 90,36", "#8a8580", 3, 0.5))


def black_hair(paint="#3a9a4a"):
    """A cap's band, and one black hair caught on it."""
    return (box(-100, -100, 200, 200, paint) + "".join(line(f"{x},-100 {x + 30},100", darker(paint, 0.15), 1.4, 0.5) for x in range(-140, 100, 10))
            + box(-100, 10, 200, 56, "#1e1e22") + line("-100,14 100,14", "#4a4a52", 2) + line("-100,62 100,62", "#4a4a52", 2)
            + line("-92,-70 -60,-40 -40,-44 -30,-20 0,0 20,30 50,36 70,60 94,70", "#0a0a0c", 3.2) + line("-92,-70 -60,-40 -40,-44 -30,-20 0,0 20,30 50,36 70,60 94,70", "#8a8aa0", 0.8, 0.7))


def smeared_fold(paint=PAPER):
    """Typed paper along its fold, and the black, sticky smear that runs down it."""
    rows = "".join(group(f'stroke-dasharray="{9 + y % 11} 4 {16 - y % 7} 4"', line(f"-90,{y} 90,{y}", "#3a3028", 3, 0.7)) for y in range(-84, 100, 16) if abs(y - 4) > 10)
    return (box(-100, -100, 200, 200, paint) + rows + box(-100, 2, 200, 3, "#000", 'opacity=".12"') + shape("-100,-6 -60,-14 -10,-4 40,-16 100,-8 100,14 50,18 0,10 -50,20 -100,12", "#0e0c0b", 0)
            + line("-80,-6 0,-2 60,-8", "#8a8580", 4, 0.5) + line("10,10 14,60", "#0e0c0b", 9) + oval(14, 64, 8, 10, "#0e0c0b"))


def red_smear(paint=PAPER):
    """Scraps of typed paper, and a red smear across two of them."""
    return (box(-100, -100, 200, 200, "#2a2e30") + _at(-36, -30, shape("-60,-40! 50,-46! 60,40! -54,46!", paint, 1.4) + _typing(-46, -28, 92, 6, 12), angle=-8)
            + _at(46, 50, shape("-54,-36! 50,-40! 54,36! -50,42!", paint, 1.4) + _typing(-40, -24, 80, 5, 12), angle=10)
            + shape("-70,-10 -20,-30 30,-4 70,30 50,60 10,40 -30,20 -70,14", "#a8281e", 0, extra='opacity=".85"') + line("-50,-6 0,-16 40,10", "#e06050", 3, 0.5))


def filed_tag(paint="#a9b3b8"):
    """A motel's key tag: room 6 stamped deep, and the motel's name filed away."""
    chance = random.Random(37)
    filings = "".join(line(f"{x},-30 {x + 8},30", lighter(paint, 0.35), 1.4, 0.8) for x in range(-70, 30, 5))
    return (box(-100, -100, 200, 200, "#2a3a46") + _ring(-78, -70, 16, "#b4bec6", 5) + shape("-96,-40 -60,-66 60,-60 96,-20 96,40 60,66 -60,66 -96,40", paint, 1.6)
            + shape("-74,-30! 34,-30! 34,30! -74,30!", darker(paint, 0.08), 0) + filings + "".join(oval(chance.uniform(-70, 30), chance.uniform(-26, 26), 1.5, 1, "#fff4c8") for _ in range(20))
            + line("74,-26 58,-22 50,0 54,22 66,26 76,16 72,2 58,4 52,12", "#3a2414", 5))


def glossy_thumbprint(paint="#efe8d6"):
    """The glossy corner of a print, and one clear thumbprint on it."""
    ridges = "".join(oval(0, 0, 7 + step * 5, 10 + step * 6, "none", 'stroke="#d8e4ea" stroke-width="2" opacity=".75"') for step in range(7))
    return (box(-100, -100, 200, 200, "#2a2420") + shape("-100,-100! 90,-100! 90,90! -100,90!", paint, 1.4) + box(-100, -100, 170, 170, "#30404c")
            + line("-100,-60 70,-100", "#fff", 20, 0.12) + _at(10, 0, ridges, angle=24) + oval(10, 0, 40, 50, "#fff", 'opacity=".06"'))


def cut_heading(paint="#f4f0e4"):
    """The top of a prescription slip, cut off with scissors through its printed heading."""
    chance = random.Random(39)
    cut = " ".join(f"{x},{-52 + (x // 20 % 2) * 1.5}" for x in range(-100, 104, 20))
    stubs = "".join(box(x, -50, chance.uniform(3, 8), chance.uniform(4, 9), "#2a4a6a") for x in range(-86, 80, 11))
    return (box(-100, -100, 200, 200, "#3a2e28") + shape(f"{cut} 100,100! -100,100!", paint, 1.4) + stubs + line("-90,-30 90,-30", "#2a4a6a", 2)
            + line(cursive(chance, -80, 6, 150, 8), "#1d2a4a", 2.2) + line(cursive(chance, -80, 40, 110, 8), "#1d2a4a", 2.2))


def printed_buttons(paint="#9aa4aa"):
    """A steel plate of buttons; three of them bloom with small, neat fingerprints."""
    def button(x, y, printed):
        prints = "".join(oval(0, 0, 3 + step * 3, 4 + step * 3.5, "none", 'stroke="#e8f0f4" stroke-width="1.2" opacity=".8"') for step in range(5)) if printed else ""
        return _at(x, y, oval(2, 3, 24, 24, "#2a3036", 'opacity=".5"') + oval(0, 0, 24, 24, lighter(paint, 0.1), EDGE) + oval(0, 0, 19, 19, darker(paint, 0.1)) + prints)
    spots = [(-54, -50, True), (0, -50, False), (54, -50, True), (-54, 6, False), (0, 6, True), (54, 6, False), (-54, 62, False), (0, 62, False), (54, 62, False)]
    return box(-100, -100, 200, 200, paint) + box(-90, -90, 180, 190, darker(paint, 0.15), 'rx="8"') + "".join(button(*spot) for spot in spots)

SKETCHES = {name.replace("_", "-"): draw for name, draw in list(globals().items())
            if getattr(draw, "__module__", "") == __name__ and not name.startswith("_")}
