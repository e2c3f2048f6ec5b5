"""Lists every still picture of the story and has the changed ones made."""

from PIL import Image

import jobs
import layout
import papers
import portraits
import splash
import staging
from jobs import Job
from source import FACES


def _save(file, painter, *arguments):
    image = painter(*arguments)
    if file.suffix == ".jpg":
        image.convert("RGB").save(file, quality=86, optimize=True)
    else:
        image.save(file, quality=86)


def _character(file, name, look, shared):
    body = portraits.body(name, look)
    body.save(file, quality=92)
    for face in FACES:
        portraits.face_patch(name, look, face).save(file.with_stem(face), quality=92)
    # Head and shoulders, with room above the hair or hat: the phone shows the photo in a circle.
    top = portraits.head_top(name, look) - 24
    side = max(300, portraits.chin(name, look) + 64 - top)
    framed = Image.new("RGBA", body.size)
    framed.alpha_composite(body)
    framed = framed.crop((round(body.width / 2 - side), round(2 * top), round(body.width / 2 + side), round(2 * (top + side))))
    photo = staging.backdrop("", (400, 400))
    staging.lay(photo, framed.resize((400, 400), Image.LANCZOS), 200, 200)
    photo.convert("RGB").save(file.with_name("photo.jpg"), quality=90)
    if shared:
        body.resize((560, 800), Image.LANCZOS).save(file.with_stem("research"), quality=90)


def _episode_jobs(episode):
    def job(path, parts, painter, *arguments):
        return Job(path, (parts.ingredients, arguments), _save, (painter, *arguments))

    for block in episode.all("who"):
        arguments = (block.id, tuple(block.arguments[1:]), not episode.shared)
        yield Job(f"{layout.character_path(block.id, 'body')}.webp", (arguments, portraits.STYLE), _character, arguments)
    for block in episode.all("case"):
        parts = staging.parse(episode, block.picture)
        yield job(f"Art/Story/Case/{block.id}.jpg", parts, papers.clue, parts, block.id)
    for block in episode.blocks:
        if block.kind in ("c", "r", "p"):
            path, parts = layout.picture_path(episode, block), staging.parse(episode, block.picture)
            if block.kind == "p":
                # A note is a letter written by hand: the same paper, and the game sets another type on it.
                paper = "letter" if block.arguments[1] == "note" else block.arguments[1]
                yield job(f"{path}.webp", parts, papers.popup, paper, parts, path)
                if block.closeups:
                    yield job(f"{path}_closeup.webp", parts, papers.closeup, block.arguments[1], path)
            else:
                yield job(f"{path}.jpg", parts, papers.clue if block.kind == "c" else papers.research, parts, path)
    if episode.number.isdigit() and episode.all("wanted"):
        arguments = splash.choose(episode)
        ingredients = (arguments, splash.rendered(arguments[0]), portraits.STYLE)
        yield Job(f"Art/Story/{episode.id}/splash.jpg", ingredients, _save, (splash.paint, *arguments, episode.id))


def make(shared, episodes, again):
    # The sets are rendered with the locations' workshop (Tools/Locations/sets.py), and other pictures show them.
    jobs.run([job for episode in [shared, *episodes] for job in _episode_jobs(episode)], again)
