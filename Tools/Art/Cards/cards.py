"""The album's cards, a spread to a theme: the people, the places, the tools of the trade and the harbor's lore."""
import base64
import io
import random
from pathlib import Path

from PIL import Image, ImageFilter
from shaded import shaded
from theme import *

CONTENT = Path(__file__).resolve().parents[3] / "Content"
SIDE = 400
LAMPLIT = ('<filter id="lamplit" filterUnits="userSpaceOnUse" x="0" y="0" width="400" height="400" color-interpolation-filters="sRGB">'
           '<feColorMatrix values=".82 .26 0 0 0 .14 .74 .04 0 -.02 .04 .26 .42 0 -.02 0 0 0 1 0"/></filter>')


def load(name):
    return Image.open(next(f for f in (CONTENT / f"{name}.{kind}" for kind in ("jpg", "webp", "png")) if f.exists()))


def embed(picture, x, y, width, height):
    data = io.BytesIO()
    picture.save(data, "PNG", compress_level=1)
    return (f'<image x="{x}" y="{y}" width="{width}" height="{height}" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'xlink:href="data:image/png;base64,{base64.b64encode(data.getvalue()).decode()}"/>')


def view(name, across=0.5, blur=0):
    """A square cut from a set or a location, so far across it."""
    whole = load(f"Locations/{name[1:]}/whole" if name.startswith("@") else f"Art/Story/Sets/{name}").convert("RGB")
    left = round((whole.width - whole.height) * across)
    square = whole.crop((left, 0, left + whole.height, whole.height)).resize((2 * SIDE, 2 * SIDE), Image.LANCZOS)
    return embed(square.filter(ImageFilter.GaussianBlur(blur)), 0, 0, SIDE, SIDE)


def thing(*icon):
    """An icon as the lamp lights it: warmer and less gaudy."""
    return f'<g filter="url(#lamplit)">{shaded(*icon)}</g>'


def ferry():
    windows = "".join(rect(x, y, 9, 9, 2, LAMP) for y, first, last in ((250, 82, 270), (226, 112, 240)) for x in range(first, last, 17))
    return (f'<g transform="rotate(-3 180 280)">{path("M230 218V160M230 166L312 266M230 166L44 266", extra=stroke(PAPER_DARK, 1))}'
            + path("M146 218L150 180H176L180 218Z", RED) + rect(150, 176, 26, 10, 1, INK) + rect(102, 217, 148, 26, 5, PAPER_DARK)
            + rect(72, 241, 210, 28, 5, PAPER) + windows + path("M36 268H270L326 260Q312 296 294 310H58Q42 294 36 268Z", "#16232e")
            + path("M47 295H305L294 310H58Z", RED) + "".join(circle(x, 281, 3.5, LAMP) for x in range(72, 290, 24)) + "</g>"
            + "".join(path(f"M{70 + 9 * i} {322 + 9 * i}h{210 - 22 * i}", extra=stroke(LAMP, 2, 0.35) + ' stroke-dasharray="14 9"') for i in range(5)))


def umbrella():
    return ('<g transform="rotate(14 200 220)" filter="url(#shadow)">' + linear("silk", "#e0574a", "#8a211c")
            + path("M200 74V320", extra=stroke(PAPER_DARK, 5)) + path("M200 300V338A22 22 0 0 1 156 338", extra=stroke("#8a5a2e", 13))
            + path("M60 214Q70 96 200 92Q330 96 340 214Q305 190 270 214Q235 190 200 214Q165 190 130 214Q95 190 60 214Z", "url(#silk)")
            + path("M130 214Q136 112 200 92Q264 112 270 214M200 92V214", extra=stroke("#5e1513", 2, 0.7))
            + path("M92 164Q108 124 150 109", extra=stroke("#fff", 5, 0.3)) + "</g>")


def glow(x, y, radius):
    return circle(x, y, radius, "url(#glow)")


def person(character, *backdrop):
    return view(*backdrop, blur=4) + glow(200, 170, 220) + embed(load(f"Art/Characters/{character}/body"), 11, 4, 378, 540)


def still_life(backdrop, main, left, right):
    """Three things on a desk under the lamp."""
    shadows = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r / 6}" opacity=".55" filter="url(#blur6)"/>'
                      for x, y, r in ((200, 322, 105), (68, 372, 52), (332, 374, 52)))
    return (view(*backdrop, blur=7) + rect(0, 270, SIDE, 130, 0, "url(#desk)")
            + "".join(path(f"M0 {y}Q200 {y + 5} 400 {y - 2}", extra=stroke("#1d0f02", 1, 0.3)) for y in (271, 292, 320, 356))
            + glow(200, 210, 230) + shadows + thing(main, 200, 205, 250) + thing(left, 68, 326, 108, -10) + thing(right, 332, 328, 108, 10))


