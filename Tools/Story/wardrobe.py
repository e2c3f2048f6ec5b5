"""Hair, beards, clothes and hats for the portraits, in the coordinates of portraits.py."""

import math

import numpy as np

from drawing import INK, both, box, colour, curve, darker, group, lighter, line, oval, shape

LINEN, GOLD = "#e8e2d2", "#d9ab45"
_OUTLINE = f'stroke="{INK}" stroke-width="2"'

_PARTED = ("-66,200! -77,160 -70,104 -36,68 10,62 52,76 74,116 77,160 66,200! 59,160 42,132 20,108! -8,130 -42,146 -60,166",
           ["20,104 -10,112 -48,132 -68,164", "16,84 -24,90 -58,118", "26,100 52,116 68,156", "14,72 -22,74 -50,94"])
_DRAWN_BACK = ("-65,184! -73,146 -64,100 -34,72 4,66 40,74 66,102 73,146 65,184! 57,150 36,124 -12,110! -40,128 -58,152",
               ["-12,106 26,106 58,134", "-10,90 30,88 60,114", "-18,104 -46,112 -64,144", "-18,84 -42,90 -58,110"])
# For each cut: its half behind the head, its outline in front, and the strands that catch the light.
_HAIR = {
    "short": ("", "-64,186! -72,146 -66,102 -38,74 0,68 38,74 66,102 72,146 64,186! 58,160 52,128! 30,122 14,126! 8,120! -16,124 -52,126! -58,160",
              ["-50,108 -32,90 -8,82", "-26,112 -8,96 16,90", "6,112 26,100 44,102"]),
    "side": ("", "-64,188! -75,146 -72,106 -54,82! -30,62 14,56 54,72 75,110 74,150 64,188! 58,156 54,134! 40,142! 36,132! 14,138! 16,130! -14,124 -38,108! -55,130 -59,160",
             ["-36,100 -2,106 40,124", "-36,90 6,84 56,112", "-32,76 10,68 52,88", "-46,102 -62,116 -68,146"]),
    "slick": ("", "-64,186! -71,146 -66,98 -38,68 0,60 38,68 66,98 71,146 64,186! 59,156 52,116 28,110 0,120! -28,110 -52,116 -59,156",
              ["-8,110 -12,86 -6,66", "-28,104 -34,86 -26,70", "-50,108 -52,94 -44,80", "14,108 20,86 14,66", "38,104 42,88 34,74"]),
    "spiky": ("", "-64,186! -74,146 -84,120! -70,112! -78,84! -54,84! -52,56! -28,68! -12,42! 6,62! 32,44! 38,68! 66,62! 62,90! 84,98! 72,118! 74,150 64,186! 57,150 50,130! 38,146! 28,126! 8,148! 0,126! -22,144! -28,124! -46,140! -53,132! -58,160",
              ["-40,112 -44,80", "-12,112 -12,66", "16,112 26,68", "42,112 54,84"]),
    "bob": ("0,64 52,76 80,126 88,200 84,252 58,270! 0,262", *_PARTED),
    "long": ("0,64 52,76 80,126 88,210 96,300 100,372! 0,372!", *_PARTED),
    "wavy": ("0,62 54,74 84,126 86,170 102,214 94,254 114,300 100,350 0,356!", *_PARTED),
    "bun": ("0,30 26,36 38,60 30,86 0,90", *_DRAWN_BACK),
    "ponytail": ("", *_DRAWN_BACK)}


