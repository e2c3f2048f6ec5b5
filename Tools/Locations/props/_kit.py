"""What every prop file works with."""
import functools  # noqa: F401
import math  # noqa: F401

import numpy as np

from workshop.catalogue import clutter, families, findable, thing  # noqa: F401
from workshop.library import model  # noqa: F401
from workshop.lights import *  # noqa: F401,F403
from workshop.materials import *  # noqa: F401,F403
from workshop.shapes import *  # noqa: F401,F403

SPINES = ('#6a1e1a', '#1f3a55', '#2c4a2c', '#7a5a28', '#3c2418', '#8a7c5c', '#4a2440', '#232323')


def chance(seed):
    return np.random.default_rng(seed)


def disc(radius, material):
    """A round picture lying on the ground."""
    return slab(arc(radius, 0, 348.75, 32), radius * 0.01, material)


def tome(width, depth, height, colour, material=LEATHER):
    """A closed book lying flat, spine to the left."""
    cover, board = material(colour), height * 0.1
    bands = box(height * 0.26, depth * 0.03, height * 1.02, GOLD).at(-width / 2 + height * 0.11).row(2, y=depth * 0.6)
    return (
        box(width, depth, board, cover).row(2, z=height - board)
        + box(height * 0.22, depth, height, cover).at(-width / 2 + height * 0.11)
        + box(width * 0.94, depth * 0.95, height * 0.9, PAPER).at(z=board / 2)
        + bands
    )


def leaf_of_paper(width, depth, texture, curl=0.03):
    return sheet(
        lambda u, v: ((u - 0.5) * width, (v - 0.5) * depth, width * curl * (abs(2 * u - 1) ** 3 * v + abs(v - 0.5))),
        picture(texture),
        7,
        7,
    )


def framed(width, height, texture, material=GOLD, edge=None):
    """A picture in a frame, on its back."""
    edge = edge or 0.09 * min(width, height)
    face = picture(texture, 0.5) if isinstance(texture, str) else texture
    bars = box(width + 2 * edge, edge, edge * 0.7, material, edge * 0.3).row(2, y=height + edge) + box(
        edge, height + 2 * edge, edge * 0.7, material, edge * 0.3
    ).row(2, x=width + edge)
    return bars + card(width, height, face).at(z=edge * 0.25) + box(width + edge, height + edge, edge * 0.2, WALNUT)


def coil(radius, thickness, turns, rise, material):
    angle = np.linspace(0, 2 * math.pi * turns, int(turns * 16))
    wobble = radius * (1 + 0.07 * np.sin(angle * 0.73))
    return tube(
        np.c_[wobble * np.cos(angle), wobble * np.sin(angle), thickness + angle / angle[-1] * rise],
        thickness,
        material,
        smooth=False,
    )


def links(points, size, material):
    """A chain along a line."""
    path = curve([(*p, 0)[:3] for p in points], 24)
    along = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]
    spots = np.c_[tuple(np.interp(np.arange(0, along[-1], size * 1.1), along, axis) for axis in path.T)]
    link = ring(size * 0.36, size * 0.11, material).scale(1.8, 1, 1)
    return join(
        link.rot(45 + 90 * i, -math.degrees(math.atan2(d[2], math.hypot(*d[:2]))), math.degrees(math.atan2(d[1], d[0]))).at(*p)
        for i, (p, d) in enumerate(zip(spots, np.diff(spots, axis=0)))
    )


def flame(height):
    return lathe([(0, 0), (0.2, 0.25), (0.13, 0.6), (0, 1)], glow('#ffb050', 9), 8, True).scale(height)


def blossom(radius, material):
    petal = lathe([(0.1, 0), (0.8, 0.3), (1, 0.9), (1.15, 1)], material, 6, True, 150)
    return join(petal.scale(1 - i * 0.075, None, 1 + i * 0.04).turn(i * 137) for i in range(11)).scale(radius)


def leaf(length, material=LEAF, width=0.45):
    return sheet(
        lambda u, v: (
            (u - 0.5) * width * (np.sin(v * math.pi) + 0.01) ** 0.7,
            v,
            abs(u - 0.5) * 0.15 + 0.12 * np.sin(v * math.pi),
        ),
        material,
        3,
        6,
    ).scale(length)
