"""Plants, trees and weather."""
from ._kit import *


@functools.cache
def grass(colour='#4c6428', height=0.2, seed=0):
    rng, blade = chance(seed), sheet(lambda u, v: ((u - 0.5) * 0.05 * (1.02 - v), v * v * 0.5, v), LEAF(colour), 2, 5)
    return join(
        blade.scale(height * rng.uniform(0.5, 1.2)).turn(rng.uniform(0, 360)).at(*rng.normal(0, 0.06, 2)) for _ in range(45)
    )


@functools.cache
def fern(colour='#3c6428'):
    def bend(x, y, z):
        return x, y * (1 - 0.2 * y), z + y * (1.3 - 1.15 * y)

    frond = (
        join(leaf(0.19 * math.sin(0.5 + t * 2.55), LEAF(colour), 0.24).turn(-72).at(y=t) for t in np.linspace(0.12, 1, 22))
        .mirrored()
        .warp(bend)
    )
    return join(frond.scale(0.4 + i % 4 * 0.07).rot(i % 3 * 14, 0, i * 137) for i in range(11))


@functools.cache
def fallen_leaves(colours=('#8c5420', '#6c4418', '#9c7428')):
    rng = chance(2)
    return join(
        leaf(rng.uniform(0.05, 0.09), LEAF(rng.choice(colours)), 0.65)
        .rot(rng.normal(0, 8), 0, rng.uniform(0, 360))
        .at(*rng.normal(0, 0.2, 2), 0.002)
        for _ in range(16)
    )


@functools.cache
def straw(colour='#b09448'):
    rng = chance(2)
    return join(
        rod((*p, 0.003), (*(p + rng.normal(0, 0.08, 2)), rng.uniform(0.003, 0.012)), 0.0018, PAINT(colour), 3)
        for p in rng.normal(0, 0.16, (50, 2))
    )


@functools.cache
def wildflowers(colour='#d8d8e8'):
    rng = chance(4)
    bloom = leaf(0.022, PAINT(colour), 0.7).around(6) + ball(0.006, YELLOW, 6)
    return grass(height=0.16) + join(
        rod((0, 0, 0), p, 0.002, LEAF, 3) + bloom.rot(x=30).at(*p) for p in rng.normal((0, 0, 0.24), (0.08, 0.08, 0.05), (7, 3))
    )


@functools.cache
def bare_tree(height=5, seed=0, girth=0.035, depth=5, lean=0.35, material=BARK('#40362c')):
    rng, limbs = chance(seed), []

    def grow(start, direction, length, radius, level):
        middle = start + direction * length / 2 + rng.normal(0, length * 0.06, 3)
        end = start + direction * length
        limbs.append(
            tube(
                [start, middle, end],
                (radius * (1.5 if level == depth else 1), radius * 0.85, radius * 0.7),
                material,
                level > 1,
                6 + 2 * level,
            )
        )
        for k in range(3 if level else 0):
            grow(
                middle if k == 2 and level < depth else end,
                unit(direction + rng.normal(0, lean + 0.14 * k, 3) + (0, 0, 0.08)),
                length * rng.uniform(0.55, 0.8),
                radius * (0.68 - 0.12 * k),
                level - 1,
            )

    grow(np.array([0, 0, -0.1]), np.array([0, 0, 1.0]), height * 0.36, height * girth, depth)
    return join(limbs)


@functools.cache
def thorn_bush(seed=0):
    rng, wood, parts = chance(seed), BARK('#30261f'), []
    for _ in range(22):
        reach, rise = rng.uniform(0.4, 1), rng.uniform(0.7, 1.7)
        cane = curve(
            np.array([(0, 0, 0), (reach * 0.25, 0, rise * 0.6), (reach * 0.65, 0, rise), (reach * 1.1, 0, rise * 0.8)])
            + rng.normal(0, 0.08, (4, 3)),
            7,
        ) @ rotation(z=rng.uniform(0, 360))
        parts.append(tube(cane, (0.016, 0.004), wood, False, 5))
        for p in cane[3:]:
            parts.append(rod(p, p + unit(rng.normal(size=3)) * 0.09, (0.006, 0.0005), wood, 3))
            parts.append(
                ball(0.012, WHITE, 6).at(*p + rng.normal(0, 0.04, 3))
                if rng.random() < 0.22
                else leaf(0.06, LEAF('#2c4828'), 0.6).rot(*rng.uniform(0, 360, 3)).at(*p)
            )
    return join(parts)


def ivy(width, height, seed=0, colour='#2f5428'):
    """Hangs down a wall from z = 0."""
    rng, leaves = chance(seed), []
    for x in rng.uniform(-width / 2, width / 2, int(width * 14) + 1):
        for z in np.arange(0, height * rng.uniform(0.15, 1) * (1 - abs(x) / width), 0.035):
            x += rng.normal(0, 0.014)
            leaves.append(
                leaf(rng.uniform(0.05, 0.09), LEAF(colour), 0.9)
                .rot(rng.normal(105, 18), rng.normal(180, 50))
                .at(x + rng.normal(0, 0.025), -rng.uniform(0.02, 0.07), -z)
            )
    return join(leaves)


def log(length=1.6, radius=0.18):
    """Lying along x."""
    return rod((-length / 2, 0, radius), (length / 2, 0, radius), radius, BARK, 16) + rod(
        (-length / 2 - 0.004, 0, radius), (length / 2 + 0.004, 0, radius), radius * 0.86, PINE('#a88858'), 16
    )


def stump(radius=0.28, height=0.42):
    return lathe([(radius * 1.5, -0.05), (radius * 1.1, 0.1), (radius, 0.25), (radius, height)], BARK) + cyl(
        radius * 0.96, height + 0.003, PINE('#a08050')
    )


def woodpile(columns=7, rows=5):
    return join(
        log(0.55, 0.068 + (i * 7 + k * 3) % 4 * 0.004)
        .turn(90)
        .at((i - columns / 2 + k % 2 * 0.5) * 0.155, (i * 5 + k) % 3 * 0.02, k * 0.132)
        for k in range(rows)
        for i in range(columns - k % 2)
    )


def puddle(width, depth, seed=0):
    rng = chance(seed)
    return slab(
        [(x * width * r, y * depth * r) for (x, y), r in zip(arc(0.5, 0, 330, 12), rng.uniform(0.65, 1.1, 12))],
        0.002,
        PUDDLE,
        True,
    )


def rain(width, depth, height, drops=700):
    rng, streak = chance(7), GLASS('#fff', clear=0.9, glow=(0.012, 0.016, 0.022))
    return join(
        rod(p, p + (0.03, 0, 0.26), 0.0018, streak, 3)
        for p in rng.uniform((-width / 2, -depth / 2, 0), (width / 2, depth / 2, height), (drops, 3))
    ).named('rain')