def hair(look):
    """The hair behind the head, and the hair in front of it."""
    cut, paint = look.kinds["hair"], look.hair
    if cut == "bald":
        return "", oval(-22, 106, 18, 8, "#fff", 'opacity="0.16" transform="rotate(-20 -22 106)"')
    if cut == "balding":
        return both(shape("50,104 72,122 79,156 70,184 50,184", paint)), both(shape("56,112! 70,134 71,162 64,186! 59,160 59,134", paint, 1.4))
    if cut == "curly":
        reach = 76 if look.female else 62
        return _curls(paint, reach, reach + 2, 150, 128 if look.female else 100, 24), shape("0,74 46,84 72,120 72,146! 40,116 0,106", paint, 0, True) + _curls(paint, 56, 46, 150, 84, 16)
    half, front, strands = _HAIR[cut]
    behind = shape(half, darker(paint, 0.18), mirrored=True) if half else ""
    if cut in ("long", "wavy", "bob"):
        behind += both(line("74,170 80,214 76,250", lighter(paint, 0.2), 2, 0.6))
    if cut == "ponytail":
        behind = (shape("30,92 76,92 104,140 106,214 118,280 96,342! 76,290 58,240 40,180", darker(paint, 0.1))
                  + line("82,120 92,180 94,250 100,300", lighter(paint, 0.25), 2, 0.7) + line("78,200 82,260 92,306", darker(paint, 0.5), 1.6))
    return behind, shape(front, paint) + "".join(
        line(strand, lighter(paint, 0.4), 6, 0.22) + group('transform="translate(2 5)"', line(strand, darker(paint, 0.55), 1.4, 0.7))
        for strand in strands)


def _curls(paint, across, down, y, spread, size):
    centres = [(across * math.sin(math.radians(spread * step / 5)), y - down * math.cos(math.radians(spread * step / 5)))
               for step in range(-5, 6)]
    return ("".join(oval(x, y, size, size, paint, f'stroke="{INK}" stroke-width="4"') for x, y in centres)
            + "".join(oval(x, y, size, size, paint) for x, y in centres)
            + "".join(line(f"{x - 8},{y + 2} {x - 3},{y - 7} {x + 7},{y - 5}", lighter(paint, 0.3), 2, 0.6) for x, y in centres))


def beard(look):
    kind, paint, jaw, cheek = look.kinds["beard"], look.tint(look.kinds["beard"], look.hair), look.jaw, look.face_width
    cheeks = f"0,232 20,232 42,228 {cheek - 7},204 {cheek - 1},186! {jaw / 4 + cheek - 13},216"
    if kind == "stubble":
        return group('clip-path="url(#head)"', shape(f"{cheeks} 70,270 0,310", darker(paint, 0.5), 0, True, 'opacity="0.24" filter="url(#blur3)"'))
    if kind == "beard":
        return (shape(f"{cheeks} {jaw + 4},260 34,300 0,314", paint, 1.8, True) + oval(0, 249, 22, 10, look.skin)
                + both(*(line(strand, darker(paint), 1.3, 0.7) for strand in ["8,274 9,300", "26,268 24,292", "44,250 40,276", "56,228 54,250"])))
    if kind == "goatee":
        return shape(f"0,262 14,263 26,250! 27,274 16,{look.length + 3} 0,{look.length + 7}", paint, 1.2, True)
    return ""


def moustache(look):
    if look.kinds["beard"] not in ("moustache", "goatee", "beard"):
        return ""
    return shape("0,232! 9,229.5 22,235 30,248! 16,242 0,239!", look.tint(look.kinds["beard"], look.hair), 1.2, True)


def _cloth(look):
    return look.tint(look.kinds["clothes"], "navy" if look.has("uniform") else "olive")


def collar_behind(look):
    if look.has("hoodie"):
        return shape("0,262 56,268 92,304 96,344 0,380", darker(_cloth(look), 0.25), mirrored=True)
    if look.has("coat"):
        return shape("0,280 50,272! 72,330! 0,340", darker(_cloth(look), 0.4), mirrored=True)
    return ""


