"""City quests: the sign of each kind, the four things that it needs, and the crook that it catches."""
from shaded import shaded
from theme import circle, linear, path, rect, stroke, svg

QUESTS = {
    "Dog": ("service-dog", ["bone", "running-shoe", "scarf", "flashlight"], "billed-cap", "#5a7a4a"),
    "Swat": ("shield", ["military-helmet", "hammer", "megaphone", "ladder"], None, "#7a3a34"),
    "CarChase": ("oncoming-police-car", ["key", "oil-drum", "world-map", "police-car-light"], "billed-cap", "#b0702c"),
    "Shadowing": ("footprints", ["camera", "rolled-up-newspaper", "closed-umbrella", "spiral-notepad"], "womans-hat", "#6a4a7a"),
    "UnderCover": ("performing-arts", ["sunglasses", "coat", "necktie", "identification-card"], "top-hat", "#34405a"),
    "Talk": ("speech-balloon", ["studio-microphone", "teapot", "cookie", "fountain-pen"], None, "#3a6a78"),
}
SKINS = ["#e0b08a", "#b98058", "#f0c8a0", "#d8a078", "#8a5a3c", "#e8bc98"]


def crook(index, hat, coat):
    """A mug shot behind bars."""
    skin = SKINS[index]
    hair = path("M44 62q-2 -34 31 -34t31 34q-8 -18 -31 -18t-31 18z", ["#2a2018", "#9a9a98"][index % 2])
    return svg(150, 170, linear("wall", "#9ab8b8", "#4a6a70"), rect(6, 5, 138, 158, 5, "#f3e6c8", 'filter="url(#shadow)"'),
               rect(13, 12, 124, 144, 2, "url(#wall)"),
               *(path(f"M13 {y}h124", extra=stroke("#20343a", 0.8, 0.4)) for y in range(26, 150, 16)),
               path("M22 156q2 -42 53 -44t53 44z", coat), rect(64, 96, 22, 24, 9, skin),
               f'<ellipse cx="75" cy="72" rx="29" ry="34" fill="{skin}"/>', hair,
               path("M46 62q29 -9 58 0v14q-29 6 -58 0z", "#1a1c22"),
               *(circle(x, 69, 5.5, "#fff") + circle(x + 1.5, 70, 2.4, "#1a1c22") for x in (63, 87)),
               path("M65 95q10 -7 20 0", extra=stroke("#5a2a20", 2.2)), shaded(hat, 75, 36, 62) if hat else "",
               *(rect(x, 12, 5, 144, 2, "url(#silver)", 'filter="url(#shadow)"') for x in (20, 40, 105, 125)))


def pictures():
    for index, (name, (sign, items, hat, coat)) in enumerate(QUESTS.items()):
        yield name, svg(96, 96, shaded(sign, 48, 47, 88))
        yield f"Criminals/{name}", crook(index, hat, coat)
        for position, item in enumerate(items):
            yield f"Items/{index * 4 + position}", svg(128, 128, shaded(item, 64, 62, 116))
