"""Evidence as the player is shown it: clue and research cards, and the popups' newspapers, letters, files and photos.

Drawn in canvas units at 2 pixels to the unit. No picture holds a word; small print is only ruled lines.
"""

import math
import random

import numpy as np
from PIL import Image, ImageFilter, ImageOps

import layout
import props
import sketches
import staging
from drawing import box, grid, group, line, noise, oval, render, rgb, shape, to_array, to_image
from staging import fitted, lay, vignette

PAPER, MANILA, PRINT, RED, BRASS = "#f1e5c8", "#cfae72", "#3a3028", "#b8322a", "#c0903c"
_MATS = ["#1f4a40", "#4a2026", "#22384f", "#3c4144"]


def _drawn(size, *parts):
    return render("".join(parts), (0, 0, *size), 2)


def _aged(image, seed, strength=1.0):
    pixels = to_array(image)
    stains = noise(image.size, (260, 260), seed) * 0.5 + noise(image.size, (60, 60), seed + 1) * 0.2 + noise(image.size, (2, 3), seed + 2) * 0.3
    pixels[..., :3] *= 1 - stains[..., None] * np.array([0.03, 0.042, 0.07]) * strength
    return to_image(pixels)


def _wood(size, seed):
    x, y = grid(size)
    grain = noise(size, (420, 9), seed) * 0.1 + noise(size, (90, 2), seed + 1) * 0.06 - 0.6 * (np.abs((y * 3.3 + seed % 7 / 7) % 1 - 0.5) < 0.008)
    return to_image(rgb("#583820") * (1 + grain[..., None])).convert("RGBA")


def _sheet(chance, left, top, width, height, paint=PAPER):
    """A sheet of paper with slightly worn edges."""
    corners = [(left, top), (left + width, top), (left + width, top + height), (left, top + height)]
    edge = [f"{x + (to_x - x) * step / 24 + chance.uniform(-0.7, 0.7):.1f},{y + (to_y - y) * step / 24 + chance.uniform(-0.7, 0.7):.1f}!"
            for (x, y), (to_x, to_y) in zip(corners, corners[1:] + corners[:1]) for step in range(24)]
    return shape(" ".join(edge), paint, 0)


def _small_print(chance, left, top, width, height, pitch=9):
    words = []
    for y in range(top, top + height, pitch):
        x, end = left, left + width * (chance.uniform(0.3, 0.8) if chance.random() < 0.15 else 1)
        while x < end - 5:
            length = min(chance.uniform(7, 26), end - x)
            words.append(box(x, y, length, pitch / 3, PRINT, 'opacity=".5" rx="1"'))
            x += length + 3.5
    return "".join(words)


def _print_of(parts, width, height, border=9, fade=0.25):
    """A photograph with a white border."""
    picture = (_leant_painting(parts, (2 * width, 2 * height)) if parts.frame == "painting" else staging.view(parts, (2 * width, 2 * height))).convert("RGB")
    sepia = ImageOps.colorize(picture.convert("L"), "#17110d", "#fff0d0", "#a5835a")
    return _aged(ImageOps.expand(Image.blend(picture, sepia, fade), 2 * border, "#efe8d6").convert("RGBA"), width)


# A portrait in a photo of a room is painted before the woods, as the game's portraits are.
PAINTED_GROUND = "forest"


def _painting(parts):
    size = (440, 560) if parts.people else (640, 460)
    image = _aged(staging.view(parts, size), 4, 2.5)
    for width, paint in ((5, "#3a2810"), (8, "#e3b95e"), (20, "#a9772b"), (4, "#6e4718"), (12, "#d2a044"), (3, "#3a2810")):
        image = ImageOps.expand(image, width, paint)
    return _aged(image, 6, 2)


def _leant_painting(parts, size):
    """A photograph of the room with the framed painting leant against its wall, standing on the floor."""
    room = staging.view(parts._replace(people=(), frame=""), size).convert("RGBA")
    painting = fitted(_painting(parts._replace(place=PAINTED_GROUND)), size[0] * 0.5, size[1] * 0.86, -2)
    lay(room, painting, size[0] * 0.42, size[1] * 0.98 - painting.height / 2, size[1] / 40)
    return room