def clothes(look):
    kind, paint, wide, neck = look.kinds["clothes"], _cloth(look), look.shoulders, look.neck + 3
    # Hands on hips leave a gap between arm and body, so the body is narrower below the shoulders.
    waist, belly, drop = (0.78 if look.pose == "akimbo" else 1), 7 * max(look.build, 0), look.slope - 15

    if look.pose == "akimbo":
        # The upper arm is part of the body's outline, out to the elbow and back into the armpit, so that no seam crosses the
        # shoulder; the forearm is drawn over it.
        elbow = _elbow(look)
        side = f"{elbow - 12},404 {elbow + 17},454 {elbow + 14},475! {elbow - 24},466 {136 * wide},414!"
    else:
        side = f"{172 * wide},{402 + drop / 2}"

    def torso(fill, neckline, start=neck):
        return (shape(f"{neckline} {start},{310 + (start - neck) * 0.5}! {84 * wide},{335 + drop * 0.4} {142 * wide},{356 + drop} {side} "
                      f"{(186 * wide + belly) * waist},510 {(190 * wide + belly) * waist},640 {(192 * wide + belly) * waist},700! 0,700!", fill, mirrored=True)
                + both(line(f"{132 * wide},444 {128 * wide},520 {132 * wide},640", INK, 2, 0.8 if waist == 1 else 0),
                       line(f"{140 * wide},358 {131 * wide},400 {132 * wide},444", darker(fill), 1.5),
                       line(f"{134 * wide},470 {152 * wide},500 {168 * wide},508", darker(fill), 2, 0.7),
                       line(f"{126 * wide},480 {104 * wide},530 {98 * wide},570", darker(fill), 2, 0.5)))

    def collar(fill):
        return both(shape(f"{neck - 2},298! {neck + 12},318! {neck - 2},360! 0,336!", fill, 1.8))

    def buttons(fill, x=0, top=384, size=3.5):
        return "".join(oval(x, y, size, size, fill, f'stroke="{INK}" stroke-width="1.2"') for y in range(top, 610, 52))

    def shirt(fill):
        return torso(fill, "0,336!") + line("0,338 0,700", darker(fill), 1.5) + buttons(lighter(fill), 0, size=2.6) + collar(fill) + _tie(look)

    def lapels(fill, depth, reach):
        return (torso(fill, f"0,{depth}! 24,400", neck + 8) + line(f"0,{depth} 2,640")
                + both(shape(f"{neck + 3},302! {neck + 22},318! {reach},364! {reach - 20},378! {reach + 2},392! 0,{depth + 8}! 24,400", lighter(fill, 0.08), 1.8)))

    if kind == "shirt":
        return shirt(paint) + shape("44,430! 92,430! 90,478! 68,486! 46,478!", paint, 1.4)
    if kind == "suit":
        return shirt(LINEN) + lapels(paint, 500, 80) + buttons(darker(paint), 10, 526, 5) + shape("72,446! 84,428! 92,438! 100,430! 108,444!", LINEN, 1.2)
    if kind == "labcoat":
        return shirt(look.tint(kind, "blue")) + lapels("#e4e7e4", 520, 78) + box(80, 428, 6, 34, colour("red"), _OUTLINE) + shape("64,450! 112,450! 110,500! 66,500!", "#e4e7e4", 1.5)
    if kind == "coat":
        return (shirt("#2d4a52" if look.female or look.has("shadow") else LINEN) + lapels(paint, 470, 100) + both(buttons(darker(paint, 0.6), 40, 490, 6.5))
                + both(shape(f"{88 * wide},332! {138 * wide},350! {134 * wide},362! {84 * wide},345!", lighter(paint, 0.1), 1.5)))
    if kind == "jacket":
        return (torso("#c9c5b8", "0,342 22,334") + torso(paint, "0,640! 30,640! 28,420", neck + 8)
                + both(shape(f"{neck + 2},300! {neck + 30},320! 86,372! 50,366! 30,400!", darker(paint, 0.15), 1.8),
                       line("35,410 37,640", "#b9b4a4", 2), shape("60,444! 108,444! 108,462! 84,470! 60,462!", darker(paint, 0.12), 1.5)))
    if kind == "uniform":
        return (shirt("#bcd0de") + shape("-8,338! 8,338! 11,420! -11,420!", "#171c28", 1.4) + lapels(paint, 430, 74) + buttons(GOLD, 0, 456, 6)
                + both(shape(f"{80 * wide},329! {138 * wide},348! {134 * wide},362! {76 * wide},343!", darker(paint), 1.5),
                       oval(116 * wide, 348, 4, 4, GOLD), oval(100 * wide, 343, 4, 4, GOLD), shape("46,470! 100,470! 100,486! 73,494! 46,486!", darker(paint, 0.15), 1.5))
                + group('transform="translate(78 436)"', shape("0,-20! 15,-14! 14,6 0,20!", GOLD, 1.5, True), oval(0, -2, 6, 6, darker(GOLD))))
    if kind == "vest":
        return shirt(LINEN) + both(shape(f"{neck + 12},316! {106 * wide},342! {102 * wide},430 {124 * wide},500! {126 * wide},640! 0,640! 0,460! 30,390", paint)) + buttons(GOLD, 7, 480, 4.5)
    if kind == "overalls":
        return (shirt("#b9ab8e") + both(shape("56,322! 82,333! 72,450! 48,450!", paint)) + shape("0,440! 80,440! 88,560 126,600! 126,640! 0,640!", paint, mirrored=True)
                + both(oval(60, 456, 7, 7, GOLD, _OUTLINE)) + shape("0,486! 40,486! 38,540! 0,550!", darker(paint, 0.12), 1.5, True))
    if kind == "dress":
        return torso(paint, "0,392 38,376", neck + 32) + both(line("12,334 40,330", darker(look.skin), 1.4, 0.7), line(f"0,400 42,383 {neck + 40},331", lighter(paint, 0.4), 3), line("50,430 60,500 48,620", darker(paint), 1.6))
    if kind == "robe":
        return (torso(paint, "0,330 22,324") + both(*(line(f"{x},{350 + x / 5} {x + 6},480 {x + 4},640", darker(paint, 0.45), 2.4) for x in (30, 58, 88)))
                + shape(f"0,318 {neck},300! {neck + 5},320! 0,342", LINEN, 1.8, True))
    if kind == "hoodie":
        return (torso(paint, "0,350! 20,336") + both(shape(f"{neck},298! 74,306 86,338 46,366 0,374! 0,352! 24,330", lighter(paint, 0.08)), line("20,372 24,420 20,462", LINEN, 3.5)))
    return (torso(paint, "0,330") + both(*(line(f"{x},{362 + x / 6} {x + 2},640", darker(paint, 0.25), 5, 0.35) for x in range(11, 110, 22)))
            + shape(f"0,310 {neck + 1},296! {neck + 8},328! 0,348", lighter(paint, 0.08), 2, True))


