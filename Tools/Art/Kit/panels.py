"""Windows, sheets, cards and the other surfaces that things lie on. Nearly all are nine-sliced."""
from theme import *

PAPER_FILTER = 'filter="url(#paper)"'
BEVEL = 'filter="url(#bevel)"'


def cast_shadow(x, y, width, height, radius, blur=2, drop=3, opacity=0.55):
    return rect(x, y + drop, width, height, radius, "#000", f'opacity="{opacity}" filter="url(#blur{blur})"')


def rivet(x, y, radius=3):
    return (circle(x, y + 0.8, radius + 0.6, "#2a1806", 'opacity=".7"') + circle(x, y, radius, "url(#brass)")
            + circle(x - radius * 0.3, y - radius * 0.35, radius * 0.3, "#fff8dc"))


def corner_guards(left, top, right, bottom):
    guard = path("M-2 12Q-2 -2 12 -2H46Q46 8 36 10Q30 11 29 17Q27 27 17 29Q11 30 10 36Q8 46 -2 46Z", "url(#brass)",
                 stroke("#3b2409", 1))
    places = [(left, top, 1, 1), (right, top, -1, 1), (left, bottom, 1, -1), (right, bottom, -1, -1)]
    guards = "".join(f'<g transform="translate({x} {y}) scale({sx} {sy})">{guard}</g>' for x, y, sx, sy in places)
    rivets = "".join(rivet(x + 13 * sx, y + 13 * sy, 3.6) for x, y, sx, sy in places)
    return f'<g filter="url(#shadow)"><g {BEVEL}>{guards}</g></g>{rivets}'


def window(paper):
    width, height, margin = 720, 540, 20
    w, h = width - 2 * margin, height - 2 * margin
    inside = (margin + 7, margin + 7, w - 14, h - 14, 9)
    parts = [
        radial("leather", "#235660", "#163d46", "#0b242b", cy=0.15, r=0.95),
        radial("sheet", (0, "#f9efd6"), (0.65, "#f0e0bb"), (1, "#d9bf8d"), cy=0.35, r=0.85),
        linear("trim", "#f6dc90", "#c7933a", "#e0b65c", "#8f5f20"),
        cast_shadow(margin, margin, w, h, 14, 6, 5, 0.8),
        f'<g {BEVEL}>{rect(margin, margin, w, h, 14, "url(#trim)", stroke("#2c1a06", 1.2))}</g>',
        rect(*inside, "url(#sheet)", PAPER_FILTER) if paper else rect(*inside, "url(#leather)", 'filter="url(#grain)"'),
        f'<clipPath id="inside">{rect(*inside, "#000")}</clipPath><g clip-path="url(#inside)">',
        rect(*inside, "none", stroke("#4a2c08" if paper else "#000", 10, 0.4 if paper else 0.7) + ' filter="url(#blur6)"'),
        "</g>",
        rect(*inside, "none", stroke("#2c1a06", 1.4)),
        rect(margin + 16, margin + 16, w - 32, h - 32, 5, "none", stroke(BRASS_DARK if paper else BRASS, 1, 0.35)),
        corner_guards(margin, margin, width - margin, height - margin),
    ]
    return svg(width, height, *parts)


def sheet(width, height, top, bottom, edge, radius, extra=""):
    box = (8, 8, width - 16, height - 16, radius)
    return svg(width, height, linear("sheet", top, bottom), cast_shadow(*box), rect(*box, "url(#sheet)", PAPER_FILTER),
               rect(*box, "none", stroke(edge, 1, 0.8)), extra)


def card(top, bottom, line):
    return sheet(240, 280, top, bottom, "#7a5a2a", 10, rect(14, 14, 212, 252, 6, "none", stroke(line, 1.5, 0.75)))


def plate(top, bottom, rim, rim_width, size=112, radius=12, opacity=1):
    box = (8, 8, size - 16, size - 16, radius)
    return svg(size, size, linear("face", top, bottom), cast_shadow(*box), rect(*box, "url(#face)", f'opacity="{opacity}"'),
               rect(*box, "none", stroke("#1a0f03", rim_width + 1.6, 0.8)), rect(*box, "none", stroke(rim, rim_width)))


def well(fill, opacity, light):
    box = (1, 1, 94, 93, 12)
    return svg(96, 96, rect(1, 2.2, 94, 93, 12, "none", stroke(light, 1, 0.2)), rect(*box, fill, f'opacity="{opacity}"'),
               f'<clipPath id="c">{rect(*box, "#000")}</clipPath><g clip-path="url(#c)">',
               rect(0, 1, 96, 100, 12, "none", stroke(fill, 5, min(1, opacity * 1.4)) + ' filter="url(#blur2)"'), "</g>")


def ribbon(light, middle, dark):
    def tail(transform):
        return (f'<g transform="{transform}">' + path("M62 26H6L24 52L6 78H84V66Z", "url(#tail)", stroke("#1a0a06", 1, 0.7))
                + path("M14 31H56M14 73H74", "none", stroke(BRASS, 1.2, 0.7)) + path("M54 66L84 78V66Z", "#160705") + "</g>")

    band = (54, 8, 312, 59, 3)
    return svg(420, 88, linear("band", (0, light), (0.45, middle), (1, dark)), linear("tail", middle, dark, dark),
               f'<g filter="url(#shadow)">{tail("")}{tail("translate(420 0) scale(-1 1)")}</g>', cast_shadow(*band),
               rect(*band, "url(#band)", stroke("#1a0a06", 1, 0.7)), rect(55, 9, 310, 24, 2, "url(#gloss)", 'opacity=".3"'),
               path("M55 14H365M55 61H365", "none", 'stroke="#f0cf7e" stroke-width="1.8"'))


