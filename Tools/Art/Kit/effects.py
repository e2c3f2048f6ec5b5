"""Light, shade and plain shapes. They are white so that code can tint them."""
import math

from theme import *


def rays():
    def ray(index):
        half = math.tan(math.radians(7 if index % 2 else 4)) * 200
        return f'<path d="M200 200L{200 - half:.1f} 0H{200 + half:.1f}Z" transform="rotate({index * 22.5} 200 200)"/>'

    return svg(400, 400, radial("fade", (0, "#fff", 0.95), (0.4, "#fff", 0.45), (1, "#fff", 0)),
               f'<mask id="rays"><g fill="#fff" filter="url(#blur2)">{"".join(map(ray, range(16)))}</g></mask>',
               circle(200, 200, 200, "url(#fade)", 'mask="url(#rays)"'), circle(200, 200, 110, "url(#fade)", 'opacity=".7"'))


def pictures():
    glow = radial("glow", (0, "#fff"), (0.25, "#fff", 0.6), (0.55, "#fff", 0.2), (0.8, "#fff", 0.04), (1, "#fff", 0))
    yield "glow", svg(128, 128, glow, circle(64, 64, 64, "url(#glow)"))
    yield "rays.webp", rays()
    yield "sparkle", svg(48, 48, glow, circle(24, 24, 16, "url(#glow)"), path("M24 1Q26 22 47 24Q26 26 24 47Q22 26 1 24Q22 22 24 1Z", "#fff"))
    yield "circle", svg(128, 128, circle(64, 64, 63.5, "#fff"))
    yield "ring", svg(128, 128, circle(64, 64, 58, "none", stroke("#fff", 10)))
    yield "rounded", svg(48, 48, rect(0, 0, 48, 48, 12, "#fff"))
    yield "halo", svg(112, 112, rect(18, 18, 76, 76, 12, "#fff", 'filter="url(#blur6)"'))
    yield "fade", svg(8, 128, linear("fade", (0, "#fff", 0), (0.5, "#fff", 0.6), (1, "#fff")), rect(0, 0, 8, 128, 0, "url(#fade)"))
    yield "vignette", svg(256, 144, radial("shade", (0.5, "#fff", 0), (0.8, "#fff", 0.45), (1, "#fff", 0.9), r=0.72),
                          rect(0, 0, 256, 144, 0, "url(#shade)"))
    yield "spotlight", svg(128, 128, f'<mask id="hole">{rect(0, 0, 128, 128, 0, "#fff")}'
                           + rect(20, 20, 88, 88, 26, "#000", 'filter="url(#blur2)"') + "</mask>",
                           rect(0, 0, 128, 128, 0, "#fff", 'mask="url(#hole)"'))
