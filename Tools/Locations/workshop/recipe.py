"""Recipes: the functions in recipes/ that each build one location's set."""
import functools
import importlib
from dataclasses import dataclass

from . import HOME, catalogue
from .placing import Placer
from .scene import Scene

_RECIPES = {}


@dataclass
class Recipe:
    name: str
    build: object
    themes: list
    searches: dict  # variant -> the thing that is its clue
    variants: int
    always: dict  # everyday thing -> the variants in which it is obligatory
    pairs: bool
    dark: bool

    @property
    def clue_things(self):
        return list(self.searches.values())

    @property
    def required(self):
        return self.clue_things + list(self.always)

    def stage(self, with_items=True):
        """The finished set and its items."""
        scene = Scene(self.name)
        self.build(scene)
        scene.finish()
        placer = Placer(scene)
        litter = [(catalogue.clutter_of(kinds), count) for kinds, count in scene.litter]
        if with_items:
            placer.place_all(self, {name for things, _ in litter for thing in things for name in thing.shape.names})
            placer.dress()
        for things, count in litter:
            placer.litter(things, count)
        placer.measure()
        return scene, placer.items


def location(themes, clues='', office=False, variants=0, always=None, pairs=False, dark=False):
    """Enters a recipe. `clues` are the things of its story searches in order: the k-th lies in variant 2k and is gone in
    2k + 1. In the `office`, which returns to variant 0 after each find, the k-th lies in variant k + 1."""

    def enter(build):
        searches = {(k + 1 if office else 2 * k): thing for k, thing in enumerate(clues.split())}
        count = max(variants, len(searches) + 1 if office else 2 * len(searches), 1)
        _RECIPES[build.__name__] = Recipe(build.__name__, build, themes.split(), searches, count, always or {}, pairs, dark)
        return build

    return enter


@functools.cache
def recipes():
    for path in sorted((HOME / 'recipes').glob('[a-z]*.py')):
        importlib.import_module(f'recipes.{path.stem}')
    return _RECIPES
