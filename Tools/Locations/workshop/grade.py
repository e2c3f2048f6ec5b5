"""From linear light to the finished look: exposure, evened-out darks, bloom, vignette, tone and each place's own grade.

A grade is measured once on the backdrop and then applied to every layer alike, so that layers fit without a seam.
"""
from dataclasses import dataclass, replace

import numpy as np
from PIL import Image

LUMINANCE = np.array([0.25, 0.62, 0.13], np.float32)


@dataclass(frozen=True)
class Look:
    """A place's grade. `black` is the display level that becomes black; `contrast` deepens what lies below the picture's
    middle grey and lifts what lies above; `shadows` and `highlights` tint the darks and the lights; `rim` is the colour
    and power of a lamp behind the set that draws bright edges; `vignette` darkens the corners."""

    black: float = 0.06
    contrast: float = 0.4
    saturation: float = 1.0
    shadows: tuple = (0.88, 0.94, 1.12)
    highlights: tuple = (1.06, 1.0, 0.92)
    exposure: float = 1.0
    vignette: float = 0.55
    rim: tuple = ('#ffd4a0', 1.2)


NIGHT = Look(0.07, 0.5, 0.88, (0.78, 0.9, 1.22), (1.08, 1.0, 0.9), 0.9, 0.7, ('#9cc0f0', 1.6))
SUNSET = Look(0.05, 0.42, 1.14, (0.96, 0.84, 1.12), (1.14, 1.0, 0.8), 1.0, 0.6, ('#ff9a58', 2))
DAWN = Look(0.04, 0.32, 1.04, (0.9, 0.94, 1.1), (1.08, 1.02, 0.9), 1.0, 0.5, ('#ffe0b4', 1.4))
LAMPLIGHT = Look(0.06, 0.44, 1.05, (0.84, 0.92, 1.14), (1.12, 1.0, 0.84), 0.95, 0.62, ('#ffc890', 1.3))
CANDLE = Look(0.08, 0.5, 1.0, (0.86, 0.9, 1.1), (1.16, 0.98, 0.78), 0.9, 0.7, ('#ffb070', 1.2))
CELLAR = Look(0.08, 0.52, 0.88, (0.84, 1.0, 1.06), (1.1, 1.0, 0.84), 0.88, 0.72, ('#c8e4f0', 1.2))
CLINICAL = Look(0.05, 0.36, 0.84, (0.9, 1.02, 1.06), (0.97, 1.02, 1.03), 1.0, 0.5, ('#d8f0f8', 1.1))
CARNIVAL = Look(0.06, 0.46, 1.2, (0.94, 0.8, 1.16), (1.1, 0.98, 0.9), 0.95, 0.62, ('#ff78c0', 1.6))
STORM = Look(0.06, 0.46, 0.78, (0.84, 0.95, 1.1), (1.0, 1.0, 1.02), 0.92, 0.66, ('#c8d8ec', 1.4))
MIST = Look(0.035, 0.36, 0.84, (0.88, 1.0, 1.06), (1.04, 1.02, 0.96), 1.0, 0.55, ('#d0e4e0', 1.0))


def _own(base, **changes):
    return replace(base, **changes)


