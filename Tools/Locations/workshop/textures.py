"""Seamless surface textures, with relief in their alpha. A texture's name is its function and arguments: 'brick:#843:#776'."""
import hashlib
import inspect
import zlib

import numpy as np
from PIL import Image, ImageColor

from . import cached

N = 1024
X, Y = np.meshgrid(np.arange(N, dtype=np.float32) / N, np.arange(N, dtype=np.float32) / N)


def load(name):
    """RGBA bytes, top row first. A name that starts with '/' is a picture file."""
    if name.startswith('/'):
        image = Image.open(name).convert('RGBA')
        image.thumbnail((1024, 1024))
        return np.asarray(image)
    from . import prints

    kind, *arguments = name.split(':')
    function = globals().get(kind) or getattr(prints, kind)

    def make(path):
        np.save(path, np.asarray(function(np.random.default_rng(zlib.crc32(name.encode())), *arguments)))

    return np.load(cached(f'texels/{hashlib.sha1((name + inspect.getsource(function)).encode()).hexdigest()}.npy', make))


def noise(rng, detail, falloff=1.0, stretch=1.0, size=N):
    """Seamless noise of unit strength whose largest features repeat about `detail` times."""
    radius = np.hypot(np.fft.rfftfreq(size, 1 / size)[None] * stretch, np.fft.fftfreq(size, 1 / size)[:, None])
    spectrum = np.fft.rfft2(rng.normal(size=(size, size))) * (radius > 0) / (radius + detail) ** (falloff + 0.3)
    field = np.fft.irfft2(spectrum)
    return (field / field.std()).astype(np.float32)


def _ramp(low, high, value):
    return np.clip((value - low) / (high - low), 0, 1)


def _colour(text):
    return (np.array(ImageColor.getrgb(text), np.float32) / 255) ** 2.2


def _blend(first, second, share):
    return first + (second - first) * share[..., None]


def _pack(colour, height):
    return (np.dstack([np.clip(colour, 0, 1) ** (1 / 2.2), np.clip(height, 0, 1)]) * 255).astype(np.uint8)


def _grey(shade, height, warmth=0):
    shade = np.maximum(shade, 0.02)
    return _pack((shade * 0.5 / shade.mean())[..., None] * (1 + np.multiply.outer(warmth, (1, 0, -1.3))), height)


def _cells(rng, across, along, stagger, wobble=0, x=X, y=Y):
    """Courses of blocks: each texel's distance to its block's edge, and a random number for each block."""
    y = y + (wobble and wobble * noise(rng, 14, 1.3))
    row = np.floor(y * along).astype(int) % along
    u = (x + (wobble and wobble * noise(rng, 14, 1.3))) * across + (rng.random(along)[row] if stagger is None else row * stagger)
    edge = np.minimum((0.5 - abs(u % 1 - 0.5)) / across, (0.5 - abs(y * along % 1 - 0.5)) / along)
    return edge, rng.normal(size=(along, across))[row, np.floor(u).astype(int) % across]


def _stones(rng, count):
    spots, tones = rng.random((count, count, 2)) * 0.8 + 0.1, rng.normal(size=(count, count))
    x, y = (X + 0.002 * noise(rng, 12, 1.5)) * count, (Y + 0.002 * noise(rng, 12, 1.5)) * count
    first, second, tone = np.full((3, N, N), 9.0, np.float32)
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            i, j = np.floor(x).astype(int) + dx, np.floor(y).astype(int) + dy
            spot = spots[i % count, j % count]
            distance = np.hypot(i + spot[..., 0] - x, j + spot[..., 1] - y)
            second, tone = np.minimum(second, np.maximum(first, distance)), np.where(
                distance < first, tones[i % count, j % count], tone
            )
            first = np.minimum(first, distance)
    return second - first, tone


def _fibres(rng, offset=0):
    return 0.13 * noise(rng, 30, 0.5, 22) + 0.11 * np.sin(5 * noise(rng, 5, 2.4, 7) + offset * 9) + 0.07 * noise(rng, 3, 1.2, 3)


def grain(rng):
    fibres = _fibres(rng)
    return _grey(1 + 1.2 * fibres, 0.5 + fibres, -0.25 * fibres)


def planks(rng):
    edge, tone = _cells(rng, 1, 13, None)
    fibres, gap = _fibres(rng, tone), _ramp(0.0004, 0.0024, edge)
    return _grey(
        (1 + 1.3 * fibres) * np.exp(0.2 * tone) * (0.1 + 0.9 * gap) * (0.75 + 0.25 * _ramp(0, 0.01, edge)),
        gap * (0.7 + 0.2 * fibres + 0.05 * tone),
        0.05 * np.sin(tone * 40),
    )


