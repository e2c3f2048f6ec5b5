"""The pictures of the desktop's local sign-in accounts: four creatures of the harbour at night."""
from theme import circle, path, radial, rect, stroke, svg

INK = "#241a12"


def both(*parts):
    """The left half of a face, and its mirror image."""
    half = "".join(parts)
    return f'{half}<g transform="translate(96) scale(-1 1)">{half}</g>'


def eye(x, y, radius, iris):
    return circle(x, y, radius, iris) + circle(x, y, radius * 0.58, INK) + circle(x - radius / 4, y - radius / 4, radius / 5, "#fff")


FACES = {
    "owl": ("#35507e", path("M16 96V48L14 16L34 27Q48 22 62 27L82 16L80 48V96Z", "#8a5a32") +
            both(circle(34, 48, 16, "#f0dcb4"), eye(34, 48, 9, "#ffb52e"), path("M26 78q5 6 10 0M37 87q5 6 11 0", extra=stroke("#f0dcb4", 2))) +
            path("M42 56H54L48 70Z", "#e8902a")),
    "fox": ("#2c6a5c", path("M24 96L32 68H64L72 96Z", "#c85a1e") + path("M10 56L19 40L17 10L38 28H58L79 10L77 40L86 56L48 84Z", "#ea7428") +
            both(path("M10 56Q34 52 48 76V84Z", "#fff4e2"), path("M22 20L33 30L23 37Z", INK), eye(35, 50, 4.5, "#ffd56a")) + circle(48, 78, 5, INK)),
    "cat": ("#7a4468", path("M22 96Q24 70 48 70T74 96Z", "#3c444c") + path("M16 52L19 14L38 28H58L77 14L80 52Q80 80 48 80T16 52Z", "#56606a") +
            both(path("M23 23L33 31L22 39Z", "#e8a0a8"), eye(34, 50, 7, "#b6e35a"),
                 path("M48 66q-4 6 -9 3M30 64L9 61M30 68L11 72", extra=stroke("#e6ecef", 1.4))) + path("M43 60H53L48 66Z", "#e8a0a8")),
    "gull": ("#2f7f9c", path("M18 96Q24 70 22 48C22 12 70 12 70 48Q66 70 76 96Z", "#f6f8f8") + path("M18 96Q20 76 40 82L50 96Z", "#9aa8b0") +
             path("M62 44L86 49Q92 54 88 59L62 57Z", "#f7bf2e") + circle(81, 56, 2.2, "#c8321e") + eye(50, 41, 5.5, "#ffe9a0")),
}


def pictures():
    for name, (sky, face) in FACES.items():
        yield name, svg(96, 96, radial("sky", sky, "#0e2a30", r=0.9), rect(0, 0, 96, 96, 0, "url(#sky)"), f'<g filter="url(#shadow)">{face}</g>')
