"""The shaded icon set as drawings that other pictures can hold, inked like the game's own icons: deeper colour, one dark
brown outline and a soft shadow, and the few pastel ones turned to the desk's brass, leather and paper."""
import colorsys
import re
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent / "Story"))
from things import SHADED, icons  # noqa: E402

# In the icon's own 32 units, so that the outline keeps its weight at every size (as Icons/ draws at 96).
INK = ('<filter id="ink" filterUnits="userSpaceOnUse" x="-16" y="-16" width="64" height="64" '
       'color-interpolation-filters="sRGB">'
       '<feColorMatrix in="SourceGraphic" type="saturate" values="1.35"/>'
       '<feComponentTransfer result="deep"><feFuncR type="gamma" exponent="1.25" amplitude="1.04"/>'
       '<feFuncG type="gamma" exponent="1.25" amplitude="1.02"/><feFuncB type="gamma" exponent="1.3" amplitude="0.98"/>'
       '</feComponentTransfer>'
       # lit from above at its rim, as the game's bevel lights its own shapes
       '<feOffset in="SourceAlpha" dy="0.47"/><feGaussianBlur stdDeviation="0.2" result="down"/>'
       '<feFlood flood-color="#fff" flood-opacity="0.55"/><feComposite in2="down" operator="out"/>'
       '<feComposite in2="deep" operator="atop" result="top"/>'
       '<feOffset in="SourceAlpha" dy="-0.53"/><feGaussianBlur stdDeviation="0.27" result="up"/>'
       '<feFlood flood-color="#1d0f02" flood-opacity="0.5"/><feComposite in2="up" operator="out"/>'
       '<feComposite in2="top" operator="atop" result="deep"/>'
       '<feGaussianBlur in="SourceAlpha" stdDeviation="0.37"/>'
       '<feColorMatrix values="0 0 0 0 0.14 0 0 0 0 0.08 0 0 0 0 0.04 0 0 0 9 -0.5" result="edge"/>'
       '<feOffset dy="0.55"/><feGaussianBlur stdDeviation="0.4"/>'
       '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.5 0"/>'
       '<feMerge><feMergeNode/><feMergeNode in="edge"/><feMergeNode in="deep"/></feMerge></filter>')

# Icons whose colours fall outside the look: the hue that they are turned to, how much of their saturation and
# lightness is kept, and which of their hues are turned (all, unless a range is given).
MATERIALS = {
    "couch-and-lamp": (0.99, 0.75, 0.72, (0.5, 1)),  # oxblood leather; the lamp stays brass
    "gear": (0.1, 1.6, 0.8, None),  # brass
    "closed-book": (0.99, 0.8, 0.85, None),  # red leather, less pink
    "envelope-with-arrow": (0.1, 0.4, 1, (0.5, 0.8)),  # cream paper
    "speech-balloon": (0.1, 0.5, 1, None),
    "card-file-box": (0.07, 0.8, 1, (0.6, 0.9)),  # a wooden drawer
    "shield": (0.52, 0.5, 0.7, None),  # teal enamel
    "stopwatch": (0.1, 1.2, 1, (0.6, 0.9)),
    "puzzle-piece": (0.42, 0.55, 0.7, None),
    "magnifying-glass-tilted-right": (0.07, 0.8, 0.8, (0.7, 0.9)),  # a wooden handle
    "magnifying-glass-tilted-left": (0.07, 0.8, 0.8, (0.7, 0.9)),
    "cityscape": (0.56, 0.9, 0.7, (0.5, 0.7)),  # a night sky
    "microscope": (0.55, 0.35, 0.9, (0.55, 0.85)),  # steel
    "ferris-wheel": (0.1, 1, 0.9, (0.65, 0.9)),  # brass spokes
    "closed-umbrella": (0.55, 0.5, 0.6, (0.7, 1)),  # a dark blue-green
    "running-shoe": (0.58, 0.55, 0.75, (0.7, 1)),
    "spiral-notepad": (0.11, 0.35, 1, (0.6, 0.9)),  # paper
    "rolled-up-newspaper": (0.11, 0.3, 1, (0.6, 0.9)),
    "gloves": (0.06, 0.7, 0.75, (0.7, 1)),  # brown leather
    "scarf": (0.99, 0.8, 0.75, None),  # deep red wool
    "teapot": (0.99, 0.7, 0.7, (0.85, 1)),
    "telephone": (0.99, 0.75, 0.7, (0.85, 1)),
    "hammer": (0.07, 0.8, 0.75, (0.7, 1)),  # a wooden handle
}
_COLOUR = re.compile(r"#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b")


def _recoloured(body, hue, keep, light, hues):
    def turn(match):
        digits = match.group(1)
        if len(digits) == 3:
            digits = "".join(d * 2 for d in digits)
        h, l, s = colorsys.rgb_to_hls(*(int(digits[i:i + 2], 16) / 255 for i in (0, 2, 4)))
        if s < 0.08 or (hues and not hues[0] <= h <= hues[1]):  # greys and whites stay as they are
            return match.group(0)
        r, g, b = colorsys.hls_to_rgb(hue, l * light, min(1, s * keep))
        return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))

    return _COLOUR.sub(turn, body)


def body_of(name):
    body = icons(SHADED)[name]["body"]
    return _recoloured(body, *MATERIALS[name]) if name in MATERIALS else body


def shaded(name, x, y, side, turn=0):
    """The icon around the point (x, y)."""
    return (f'{INK}<g transform="translate({x} {y}) rotate({turn}) scale({side / 32}) translate(-16 -16)" '
            f'filter="url(#ink)">{body_of(name)}</g>')