def _objects(parts):
    """The parts as things that can lie on a desk: people and places become a photograph."""
    if parts.frame == "painting":
        return [_painting(parts)]
    if parts.frame:
        return [_print_of(parts, 250, 200)]
    images = [props.picture(thing) for thing in parts.things if not thing.startswith("^")]
    return images + [_print_of(parts._replace(things=()), 230, 200)] if parts.people or parts.place else images


def _spread(canvas, images, spots, chance):
    for image, (x, y, size) in zip(images, spots):
        lay(canvas, fitted(image, 2.3 * size, 2 * size, chance.uniform(-9, 9)), 2 * x, 2 * y, size / 16)


def _add(canvas, *parts, shadow=6):
    lay(canvas, _drawn((canvas.width / 2, canvas.height / 2), *parts), canvas.width / 2, canvas.height / 2, shadow)


def _tag(chance, x, y, angle):
    return group(f'transform="translate({x} {y}) rotate({angle})"', shape("-30,-8! -21,-17! 32,-17! 32,17! -21,17! -30,8!", "#e2c68c", 0), box(24, -17, 8, 34, RED),
                 oval(-21, 0, 3.6, 3.6, "#2a1c12", f'stroke="{BRASS}" stroke-width="2"'), _small_print(chance, -12, -10, 32, 22, 8), line("-21,0 -40,-10 -48,-30 -66,-38", "#d8cbb0", 1.3))


def _ruler(x, y, angle):
    return group(f'transform="translate({x} {y}) rotate({angle})"', box(0, 0, 100, 13, "#e9e3d2"), *(box(step, 7, 10, 6, "#1d1a1a") for step in range(0, 100, 20)),
                 *(box(step, 0, 0.6, 4, "#1d1a1a") for step in range(2, 100, 4)))


def _lenses(parts):
    """The parts without the details that are seen close up, and those details' names."""
    close = tuple(thing[1:] for thing in parts.things if thing.startswith("~"))
    return parts._replace(things=tuple(thing for thing in parts.things if not thing.startswith("~"))), close


def _glass(canvas, detail, x, y, radius, handle=40):
    """A reading glass laid over the picture, with the detail that the words name drawn large inside it."""
    lens = f'<clipPath id="lens"><circle r="{radius}"/></clipPath>'
    down = radius * 0.7071
    glass = (line(f"{down + 4},{down + 4} {down + handle},{down + handle}", "#2b140a", radius * 0.2) + line(f"{down + 5},{down + 4} {down + handle - 1},{down + handle - 2}", "#6b3a20", radius * 0.12)
             + group('clip-path="url(#lens)"', group(f'transform="scale({radius / 100})"', sketches.SKETCHES[detail]()),
                     oval(0, 0, radius, radius, "#cdeef3", 'opacity=".1"'), oval(-radius * 0.35, -radius * 0.42, radius * 0.6, radius * 0.3, "#fff", 'opacity=".16"'))
             + oval(0, 0, radius * 1.05, radius * 1.05, "none", f'stroke="{BRASS}" stroke-width="{radius * 0.1}"') + oval(0, 0, radius, radius, "none", 'stroke="#6e4718" stroke-width="1.5"')
             + line(f"{-radius * 0.74},{-radius * 0.2} {-radius * 0.55},{-radius * 0.58} {-radius * 0.2},{-radius * 0.76}", "#fff", radius * 0.05, 0.45))
    reach = radius * 1.1 + handle
    image = render(lens + glass, (-radius * 1.1, -radius * 1.1, reach + radius * 1.1, reach + radius * 1.1), 2)
    lay(canvas, image, 2 * (x + (reach - radius * 1.1) / 2), 2 * (y + (reach - radius * 1.1) / 2), radius / 6)


