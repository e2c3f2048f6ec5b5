"""Where the story's pictures lie and how they are cut: what the registries and the art must agree on, in canvas units."""

from source import SETS

PORTRAIT = (420, 600)
FACE = (90, 70, 240, 260)  # left, top, width and height within the portrait; its centre is where the game puts a face
MOUTH_Y = 246  # from the portrait's top
CARD = (320, 240)
POPUP = (800, 520)

# The part of a popup on which the game prints its text: left, top, width, height.
PRINT_BOXES = {"newspaper": (110, 108, 580, 104), "letter": (120, 80, 400, 350), "note": (120, 80, 400, 350), "dossier": (410, 110, 290, 310),
               "screen": (370, 100, 320, 270)}


def character_path(character, picture):
    return f"Art/Characters/{character}/{picture}"


def place_path(place, picture="whole"):
    return f"Art/Story/Sets/{place}" if place in SETS else f"Locations/{place}/{picture}"


def picture_path(episode, block):
    name = {"c": f"clue_{block.id}", "r": f"research_{block.number}", "p": f"popup_{block.id}"}[block.kind]
    return f"Art/Story/{episode.id}/{name}"


def centre(box, size):
    """A box's centre measured from the centre of a picture of this size, y up."""
    left, top, width, height = box
    return {"x": left + width / 2 - size[0] / 2, "y": size[1] / 2 - top - height / 2}