def _tie(look):
    if not look.has("tie"):
        return ""
    paint = look.tint("tie", "wine")
    return shape("0,352! 6,352! 16,480! 0,504!", paint, 1.6, True) + shape("0,335! 11,340! 6,358! 0,358!", paint, 1.6, True)


def worn_on_body(look):
    parts = []
    if look.has("bowtie"):
        paint = look.tint("bowtie", "red")
        parts += [both(shape("0,342! 30,327! 33,343 30,359!", paint, 1.8)), oval(0, 343, 7, 8, paint, _OUTLINE)]
    if look.has("necklace"):
        # It hangs from the neck, lowest in the middle.
        ends = 1.35
        parts += [oval((look.neck + 10) * math.sin(turn) / math.sin(ends), 322 + 40 * (math.cos(turn) - math.cos(ends)) / (1 - math.cos(ends)), 4.4, 4.4,
                       look.tint("necklace", "#f1e9da"), f'stroke="{INK}"') for turn in np.linspace(-ends, ends, 15)]
        if look.has("moon"):
            # A crescent hangs from the lowest bead, horns up.
            parts.append(f'<path d="M-13,372 A15,15 0 1 0 13,372 A12,12 0 1 1 -13,372 Z" fill="{look.tint("moon", "#e9edf2")}" stroke="{INK}" '
                         'stroke-width="1.8" stroke-linejoin="round"/>')
    if look.has("camera"):
        parts += [both(line("52,326 60,420 52,496", "#2a1c16", 8)), box(-62, 486, 124, 76, "#24242a", f'rx="9" {_OUTLINE}'),
                  box(-62, 482, 124, 22, "#aeb6bb", f'rx="6" {_OUTLINE}'), box(-20, 470, 40, 16, "#aeb6bb", f'rx="4" {_OUTLINE}'),
                  oval(0, 528, 31, 31, "#8d969c", _OUTLINE), oval(0, 528, 22, 22, "#0f2a36", _OUTLINE), oval(-7, 521, 6, 5, "#9fd8e0", 'opacity="0.7"')]
    if look.has("scarf"):
        paint = look.tint("scarf", "red")
        parts += [shape("-44,336! -6,346! -10,456! -52,450!", darker(paint, 0.15)), shape("0,306 42,288! 58,316 44,346 0,362", paint, mirrored=True),
                  line("-46,312 -4,332 46,314", darker(paint, 0.45)), line("-30,342 10,346 44,330", darker(paint, 0.45))]
    if look.has("headphones"):
        paint = look.tint("headphones", "black")
        parts += [both(line("40,292 56,310 50,334", INK, 9), group('transform="rotate(32 42 340)"', oval(42, 340, 19, 26, "#22222a", _OUTLINE), oval(46, 341, 13, 20, paint, _OUTLINE)))]
    return "".join(parts)


