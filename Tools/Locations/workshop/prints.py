"""Printed and painted pictures: pages, maps, dials, rugs, portraits. None holds a word; writing is only scribble."""
import math

import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFilter, ImageOps

from .textures import noise

S = 512


def _blank(colour):
    image = Image.new('RGBA', (S, S), colour)
    return image, ImageDraw.Draw(image)


def _aged(rng, image, amount=0.05):
    pixels = np.asarray(image, np.float32).copy()
    edge = abs(np.linspace(-1, 1, S)) ** 8
    pixels[..., :3] *= (
        1 + amount * noise(rng, 4, 1, size=S)[..., None] - np.multiply.outer(edge + edge[:, None], (2, 2.6, 3.6)) * amount
    )
    return np.clip(pixels, 0, 255).astype(np.uint8)


def _lines(rng, draw, left, top, right, bottom, step, ink, weight=0.35):
    for y in range(top, bottom, step):
        x, end = left, right - rng.random() ** 4 * (right - left) * 0.6
        while x < end:
            length = rng.uniform(0.7, 3) * step
            draw.rectangle([x, y, min(x + length, end), y + step * weight], ink)
            x += length + step * 0.45


def _polar(angle, radius, x=S / 2, y=S / 2):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def _disc(draw, x, y, radius, fill=None, **more):
    draw.ellipse([x - radius, y - radius, x + radius, y + radius], fill, **more)


def _gradient(top, bottom):
    return ImageOps.colorize(Image.linear_gradient('L').resize((S, S)), top, bottom).convert('RGBA')


def _likeness(subject, size):
    from . import studio

    return studio.likeness(subject, size)


def page(rng, paper='#e4dabd', seed=''):
    image, draw = _blank(paper)
    _lines(rng, draw, 150, 45, 370, 60, 30, '#3a342e')
    _lines(rng, draw, 55, 110, 460, 450, 24, '#5c554c', 0.25)
    return _aged(rng, image)


def handwriting(rng, paper='#e8dfc4'):
    image, draw = _blank(paper)
    for y in range(75, 460, 48):
        t = np.arange(0, rng.uniform(260, 400), 0.8)
        height = 9 + 7 * np.sin(t * 0.11 + y) * np.sin(t * 0.047)
        draw.line(list(zip(55 + t + 5 * np.cos(t * 0.4), y + height * np.sin(t * 0.4))), '#27305a', 3)
    return _aged(rng, image)


def newsprint(rng):
    image, draw = _blank('#d8d2c0')
    _lines(rng, draw, 25, 25, 490, 40, 70, '#1c1c1c', 0.6)
    draw.line([20, 85, 492, 85], '#222', 5)
    for x in (25, 185, 345):
        _lines(rng, draw, x, 105, x + 142, 490, 13, '#4a4844')
    image.paste(Image.fromarray(seascape(rng)).convert('L').resize((302, 190)), (25, 105))
    return _aged(rng, image)


def score(rng):
    image, draw = _blank('#e6dcc0')
    for top in range(60, 450, 105):
        for y in range(top, top + 55, 12):
            draw.line([35, y, 477, y], '#333', 2)
        for x in range(65, 470, 42):
            y = top + 6 * rng.integers(2, 9)
            _disc(draw, x, y, 9, '#111')
            draw.line([x + 8, y, x + 8, y - 38], '#111', 4)
    return _aged(rng, image)


def chart(rng, sea='#8fb4b0', land='#dcc690'):
    height = noise(rng, 2, 1.8, size=S)
    pixels = np.where(height[..., None] > -0.1, ImageColor.getrgb(land), ImageColor.getrgb(sea)).astype(float)
    pixels[height > 1] *= (0.75, 0.88, 0.65)
    pixels[abs(height + 0.1) < 0.035] *= 0.4
    image = Image.fromarray(pixels.astype(np.uint8)).convert('RGBA')
    draw = ImageDraw.Draw(image)
    for at in range(0, S, 128):
        draw.line([at, 0, at, S], '#7a7050')
        draw.line([0, at, S, at], '#7a7050')
    draw.line([(60 + i * 75, rng.uniform(130, 380)) for i in range(6)], '#a82018', 6)
    draw.rectangle([0, 0, S, S], outline='#e4d8b4', width=16)
    return _aged(rng, image)


