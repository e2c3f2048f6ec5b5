"""What things are made of. Calling a material gives a variation of it: WOOD('#402818', rough=.3)."""
from dataclasses import dataclass, replace


def rgb(colour, strength=1):
    """Linear light from '#rgb', '#rrggbb' or a linear triple."""
    if isinstance(colour, str):
        digits = colour[1:] if len(colour) == 7 else ''.join(2 * d for d in colour[1:])
        colour = [(int(digits[i : i + 2], 16) / 255) ** 2.2 for i in (0, 2, 4)]
    return tuple(float(v) * strength for v in colour)


@dataclass(frozen=True)
class Material:
    colour: tuple = (1, 1, 1)
    glow: tuple = (0, 0, 0)
    rough: float = 0.5
    metal: float = 0
    clear: float = 0
    bump: float = 0
    tile: float = 0
    grime: float = 0.25
    texture: str = ''
    cutout: bool = False
    shadowless: bool = False

    def __call__(self, colour=None, **changes):
        if colour is not None:
            # Grey surface textures average half brightness, to leave room for their light flecks.
            changes['colour'] = rgb(colour, 2 if self.tile and ':' not in self.texture else 1)
        return replace(self, **changes)


def surface(texture, colour, tile, bump, rough, grime=0.45, **more):
    return Material(texture=texture, tile=tile, bump=bump, rough=rough, grime=grime, **more)(colour)


def picture(texture, rough=0.7, **more):
    return Material(texture=texture, rough=rough, **{'colour': (0.85,) * 3, 'grime': 0.15, **more})


def cutout(texture, colour='#fff', **more):
    return picture(texture, cutout=True, **more)(colour)


def glow(colour, strength=4, texture=''):
    return Material(
        colour=(0.05,) * 3,
        glow=rgb(colour, strength),
        grime=0,
        shadowless=True,
        texture=texture,
        tile=1.2 if texture in ('plaster', 'soil') else 0,
    )


def brick(colour='#84452f', mortar='#77705f'):
    return surface(f'brick:{colour}:{mortar}', '#fff', 1.8, 0.012, 0.85, 0.75)


def wallpaper(ground, ink, pattern='damask'):
    """Patterns: damask, stripes, diamonds, sprigs."""
    return surface(f'{pattern}:{ground}:{ink}', '#fff', 1.1, 0.0006, 0.75, 0.6)


def checker(first, second, tile=2.4):
    return surface(f'checker:{first}:{second}', '#fff', tile, 0.003, 0.22, 0.65)


def peeling(paint, under='#5a4632'):
    return surface(f'peeling:{paint}:{under}', '#fff', 2.2, 0.006, 0.65, 0.5)


def flaking(paint, under='#7d7565'):
    return surface(f'flaking:{paint}:{under}', '#fff', 2.8, 0.004, 0.75, 0.75)


def rusty(paint, tile=1.6, rough=0.45):
    return surface(f'flaking:{paint}:#4e3422', '#fff', tile, 0.001, rough, 0.6)


def striped(first, second, tile=0.5):
    return surface(f'bands:{first}:{second}', '#fff', tile, 0.0003, 0.9, 0.35)


def plaid(first, second, tile=0.3):
    return surface(f'plaid:{first}:{second}', '#fff', tile, 0.0003, 0.95, 0.2)


