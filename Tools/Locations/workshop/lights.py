"""Lamps, and the moods that set a picture's sky, air and grade."""
from dataclasses import dataclass, replace

import numpy as np

from .materials import rgb
from .shapes import Shape, unit

WARM, FLAME, MOON, COLD, SICKLY = '#ffd4a0', '#ffa858', '#9cc0f0', '#d0e8f4', '#c8f0c8'


@dataclass(frozen=True)
class Light:
    position: tuple
    colour: tuple
    radius: float = 0.08
    aim: tuple = (0, 0, -1)
    cone: float = 180
    reach: float = 0  # above 0 it is a small glow that casts no shadows
    haze: float = 1
    distant: bool = False

    def moved(self, basis, offset):
        return replace(self, position=tuple(basis @ self.position + offset), aim=tuple(unit(basis @ np.array(self.aim, float))))


def light(colour=WARM, power=3, **more):
    """A lamp at the origin, as a shape that can be joined to its fitting. Power 1 lights a wall a metre away well."""
    return Shape(lights=[Light((0, 0, 0), rgb(colour, power), **more)])


@dataclass(frozen=True)
class Mood:
    ambient: str  # the colour of shadows
    zenith: str
    horizon: str
    fill: str = '#f4e8dc'  # a soft lamp beside the camera
    level: float = 0.2  # strength of the ambient light
    key: float = 0.075  # how bright the finished picture is on average
    fog: float = 0
    shafts: float = 0.008
    cloud: float = 0.8
    stars: float = 1.5
    moon: float = 6


MOODS = {
    'lamplight': Mood('#78aec0', '#16284a', '#3c5c7c'),
    'amber': Mood('#a09ca8', '#1c2444', '#4c5474', level=0.17),
    'moonlit': Mood('#6c9cd8', '#12224a', '#44688c', fill='#c0d4f4', key=0.062, shafts=0.003),
    'mist': Mood('#7cb4b8', '#24404c', '#6c949c', fill='#d0e4e0', fog=0.04, stars=0, key=0.07, shafts=0.005),
    'dusk': Mood('#9098d0', '#3c4480', '#f4a070', level=0.22, stars=0, moon=0, key=0.095, shafts=0.002),
    'dawn': Mood('#94b8d0', '#6c8cb0', '#f4d0a8', level=0.22, stars=0, moon=0, key=0.1, shafts=0.002),
    'storm': Mood('#80a0b8', '#28343f', '#64788a', fill='#d0dcec', cloud=1, stars=0, moon=0, shafts=0.005),
    'clinical': Mood('#70b8b0', '#142838', '#34586c', fill='#d0f0ec', key=0.08),
    'cellar': Mood('#609ca0', '#101c28', '#284050', level=0.14, key=0.06, shafts=0.011),
    'carnival': Mood('#9c80c8', '#201848', '#6c3c74', key=0.08),
}