def blueprint(rng, ground='#24508c'):
    image, draw = _blank(ground)
    for _ in range(12):
        x, y = rng.integers(1, 8, 2) * 42
        draw.rectangle([x, y, x + rng.integers(1, 5) * 42, y + rng.integers(1, 4) * 42], outline='#dce8f4', width=4)
    _disc(draw, 360, 170, 70, outline='#dce8f4', width=4)
    draw.rectangle([14, 14, S - 14, S - 14], outline='#dce8f4', width=3)
    return _aged(rng, image)


def month(rng):
    image, draw = _blank('#ece6d6')
    image.paste(Image.fromarray(landscape(rng)).resize((S, 190)), (0, 0))
    draw.rectangle([0, 190, S, 235], '#b02820')
    for day in range(2, 33):
        x, y = 32 + day % 7 * 66, 255 + day // 7 * 50
        draw.rectangle([x, y, x + 52, y + 38], outline='#555', width=2)
        draw.rectangle([x + 16, y + 10, x + 34, y + 26], '#b02820' if day % 7 == 6 else '#333')
    _disc(draw, 256, 374, 40, outline='#d01810', width=8)
    return _aged(rng, image, 0.03)


def dial(rng, kind='clock'):
    image, draw = _blank('#ece4cc')
    for i in range(60):
        if kind != 'gauge' or not 22 < i < 38:
            draw.line([_polar(i * 6, 240), _polar(i * 6, 222 if i % 5 else 180)], '#222', 4 if i % 5 else 15)
    if kind == 'compass':
        for angle, colour in ((90, '#998'), (270, '#998'), (20, '#c01810'), (200, '#223')):
            draw.polygon([_polar(angle, 200), _polar(angle + 90, 38), _polar(angle - 90, 38)], colour)
    elif kind == 'gauge':
        draw.arc([50, 50, 462, 462], -30, 45, '#c01810', 36)
        draw.line([_polar(220, 50), _polar(40, 190)], '#111', 14)
    else:
        draw.line([_polar(305, 125), (256, 256), _polar(55, 190)], '#111', 18)
    _disc(draw, 256, 256, 20, '#543')
    return _aged(rng, image, 0.03)


def label(rng, colour='#a82820', paper='#e0d4b0'):
    image, draw = _blank(paper)
    draw.rectangle([0, 0, S, 110], colour)
    draw.rectangle([0, 440, S, S], colour)
    _lines(rng, draw, 0, 190, S, 380, 70, '#4a4034', 0.3)
    return _aged(rng, image)


def rug(rng, field='#6e1c1c', border='#1c2c44', ink='#c4a468'):
    u, v = np.meshgrid(*[abs(np.linspace(-1, 1, 1024))] * 2)
    edge, diamond = np.maximum(u, 1 - (1 - v) * 0.75), u * 0.9 + v * 1.15 + 0.04 * np.sin(u * 45) * np.sin(v * 45)
    ornament = np.sin(u * 58 + 2 * np.sin(v * 44)) * np.sin(v * 44 + 2 * np.cos(u * 29))
    index = np.where((edge > 0.78) | (abs(diamond - 0.38) < 0.17), 1, 0)
    index = np.where(ornament < -0.8, 1 - index, index)
    index[
        (ornament > 0.62) | (abs(abs(edge - 0.86) - 0.085) < 0.009) | (abs(abs(diamond - 0.38) - 0.17) < 0.014) | (edge > 0.988)
    ] = 2
    pixels = np.array([ImageColor.getrgb(c) for c in (field, border, ink)], float)[index]
    pixels *= (1 + 0.08 * noise(rng, 60, 0.3) + 0.08 * noise(rng, 3))[..., None]
    return np.dstack([np.clip(pixels, 0, 255), np.full(u.shape, 255)]).astype(np.uint8)


def _ridge(rng, draw, level, height, colour):
    line = noise(rng, 2, 1.7, size=S)[0] * height + level
    draw.polygon([(0, S), *enumerate(line), (S, S)], colour)