def clue(parts, seed):
    chance, size = random.Random(seed), (2 * layout.CARD[0], 2 * layout.CARD[1])
    parts, close = _lenses(parts)
    canvas, images = _wood(size, chance.randrange(99)), _objects(parts)
    pixels = to_array(images[0])
    pale = pixels[..., :3][pixels[..., 3] > 0.9].mean() > 0.5
    mat = _drawn(layout.CARD, group(f'transform="rotate({chance.uniform(-6, 6)} 160 120)"', _sheet(chance, 30, 20, 260, 200, chance.choice(_MATS) if pale else chance.choice([PAPER, "#dcc79a", "#cfd2c4"])),
                                    box(38, 28, 244, 184, "none", f'stroke="{BRASS}" stroke-width=".8" stroke-dasharray="4 2"')))
    lay(canvas, _aged(mat, chance.randrange(99), 1.4), size[0] / 2, size[1] / 2, 7)
    _add(canvas, _ruler(24, 212, chance.uniform(-5, 3)), shadow=3)
    if close:
        spots = [(136, 126, 150), (238, 168, 70), (66, 70, 56)]
    else:
        spots = [(158, 114, 158)] if len(images) == 1 else [(134, 112, 150), (238, 136, 78), (244, 62, 58), (68, 62, 50)]
    _spread(canvas, images, spots, chance)
    _add(canvas, _tag(chance, 266, 206, chance.uniform(4, 24)), shadow=4)
    for detail in close:
        _glass(canvas, detail, 230, 80, 54, 30)
    return vignette(canvas, 0.75)


def research(parts, seed):
    """Things on a light table, under examination."""
    chance = random.Random(seed)
    parts, close = _lenses(parts)
    rules = [line(f"{x},0 {x},240", "#bfeee6", 0.5, 0.25) for x in range(0, 320, 16)] + [line(f"0,{y} 320,{y}", "#bfeee6", 0.5, 0.25) for y in range(0, 240, 16)]
    trace = " ".join(f"{x},{222 - chance.random() ** 4 * 30}!" for x in range(14, 310, 5))
    canvas = _drawn(layout.CARD, box(0, 0, 320, 240, "#3c8288"), *rules, line(trace, "#d8fff0", 1.1, 0.7), oval(122, 108, 92, 92, "#e6fff4", 'opacity=".3"'),
                    oval(122, 108, 98, 98, "none", 'stroke="#e6fff4" stroke-width="4" stroke-dasharray="1 6" opacity=".7"'))
    _spread(canvas, _objects(parts), [(122, 108, 146), (240, 140, 96), (254, 52, 60)], chance)
    for detail in close:
        _glass(canvas, detail, 250, 64, 50, 22)
    return vignette(canvas, 0.9, (0.4, 0.45))


def _paper(canvas, chance, *parts):
    lay(canvas, _aged(_drawn(layout.POPUP, *parts), chance.randrange(99)), canvas.width / 2, canvas.height / 2, 10)


def _newspaper(canvas, parts, chance):
    emblem = group('transform="translate(400 62)"', shape("0,-32! 9,-22! 7,-22! 7,-10! 10,-10! 7,-7! 12,26! 0,26!", PRINT, 0, True), box(-4, -20, 8, 8, PAPER),
                   *(line(f"{side * 16},{-16 + tilt} {side * 130},{-16 + tilt * 5}", PRINT, 2) for side in (-1, 1) for tilt in (-3, 0, 3, 6)))
    left = chance.choice([110, 230, 350])
    columns = [_small_print(chance, x, 226, 104, 256) for x in range(110, 690, 119) if not left - 100 < x < left + 340]
    _paper(canvas, chance, group('transform="rotate(1.6 400 260)"', _sheet(chance, 86, 22, 634, 476, "#c9bfa4")))
    _paper(canvas, chance, _sheet(chance, 82, 16, 636, 484, "#e9dfc6"), emblem, _small_print(chance, 110, 46, 110, 36), _small_print(chance, 580, 46, 110, 36),
           box(110, 94, 580, 3.5, PRINT), box(110, 100, 580, 1, PRINT), box(110, 215, 580, 1, PRINT), *columns, box(82, 258, 636, 1.2, "#000", 'opacity=".08"'))
    photo = to_array(ImageOps.autocontrast(staging.view(parts, (680, 508)).convert("L"), 0.5)) ** 0.8
    rows, across = np.indices(photo.shape)
    photo = np.clip(photo + 0.07 * np.sin((rows + across) * 0.9) * np.sin((rows - across) * 0.9), 0, 1)[..., None]
    canvas.paste(to_image(rgb("#1f1b18") * (1 - photo) + rgb("#e9dfc6") * photo), (2 * left, 452))
    return (640 if left == 110 else 190, 372, 92, 30)  # a reading glass goes over the columns, beside the photograph