def hat(look):
    if look.has("fedora"):
        paint = look.tint("fedora", "brown")
        return (shape("0,56! 30,44 58,58 72,130! 0,136", paint, mirrored=True) + shape("0,110 68,104! 72,130! 0,138", darker(paint, 0.55), 1.5, True)
                + shape("0,130 70,122 122,128! 84,150 0,156", paint, mirrored=True))
    if look.has("tophat"):
        paint = look.tint("tophat", "black")
        return (shape("0,8 70,12! 64,124! 0,130", paint, mirrored=True) + shape("0,100 65,96! 64,122! 0,130", colour("wine"), 1.5, True)
                + shape("0,124 66,118 102,108! 86,136 0,146", paint, mirrored=True))
    if look.has("peaked"):
        paint = look.tint("peaked", "navy")
        return (shape("0,50 54,60 92,90! 70,120! 0,120", paint, mirrored=True) + shape("0,108 70,112! 70,136! 0,134", darker(paint, 0.5), mirrored=True)
                + shape("0,130 70,134! 48,152 0,158", "#15161c", mirrored=True) + line("-62,130 0,125 62,130", GOLD, 3) + shape("0,72! 13,78! 11,96 0,106!", GOLD, 1.5, True))
    if look.has("cap"):
        paint = look.tint("cap", "navy")
        return (shape("0,62 46,72 70,104 73,138! 0,130", paint, mirrored=True) + both(line("4,64 28,90 34,126", darker(paint), 1.5))
                + shape("0,122 50,126 80,148! 44,149 0,146", darker(paint, 0.2), mirrored=True))
    if look.has("beanie"):
        paint = look.tint("beanie", "red")
        return (shape("0,52 44,64 68,98 72,130! 0,126", paint, mirrored=True) + shape("0,110 44,112 74,120! 74,150! 44,143 0,141", lighter(paint, 0.1), mirrored=True)
                + both(*(line(f"{x},{114 + x / 12} {x},{139 + x / 12}", darker(paint), 1.6) for x in range(6, 72, 12))))
    return ""


def worn_on_face(look):
    """What sits on the head and does not move with an expression; drawn at the head's width."""
    parts = []
    if look.has("earrings"):
        parts += [both(oval((look.face_width + 3) / look.width, 220, 5, 7, look.tint("earrings", GOLD), f'stroke="{INK}" stroke-width="1.2"'))]
    if look.has("shadow"):
        parts += [shape("0,206 40,212 70,204! 66,270 40,312 0,326", look.tint("scarf", "black"), mirrored=True), line("-60,236 0,250 60,236"), line("-50,274 0,288 50,274")]
    return "".join(parts)


def glasses(look):
    """Glasses move with the eyes."""
    parts = []
    for kind, lens in (("glasses", 'fill="#cfeaf0" fill-opacity="0.13"'), ("shades", 'fill="#11171d" fill-opacity="0.88"')):
        if look.has(kind):
            frame = look.tint(kind, "#2a2024")
            parts += [both(f'<path d="{curve("10,175 30,170 51,175 49,197 30,203 12,197")}" {lens} stroke="{frame}" stroke-width="2.8"/>',
                           line("52,179 67,176", frame, 2.8), line("0,179 8,181", frame, 2.8))]
    return group(f'transform="scale({look.width} 1)"', *parts) if parts else ""


