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

    @property
    def allotted(self):
        """The everyday things that this place offers before any other."""
        return _allotment()[self.name]

    def stage(self, with_items=True, keep_placer=False):
        """The finished set and its items, and with `keep_placer` what placed them."""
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
        # An everyday thing that what came after it left badly held is dropped like a spare; a clue is refused.
        loose = [item for item in placer.items if item.contact and item.name not in self.required]
        for item in loose:
            print(f'{self.name}: left out "{item.name}", which {item.contact}', flush=True)
        placer.items = [item for item in placer.items if item not in loose]
        return (scene, placer.items, placer) if keep_placer else (scene, placer.items)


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
def _allotment():
    return catalogue.allot({name: recipe.themes for name, recipe in recipes().items()})


@functools.cache
def recipes():
    for path in sorted((HOME / 'recipes').glob('[a-z]*.py')):
        importlib.import_module(f'recipes.{path.stem}')
    return _RECIPES