def _letter(canvas, parts, chance):
    # A tar smear is painted along the lower fold of the sheet, not laid beside it.
    smeared, parts = "tar-smear" in parts.things, parts._replace(things=tuple(thing for thing in parts.things if thing != "tar-smear"))
    _paper(canvas, chance, group(f'transform="rotate({chance.uniform(-4, -2)} 320 260)"', _sheet(chance, 84, 34, 480, 450, chance.choice([MANILA, "#b9b198", "#8b6a48"]))))
    smear = (shape(" ".join(f"{x},{334 + chance.uniform(-7, 7):.0f}" for x in range(330, 566, 22)) + " " + " ".join(f"{x},{342 + chance.uniform(2, 9):.0f}" for x in range(564, 328, -24)), "#0e0c0b", 0, extra='opacity=".9"')
             + line("360,336 470,333 540,337", "#8a8580", 2, 0.5) + line("452,344 455,372", "#0e0c0b", 5, 0.85) + oval(455, 374, 4, 5, "#0e0c0b") if smeared else "")
    _paper(canvas, chance, _sheet(chance, 80, 30, 480, 456), *(box(80, y, 480, 1.2, "#000", 'opacity=".09"') + box(80, y + 1.2, 480, 16, "#fff", 'opacity=".1"') for y in (182, 334)),
           oval(chance.uniform(160, 480), 440, 34, 33, "none", 'stroke="#8a5a1e" stroke-width="4" stroke-dasharray="120 14 50 30" opacity=".13"'), smear)
    _spread(canvas, _objects(parts), [(652, 330, 200), (650, 130, 130), (560, 440, 90)], chance)


def _dossier(canvas, parts, chance):
    _paper(canvas, chance, box(40, 40, 720, 450, MANILA, 'rx="12"'), box(70, 18, 190, 40, MANILA, 'rx="10"'), box(378, 40, 4, 450, "#000", 'opacity=".18"'), _small_print(chance, 80, 424, 180, 44, 12))
    _paper(canvas, chance, _sheet(chance, 394, 54, 340, 422), box(410, 72, 120, 12, PRINT, 'opacity=".7"'), box(410, 96, 306, 2, RED), _small_print(chance, 410, 436, 170, 28),
           *(oval(680, 442, radius, radius, "none", f'stroke="{RED}" stroke-width="2" opacity=".5"') for radius in (24, 18)))
    lay(canvas, fitted(_print_of(parts._replace(things=()) if parts.people else parts, 250, 290, fade=0.12), 540, 620, chance.uniform(-4, 4)), 420, 480, 7)
    _add(canvas, line("130,112 130,60 139,50 148,60 148,122 141,130 135,122 135,70", "#aeb6bb", 2.6), shadow=2)
    if parts.people:
        _spread(canvas, [props.picture(thing) for thing in parts.things], [(316, 416, 100), (112, 420, 84)], chance)


def _screen(canvas, parts, chance):
    _add(canvas, box(340, 430, 120, 50, "#1b2024"), box(270, 474, 260, 18, "#2a3136", 'rx="8"'), box(60, 26, 680, 420, "#262d32", 'rx="22" stroke="#56636a" stroke-width="2"'),
         box(80, 46, 640, 370, "#08211f", 'rx="8"'), box(80, 46, 640, 30, "#17463f", 'rx="8"'), *(oval(x, 61, 5, 5, "#7fd8b0") for x in (102, 120, 138)), oval(700, 431, 4, 4, "#7fd8b0"), shadow=10)
    canvas.paste(staging.view(parts, (480, 560)), (204, 200))
    _add(canvas, box(102, 100, 240, 280, "none", 'stroke="#7fd8b0"'), *(box(80, y, 640, 1, "#000", 'opacity=".16"') for y in range(78, 414, 3)), shadow=0)


def _photo(canvas, parts, chance):
    _paper(canvas, chance, group('transform="rotate(4 400 260)"', _sheet(chance, 96, 48, 610, 420, "#cbc2aa")))
    lay(canvas, fitted(_print_of(parts, 600, 400, 16, 0.4), 1264, 864, chance.uniform(-3, -1)), 800, 516, 10)
    _add(canvas, box(350, 22, 100, 34, "#e6d7a0", 'opacity=".75" transform="rotate(-4 400 40)"'), shadow=1)


