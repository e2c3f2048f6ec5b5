"""Buttons, tabs, switches, bars and badges."""
from theme import *

ENAMELS = {
    "green": ("#86cf5c", "#449a35", "#246220"),
    "gold": ("#ffd977", "#e49b26", "#a25e10"),
    "blue": ("#55b4c2", "#24788a", "#124856"),
    "red": ("#ec6f58", "#bb3429", "#741814"),
    "purple": ("#b486dd", "#7847ad", "#452470"),
    "grey": ("#9aa4a6", "#687477", "#424c4f"),
}


def button(width, height, radius, enamel, pressed):
    """An enamel face in a brass rim; pressing sinks the face and dulls it."""
    light, middle, dark = enamel
    rim = (4, 3, width - 8, height - 10, radius)
    face = (7.5, 6.5, width - 15, height - 17, radius - 3.5)
    colours = (dark, middle, middle) if pressed else ((0, light), (0.55, middle), (1, dark))
    return svg(width, height, linear("face", *colours),
               rect(4, 4 if pressed else 6, width - 8, height - 11, radius, "#000", 'opacity=".6" filter="url(#blur2)"'),
               rect(*rim, "url(#silver)" if enamel == ENAMELS["grey"] else "url(#brass)", stroke("#24150a", 1, 0.9)),
               f'<clipPath id="c">{rect(*face, "#000")}</clipPath>', rect(*face, "url(#face)"), '<g clip-path="url(#c)">',
               "" if pressed else rect(10, 8.5, width - 20, (height - 17) * 0.46, radius - 6, "url(#gloss)", 'opacity=".8"'),
               rect(*face, "none", stroke(dark, 4, 0.8) + ' filter="url(#blur2)"'), "</g>", rect(*face, "none", stroke("#24150a", 1, 0.7)))


def tab(top, bottom, rim):
    shape = "M3 64V18Q3 4 17 4H103Q117 4 117 18V64"
    return svg(120, 64, linear("face", top, bottom), path(shape, "url(#face)", stroke("#1a0f03", 4, 0.8)),
               path(shape, "none", stroke(rim, 2)), rect(8, 8, 104, 22, 9, "url(#gloss)", 'opacity=".4"'))


def switch(on):
    knob = 88 if on else 32
    return svg(120, 64, linear("track", *(("#246220", "#5fb545") if on else ("#040f12", "#1b3a41"))),
               rect(5, 9, 110, 46, 23, "url(#track)", stroke("#1a0f03", 4.5)), rect(5, 9, 110, 46, 23, "none", stroke("url(#brass)", 2.5)),
               '<g filter="url(#shadow)">', circle(knob, 31, 26, "url(#brass)" if on else "url(#silver)", stroke("#24150a", 1)), "</g>",
               circle(knob, 31, 18, "url(#brass-dark)" if on else "#8797a0", 'opacity=".6"'),
               path(f"M{knob - 6} 23v16m6-16v16m6-16v16", "none", stroke("#24150a", 2, 0.5)))


def spinner():
    spokes = (rect(44.5, 6, 7, 22, 3.5, LAMP, f'opacity="{1 - i * 0.075:.2f}" transform="rotate({-30 * i} 48 48)"') for i in range(12))
    return svg(96, 96, *spokes)


def pictures():
    for name, enamel in ENAMELS.items():
        for suffix, pressed in (("", False), ("_pressed", True)):
            yield f"button_{name}{suffix}", button(120, 76, 17, enamel, pressed)
            yield f"round_{name}{suffix}", button(84, 86, 38, enamel, pressed)
    yield "tab", tab("#1a434c", "#0c252b", "#8a6a34")
    yield "tab_selected", tab("#f0bd55", "#a9681a", BRASS_LIGHT)
    yield "switch_on", switch(True)
    yield "switch_off", switch(False)
    yield "progress_track", svg(64, 32, linear("face", "#020a0c", "#12313a"), rect(2, 2, 60, 28, 7, "url(#face)", stroke("#1a0f03", 3.4)),
                                rect(2, 2, 60, 28, 7, "none", stroke("url(#brass)", 1.8)))
    yield "progress_fill", svg(256, 24, linear("face", (0, "#fff"), (0.45, "#f0f0f0"), (0.5, "#d2d2d2"), (1, "#a4a4a4")),
                               rect(0, 0, 256, 24, 3, "url(#face)"))
    yield "badge", svg(44, 44, linear("face", "#f4705a", "#a8231d"), '<g filter="url(#shadow)">',
                       circle(22, 21, 17, "url(#face)", stroke("#fff1cf", 2.4)), "</g>")
    yield "shield", svg(64, 68, linear("face", "#2f8794", "#103e47"), '<g filter="url(#shadow)">',
                        path("M32 4Q44 11 58 10V34Q58 53 32 63Q6 53 6 34V10Q20 11 32 4Z", "url(#face)", stroke("url(#brass)", 3.6)), "</g>")
    yield "spinner", spinner()