def _sleeve(look):
    kind = look.kinds["clothes"]
    if kind == "labcoat":
        return "#e4e7e4"
    if kind == "vest":
        return LINEN
    if kind == "overalls":
        return "#b9ab8e"
    return _cloth(look)


def _edges(centre):
    """The two edges of a sleeve along points (x, y, width): the "x,y" points on the left of its way and those on its right."""
    left, right = [], []
    for index, (x, y, width) in enumerate(centre):
        before, after = centre[max(index - 1, 0)], centre[min(index + 1, len(centre) - 1)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        left.append(f"{x + nx:.1f},{y + ny:.1f}")
        right.append(f"{x - nx:.1f},{y - ny:.1f}")
    return left, right


def _limb(centre, fill):
    """A sleeve along points (x, y, width)."""
    left, right = _edges(centre)
    return shape(f"{' '.join(left)}! {' '.join(reversed(right))}!", fill, 2)


def _finger(points, width, paint):
    """A finger, or a thumb, along straight strokes through points: inked round its edge, so that the one drawn next overlaps it
    with a line between."""
    path = "M" + " L".join(points.split())
    return "".join(f'<path d="{path}" fill="none" stroke="{stroke}" stroke-width="{size}" stroke-linecap="round" stroke-linejoin="round"/>'
                   for stroke, size in ((INK, width + 2.6), (paint, width)))


def _hand(look, x, y, angle, kind="open", thumb=1):
    """A hand as big as the sleeve it comes from, wrist up and fingers down before it is turned by `angle`: `open` shows its back
    and four fingers, `fist` its curled fingers from the knuckles; `thumb` is the side its thumb is on. Gloves keep the fingers;
    mittens hold them together and leave the thumb."""
    covered = look.has("gloves") or look.has("mittens")
    paint = look.tint("mittens", "cream") if look.has("mittens") else look.tint("gloves", "white") if look.has("gloves") else look.skin
    crease = darker(paint, 0.5)
    parts = []
    if kind == "fist":
        parts.append(shape("-16,-18! 16,-18! 18,2 12,12 -12,12 -18,2", paint, 2))
        if look.has("mittens"):
            parts.append(line("-12,4 0,8 12,4", crease, 1.4, 0.7))
        else:
            parts += [_finger(f"{fx},-4 {fx * 1.04},{6 - abs(fx) / 5}", 6.4, paint) for fx in (-11.1, -3.7, 3.7, 11.1)]
        parts.append(_finger(f"{-17 * thumb},-7 {-8 * thumb},-9 {thumb},-6", 7.4, paint))
    else:
        if look.has("mittens"):
            parts.append(shape("-15,-24! 15,-24! 17,-6 16,9 8,19 -8,19 -16,9 -17,-6", paint, 2))
        else:
            parts += [_finger(f"{fx},-8 {fx * 1.12},{tip}", 6.4, paint) for fx, tip in ((-11.1, 14), (-3.7, 18.5), (3.7, 19.5), (11.1, 15.5))]
            parts.append(shape("-14,-24! 14,-24! 16.5,-10 14,-3 0,-1 -14,-3 -16.5,-10", paint, 2))
            parts += [line(f"{fx - 2.2},-2.6 {fx},-4.4 {fx + 2.2},-2.6", crease, 1.1, 0.6) for fx in (-11.1, -3.7, 3.7, 11.1)]
        parts.append(_finger(f"{14 * thumb},-17 {20 * thumb},-9 {21 * thumb},0", 7.6, paint))
    if covered:
        parts.append(shape("-15,-30! 15,-30! 16,-18! -16,-18!", darker(paint, 0.12), 1.8))
    return group(f'transform="translate({x} {y}) rotate({angle})"', *parts)


def _elbow(look):
    """Where the elbow of an arm bent to the hip reaches."""
    return min(204 * look.shoulders, 198)


def _lantern(look):
    """The left arm raised, its fist holding a lit storm lantern up by the bail beside the head."""
    wide, sleeve = look.shoulders, _sleeve(look)
    hand = (150 * wide + 30, 246)
    glass = "#ffeab0"
    return (_limb([(84 * wide, 362, 50), (150 * wide + 40, 392, 44), (hand[0] + 4, hand[1] + 26, 38)], sleeve)
            + line(f"{hand[0] - 20},{hand[1] + 6} {hand[0]},{hand[1] - 22} {hand[0] + 20},{hand[1] + 6}", "#3b3430", 3.2)
            + oval(hand[0], hand[1] + 62, 62, 62, "#ffd36a", 'opacity="0.8" filter="url(#blur6)"')
            + shape(f"{hand[0] - 16},{hand[1] + 12}! {hand[0] + 16},{hand[1] + 12}! {hand[0] + 24},{hand[1] + 26}! {hand[0] - 24},{hand[1] + 26}!", "#4a3f38", 1.8)
            + shape(f"{hand[0] - 18},{hand[1] + 26}! {hand[0] - 22},{hand[1] + 60} {hand[0] - 18},{hand[1] + 96}! {hand[0] + 18},{hand[1] + 96}! "
                    f"{hand[0] + 22},{hand[1] + 60} {hand[0] + 18},{hand[1] + 26}!", glass, 1.8)
            + oval(hand[0], hand[1] + 64, 7, 13, "#fffbea", 'stroke="#ffb43c" stroke-width="2"')
            + "".join(line(f"{hand[0] + dx},{hand[1] + 27} {hand[0] + dx * 1.2},{hand[1] + 60} {hand[0] + dx},{hand[1] + 95}", "#3b3430", 2.2)
                      for dx in (-9, 9))
            + shape(f"{hand[0] - 24},{hand[1] + 96}! {hand[0] + 24},{hand[1] + 96}! {hand[0] + 22},{hand[1] + 108}! {hand[0] - 22},{hand[1] + 108}!", "#4a3f38", 1.8)
            + _hand(look, hand[0], hand[1] + 4, 180, "fist", -1))


def arms(look):
    """The forearms and hands of the character's pose, and a raised lantern; arms that hang at the sides are part of the
    clothes' outline."""
    return _posed(look) + (_lantern(look) if look.has("lantern") else "")


def _posed(look):
    wide, pose, sleeve = look.shoulders, look.pose, _sleeve(look)
    cuff, fold = darker(sleeve, 0.2), darker(sleeve, 0.45)
    if pose == "folded":
        return (_limb([(190 * wide, 506, 56), (60, 494, 50), (-104 * wide, 470, 44)], darker(sleeve, 0.08))
                + _limb([(-192 * wide, 512, 58), (-40, 500, 52), (104 * wide, 470, 44)], sleeve)
                + line(f"{-120 * wide},492 {-60 * wide},484 0,486", fold, 1.6, 0.6) + line(f"{80 * wide},452 {86 * wide},490", cuff, 5)
                + _hand(look, 128 * wide, 458, -75, "open", -1) + _hand(look, -130 * wide, 460, 75, "open", 1))
    if pose == "clasped":
        return (both(_limb([(184 * wide, 452, 52), (150 * wide, 512, 48), (34, 548, 40)], sleeve), line("48,528 40,566", cuff, 5))
                + _hand(look, -12, 552, -80, "fist", 1) + _hand(look, 14, 558, 96, "open", -1))
    if pose == "akimbo":
        elbow, hip = _elbow(look), 124 * wide * 0.8
        # The forearm comes out of the elbow with no edge across it: only its two sides are inked, its upper one from where it
        # leaves the upper arm.
        wrist = (hip + 24, 536, 34)
        top, bottom = _edges([(elbow - 6, 458, 44), wrist])
        inside = _edges([(elbow - 16, 471, 44), wrist])[0]
        return both(f'<path d="M{" L".join([*top, *reversed(bottom)])}Z" fill="{sleeve}"/>', line(" ".join(inside)), line(" ".join(bottom)),
                    line(f"{elbow - 4},466 {elbow - 16},480", fold, 1.6, 0.7), _hand(look, hip + 10, 548, 58, "open", -1))
    return ""