def _object(canvas, parts, chance):
    corners = [shape(f"{x},{y}! {x + 54 * across},{y}! {x},{y + 54 * down}!", BRASS, 1) for x, across in ((50, 1), (750, -1)) for y, down in ((30, 1), (490, -1))]
    _paper(canvas, chance, box(50, 30, 700, 460, chance.choice(["#3c7566", "#7b4a44", "#4c6a84"]), 'rx="6"'), box(68, 48, 664, 424, "none", f'stroke="{BRASS}" stroke-width="1.5" stroke-dasharray="7 4"'), *corners)
    images = _objects(parts)
    _spread(canvas, images, [[(400, 256, 380)], [(300, 256, 320), (580, 290, 210)], [(214, 250, 280), (420, 300, 190), (612, 220, 200)],
                             [(190, 220, 270), (400, 170, 170), (610, 200, 200), (420, 380, 170)]][len(images) - 1], chance)
    _add(canvas, _ruler(110, 440, -3), _tag(chance, 670, 430, 16), shadow=4)


def _map(canvas, parts, chance):
    """A survey map: a line of crosses from the edge into the hills, each with its note, and the far end burnt away."""
    size = (1400, 920)
    height = sum(noise(size, (460 / 2 ** octave,) * 2, chance.randrange(99)) / 2.6 ** octave for octave in range(4))
    land = np.where((height < -0.8)[..., None], rgb("#9dbab4"), np.where((height > 0.6)[..., None], rgb("#c3c797"), rgb("#e8d9b0")))
    contours = np.clip(1.3 - np.abs((height * 5) % 1 - 0.5) / (np.hypot(*np.gradient(height * 5)) + 1e-4), 0, 1)
    lay(canvas, _aged(to_image(land * (1 - 0.3 * contours[..., None])).convert("RGBA"), 3), 800, 520, 10)
    crosses = [(110 + step * 46, round(410 - step * 24 + math.sin(step * 1.7) * 22)) for step in range(11)]
    marks = "".join(line(f"{x - 7},{y - 7} {x + 7},{y + 7}", RED, 4) + line(f"{x + 7},{y - 7} {x - 7},{y + 7}", RED, 4) + box(x + 10, y - 20, 16 + step % 3 * 5, 4, PRINT, 'opacity=".7" rx="1"')
                    for step, (x, y) in enumerate(crosses))
    last = crosses[-1]
    edge = " ".join(f"{640 + chance.uniform(-26, 26):.0f},{y}!" for y in range(10, 520, 34))
    burn = shape(f"{edge} 800,520! 800,0! 640,0!", "#140c08", 0) + line(edge, "#5a3016", 10, 0.8) + line(edge, "#b0652a", 3, 0.6)
    _add(canvas, *(box(x, 30, 1.5, 460, "#000", 'opacity=".13"') for x in (225, 400, 575)), box(50, 260, 700, 1.5, "#000", 'opacity=".13"'), box(62, 42, 676, 436, "none", f'stroke="{PRINT}" stroke-width="1.5"'),
         group('stroke-dasharray="8 8"', line(" ".join(f"{x:.0f},{y:.0f}" for x, y in crosses), RED, 2.5, 0.6)), marks, oval(*last, 30, 26, "none", f'stroke="{RED}" stroke-width="2.5"'),
         *(group(f'transform="translate(130 112) rotate({angle})"', shape("0,-46! 8,-8! 0,0!", PRINT, 1), shape("0,-46! -8,-8! 0,0!", PAPER, 1)) for angle in range(0, 360, 90)), burn, shadow=0)
    _spread(canvas, _objects(parts), [(560, 400, 140), (420, 430, 90)], chance)


def _film(canvas, parts, chance):
    mask = _drawn(layout.POPUP, box(30, 30, 740, 460, "#fff", 'rx="30"')).getchannel("A").filter(ImageFilter.GaussianBlur(22))
    canvas.paste(staging.view(parts, canvas.size))
    canvas.putalpha(mask)


# Where a popup's reading glass lies, how large it is and how long its handle, unless its painter says.
_POPUP_LENSES = {"photo": (664, 384, 90, 22), "object": (640, 150, 112, 40), "letter": (616, 408, 88, 30), "dossier": (300, 400, 80, 30)}


def popup(kind, parts, seed):
    canvas = Image.new("RGBA", (2 * layout.POPUP[0], 2 * layout.POPUP[1]))
    painters = {"newspaper": _newspaper, "letter": _letter, "dossier": _dossier, "screen": _screen, "photo": _photo, "object": _object, "map": _map, "film": _film}
    parts, close = _lenses(parts)
    spot = painters[kind](canvas, parts, random.Random(seed)) or _POPUP_LENSES.get(kind)
    if close and not spot:
        raise ValueError(f"a {kind} has no room for a reading glass")
    for detail in close:
        _glass(canvas, detail, *spot)
    return vignette(canvas, 0.7 if kind == "object" else 0.3)


