"""The two events' icons and map markers. Their maps and entry pictures are rendered with the locations' workshop
(Tools/Locations/sets.py): a graveyard hill at Halloween, and a mountain in the snow."""
from shaded import shaded
from theme import circle, path, radial, stroke, svg


def marker(light, dark):
    drop = "M52 122C40 100 8 86 8 50a44 44 0 0 1 88 0C96 86 64 100 52 122z"
    return svg(104, 128, radial("face", light, dark, cy=0.35, r=0.7), path(drop, "url(#brass)", 'filter="url(#shadow)"'),
               path(drop, extra=stroke("#4a2e0c", 1)), circle(52, 50, 39, "#4a2e0c"), circle(52, 50, 37, "url(#face)"))


EVENTS = {"Event_1": (("#8a4cc0", "#2a1448"), "jack-o-lantern"), "Event_2": (("#5ab8e8", "#123c68"), "snowman-without-snow")}


def pictures():
    for event, (colours, icon) in EVENTS.items():
        yield f"{event}/icon", svg(64, 64, shaded(icon, 32, 31, 60))
        yield f"{event}/marker", marker(*colours)
