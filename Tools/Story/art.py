"""Lists every still picture of the story and has the changed ones made."""

from PIL import Image

import jobs
import layout
import papers
import portraits
import scenery
import staging
from jobs import Job
from source import FACES, SETS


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
    photo = staging.backdrop("", (400, 400))
    staging.lay(photo, body.crop((60, 20, 780, 800)).resize((415, 450), Image.LANCZOS), 200, 215)
    photo.convert("RGB").save(file.with_name("photo.jpg"), quality=90)
    if shared:
        body.resize((560, 800), Image.LANCZOS).save(file.with_stem("research"), quality=90)


def _splash(criminal, clues, seed):
    return papers.splash(criminal, [papers.clue(*clue) for clue in clues], seed)


def _episode_jobs(episode):
    def job(path, parts, painter, *arguments):
        return Job(path, (parts.ingredients, arguments), _save, (painter, *arguments))

    for block in episode.all("who"):
        arguments = (block.id, tuple(block.arguments[1:]), not episode.shared)
        yield Job(f"{layout.character_path(block.id, 'body')}.webp", arguments, _character, arguments)
    for block in episode.all("case"):
        parts = staging.parse(episode, block.picture)
        yield job(f"Art/Story/Case/{block.id}.jpg", parts, papers.clue, parts, block.id)
    clues = []
    for block in episode.blocks:
        if block.kind in ("c", "r", "p"):
            path, parts = layout.picture_path(episode, block), staging.parse(episode, block.picture)
            if block.kind == "p":
                # A note is a letter written by hand: the same paper, and the game sets another type on it.
                paper = "letter" if block.arguments[1] == "note" else block.arguments[1]
                yield job(f"{path}.webp", parts, papers.popup, paper, parts, path)
            else:
                yield job(f"{path}.jpg", parts, papers.clue if block.kind == "c" else papers.research, parts, path)
            if block.kind == "c":
                clues.append((parts, path))
    for block in episode.all("wanted")[:1] if episode.number.isdigit() else []:
        criminal = staging.parse(episode, f"@{block.id}.sad")
        shown = [clues[0], clues[len(clues) // 2], clues[-1]]
        yield job(f"Art/Story/{episode.id}/splash.jpg", criminal, _splash, criminal.people[0], shown, episode.id)


def make(shared, episodes, again):
    # The sets come first: other pictures show them.
    jobs.run([Job(f"{layout.place_path(name)}.jpg", name, _save, (scenery.paint, name)) for name in SETS], again)
    jobs.run([job for episode in [shared, *episodes] for job in _episode_jobs(episode)], again)
