"""The shared sets: views of the city that belong to no location. Drawn on 1280 x 720 units."""

import random

import numpy as np
from PIL import Image

from drawing import blur_filters, blurred, box, grid, group, line, mix, noise, oval, render, rgb, shape, to_array, to_image

SCALE = 1.5
SIZE = (1920, 1080)
LAMP, HAZE, BLACK = "#ffc66b", "#2c6068", "#050e12"


def _glow(x, y, radius, paint=LAMP, strength=0.5):
    name = f"glow{paint[1:]}"
    return (f'<radialGradient id="{name}"><stop stop-color="{paint}"/><stop offset=".25" stop-color="{paint}" stop-opacity=".35"/>'
            f'<stop offset="1" stop-color="{paint}" stop-opacity="0"/></radialGradient>'
            + oval(x, y, radius, radius, f"url(#{name})", f'opacity="{strength}"'))


def _solid(outline, paint, extra=""):
    return shape(outline, paint, 0, extra=extra)


def _sky(moon, effect):
    top, middle, low = ("#27456b", "#c9766a", "#ffd08a") if effect == "dawn" else ("#040d16", "#0f303c", "#3d7478")
    x, y = grid(SIZE)
    pixels = np.stack([np.interp(y, [0, 0.38, 0.68], [rgb(top)[c], rgb(middle)[c], rgb(low)[c]]) for c in range(3)], -1)
    distance = np.hypot(x * 1280 - moon[0], y * 720 - moon[1])[..., None]
    halo = np.exp(-distance / 170)
    pixels += halo * 0.4 * rgb("#cfe6dc") + np.clip(38 - distance, 0, 1) * (0.6 + 0.03 * noise(SIZE, (22, 22), 5)[..., None])
    cloud = sum(noise(SIZE, (620 / 2 ** octave, 130 / 1.8 ** octave), octave) / 1.9 ** octave for octave in range(6))
    cover = np.clip(cloud * 0.45 + 0.15, 0, 0.85)[..., None]
    return to_image(pixels * (1 - cover) + cover * (rgb(middle) * 0.8 + halo * 0.45)).convert("RGBA")


def _houses(chance, base, heights, paint, size, lit=0.25):
    parts, x = [], -20
    while x < 1300:
        width, top = chance.uniform(34, 70) * size, base - chance.uniform(*heights)
        wall, middle = mix(paint, BLACK, chance.uniform(0, 0.25)), x + width / 2
        parts += [box(x, top, width + 1, base - top, wall), box(x, top, 1.5, base - top, HAZE, 'opacity=".3"')]
        roof = chance.choice(["gable", "gable", "mansard", "spire", "flat", "flat"])
        if roof == "gable":
            parts += [_solid(f"{x - 2},{top + 1}! {middle},{top - width * 0.5}! {x + width + 2},{top + 1}!", wall)]
        if roof == "mansard":
            parts += [_solid(f"{x},{top + 1}! {x + 8 * size},{top - 16 * size}! {x + width - 8 * size},{top - 16 * size}! {x + width},{top + 1}!", wall)]
        if roof == "spire":
            parts += [_solid(f"{middle - 9 * size},{top + 1}! {middle - 8 * size},{top - 22 * size}! {middle},{top - 66 * size}! {middle + 8 * size},{top - 22 * size}! {middle + 9 * size},{top + 1}!", wall)]
        parts += [box(x + width * 0.72, top - 24 * size, 6 * size, 26 * size, wall)]
        for row in np.arange(top + 9 * size, base - 12 * size, 17 * size):
            for column in np.arange(x + 6 * size, x + width - 9 * size, 12 * size):
                on = chance.random() < lit
                parts += [box(column, row, 5 * size, 8.5 * size, LAMP if on else HAZE, f'opacity="{chance.uniform(0.35, 1) if on else 0.14}"')]
        x += width
    return "".join(parts)


def _mist(y, strength):
    return box(-100, y - 30, 1480, 70, HAZE, f'opacity="{strength}" filter="url(#blur24)"')


def _lamp_post(x, foot, height):
    top, unit = foot - height, height / 100
    return (_glow(x, top, 60 * unit, strength=0.75) + box(x - unit, top, 2 * unit, height, BLACK) + box(x - 2.2 * unit, foot - 16 * unit, 4.4 * unit, 16 * unit, BLACK)
            + group(f'transform="translate({x} {top}) scale({unit})"', shape("0,-6! 4.6,-6! 3,5! 0,5!", "#ffe9b5", 0.7, True), shape("0,-12! 1,-9! 6,-6! 0,-6!", BLACK, 0, True)))


