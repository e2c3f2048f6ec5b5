"""The findable things and the kinds of clutter. props/ fills the catalogue; names.txt names its things."""
import functools
import importlib
import zlib
from dataclasses import dataclass

from . import HOME

LANGUAGES = ('en', 'ru', 'fr', 'ja', 'pt-BR', 'ko', 'es', 'de')
FOOD = 'food'  # the theme of things to eat, and of the places where they lie: kitchens, markets, diners, picnics
MOST_PLACES = 10  # a kind of thing is offered first to at most this many locations
HOUSEHOLD = {'home', 'desk', 'office', 'wear'}  # themes of things that a stray may be of without looking out of place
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
    # What a seat, a bed or a car's roof may hold: limp things (a coat, a scarf) and things tagged 'seat' (a pillow, a book)
    sits = property(lambda self: self.pose == 'drape' or 'seat' in self.themes)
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


def may_lie(thing, themes):
    """Food lies only in a place of food."""
    return FOOD not in thing.themes or FOOD in themes


def allot(places, most=MOST_PLACES):
    """For each location (id -> its themes), the everyday things that it offers first. Each thing goes to the few places
    where it belongs best, at most `most` of them, and each place gets a fair share, so that no kind turns up everywhere
    and a place's list is mostly of its own trade."""
    everyday = [t for t in things().values() if 'clue' not in t.themes]
    load, allotted = dict.fromkeys(places, 0), {place: set() for place in places}
    homes = {t.name: [p for p, themes in places.items() if may_lie(t, themes) and belonging(t, themes) < 2] for t in everyday}

    def distance(thing, place):
        themes = places[place]
        near = min([themes.index(t) for t in thing.themes if t in themes] + [len(themes) + 1])
        return near + load[place] / 15, zlib.crc32(f'{thing.name} {place}'.encode())

    for thing in sorted(everyday, key=lambda t: (len(homes[t.name]), t.name)):
        for place in sorted(homes[thing.name], key=lambda place: distance(thing, place))[:most]:
            allotted[place].add(thing.name)
            load[place] += 1
    return allotted


def suited(themes, rng, allotted=()):
    """Every everyday thing that may lie here, in a random order: those allotted to the place first, then others of its
    themes, of the earlier themes first, then things that could be anywhere, then strays, those of a household first (a
    stray cup is less strange than a stray anchor). No food outside a place of food."""

    def rank(candidate):
        near = [0.25 * themes.index(t) for t in candidate.themes if t in themes]
        stray = 3 if set(candidate.themes) & HOUSEHOLD else 4
        return min(near + [1.1 if 'any' in candidate.themes else stray]) + (candidate.name not in allotted) * 2 + rng.random()

    return sorted((t for t in things().values() if 'clue' not in t.themes and may_lie(t, themes)), key=rank)


def names():
    """For each language, thing -> name."""
    rows = [
        [cell.strip() for cell in line.split('|')]
        for line in (HOME / 'names.txt').read_text().splitlines()
        if line and line[0] != '#'
    ]
    return {language: {row[0]: row[i + 1] for row in sorted(rows)} for i, language in enumerate(LANGUAGES)}
