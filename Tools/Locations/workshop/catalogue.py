"""The findable things and the kinds of clutter. props/ fills the catalogue; names.txt names its things."""
import functools
import importlib
from dataclasses import dataclass

from . import HOME

LANGUAGES = ('en', 'ru', 'fr', 'ja', 'pt-BR', 'ko', 'es', 'de')
_THINGS, _CLUTTER, _FAMILIES = {}, {}, []


@dataclass
class Thing:
    """`pose` is 'stand'; 'lie' (flat on its back); 'lean' (may also be propped up); 'hang' (may also hang from a nail);
    'drape' (too limp to prop up: lies or hangs); or 'wall' (fixed to a wall).
    All but 'stand' are modelled lying on their backs, top towards +y."""

    name: str
    themes: tuple
    size: float
    pose: str
    build: object

    @functools.cached_property
    def shape(self):
        shape = self.build()
        return (shape.fit(self.size) if self.size else shape.grounded()).named(self.name)

    is_flat = property(lambda self: self.pose != 'stand')
    leans = property(lambda self: self.pose in ('lean', 'hang'))
    hangs = property(lambda self: self.pose in ('hang', 'drape', 'wall'))
    wall_only = property(lambda self: self.pose == 'wall')
    is_big = property(lambda self: self.shape.size.max() > 0.62 or 'floor' in self.themes)


def findable(themes, size, pose='stand', name=None):
    """Enters a function that builds a thing. `size` is its longest side in metres; the theme 'clue' is never chosen by chance."""

    def enter(build):
        _THINGS[name or build.__name__] = Thing(name or build.__name__, tuple(themes.split()), size, pose, build)
        return build

    return enter


def clutter(pose='stand', floor=False):
    """Enters a function that builds one piece of a kind of clutter from a variation number; `floor` keeps it off furniture."""

    def enter(build):
        _CLUTTER[build.__name__] = [
            Thing(build.__name__, ('floor',) * floor, 0, pose, functools.partial(build, i)) for i in range(8)
        ]
        return build

    return enter


def families(text):
    """Each line holds names that a player could take for one another; a picture with one of them asks for none of the others."""
    _FAMILIES.extend(set(line.split()) for line in text.strip().splitlines())


@functools.cache
def things():
    for path in sorted((HOME / 'props').glob('[a-z]*.py')):
        importlib.import_module(f'props.{path.stem}')
    return _THINGS


def thing(name):
    if name not in things():
        raise KeyError(f'The catalogue has no "{name}"')
    return _THINGS[name]


def clutter_of(kinds):
    things()
    return [piece for kind in kinds for piece in _CLUTTER[kind]]


def lookalikes(name):
    return set(thing(name).shape.names).union(*(family for family in _FAMILIES if name in family))


def belonging(thing, themes):
    """0 for a thing of one of these themes, 1 for one that could be anywhere, 2 for a stray."""
    return 0 if set(thing.themes) & set(themes) else 1 if 'any' in thing.themes else 2


def suited(themes, rng):
    """Every everyday thing in a random order, those of the earlier themes first."""

    def rank(candidate):
        return (
            min([0.25 * themes.index(t) for t in candidate.themes if t in themes] + [1.1 if 'any' in candidate.themes else 3])
            + rng.random()
        )

    return sorted((t for t in things().values() if 'clue' not in t.themes), key=rank)


def names():
    """For each language, thing -> name."""
    rows = [
        [cell.strip() for cell in line.split('|')]
        for line in (HOME / 'names.txt').read_text().splitlines()
        if line and line[0] != '#'
    ]
    return {language: {row[0]: row[i + 1] for row in sorted(rows)} for i, language in enumerate(LANGUAGES)}