def _floating_lanterns(chance, horizon, count):
    parts = []
    for depth in sorted(chance.random() ** 2 for _ in range(count)):
        x, y, size = chance.uniform(0, 1280), horizon + 14 + depth * (690 - horizon), 2.5 + 11 * depth
        parts += [_glow(x, y, size * 6), oval(x, y + size * 2.2, size * 0.7, size * 1.8, LAMP, 'opacity=".3" filter="url(#blur3)"'),
                  box(x - size * 0.7, y - size, size * 1.4, size * 1.7, "#ffe3a6"), box(x + size * 0.2, y - size, size * 0.5, size * 1.7, "#e9a24c"),
                  box(x - size * 0.9, y + size * 0.7, size * 1.8, size * 0.25, BLACK)]
    return "".join(parts)


def _over(image, *parts):
    return Image.alpha_composite(image, render(blur_filters(3, 24) + "".join(parts), (0, 0, 1280, 720), SCALE))


def _mirrored(image, horizon, ripple=1.0, strength=0.62):
    """Turns all below the horizon into water, or a wet street, that reflects what stands above it."""
    pixels, start = to_array(image), round(horizon * SCALE)
    size = (SIZE[0], SIZE[1] - start)
    x, y = grid(size)
    waves = noise(size, (70, 3), 1) * (1 - y) + noise(size, (150, 8), 2) * y
    rows = np.clip(start - 1 - y * size[1] * 0.9 + waves * (4 + 22 * y) * ripple, 0, start - 1).astype(int)
    columns = np.clip(x * SIZE[0] + waves * (2 + 9 * y) * ripple, 0, SIZE[0] - 1).astype(int)
    pixels[start:, :, :3] = blurred(pixels[rows, columns, :3], 1.4) * strength * (1 + 0.12 * waves[..., None]) + rgb("#04141a") * 0.5
    return to_image(pixels)


def _boat(x, y, size):
    return group(f'transform="translate({x} {y}) scale({size})"', _solid("-110,-26! 0,-20 124,-44! 92,6! -98,6!", "#08171c"), line("-108,-22 0,-16 120,-39", "#8a4a34", 3),
                 box(-70, -64, 56, 44, "#0b1f25"), box(-76, -69, 68, 6, BLACK), box(-60, -56, 14, 13, LAMP), box(-39, -56, 14, 13, LAMP, 'opacity=".6"'),
                 line("24,-22 24,-190", BLACK, 4), line("-104,-26 24,-184! 120,-44", BLACK, 1.2), line("24,-60 96,-120", BLACK, 3), _glow(24, -192, 26, "#ff6a4a", 0.9))


def city(chance, effect):
    image = _over(_sky((930, 150), effect), _solid("-20,400! 160,300 420,330 760,380 1100,340 1300,370! 1300,520! -20,520!", "#1b434c"),
                  _houses(chance, 480, (60, 190), "#1a4049", 0.55), _mist(450, 0.6), _houses(chance, 505, (50, 150), "#102b33", 0.85), _mist(490, 0.4),
                  _houses(chance, 520, (34, 84), "#091a20", 1.1, 0.35), box(0, 510, 1280, 12, BLACK), *(_lamp_post(x, 512, 34) for x in range(50, 1280, 118)))
    return _over(_mirrored(image, 520), _floating_lanterns(chance, 520, 34))


def harbor(chance, effect):
    cranes = [group(f'transform="translate({x} 430) scale({size})"', line("-30,0 -10,-170! 10,-170! 30,0", "#0c242b", 6), line("-26,-20 20,-70! -16,-110! 12,-150", "#0c242b", 3),
                    line("-60,-150 150,-230! 0,-205! -60,-150", "#0c242b", 5), line("146,-228 146,-120", "#0c242b", 1.5)) for x, size in ((760, 1), (1040, 0.8))]
    image = _over(_sky((330, 140), effect), _houses(chance, 430, (24, 100), "#18404a", 0.6), _mist(410, 0.6), *cranes, _houses(chance, 440, (14, 40), "#0d262d", 0.9))
    planks = [line(f"{x},612 {(x - 640) * 1.5 + 640},720", BLACK, 2) for x in range(0, 1290, 46)]
    posts = [box(x, 548, 30, 76, "#0a1417", 'rx="7"') + line(f"{x + 15},566 {x + 160},598 {x + 305},566", "#4b3c28", 4) for x in range(-90, 1280, 290)]
    return _over(_mirrored(image, 440), _floating_lanterns(chance, 440, 16), _boat(470, 486, 0.8), _boat(930, 540, 1.45), _mist(500, 0.25),
                 box(0, 612, 1280, 110, "#1a1c1b"), _glow(170, 680, 380, strength=0.4), *planks, *posts, _lamp_post(150, 670, 430))