PAINT = surface('plaster', '#888', 0.7, 0.0002, 0.35, 0.3)
PLASTIC = Material(rough=0.3, grime=0.15)
WOOD = surface('grain', '#7a4c2a', 0.9, 0.0005, 0.38)
OAK, PINE, WALNUT, MAHOGANY = WOOD('#8a6440'), WOOD('#b08d5c', rough=0.6), WOOD('#4e3422'), WOOD('#5c2e20', rough=0.28)
DRIFTWOOD = WOOD('#7b6f5f', rough=0.85, bump=0.0012, grime=0.7)
PLANKS = surface('planks', '#6e4a2c', 2.2, 0.006, 0.36, 0.6)
BOARDS = surface('boards', '#6a533c', 2.2, 0.009, 0.8, 0.7)
PARQUET = surface('parquet', '#7d4f2a', 1.8, 0.002, 0.25)
PLASTER = surface('plaster', '#a89f8a', 2.2, 0.004, 0.85, 0.75)
CONCRETE = surface('concrete', '#7c7b75', 3, 0.005, 0.7, 0.85)
ASPHALT = surface('concrete', '#45464a', 1.7, 0.005, 0.3, 0.8)
MASONRY = surface('masonry', '#7d7a6e', 2.1, 0.028, 0.85, 0.85)
COBBLES = surface('cobbles', '#64625e', 1.9, 0.03, 0.3, 0.7)
FLAGSTONES = surface('cobbles', '#7a766a', 6, 0.025, 0.55, 0.8)
TILES = surface('tiles', '#b4c2b8', 1.3, 0.003, 0.2, 0.7)
STONE = surface('concrete', '#8a887c', 1.1, 0.006, 0.85, 0.85)
MARBLE = surface('marble', '#d2cec2', 1.2, 0, 0.25, 0.3)
CORRUGATED = surface('corrugated', '#6f7a7c', 2, 0.03, 0.45, 0.95)
EARTH = surface('soil', '#54432f', 2.2, 0.03, 0.9, 0.7)
MOSS = surface('soil', '#46542a', 1.7, 0.03, 0.95, 0.9)
SAND = surface('soil', '#b59e74', 1.4, 0.008, 0.95, 0.35)
BARK = surface('bark', '#54442f', 0.9, 0.03, 0.9, 0.6)
WATER = surface('ripples', '#0c1c20', 4, 0.035, 0.05, 0)
PUDDLE = surface('ripples', '#5c6266', 2, 0.002, 0.05, 0, metal=0.6)
CLOTH = surface('weave', '#8a8070', 0.3, 0.00015, 0.95, 0.3)
CARPET = surface('soil', '#5c2428', 0.35, 0.002, 1, 0.55)
WICKER = surface('weave', '#a67c44', 0.9, 0.005, 0.6)
ROPE = surface('weave', '#b39863', 0.3, 0.003, 0.9)
LEATHER = surface('plaster', '#6a3a1e', 0.25, 0.0006, 0.42)
CARDBOARD = surface('plaster', '#a07c4e', 0.8, 0.0005, 0.85)
PAPER = surface('plaster', '#ddd2b4', 0.6, 0.0003, 0.8, 0.2)
BONE = PAINT('#dccfa8', rough=0.5)
RUBBER = PAINT('#262626', rough=0.65)
CHINA = PLASTIC('#e6e2d6', rough=0.12)
CLAY = STONE('#a85a34', bump=0.001, grime=0.5)
LEAF = surface('plaster', '#3f6a2a', 0.3, 0.001, 0.5, 0.5)
STEEL = surface('plaster', '#b4b8bc', 0.4, 0.0001, 0.3, 0.35, metal=1)
SILVER, BRASS, GOLD, COPPER = STEEL('#e0e0dc', rough=0.2), STEEL('#d2a548'), STEEL('#f4c450', rough=0.2), STEEL('#d27a4a')
IRON = STEEL('#55565a', rough=0.45, metal=0.6, bump=0.0005)
RUST = STONE('#74401f', bump=0.002, rough=0.7)
MIRROR = Material(colour=(0.7, 0.75, 0.75), rough=0.03, metal=1, grime=0.3)
GLASS = Material(colour=(0.85, 0.95, 0.95), rough=0.08, clear=0.85, grime=0)
BLACK, WHITE, RED, BLUE, GREEN, YELLOW, ORANGE, PINK, PURPLE = (
    PAINT(c) for c in ('#1e1e20', '#dedad0', '#b4231c', '#27549c', '#2f7440', '#e2b422', '#dc6c1c', '#e07c9c', '#66348c')
)