def landscape(rng, seed=''):
    sky = [('#3c5c7c', '#f4c078'), ('#6c3c4c', '#f49c50'), ('#7c9ca4', '#e8e0b8')][rng.integers(3)]
    image = _gradient(sky[0], sky[1]).resize((S, 300)).crop((0, 0, S, S))
    draw = ImageDraw.Draw(image)
    _disc(draw, rng.uniform(100, 400), 170, 30, '#fbeec0')
    for level, colour in ((240, '#74788a'), (300, '#566650'), (370, '#5c6230'), (440, '#2c381c')):
        _ridge(rng, draw, level, 20, colour)
    for x in rng.uniform(0, S, 9):
        y = rng.uniform(400, 490)
        draw.polygon([(x - 22, y), (x, y - rng.uniform(90, 170)), (x + 22, y)], '#1c2a18')
    return _aged(rng, image.filter(ImageFilter.GaussianBlur(1.2)), 0.08)


def seascape(rng, seed=''):
    image = _gradient('#28405c', '#ecc890').resize((S, 330)).crop((0, 0, S, S))
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 320, S, S], '#24485a')
    for x, y in zip(rng.uniform(-20, S, 160), rng.uniform(322, S, 160)):
        draw.line([x, y, x + (y - 300) * 0.25, y], '#7ca0a4', 2)
    x = rng.uniform(170, 330)
    draw.polygon([(x - 105, 345), (x + 120, 335), (x + 80, 385), (x - 85, 385)], '#2c1c14')
    for dx, top in ((-55, 170), (10, 110), (70, 190)):
        draw.polygon([(x + dx, top), (x + dx + 38, 325), (x + dx - 34, 330)], '#eee2c4', '#654')
    return _aged(rng, image.filter(ImageFilter.GaussianBlur(1)), 0.09)