def lighthouse(chance, effect):
    stripes = [_solid(f"{-30 - y * 0.075},{y}! {30 + y * 0.075},{y}! {33 + y * 0.075},{y + 44}! {-33 - y * 0.075},{y + 44}!", "#5e2a2c") for y in (50, 140)]
    beam = _solid("0,-30! -900,-150! -900,70!", "#ffe9b5", 'opacity=".45" filter="url(#blur24)"') + _glow(0, -30, 240, strength=1) if effect else ""
    tower = group('transform="translate(800 170)"', shape("0,0! 30,0! 49,250! 0,250!", "#8ba3a2", 0, True), *stripes, _solid("4,0! 30,0! 49,250! 8,250!", BLACK, 'opacity=".6" filter="url(#blur3)"'),
                  box(-42, -8, 84, 9, BLACK), box(-22, -50, 44, 42, "#fff2c8" if effect else "#1d4049"), *(line(f"{x},-50 {x},-8", BLACK, 3) for x in (-22, -7, 8, 22)),
                  *(line(f"{x},-24 {x},-8", BLACK, 1.5) for x in range(-40, 41, 10)), line("-41,-24 41,-24", BLACK, 2), shape("0,-92! 3,-76! 20,-64 28,-49! 0,-49!", BLACK, 0, True),
                  box(-12, 104, 9, 18, BLACK), box(-16, 206, 16, 40, BLACK, 'rx="7"'), _solid("44,250! 44,200! 96,170! 150,200! 150,250!", "#10262c"), box(84, 208, 13, 16, LAMP, 'opacity=".55"'), beam)
    crags = []
    for layer, paint in enumerate(("#14303a", "#0c2028", "#061318")):
        ridge = " ".join(f"{x},{max(412 + layer * 36, 545 - (x - 430 - layer * 70) * 0.55) + chance.uniform(-9, 9)}!" for x in range(400 + layer * 70, 1330, 26))
        crags += [shape(f"{ridge} 1330,548! 400,548!", paint, 0), line(ridge, "#4f8a8c", 1.4, 0.35)]
    gulls = [line(f"{x - 9},{y} {x - 4},{y - 3} {x},{y + 1}! {x + 4},{y - 3} {x + 9},{y}", BLACK, 1.6) for x, y in ((610, 190), (650, 160), (580, 230), (950, 210))]
    image = _mirrored(_over(_sky((340, 190), effect), _houses(chance, 545, (4, 26), "#1e4850", 0.3), tower, *crags, *gulls), 545, 1.8, 0.7)
    return _over(image, _mist(540, 0.35), _solid("-10,600! 60,580! 130,632! 210,640! 300,730! -10,730!", BLACK))


def street(chance, effect):
    fronts = []
    for side in (-1, 1):
        for step in range(7, -1, -1):
            near, far, height = 0.74 ** step, 0.74 ** (step + 1), chance.uniform(620, 820)

            def at(along, up):
                depth = near + (far - near) * along
                return f"{640 + side * 720 * depth},{480 + (70 - up) * depth}!"

            fronts += [_solid(f"{at(0, 0)} {at(0, height)} {at(1, height)} {at(1, 0)}", mix(chance.choice(["#121d22", "#1e1c1e", "#0d2026"]), HAZE, step / 10))]
            for up in range(50, int(height) - 110, 150):
                for along in (0.14, 0.44, 0.74):
                    pane = f"{at(along, up)} {at(along, up + 88)} {at(along + 0.16, up + 88)} {at(along + 0.16, up)}"
                    fronts += [shape(pane, LAMP if chance.random() < 0.3 else "#1b3d46", 4 * near, extra=f'opacity="{chance.uniform(0.5, 0.9)}"'),
                               line(f"{at(along, up + 54)} {at(along + 0.16, up + 54)}", BLACK, 3 * near)]
    posts = [_lamp_post(640 + side * 470 * depth, 482 + 70 * depth, 340 * depth) for depth in (0.2, 0.36, 0.6, 1) for side in (-1, 1)]
    image = _over(_sky((690, 110), effect), _houses(chance, 500, (70, 150), "#24525a", 0.5), box(0, 488, 1280, 240, "#12282e"), *fronts, _mist(470, 0.35), *posts)
    cobbles = [oval(x + row % 2 * (9 + row * 1.6), 546 + row * (5 + row * 0.55), 8 + row * 1.5, 2 + row * 0.5, "none", f'stroke="{BLACK}" opacity=".35"')
               for row in range(15) for x in np.arange(0, 1300, 18 + row * 3.2)]
    return _over(_mirrored(image, 545, 0.7, 0.6), *cobbles)


