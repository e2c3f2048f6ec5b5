#!/usr/bin/python3
"""Turns the vector sources under Tools/Art/<Folder>/ into pictures under Content/Art/<Folder>/.

A source is an .svg file, or a Python file whose pictures() yields (name, svg text); such files can
import the shared palette and materials from theme.py. Sizes are canvas units, drawn at two pixels
per unit. A picture is a PNG unless its name ends in .jpg or .webp (desk.jpg.svg, or "desk.jpg").
Only pictures whose source changed are drawn again.
"""
import argparse
import hashlib
import runpy
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SOURCES = Path(__file__).resolve().parent
CONTENT = SOURCES.parent.parent / "Content" / "Art"
STAMPS = SOURCES / ".cache"
PIXELS_PER_UNIT = 2
ENCODINGS = {
    ".png": ["-strip", "-define", "png:color-type=6"],
    ".jpg": ["-strip", "-quality", "88"],
    ".webp": ["-quality", "90", "-define", "webp:alpha-quality=100"],
}


def find_pictures(folder):
    """Yields (path below Content/Art, svg text) for every source in the folder and below it."""
    for source in sorted(folder.rglob("*")):
        if source.suffix == ".svg":
            pictures = [(source.stem, source.read_text())]
        elif source.suffix == ".py":
            sys.path.insert(0, str(source.parent))
            pictures = runpy.run_path(str(source)).get("pictures", list)()
        else:
            continue
        for name, svg in pictures:
            file_name = name if Path(name).suffix in ENCODINGS else name + ".png"
            yield source.parent.relative_to(SOURCES) / file_name, svg


def draw(path, svg):
    """Draws one picture unless it is up to date."""
    target, stamp = CONTENT / path, STAMPS / f"{path}.sha1"
    digest = hashlib.sha1(svg.encode()).hexdigest()
    if target.exists() and stamp.exists() and stamp.read_text() == digest:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    stamp.parent.mkdir(parents=True, exist_ok=True)
    try:
        png = subprocess.run(["rsvg-convert", "--unlimited", "--zoom", str(PIXELS_PER_UNIT)],
                             input=svg.encode(), capture_output=True, check=True).stdout
        subprocess.run(["convert-im6", "png:-", *ENCODINGS[path.suffix], str(target)],
                       input=png, capture_output=True, check=True)
    except subprocess.CalledProcessError as error:
        sys.exit(f"{path}: {error.stderr.decode().strip()}")
    stamp.write_text(digest)
    print(f"drew {path}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folders", nargs="*", help="folders below Tools/Art (default: all)")
    names = parser.parse_args().folders
    folders = [SOURCES / name for name in names] or [f for f in SOURCES.iterdir() if f.is_dir() and f != STAMPS]
    for folder in folders:
        if not folder.is_dir():
            sys.exit(f"There is no folder {folder}.")
    pictures = [picture for folder in folders for picture in find_pictures(folder)]
    with ThreadPoolExecutor(3) as pool:
        list(pool.map(lambda picture: draw(*picture), pictures))


if __name__ == "__main__":
    main()