def portrait(rng, sitter='female01', ground='#2c3c30', dress=''):
    image, figure = _gradient(ground, '#1c140c'), np.array(_likeness(sitter, S))
    if dress:  # dyes whatever is grey or black below the chin
        colour = figure[S * 4 // 7 :, :, :3].astype(float)
        dyed = colour.mean(2, keepdims=True) / 90 * ImageColor.getrgb(dress)
        figure[S * 4 // 7 :, :, :3] = np.where(
            (colour[..., :1] - colour[..., 2:] < 22) & (colour[..., :1] < 105), np.minimum(dyed, 255), colour
        )
    image.alpha_composite(Image.fromarray(figure))
    return _aged(rng, image.filter(ImageFilter.ModeFilter(5)), 0.07)


def photograph(rng, sitter=''):
    view = _gradient('#bbb', '#777') if sitter else Image.fromarray(seascape(rng))
    if sitter:
        view.alpha_composite(_likeness(sitter, S))
    image = _blank('#ece6d4')[0]
    image.paste(ImageOps.colorize(view.convert('L'), '#1c120a', '#f0dcb0').resize((432, 410)), (40, 36))
    return _aged(rng, image, 0.03)


def poster(rng, subject='', colour='#a82820', paper='#e0c888'):
    image, draw = _blank(paper)
    for angle in range(0, 360, 24):
        draw.polygon([(256, 240), _polar(angle, 600), _polar(angle + 12, 600)], colour)
    _disc(draw, 256, 235, 165, paper)
    if subject:
        image.alpha_composite(_likeness(subject, 320), (96, 75))
    draw.rectangle([0, 415, S, S], '#20242c')
    draw.polygon(
        [p for x in range(30, 500, 45) for p in ((x, 458), (x + 22, 440), (x + 45, 458))] + [(480, 470), (30, 470)], paper
    )
    draw.rectangle([0, 0, S, S], outline=paper, width=12)
    return _aged(rng, image, 0.09)


def stained_glass(rng):
    image, draw = _blank('#1c3c9c')
    colours = ['#c02820', '#e8b030', '#2c8c4c', '#2c5cc8', '#2c5cc8', '#7c34a0', '#e8dcb0']
    for y in range(0, S + 32, 16):
        for x in range(y // 16 % 2 * 32, S + 64, 64):
            draw.polygon([(x - 32, y), (x, y - 16), (x + 32, y), (x, y + 16)], rng.choice(colours), '#000', 3)
    for y in (130, 360):
        for angle in range(0, 360, 30):
            x0, y0 = _polar(angle, 190, 256, y)
            x1, y1 = _polar(angle + 30, 190, 256, y)
            draw.polygon([(256, y), (x0, y + (y0 - y) / 2), (x1, y + (y1 - y) / 2)], colours[angle // 30 % 2], '#000', 5)
    return _aged(rng, image, 0.1)


def screen(rng, ink='#58e89c'):
    image, draw = _blank('#06181a')
    _lines(rng, draw, 30, 300, 480, 480, 26, ink)
    draw.line([(x, 150 + 90 * math.sin(x * 0.09) * math.sin(x * 0.013) ** 5) for x in range(20, 492)], ink, 6)
    return np.asarray(image)


def radiograph(rng):
    image, draw = _blank('#0c1c2c')
    for i, y in enumerate(range(50, 400, 42)):
        reach = 110 + 90 * math.sin(0.4 + i * 0.28)
        draw.arc([256 - reach, y, 250, y + 110], 170, 320, '#b8d8ec', 14)
        draw.arc([262, y, 256 + reach, y + 110], 220, 370, '#b8d8ec', 14)
    for y in range(20, 500, 30):
        draw.rectangle([236, y, 276, y + 22], '#dcecf8')
    return np.asarray(image.filter(ImageFilter.GaussianBlur(4)))


def facade(rng, seed=''):
    image, draw = _blank('#0c1218')
    for y in range(14, S, 42):
        for x in range(22, S, 62):
            draw.rectangle([x, y, x + 26, y + 22], rng.choice(['#141e28', '#141e28', '#182430', '#f8c070', '#b07838']))
    return np.asarray(image)


def lit_room(rng):
    """A window from outside: lamplight between half-drawn curtains."""
    u, v = np.meshgrid(np.linspace(-1, 1, S), np.linspace(0, 1, S))
    shine = 0.5 + 0.5 * np.exp(-((u - 0.1) ** 2) * 2.5 - (v - 0.6) ** 2 * 6)
    gap = 0.1 + 0.65 * np.minimum(v / 0.7, 1) ** 2
    cloth = (0.62 + 0.12 * np.sin((1 - abs(u)) / (1.02 - gap) * 26))[..., None] * (1, 0.8, 0.6)
    return _aged(rng, np.dstack([np.where((abs(u) > gap)[..., None], cloth, 1) * shine[..., None], u * 0 + 1]) * 255, 0.03)


def frosted(rng):
    """A door's pane with a lamp behind it, divided by glazing bars."""
    u, v = np.meshgrid(np.linspace(-1, 1, S), np.linspace(-1, 1, S))
    shine = (0.5 + 0.5 * np.exp(-u * u * 1.3 - (v + 0.3) ** 2 * 1.3)) * (1 + 0.05 * noise(rng, 60, 0.2, size=S))
    shine[(abs(u) < 0.035) | (abs(abs(v) - 0.33) < 0.025)] = 0.12
    return _aged(rng, np.dstack([shine, shine, shine, u * 0 + 1]) * 255)


def cobweb(rng):
    image, draw = _blank('#ffffff00')
    angles = np.linspace(90, 180, 8) + rng.uniform(-3, 3, 8)
    for angle in angles:
        draw.line([(0, 0), _polar(angle, 520, 0, 0)], '#fff', 2)
    for radius in range(50, 480, 34):
        for a, b in zip(angles, angles[1:]):
            if rng.random() < 0.88:
                draw.line([_polar(a, radius, 0, 0), _polar((a + b) / 2, radius * 0.94, 0, 0), _polar(b, radius, 0, 0)], '#fff', 2)
    return np.asarray(image)


def netting(rng, cells='16', weight='3'):
    image, draw = _blank('#ffffff00')
    for at in range(-S, S + 1, S // int(cells)):
        draw.line([at, 0, at + S, S], '#fff', int(weight))
        draw.line([at + S, 0, at, S], '#fff', int(weight))
    return np.asarray(image)


def splash(rng):
    """A brushed cross with runs of paint."""
    image, draw = _blank('#ffffff00')
    for x0, x1 in ((80, 430), (430, 80)):
        for t in np.linspace(0, 1, 90):
            x, y = x0 + (x1 - x0) * t, 60 + 330 * t
            _disc(draw, x + rng.normal(0, 4), y, rng.uniform(22, 36), '#fff')
            if rng.random() < 0.07:
                draw.line([x, y, x, y + rng.uniform(50, 120)], '#fff', 8)
    return np.asarray(image)