def boards(rng):
    return planks(rng).transpose(1, 0, 2)


def parquet(rng):
    edge, tone = _cells(rng, 4, 20, 0)
    shade, gap = (1 + _fibres(rng, tone)) * np.exp(0.2 * tone), _ramp(0, 0.002, edge)
    across = (np.floor(X * 4) + np.floor(Y * 4)) % 2 > 0
    shade, gap = np.where(across, shade, shade.T * 0.85), np.where(across, gap, gap.T)
    return _grey(shade * (0.2 + 0.8 * gap), gap)


def plaster(rng):
    fine = noise(rng, 20, 0.8)
    return _grey(1 + 0.09 * noise(rng, 3, 1.1) + 0.04 * fine, 0.5 + 0.1 * fine)


def concrete(rng):
    fine, crack = noise(rng, 60, 0.4), _ramp(0, 0.012, _stones(rng, 3)[0] + np.maximum(0, noise(rng, 3, 1.5)) * 0.03)
    return _grey(
        (1 + 0.17 * noise(rng, 3, 1) + 0.09 * fine) * (0.3 + 0.7 * crack), (0.6 + 0.04 * fine + 0.08 * noise(rng, 8, 1.2)) * crack
    )


def marble(rng):
    veins = _ramp(0, 0.16, abs(noise(rng, 2, 1.6))) ** 0.5
    return _grey((1 + 0.06 * noise(rng, 4)) * (0.62 + 0.38 * veins), X * 0)


def brick(rng, colour, mortar):
    edge, tone = _cells(rng, 8, 24, 0.5, 0.0007)
    face, fine = _ramp(0.002, 0.0045, edge), noise(rng, 30, 0.6)
    shade = np.exp(0.28 * tone + 0.14 * fine + 0.15 * noise(rng, 3))
    return _pack(
        _blend(_colour(mortar) * (0.7 + 0.1 * fine[..., None]), _colour(colour) * shade[..., None], face),
        face * (0.7 + 0.05 * fine + 0.07 * tone),
    )


def masonry(rng):
    edge, tone = _cells(rng, 5, 9, None, 0.0018)
    face, fine = _ramp(0.001, 0.011, edge) ** 0.5, noise(rng, 14, 0.9)
    return _grey(
        np.exp(0.2 * tone + 0.16 * fine) * (0.2 + 0.8 * face), face * (0.65 + 0.05 * fine + 0.07 * tone), 0.06 * np.sin(tone * 30)
    )


def cobbles(rng):
    edge, tone = _stones(rng, 11)
    fine = noise(rng, 30, 0.7)
    return _grey(
        np.exp(0.2 * tone + 0.13 * fine) * (0.15 + 0.85 * _ramp(0.02, 0.1, edge)),
        _ramp(0.02, 0.3, edge) ** 0.5 * (0.8 + 0.015 * fine),
        0.06 * np.sin(tone * 30),
    )


def tiles(rng):
    edge, tone = _cells(rng, 8, 8, 0)
    face = _ramp(0.0012, 0.0035, edge)
    return _grey(
        (1 + 0.07 * tone + 0.04 * noise(rng, 5)) * (0.2 + 0.8 * face), _ramp(0, 0.006, edge) * (0.8 + 0.04 * noise(rng, 8, 3))
    )


def checker(rng, first, second):
    edge, tone = _cells(rng, 8, 8, 0)
    face = _ramp(0.0004, 0.002, edge)
    colour = _blend(_colour(first), _colour(second), (np.floor(X * 8) + np.floor(Y * 8)) % 2)
    return _pack(colour * ((1 + 0.07 * tone + 0.09 * noise(rng, 8)) * (0.3 + 0.7 * face))[..., None], face)


def corrugated(rng):
    streaks = noise(rng, 5, 1, 9).T
    return _grey(
        1 + 0.16 * streaks + 0.1 * noise(rng, 6),
        0.5 + 0.5 * np.clip(1.5 * np.sin(X * 28 * np.pi), -1, 1),
        0.2 * _ramp(0.4, 2, -streaks),
    )