# Each place's own grade, by location id.
LOOKS = {
    'antique_shop': _own(LAMPLIGHT, highlights=(1.14, 1.02, 0.82), saturation=1.0),
    'apartments': _own(NIGHT, rim=('#a8c4f4', 1.8)),
    'attic': _own(CELLAR, shadows=(0.9, 0.92, 1.08), highlights=(1.12, 1.0, 0.82), rim=('#ffd8a8', 1.4)),
    'backstreet': _own(CARNIVAL, black=0.07, contrast=0.5, saturation=1.1),
    'basement': _own(CELLAR, black=0.09, contrast=0.55),
    'beach_house': _own(DAWN, saturation=1.1, highlights=(1.06, 1.03, 0.94)),
    'bedroom': _own(NIGHT, contrast=0.46, highlights=(1.12, 1.0, 0.86)),
    'boat': _own(MIST, shadows=(0.84, 0.98, 1.1)),
    'boat_house': _own(NIGHT, shadows=(0.76, 0.94, 1.18)),
    'camp': _own(NIGHT, highlights=(1.16, 0.98, 0.8), rim=('#ffa860', 1.4)),
    'church': _own(CANDLE, highlights=(1.12, 1.0, 0.84), rim=('#f4dcb0', 1.6)),
    'circus_wagon': _own(CARNIVAL, saturation=1.12, highlights=(1.14, 1.0, 0.84)),
    'container': _own(STORM, black=0.07),
    'corridor_lobby': _own(NIGHT, saturation=0.82, contrast=0.46),
    'crashed_car': _own(NIGHT, black=0.08, contrast=0.54, rim=('#b4c8f0', 2)),
    'crypt': _own(CANDLE, black=0.1, contrast=0.56, saturation=0.86, shadows=(0.84, 0.96, 1.1)),
    'detective_room': _own(LAMPLIGHT, highlights=(1.14, 1.0, 0.82)),
    'evidences': _own(CLINICAL, contrast=0.42, shadows=(0.86, 0.98, 1.1)),
    'forest_house': _own(MIST, black=0.05, contrast=0.42, shadows=(0.86, 1.0, 1.02)),
    'garage': _own(CLINICAL, black=0.06, contrast=0.44, saturation=0.9, highlights=(1.04, 1.02, 0.94)),
    'gas_station': _own(NIGHT, saturation=1.05, shadows=(0.8, 0.96, 1.16), rim=('#d8f0ff', 1.6)),
    'greenhouse': _own(DAWN, saturation=1.1, shadows=(0.86, 0.98, 1.02)),
    'hall': _own(NIGHT, highlights=(1.1, 1.0, 0.86)),
    'hospital_basement': _own(CELLAR, saturation=0.8, shadows=(0.84, 1.02, 1.04), highlights=(1.0, 1.04, 0.96)),
    'into_the_house': _own(CELLAR, black=0.09, shadows=(0.82, 0.92, 1.14)),
    'jack_home': _own(CELLAR, saturation=0.94, highlights=(1.12, 1.0, 0.84)),
    'jeweler_house': _own(SUNSET, saturation=1.08),
    'junk_yard': _own(SUNSET, black=0.06, contrast=0.46),
    'kitchen': _own(LAMPLIGHT),
    'laboratory': _own(CLINICAL, shadows=(0.86, 1.0, 1.1), contrast=0.4),
    'living_room': _own(LAMPLIGHT, contrast=0.4, highlights=(1.1, 1.0, 0.86)),
    'makeup_room': _own(CARNIVAL, saturation=1.06, highlights=(1.12, 1.0, 0.86), shadows=(0.9, 0.84, 1.08)),
    'motel': _own(CARNIVAL, black=0.07, saturation=1.1, shadows=(0.84, 0.86, 1.2)),
    'music_room': _own(SUNSET, contrast=0.4),
    'night_market': _own(CARNIVAL, highlights=(1.14, 1.0, 0.82)),
    'operating_room': _own(CLINICAL, black=0.06, contrast=0.44, saturation=0.8),
    'pantry': _own(CELLAR, highlights=(1.14, 1.0, 0.8), saturation=0.96),
    'pickup': _own(NIGHT, black=0.08, contrast=0.54),
    'prison': _own(CELLAR, saturation=0.78, shadows=(0.86, 0.96, 1.08), highlights=(1.02, 1.02, 0.96)),
    'psychologist_office': _own(LAMPLIGHT, contrast=0.38, saturation=0.98),
    'reception': _own(LAMPLIGHT, contrast=0.4, highlights=(1.1, 1.02, 0.88)),
    'rental_house': _own(CELLAR, saturation=0.84, shadows=(0.88, 0.98, 1.02), highlights=(1.06, 1.02, 0.9)),
    'restoration_room': _own(LAMPLIGHT, saturation=1.0, highlights=(1.1, 1.02, 0.9)),
    'room': _own(LAMPLIGHT, contrast=0.42, saturation=0.96),
    'rv': _own(SUNSET, black=0.05, saturation=1.1),
    'safe': _own(LAMPLIGHT, black=0.07, contrast=0.48, saturation=0.92),
    'sleeper_car': _own(LAMPLIGHT, highlights=(1.14, 1.0, 0.84), rim=('#ffd0a0', 1.4)),
    'thorn': _own(NIGHT, shadows=(0.82, 0.96, 1.14)),
    'toy_shop': _own(LAMPLIGHT, saturation=1.12, contrast=0.4),
    'videcam': _own(STORM, saturation=0.86, highlights=(1.04, 1.0, 0.96)),
    'zoo_storage': _own(CELLAR, saturation=0.92, highlights=(1.1, 1.02, 0.86)),
}


