"""The palette and materials of the game's look: a case file on a desk at night.

svg() wraps a drawing and gives it these paints and filters:
  fill="url(#brass)", #brass-dark, #silver, #gloss (a white sheen fading downward)
  filter="url(#shadow)" (soft drop shadow), #paper (fibres and stains), #grain (leather, cloth),
         #bevel (lit from above), #blur2, #blur6, #blur16
"""

NIGHT, DEEP, TEAL = "#071619", "#0e2a30", "#1c4a52"
PAPER, PAPER_DARK, INK = "#f3e6c8", "#d9c398", "#33261a"
BRASS_LIGHT, BRASS, BRASS_DARK = "#fbe9a8", "#d2a044", "#6e4718"
LAMP, RED = "#ffc66b", "#b8322a"

_WHOLE = 'filterUnits="userSpaceOnUse" x="-100%" y="-100%" width="300%" height="300%" color-interpolation-filters="sRGB"'


def linear(name, *colours, horizontal=False):
    """A gradient through evenly spaced colours, or (offset, colour[, opacity]) stops."""
    end = 'x2="1" y2="0"' if horizontal else 'x2="0" y2="1"'
    return f'<linearGradient id="{name}" {end}>{_stops(colours)}</linearGradient>'


def radial(name, *colours, cx=0.5, cy=0.5, r=0.5):
    return f'<radialGradient id="{name}" cx="{cx}" cy="{cy}" r="{r}">{_stops(colours)}</radialGradient>'


def _stops(colours):
    stops = [c if isinstance(c, tuple) else (i / (len(colours) - 1), c) for i, c in enumerate(colours)]
    return "".join(
        f'<stop offset="{s[0]}" stop-color="{s[1]}" stop-opacity="{s[2] if len(s) > 2 else 1}"/>' for s in stops)


def rect(x, y, width, height, radius=0, fill="none", extra=""):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}" {extra}/>'


def circle(x, y, radius, fill="none", extra=""):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" {extra}/>'


def path(data, fill="none", extra=""):
    return f'<path d="{data}" fill="{fill}" {extra}/>'


def stroke(colour, width, opacity=1):
    """Attributes for the `extra` of a shape."""
    return (f'stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"')


def noise(name, frequency, octaves, colour, strength, threshold, seed=1):
    """A filter that specks a shape with a colour (three values from 0 to 1) where fractal noise is high."""
    return (f'<filter id="{name}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'{_specks(frequency, octaves, colour, strength, threshold, seed)}'
            '<feComposite in2="SourceGraphic" operator="atop"/></filter>')


def drop_shadow(name, dx, dy, blur, opacity):
    """A filter that casts a soft shadow (the renderer does not know feDropShadow)."""
    return (f'<filter id="{name}" {_WHOLE}><feOffset in="SourceAlpha" dx="{dx}" dy="{dy}"/>'
            f'<feGaussianBlur stdDeviation="{blur}"/><feComponentTransfer><feFuncA type="linear" slope="{opacity}"/>'
            '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def _specks(frequency, octaves, colour, strength, threshold, seed):
    r, g, b = colour
    return (f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" seed="{seed}"/>'
            f'<feColorMatrix values="0 0 0 0 {r} 0 0 0 0 {g} 0 0 0 0 {b} {strength} 0 0 0 {-strength * threshold}"/>')


_DEFS = "".join([
    linear("brass", (0, BRASS_LIGHT), (0.3, "#e3b95e"), (0.62, "#b98430"), (1, "#8a5a1e")),
    linear("brass-dark", (0, BRASS_DARK), (0.6, "#a9772b"), (1, "#ecca78")),
    linear("silver", (0, "#f6f9fa"), (0.35, "#c3cdd2"), (0.7, "#8797a0"), (1, "#5d6c75")),
    linear("gloss", (0, "#fff", 0.42), (1, "#fff", 0.03)),
    drop_shadow("shadow", 0, 2, 1.8, 0.5),
    *(f'<filter id="blur{n}" {_WHOLE}><feGaussianBlur stdDeviation="{n}"/></filter>' for n in (2, 6, 16)),
    '<filter id="paper" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">',
    _specks(0.012, 4, (0.62, 0.44, 0.2), 0.3, 0.45, 7),
    '<feComposite in2="SourceGraphic" operator="atop" result="stained"/>',
    _specks("0.5 0.8", 2, (0.45, 0.32, 0.16), 0.26, 0.42, 3),
    '<feComposite in2="stained" operator="atop"/></filter>',
    noise("grain", 0.55, 3, (0, 0, 0), 0.6, 0.38),
    f'<filter id="bevel" {_WHOLE}>'
    '<feOffset in="SourceAlpha" dy="1.4"/><feGaussianBlur stdDeviation="0.6" result="down"/>'
    '<feFlood flood-color="#fff" flood-opacity="0.6"/><feComposite in2="down" operator="out"/>'
    '<feComposite in2="SourceGraphic" operator="atop" result="lit"/>'
    '<feOffset in="SourceAlpha" dy="-1.6"/><feGaussianBlur stdDeviation="0.8" result="up"/>'
    '<feFlood flood-color="#1d0f02" flood-opacity="0.55"/><feComposite in2="up" operator="out"/>'
    '<feComposite in2="lit" operator="atop"/></filter>',
])


def svg(width, height, *parts):
    """A whole picture, sized in canvas units. Parts are shapes, gradients and filters."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{_DEFS}</defs>{"".join(parts)}</svg>')
