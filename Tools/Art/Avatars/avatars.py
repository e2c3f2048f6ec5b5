"""The portraits a player can choose from. Each is a face under a hat, against a lamp-lit wall."""
from theme import *

BOB = path("M40 56Q38 30 64 30Q90 30 88 56Q96 80 84 88H44Q32 80 40 56Z", "#5a2418")
LONG_HAIR = path("M41 54Q40 30 64 30Q88 30 87 54Q90 74 98 92Q92 108 76 104H52Q36 108 30 92Q38 74 41 54Z", "#b98430")
CURLS = "".join(circle(x, y, 11, "#2f1c14") for x, y in ((42, 56), (39, 71), (45, 83), (86, 56), (89, 71), (83, 83)))
GLASSES = path("M48 66a7 7 0 1 0 14 0a7 7 0 1 0-14 0M66 66a7 7 0 1 0 14 0a7 7 0 1 0-14 0M62 65h4", "#ffe9b8", 'fill-opacity=".2" ' + stroke(INK, 1.6))
MOUSTACHE = path("M64 75Q56 72 49 80Q58 83 64 79Q70 83 79 80Q72 72 64 75Z", "#b9b3a4")


def face(skin, shade):
    eyes = "".join(circle(x, 66, 2.3, "#1d120b") + circle(x - 0.7, 65.2, 0.7, "#fff") for x in (55, 73))
    return (rect(55, 80, 18, 22, 0, shade) + circle(44, 67, 4, shade) + circle(84, 67, 4, shade)
            + path("M45 52Q43 86 64 90Q85 86 83 52Q82 36 64 36Q46 36 45 52Z", skin) + path("M45 50H83V60Q64 63 45 60Z", shade)
            + eyes + path("M64 67L62 74H65", "none", stroke(shade, 1.6)) + path("M58 80Q65 83 71 79", "none", stroke("#5c2a1e", 1.6)))


FAIR, TAN, BROWN = face("#f3cda8", "#d6a37c"), face("#d9a470", "#b57e4e"), face("#a06a42", "#7d4e2e")


def fedora(felt, band):
    return (path("M42 48L47 22Q55 17 64 23Q73 17 81 22L86 48Z", felt) + path("M43 39Q64 45 85 39L87 50H41Z", band)
            + path("M22 50Q64 42 106 50Q96 60 64 59Q32 60 22 50Z", felt))


def cloche(felt, band):
    return path("M40 50Q40 20 64 20Q88 20 88 50L96 62Q64 52 32 62Z", felt) + path("M40 43Q64 38 88 43L89 51Q64 45 39 51Z", band) + circle(80, 45, 6, band)


def bowler(felt, band):
    return path("M43 50Q41 19 64 19Q87 19 85 50Z", felt) + rect(43, 42, 42, 7, 0, band) + path("M31 45Q64 54 97 45Q96 57 64 57Q32 57 31 45Z", felt)


def beret(felt, band):
    return path("M44 50Q26 42 40 30Q60 18 86 28Q102 40 84 50Z", felt) + path("M43 47Q64 42 85 47V54Q64 49 43 54Z", band) + rect(62, 17, 4, 9, 2, felt)


def cap(felt, band):
    return path("M38 48Q34 26 64 25Q94 26 90 48Z", felt) + path("M38 47Q64 39 90 47Q86 59 64 58Q42 59 38 47Z", band) + circle(64, 25, 3, band)


def coat(cloth, collar, tie):
    return (path("M10 130Q12 102 46 94H82Q116 102 118 130Z", cloth) + path("M52 94L64 124L76 94L64 99Z", PAPER) + path("M61 99H67L69 118L64 126L59 118Z", tie)
            + f'<g filter="url(#shadow)">{path("M45 80L63 126L40 112L45 106L33 100ZM83 80L65 126L88 112L83 106L95 100Z", collar)}</g>')


def portrait(light, dark, *layers):
    return svg(128, 128, radial("wall", light, dark, cy=0.42, r=0.6), f'<clipPath id="round">{circle(64, 64, 64, "#000")}</clipPath>',
               f'<g clip-path="url(#round)">{circle(64, 64, 64, "url(#wall)")}',
               *layers, "</g>")


def pictures():
    looks = [
        ("#ffd98a", "#b0641e", FAIR, coat("#8a6a3e", "#ab8750", RED), fedora("#4a3a2c", "#1d1712")),
        ("#a6e3dc", "#1f6873", LONG_HAIR, FAIR, coat("#3d3566", "#574c8c", RED), fedora("#3d3566", "#e3b95e")),
        ("#cfe6a0", "#3f6e34", FAIR, GLASSES, MOUSTACHE, coat("#2c3440", "#414c5c", BRASS), bowler("#2c3440", "#7d2a22")),
        ("#f6c3b4", "#9c3d42", BOB, TAN, coat("#1c4a52", "#2b6c76", BRASS), cloche("#1f5a63", "#e3b95e")),
        ("#b4d2f2", "#34558c", BROWN, coat("#4f5d36", "#6a7b49", "#c9772b"), cap("#85683f", "#5e4829")),
        ("#dcc0f0", "#5d3a8a", CURLS, BROWN, GLASSES, coat("#b47c22", "#d9a03c", TEAL), beret("#8f2420", "#5e1513")),
        ("#f19a7c", "#7a1c1a", TAN, GLASSES, coat("#c9c2ae", "#e8e1cc", TEAL), fedora("#e0d8c0", "#1c4a52")),
    ]
    for index, look in enumerate(looks):
        yield f"avatar_{index}", portrait(*look)
    yield "no_photo", portrait("#b9c6c9", "#56676c", circle(64, 52, 23, "#2d3b40"), path("M18 130Q18 82 64 82T110 130Z", "#2d3b40"))
