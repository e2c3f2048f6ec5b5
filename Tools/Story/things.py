"""The things that a picture can show: our own sketches, then two icon sets, one shaded and one of plain outlines."""

import difflib
import functools
import json
import subprocess
from pathlib import Path

from sketches import SKETCHES

TOOLS = Path(__file__).resolve().parent.parent
SHADED, PLAIN = "fluent-emoji", "game-icons"


@functools.cache
def icons(icon_set):
    file = TOOLS / "node_modules/@iconify-json" / icon_set / "icons.json"
    if not file.exists():
        subprocess.run(["npm", "install", "--silent", "--no-package-lock"], cwd=TOOLS, check=True)
    return json.loads(file.read_text())["icons"]


def names():
    return sorted({*SKETCHES, *icons(SHADED), *icons(PLAIN)})


def exists(name):
    return name in SKETCHES or name in icons(SHADED) or name in icons(PLAIN)


def search(word):
    return [name for name in names() if word in name and not name.endswith(("-light", "-dark", "-medium"))]


def near(name):
    return list(dict.fromkeys(search(name)[:5] + difflib.get_close_matches(name, names(), 4)))
