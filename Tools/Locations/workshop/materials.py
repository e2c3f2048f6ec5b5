"""What things are made of. Calling a material gives a variation of it: WOOD('#402818', rough=.3)."""
from dataclasses import dataclass, replace


def rgb(colour, strength=1):
    """Linear light from '#rgb', '#rrggbb' or a linear triple."""
    if isinstance(colour, str):
        digits = colour[1:] if len(colour) == 7 else ''.join(2 * d for d in colour[1:])
        colour = [(int(digits[i:i + 2], 16) / 255) ** 2.2 for i in (0, 2, 4)]
    return tuple(float(v) * strength for v in colour)


@dataclass(frozen=True)
class Material:
    colour: tuple = (1, 1, 1)
    glow: tuple = (0, 0, 0)
    rough: float = .5
    metal: float = 0
    clear: float = 0
    bump: float = 0
    tile: float = 0
    grime: float = .25
    texture: str = ''
    cutout: bool = False
    shadowless: bool = False

    def __call__(self, colour=None, **changes):
        if colour is not None:
            # Grey surface textures average half brightness, to leave room for their light flecks.
            changes['colour'] = rgb(colour, 2 if self.tile and ':' not in self.texture else 1)
        return replace(self, **changes)


def surface(texture, colour, tile, bump, rough, grime=.45, **more):
    return Material(texture=texture, tile=tile, bump=bump, rough=rough, grime=grime, **more)(colour)


def picture(texture, rough=.7, **more):
    return Material(texture=texture, rough=rough, **{'colour': (.85,) * 3, 'grime': .15, **more})


def cutout(texture, colour='#fff', **more):
    return picture(texture, cutout=True, **more)(colour)


def glow(colour, strength=4, texture=''):
    return Material(colour=(.05,) * 3, glow=rgb(colour, strength), grime=0, shadowless=True, texture=texture,
                    tile=1.2 if texture in ('plaster', 'soil') else 0)


def brick(colour='#84452f', mortar='#77705f'):
    return surface(f'brick:{colour}:{mortar}', '#fff', 1.8, .012, .85, .75)


def wallpaper(ground, ink, pattern='damask'):
    """Patterns: damask, stripes, diamonds, sprigs."""
    return surface(f'{pattern}:{ground}:{ink}', '#fff', 1.1, .0006, .75, .6)


def checker(first, second, tile=2.4):
    return surface(f'checker:{first}:{second}', '#fff', tile, .003, .22, .65)


def peeling(paint, under='#5a4632'):
    return surface(f'peeling:{paint}:{under}', '#fff', 2.2, .006, .65, .5)


def flaking(paint, under='#7d7565'):
    return surface(f'flaking:{paint}:{under}', '#fff', 2.8, .004, .75, .75)


def rusty(paint, tile=1.6, rough=.45):
    return surface(f'flaking:{paint}:#4e3422', '#fff', tile, .001, rough, .6)


def striped(first, second, tile=.5):
    return surface(f'bands:{first}:{second}', '#fff', tile, .0003, .9, .35)


def plaid(first, second, tile=.3):
    return surface(f'plaid:{first}:{second}', '#fff', tile, .0003, .95, .2)


PAINT = surface('plaster', '#888', .7, .0002, .35, .3)
PLASTIC = Material(rough=.3, grime=.15)
WOOD = surface('grain', '#7a4c2a', .9, .0005, .38)
OAK, PINE, WALNUT, MAHOGANY = WOOD('#8a6440'), WOOD('#b08d5c', rough=.6), WOOD('#4e3422'), WOOD('#5c2e20', rough=.28)
DRIFTWOOD = WOOD('#7b6f5f', rough=.85, bump=.0012, grime=.7)
PLANKS = surface('planks', '#6e4a2c', 2.2, .006, .36, .6)
BOARDS = surface('boards', '#6a533c', 2.2, .009, .8, .7)
PARQUET = surface('parquet', '#7d4f2a', 1.8, .002, .25)
PLASTER = surface('plaster', '#a89f8a', 2.2, .004, .85, .75)
CONCRETE = surface('concrete', '#7c7b75', 3, .005, .7, .85)
ASPHALT = surface('concrete', '#45464a', 1.7, .005, .3, .8)
MASONRY = surface('masonry', '#7d7a6e', 2.1, .028, .85, .85)
COBBLES = surface('cobbles', '#64625e', 1.9, .03, .3, .7)
FLAGSTONES = surface('cobbles', '#7a766a', 6, .025, .55, .8)
TILES = surface('tiles', '#b4c2b8', 1.3, .003, .2, .7)
STONE = surface('concrete', '#8a887c', 1.1, .006, .85, .85)
MARBLE = surface('marble', '#d2cec2', 1.2, 0, .25, .3)
CORRUGATED = surface('corrugated', '#6f7a7c', 2, .03, .45, .95)
EARTH = surface('soil', '#54432f', 2.2, .03, .9, .7)
MOSS = surface('soil', '#46542a', 1.7, .03, .95, .9)
SAND = surface('soil', '#b59e74', 1.4, .008, .95, .35)
BARK = surface('bark', '#54442f', .9, .03, .9, .6)
WATER = surface('ripples', '#0c1c20', 4, .035, .05, 0)
PUDDLE = surface('ripples', '#5c6266', 2, .002, .05, 0, metal=.6)
CLOTH = surface('weave', '#8a8070', .3, .00015, .95, .3)
CARPET = surface('soil', '#5c2428', .35, .002, 1, .55)
WICKER = surface('weave', '#a67c44', .9, .005, .6)
ROPE = surface('weave', '#b39863', .3, .003, .9)
LEATHER = surface('plaster', '#6a3a1e', .25, .0006, .42)
CARDBOARD = surface('plaster', '#a07c4e', .8, .0005, .85)
PAPER = surface('plaster', '#ddd2b4', .6, .0003, .8, .2)
BONE = PAINT('#dccfa8', rough=.5)
RUBBER = PAINT('#262626', rough=.65)
CHINA = PLASTIC('#e6e2d6', rough=.12)
CLAY = STONE('#a85a34', bump=.001, grime=.5)
LEAF = surface('plaster', '#3f6a2a', .3, .001, .5, .5)
STEEL = surface('plaster', '#b4b8bc', .4, .0001, .3, .35, metal=1)
SILVER, BRASS, GOLD, COPPER = STEEL('#e0e0dc', rough=.2), STEEL('#d2a548'), STEEL('#f4c450', rough=.2), STEEL('#d27a4a')
IRON = STEEL('#55565a', rough=.45, metal=.6, bump=.0005)
RUST = STONE('#74401f', bump=.002, rough=.7)
MIRROR = Material(colour=(.7, .75, .75), rough=.03, metal=1, grime=.3)
GLASS = Material(colour=(.85, .95, .95), rough=.08, clear=.85, grime=0)
BLACK, WHITE, RED, BLUE, GREEN, YELLOW, ORANGE, PINK, PURPLE = (
    PAINT(c) for c in ('#1e1e20', '#dedad0', '#b4231c', '#27549c', '#2f7440', '#e2b422', '#dc6c1c', '#e07c9c', '#66348c'))