def rain():
    chance = random.Random(3)
    return "".join(path(f"M{chance.uniform(0, 420):.0f} {chance.uniform(-20, 400):.0f}l-7 26", extra=stroke("#cfeaf0", 1, 0.35)) for _ in range(110))


def fog(y):
    return "".join(f'<ellipse cx="{x}" cy="{y + dy}" rx="150" ry="24" fill="#b9d6d8" opacity=".45" filter="url(#blur16)"/>'
                   for x, dy in ((40, 0), (220, 30), (380, -10)))


def lanterns():
    afloat = ((60, 268, 40), (330, 262, 36), (250, 280, 50), (96, 322, 84), (322, 330, 92), (200, 290, 170))
    return "".join(glow(x, y, side) + thing("red-paper-lantern", x, y, side) for x, y, side in afloat)


def cards():
    yield from (person("kate", "harbor", 0.1), person("alan", "@laboratory"), person("jason", "city", 0.2),
                person("chief", "@detective_room"), person("officer", "street") + rain(), person("simon", "city", 0.9),
                person("peter", "street", 0), person("jack", "forest") + fog(370))
    yield from (view("@detective_room"), view("@laboratory"), view("lighthouse", 0.85), view("harbor", 0.95),
                view("street") + rain(), view("forest") + glow(300, 320, 90) + thing("deer", 290, 310, 120) + fog(370),
                view("interrogation"), view("@thorn"))
    office, lab, room = ("@detective_room", 0.2), ("@laboratory", 0.8), ("interrogation", 0.5)
    yield from (still_life(office, "magnifying-glass-tilted-left", "envelope", "footprints"),
                still_life(room, "spiral-notepad", "pencil", "paperclip"),
                still_life(("forest", 0.5), "flashlight", "battery", "spider-web"),
                still_life(lab, "microscope", "test-tube", "petri-dish"),
                still_life(("street", 0.5), "camera-with-flash", "film-frames", "framed-picture"),
                still_life(("@boat", 0.5), "old-key", "locked", "screwdriver"),
                still_life(("city", 0.8), "radio", "headphone", "police-car-light"),
                still_life(("@detective_room", 0.9), "hot-beverage", "doughnut", "alarm-clock"))
    yield from (view("city", 0.8) + lanterns(),
                view("lighthouse", 0.3) + glow(170, 280, 160) + ferry() + fog(350),
                still_life(("city", 0.1), "newspaper", "fountain-pen", "glasses"),
                still_life(("street", 1), "slot-machine", "game-die", "coin"),
                view("harbor", 0.6, 2) + fog(250) + glow(200, 170, 190) + rect(0, 40, SIDE, 22, 0, "url(#desk)") + thing("bell", 200, 165, 230, 8) + fog(340),
                view("harbor", 0) + glow(220, 290, 150) + thing("cat", 230, 275, 210) + thing("fish", 90, 356, 76, 20),
                view("street", 0.5) + glow(200, 290, 190) + thing("tram", 200, 262, 230) + fog(385),
                view("street", 0.1, 3) + glow(200, 220, 200) + umbrella() + rain())


def pictures():
    for number, scene in enumerate(cards(), 1):
        yield f"card_{number}.jpg", svg(SIDE, SIDE, LAMPLIT, radial("glow", (0, LAMP, 0.6), (1, LAMP, 0)), linear("desk", "#7a4a26", "#3a2010"),
                                        radial("edge", (0.65, NIGHT, 0), (1, NIGHT, 0.55), r=0.72), scene, rect(0, 0, SIDE, SIDE, 0, "url(#edge)"))