def _typed_rows(chance, left, top, width, rows, pitch):
    """Type seen through a glass: letters of one worn typewriter face, and every "e" struck a little below the line."""
    parts, size = [], pitch * 0.6
    for row in range(rows):
        x, y = left + chance.uniform(-2 * size, 0), top + row * pitch
        while x < left + width:
            for letter in range(chance.randint(2, 7)):
                glyph = "e" if chance.random() < 0.15 else chance.choice("aabcddfghiklmnnoorrssttuvwy")
                parts.append(f'<text x="{x:.1f}" y="{y + (size * 0.24 if glyph == "e" else 0):.1f}" font-family="PT Mono" '
                             f'font-weight="bold" font-size="{size * 1.42:.1f}" fill="{PRINT}" opacity="{chance.uniform(0.78, 0.95):.2f}">{glyph}</text>')
                x += size * 0.86
            x += size * 0.86
    return "".join(parts)


def _written_rows(chance, left, top, width, rows, pitch, size, grooves=False):
    """Joined-up words; pressed hard, each stroke is cut into the paper, with light on one lip and shade on the other."""
    parts = []
    for row in range(rows):
        x = left + chance.uniform(-size * 3, 0)
        while x < left + width:
            length = chance.uniform(3, 7) * size * 2.6
            if x + length > left + width and not grooves:
                break
            stroke = sketches.cursive(chance, x, top + row * pitch, length, size)
            if grooves:
                parts.append(group(f'transform="translate({-size * 0.1:.1f} {-size * 0.14:.1f})"', line(stroke, "#fffaf0", size * 0.34, 0.8))
                             + group(f'transform="translate({size * 0.08:.1f} {size * 0.12:.1f})"', line(stroke, "#4a3a26", size * 0.3, 0.45)))
            parts.append(line(stroke, "#1d2a4a", size * (0.16 if grooves else 0.1)))
            x += length + size * 2
    return "".join(parts)


def closeup(kind, seed):
    """A reading glass over the paper of a popup: for a letter, its type, every "e" a little below the line; for a note,
    the pen strokes cut into the paper."""
    chance, typed = random.Random(seed), kind == "letter"
    (x, y), radius = (372, 246), 176
    lens = f'<clipPath id="lens"><circle cx="{x}" cy="{y}" r="{radius}"/></clipPath>'
    if typed:
        outside, inside = _small_print(chance, 60, 40, 690, 450, 24), _typed_rows(chance, x - radius, y - 112, 2 * radius, 5, 58)
        inside += "".join(line(f"{x - radius},{y - 112 + row * 58 + 1} {x + radius},{y - 112 + row * 58 + 1}", RED, 1.2, 0.5) for row in range(5))
    else:
        outside, inside = _written_rows(chance, 64, 64, 680, 15, 30, 8), _written_rows(chance, x - radius, y - 96, 2 * radius, 4, 76, 22, True)
    glass = (group('clip-path="url(#lens)"', oval(x, y, radius, radius, "#f6ecd2"), inside,
                   oval(x, y, radius, radius, "#cdeef3", 'opacity=".12"'), oval(x - 60, y - 70, 120, 60, "#fff", 'opacity=".14"'))
             + line(f"{x + 136},{y + 144} {x + 250},{y + 262}", "#2b140a", 40) + line(f"{x + 138},{y + 140} {x + 248},{y + 252}", "#6b3a20", 24)
             + oval(x, y, radius + 9, radius + 9, "none", f'stroke="{BRASS}" stroke-width="20"') + oval(x, y, radius, radius, "none", 'stroke="#6e4718" stroke-width="2"')
             + line(f"{x - 130},{y - 40} {x - 96},{y - 104} {x - 40},{y - 140}", "#fff", 8, 0.45))
    canvas = Image.new("RGBA", (2 * layout.POPUP[0], 2 * layout.POPUP[1]))
    _paper(canvas, chance, _sheet(chance, 24, 12, 752, 496), outside)
    _add(canvas, lens, glass, shadow=12)
    return vignette(canvas, 0.35)