def portrait_frame(metal):
    return svg(112, 112, f'<g filter="url(#shadow)"><g {BEVEL}>', circle(56, 56, 46, "none", stroke(f"url(#{metal})", 9)),
               "</g></g>", circle(56, 56, 50.6, "none", stroke("#1a0f03", 1, 0.8)),
               circle(56, 56, 41.4, "none", stroke("#1a0f03", 1.2, 0.8)))


def pictures():
    yield "window.webp", window(False)
    yield "window_paper.webp", window(True)
    yield "paper.webp", sheet(560, 460, "#f8eed5", "#e8d5ab", "#9a7c48", 3)
    yield "note.webp", sheet(240, 240, "#fbe9a0", "#efd078", "#a88a38", 2)
    yield "photo.webp", sheet(240, 280, "#fdfaf1", "#e9e1cd", "#8d8468", 3)
    yield "card.webp", card("#f9f0d8", "#e3cd9e", "#a8823f")
    yield "card_gold.webp", card("#fff0b4", "#e5ab45", "#8a5a1e")
    yield "plate", plate("#1a434c", "#0a2026", "url(#brass)", 2.2, opacity=0.96)
    yield "slot", plate("#2b626c", "#143840", "#4f8891", 1.4)
    yield "slot_selected", plate("#3d8590", "#1b4c56", "#ffdf8a", 4)
    yield "pill", plate("#06161a", "#123239", "url(#brass)", 2, size=64, radius=23, opacity=0.96)
    yield "tooltip", plate("#0f2a30", "#081a1e", "#e3b95e", 1.6, radius=10)
    yield "inset", well("#020b0d", 0.5, "#bfe6ea")
    yield "inset_paper", well("#7a5520", 0.17, "#fff")
    yield "frame", svg(128, 128, f'<g filter="url(#shadow)"><g {BEVEL}>',
                       rect(12, 12, 104, 104, 4, "none", stroke("#d2a44c", 8)), "</g></g>",
                       rect(16, 16, 96, 96, 1, "none", stroke("#2c1a06", 1.2)), *(rivet(x, y, 2.6) for x in (12, 116) for y in (12, 116)))
    yield "bar", svg(256, 96, linear("face", "#0a2026", "#17404a"), rect(-20, 0, 296, 82, 0, "#000", 'opacity=".7" filter="url(#blur6)"'),
                     rect(0, 0, 256, 76, 0, "url(#face)"), rect(0, 74, 256, 7, 0, "#1a0f03"), rect(0, 75, 256, 5, 0, "url(#brass)"))
    yield "ribbon_red", ribbon("#cf4a3a", "#a52a24", "#6d1613")
    yield "ribbon_teal", ribbon("#3d97a0", "#1f6873", "#103e47")
    yield "tag", svg(96, 44, linear("face", "#de5342", "#9c241f"), '<g filter="url(#shadow)">',
                     path("M4 4H92L83 21L92 38H4L13 21Z", "url(#face)", stroke("#f0cf7e", 1.4)), "</g>")
    yield "stamp", svg(160, 80, '<filter id="worn"><feTurbulence type="fractalNoise" baseFrequency=".3" numOctaves="3"/>'
                       '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 7 0 0 0 -2.2"/><feComposite in="SourceGraphic" operator="in"/></filter>',
                       '<g filter="url(#worn)">', rect(4, 4, 152, 72, 8, "none", stroke("#fff", 5)),
                       rect(11, 11, 138, 58, 4, "none", stroke("#fff", 1.6)), "</g>")
    yield "portrait_gold", portrait_frame("brass")
    yield "portrait_silver", portrait_frame("silver")
    yield "divider", svg(400, 16, linear("line", (0, BRASS, 0), (0.3, BRASS), (0.7, BRASS), (1, BRASS, 0), horizontal=True),
                         rect(0, 7.3, 400, 1.4, 0, "url(#line)"), path("M200 2L207 8L200 14L193 8Z", "url(#brass)"),
                         circle(184, 8, 2, BRASS), circle(216, 8, 2, BRASS))
    yield "pin", svg(40, 40, radial("head", "#ff8f7a", "#c22d24", "#6d1613", cx=0.35, cy=0.3, r=0.75),
                     circle(23, 24, 10, "#000", 'opacity=".5" filter="url(#blur2)"'), circle(19, 18, 11, "url(#head)"),
                     circle(15.5, 14, 2.6, "#fff", 'opacity=".75"'))
    yield "tape", svg(110, 36, path("M5 4H105L101 9L106 14L101 20L106 26L102 32H4L8 26L3 20L8 14L3 9Z", "#efdca4",
                                    f'opacity=".8" {PAPER_FILTER}'))
    yield "clip", svg(36, 84, '<g filter="url(#shadow)">', path("M24 24V58a6 6 0 0 1-12 0V16a9 9 0 0 1 18 0V62a12 12 0 0 1-24 0V26",
                                                                "none", stroke("url(#brass)", 3)), "</g>")
