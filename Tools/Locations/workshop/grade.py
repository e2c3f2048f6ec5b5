"""From linear light to the finished look: exposure, evened-out darks, bloom, vignette and tone.

A grade is measured once on the backdrop and then applied to every layer alike, so that layers fit without a seam.
"""
import numpy as np
from PIL import Image

LUMINANCE = np.array([0.25, 0.62, 0.13], np.float32)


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
    def __init__(self, backdrop, key):
        height, width = backdrop.shape[:2]
        small = resized(backdrop, 320, 180, Image.BOX)
        stops = np.log(small @ LUMINANCE + 0.004)
        average = stops[15:-15, 30:-30].mean()
        gain = 1.2 * key / np.exp(average) * np.exp(-0.24 * np.clip(blur(stops, 16) - average, -2, 2))
        excess = np.clip(small * gain[..., None] - 0.6, 0, 12)
        x, y = np.meshgrid(np.linspace(-1, 1, 320), np.linspace(-1, 1, 180))
        vignette = 1 - 0.5 * np.clip((x * x * 0.62 + y * y * 0.45), 0, 1) ** 1.4
        self.gain = resized(gain * vignette, width, height)[..., None]
        self.bloom = resized(
            0.1 * blur(excess, 1.5) + 0.12 * blur(excess, 6) + 0.12 * blur(excess, 22) + (0.0004, 0.0016, 0.0026), width, height
        )

    def __call__(self, light, x=0, y=0):
        window = np.s_[y : y + light.shape[0], x : x + light.shape[1]]
        return tone(light * self.gain[window] + self.bloom[window])


def to_image(colour, alpha=None):
    channels = colour if alpha is None else np.dstack([colour, alpha])
    return Image.fromarray((np.clip(channels, 0, 1) * 255 + 0.5).astype(np.uint8))