def look_of(location):
    return LOOKS.get(location, Look())


def blur(image, sigma):
    for axis in (0, 1):
        index = np.arange(image.shape[axis])
        kernel = np.exp(-0.5 * ((index[:, None] - index) / sigma) ** 2).astype(np.float32)
        image = np.moveaxis(np.tensordot(kernel / kernel.sum(1, keepdims=True), image, (1, axis)), 0, axis)
    return image


def resized(image, width, height, method=Image.BICUBIC):
    if image.ndim == 3:
        return np.dstack([resized(image[..., c], width, height, method) for c in range(image.shape[2])])
    return np.asarray(Image.fromarray(np.ascontiguousarray(image, np.float32)).resize((width, height), method))


def tone(light):
    """Display values from 0 to 1: a film-like curve that rolls highlights off towards white."""
    light = np.maximum(light, 0)
    grey = (light @ LUMINANCE)[..., None]
    light = 0.92 * light + 0.08 * grey + 0.06 * np.maximum(grey - 0.5, 0)
    light = light * (1 + np.exp(-grey * 9) * np.float32([-0.16, 0.02, 0.16]))  # shadows lean to blue-green
    return np.clip(light * (2.4 * light + 0.19) / (light * (2.3 * light + 0.95) + 0.27), 0, 1) ** (1 / 2.2)


class Grade:
    def __init__(self, backdrop, key, look=Look()):
        height, width = backdrop.shape[:2]
        self.look = look
        small = resized(backdrop, 320, 180, Image.BOX)
        stops = np.log(small @ LUMINANCE + 0.004)
        average = stops[15:-15, 30:-30].mean()
        gain = 1.2 * key * look.exposure / np.exp(average) * np.exp(-0.24 * np.clip(blur(stops, 16) - average, -2, 2))
        excess = np.clip(small * gain[..., None] - 0.6, 0, 12)
        x, y = np.meshgrid(np.linspace(-1, 1, 320), np.linspace(-1, 1, 180))
        vignette = 1 - look.vignette * np.clip((x * x * 0.62 + y * y * 0.45), 0, 1) ** 1.4
        self.gain = resized(gain * vignette, width, height)[..., None]
        self.bloom = resized(
            0.1 * blur(excess, 1.5) + 0.12 * blur(excess, 6) + 0.12 * blur(excess, 22) + (0.0004, 0.0016, 0.0026), width, height
        )
        # The picture's middle grey, about which the place's contrast turns.
        self.middle = float(np.clip(np.median(tone(small * gain[..., None]) @ LUMINANCE), 0.12, 0.6))

    def __call__(self, light, x=0, y=0):
        window = np.s_[y : y + light.shape[0], x : x + light.shape[1]]
        return self.finish(tone(light * self.gain[window] + self.bloom[window]))

    def finish(self, colour):
        """The place's own grade, on display values."""
        look = self.look
        middle = max((self.middle - look.black) / (1 - look.black), 0.08)
        grey = (colour @ LUMINANCE)[..., None]
        colour = np.clip(grey + (colour - grey) * look.saturation, 0, 1)
        grey = (colour @ LUMINANCE)[..., None]
        colour = colour * (1 + (np.float32(look.shadows) - 1) * (1 - grey) ** 2 + (np.float32(look.highlights) - 1) * grey**2)
        colour = np.clip((colour - look.black) / (1 - look.black), 0, 1)
        low = middle * (np.minimum(colour, middle) / middle) ** (1 + look.contrast)
        high = 1 - (1 - middle) * ((1 - np.maximum(colour, middle)) / (1 - middle)) ** (1 + 0.5 * look.contrast)
        return np.where(colour < middle, low, high).astype(np.float32)


def to_image(colour, alpha=None):
    channels = colour if alpha is None else np.dstack([colour, alpha])
    return Image.fromarray((np.clip(channels, 0, 1) * 255 + 0.5).astype(np.uint8))
