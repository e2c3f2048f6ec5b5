"""The signs of the room editor, and the chooser's gauge."""
from shaded import shaded
from theme import linear, path, rect, stroke, svg

SIGNS = {"clean": "broom", "repair": "hammer-and-wrench", "furnish": "couch-and-lamp", "edit": "paintbrush"}


def gauge():
    ticks = (rect(15 + k * 30 - .75, 7, 1.5, 16, 0, "#071619", 'opacity=".45"') for k in range(9))
    return svg(270, 30, linear("scale", "#b8322a", "#f0a030", "#6cc04a", horizontal=True), rect(1, 2, 268, 26, 13, "url(#brass)"),
               rect(4, 5, 262, 20, 10, "url(#scale)"), *ticks, rect(10, 7, 250, 6, 3, "#fff", 'opacity=".25"'))


def arrow():
    outline = "M19 5h18v21h12L28 50 7 26h12z"
    return svg(56, 56, linear("lit", "#fff3c4", "#f0a030"), path(outline, "url(#lit)", 'filter="url(#shadow)"'),
               path(outline, extra=stroke("#4a2e0c", 2)))


def pictures():
    yield "gauge", gauge()
    yield "arrow", arrow()
    for name, icon in SIGNS.items():
        yield name, svg(96, 96, shaded(icon, 48, 47, 88))