def forest(chance, effect):
    def pine(x, foot, height, paint):
        edge = " ".join(f"{(tier + 1) * height * 0.017 * chance.uniform(0.8, 1.2)},{(tier + 1) * height / 13}! {(tier + 1) * height * 0.008},{(tier + 0.9) * height / 13}!" for tier in range(11))
        return group(f'transform="translate({x} {foot - height})"', shape(f"0,0! {edge} {height / 70},{height * 0.85}! {height / 60},{height}! 0,{height}!", paint, 0, True))

    parts = []
    for layer, paint in enumerate(("#28545a", "#1a3e45", "#102b31", "#08181c")):
        foot, gap = 470 + layer * 70, layer * 110
        parts += [box(0, foot - 14, 1280, 300, paint), *(pine(x, foot, chance.uniform(150, 230) * (1 + layer * 0.75), paint)
                  for x in (chance.uniform(-40, 1320) for _ in range(60 - layer * 13)) if abs(x - 660) > gap), _mist(foot, 0.45 - layer * 0.1)]
    return _over(_sky((680, 170), effect), *parts, _solid("650,470! 668,470! 720,560 900,730! 420,730! 630,560", "#4d7f80", 'opacity=".3" filter="url(#blur3)"'),
                 *(_glow(chance.uniform(100, 1180), chance.uniform(440, 680), 10, strength=1) for _ in range(26)))


def interrogation(chance, effect):
    tiles = [box(x, y, 62, 30, mix("#1d4044", BLACK, chance.uniform(0, 0.3))) for y in range(330, 580, 32) for x in range(-32 * (y // 32 % 2), 1280, 64)]
    chart = [line(f"900,{y} {1200 if y % 40 == 0 else 930},{y}", "#9db5ad", 2, 0.4) for y in range(80, 321, 20)]
    return _over(Image.new("RGBA", SIZE, "#0b1d21"), box(0, 0, 1280, 324, "#1b3233"), *tiles, *chart, box(0, 318, 1280, 10, BLACK), box(0, 580, 1280, 140, "#091316"),
                 box(90, 96, 380, 200, "#07161c", 'stroke="#4a5a58" stroke-width="9"'), _solid("170,100! 250,100! 150,292! 96,292! 96,240!", "#9fd8e0", 'opacity=".07"'), _solid("290,100! 312,100! 212,292! 190,292!", "#9fd8e0", 'opacity=".07"'),
                 box(575, 400, 130, 140, "none", 'rx="16" stroke="#0a1214" stroke-width="11"'), box(580, 430, 120, 36, "#0a1214"),
                 box(330, 600, 18, 120, BLACK), box(932, 600, 18, 120, BLACK), _solid("400,520! 880,520! 990,604! 290,604!", "#5e5844"), box(290, 604, 700, 16, "#23241e"),
                 _solid("540,544! 670,538! 700,580! 548,588!", "#d1b377"), _solid("560,546! 650,542! 668,572! 568,578!", "#efe4c8"), box(770, 520, 30, 38, "#ddd5c0", 'rx="5"'),
                 _solid("600,150! 680,150! 1000,600! 280,600!", LAMP, 'opacity=".2" filter="url(#blur24)"'), _glow(640, 160, 420, strength=0.6), line("640,0 640,110", BLACK, 4),
                 oval(640, 152, 26, 16, "#fff4d2"), _solid("566,152! 596,118 640,102 684,118 714,152!", "#10282a"))


def paint(name, effect=""):
    """`effect` may be "dawn", or "flash" for night; either lights the lighthouse."""
    painter = {painter.__name__: painter for painter in (city, harbor, lighthouse, street, forest, interrogation)}[name]
    pixels = to_array(painter(random.Random(name), effect).convert("RGB"))
    bloom = blurred(np.clip(pixels - 0.45, 0, 1), 16)
    return to_image((pixels + bloom * 0.9) * (1 + 0.015 * noise(SIZE, (3, 3), 9)[..., None]))