def soil(rng):
    edge, tone = _stones(rng, 46)
    pebbles, fine = _ramp(0.05, 0.4, edge) * (tone > 1.2), noise(rng, 40, 0.6)
    return _grey(
        np.exp(0.2 * noise(rng, 4) + 0.17 * fine + 0.45 * pebbles),
        0.4 + 0.03 * fine + 0.09 * noise(rng, 10, 1.4) + 0.25 * pebbles,
        0.08 * noise(rng, 3),
    )


def bark(rng):
    ridges = _ramp(0, 1.1, abs(noise(rng, 14, 1.7, 6).T))
    return _grey((0.35 + ridges) * (1 + 0.15 * noise(rng, 30)), ridges)


def ripples(rng):
    return _grey(X * 0 + 1, 0.5 + 0.16 * noise(rng, 9, 2.6, 2))


def weave(rng):
    over = (np.floor(X * 64) + np.floor(Y * 64)) % 2
    thread = np.where(over, abs(np.sin(X * 64 * np.pi)), abs(np.sin(Y * 64 * np.pi)))
    return _grey(
        (0.85 + 0.15 * thread) * (1 + 0.07 * noise(rng, 20, 0.5, 9) + 0.07 * noise(rng, 20, 0.5, 9).T + 0.05 * noise(rng, 4)),
        thread,
    )


def peeling(rng, paint, under):
    wood = boards(rng).astype(np.float32) / 255
    bare = _ramp(0.85, 1, noise(rng, 7, 0.85, 4).T)
    shade = 2 * wood[..., :3] ** 2.2
    return _pack(_blend(_colour(paint) * shade**0.55, _colour(under) * shade, bare), wood[..., 3] - 0.08 * bare)


def flaking(rng, paint, under):
    wear, fine = noise(rng, 4, 1.05), noise(rng, 25, 0.6)
    bare = _ramp(1.15, 1.25, wear)
    coat = _blend(_colour(paint), _colour(under), 0.45 * _ramp(0.2, 1.5, 0.6 * wear + 0.6 * noise(rng, 8, 1, 8).T))
    return _pack(
        _blend(coat, _colour(under) * (1 + 0.2 * fine[..., None]), bare) * (1 + 0.05 * fine[..., None]),
        0.6 - 0.3 * bare + 0.02 * fine,
    )


def _printed(rng, ground, ink, share):
    fine = noise(rng, 12, 0.7)
    return _pack(
        _blend(_colour(ground), _colour(ink), share) * (1 + 0.06 * fine + 0.07 * noise(rng, 5, 1, 7).T)[..., None],
        0.4 + 0.2 * share + 0.05 * fine,
    )


def _motifs(count):
    """Coordinates about the nearest point of a half-drop repeat."""
    return abs(X * count % 1 - 0.5) * 2, ((Y * count * 0.75 + 0.5 * np.floor(X * count)) % 1 - 0.5) * 2


def damask(rng, ground, ink):
    u, v = _motifs(4)
    radius, angle = np.hypot(u * 1.15, v), np.arctan2(u, v)
    outline = 0.62 + 0.2 * np.cos(2 * angle) * np.cos(angle) ** 2 + 0.16 * abs(np.cos(4.5 * angle))
    return _printed(
        rng, ground, ink, _ramp(0, 0.03, outline - radius) * _ramp(-0.4, -0.1, np.sin(radius * 17 + 2.4 * np.cos(9 * angle)))
    )


def sprigs(rng, ground, ink):
    u, v = _motifs(8)
    radius = np.hypot(u, v * 1.3)
    return _printed(
        rng,
        ground,
        ink,
        np.maximum(_ramp(0, 0.06, 0.25 + 0.3 * abs(np.cos(2.5 * np.arctan2(u, v))) - radius) * (radius > 0.1), 0.5 * (u > 0.94)),
    )


def diamonds(rng, ground, ink):
    u, v = abs(X * 6 % 1 - 0.5) * 2, abs(Y * 4 % 1 - 0.5) * 2
    return _printed(rng, ground, ink, np.maximum(_ramp(0.07, 0.04, abs(u + v - 1)), _ramp(0.25, 0.2, u + v)))


def stripes(rng, ground, ink):
    u = abs(X * 7 % 1 - 0.5)
    return _printed(rng, ground, ink, 1.0 * ((u < 0.17) | (abs(u - 0.25) < 0.015)))


def bands(rng, first, second):
    return _printed(rng, first, second, 1.0 * (X * 2 % 1 < 0.5))


def plaid(rng, first, second):
    return _printed(rng, first, second, 0.5 * (X * 2 % 1 < 0.5) + 0.5 * (Y * 2 % 1 < 0.5))
