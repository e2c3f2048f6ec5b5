"""Reads an episode's source: the blocks of en.txt, and the translations that run parallel to them."""

import re
from dataclasses import dataclass, field
from pathlib import Path

import things
from drawing import COLOURS

EPISODES = Path(__file__).resolve().parent / "Episodes"
CONTENT = Path(__file__).resolve().parents[2] / "Content"

# How much longer than the English limit a text may be.
LANGUAGES = {"en": 1, "ru": 1.4, "fr": 1.4, "ja": 0.7, "pt-BR": 1.4, "ko": 0.85, "es": 1.4, "de": 1.4}
LIMITS = {"title": 28, "who": 110, "wanted": 130, "f": 130, "s": 120, "t": 130, "c": 130, "r": 120, "p": 140, "m": 100,
          "j": 420, "case": 80, "victim": 90}
PRINT_LIMITS = {"newspaper": 44, "letter": 150, "note": 150, "dossier": 150, "screen": 150}
LAYOUTS = [*PRINT_LIMITS, "photo", "object", "map", "film"]
# What a popup's caption can show moving over its picture, and how long it holds the next tap back.
ANIMATIONS = {"magnifier": ("Magnifier", 1.6), "flash": ("CameraFlash", 0.8)}
# A caption that looks at the paper close up, through a reading glass, instead of at the whole sheet.
CLOSEUP = "closeup"
CALLS = {"in": "PhoneCallIn", "out": "PhoneCallOut", "noanswer": "PhoneCallOutUnavailable"}
FACES = ["smile", "sad", "angry", "surprised", "worried", "thinking", "sly"]
SETS = ["city", "harbor", "street", "lighthouse", "interrogation", "forest"]
FRAMES = ["painting", "snapshot"]
EFFECTS = ["rain", "fog", "tape", "alarm", "flash", "dark", "water", "dawn"]
# How the camera moves over a shot, and what its people do.
MOVES = ["push", "pull", "left", "right", "rise", "hold"]
ACTIONS = ["enter", "run"]
SHOT_SECONDS = 3.2
VIDEO_SECONDS = (8, 20)
_LENGTH = re.compile(r"\d+(\.\d+)?s")  # a shot's length in seconds, such as "2.5s"
RESEARCHERS = ["alan", "jason", "kate", "player"]
LOOKS = {
    "sex": "m f", "age": "child young mid old", "skin": "pale fair tan olive brown dark", "build": "thin heavy",
    "hair": "bald balding short side slick curly spiky bob long wavy bun ponytail",
    "beard": "stubble moustache goatee beard",
    "clothes": "suit coat jacket shirt sweater hoodie dress uniform labcoat overalls vest robe",
    "face": "round square narrow heart", "pose": "folded clasped akimbo",
    "smile": "tight lopsided shy broad toothy grinning laughing",
    "extra": "glasses shades cap fedora beanie peaked tophat scarf tie bowtie earrings necklace scar freckles lipstick "
             "headphones camera clown shadow faceless gloves mittens lantern moon"}
LOOK_KINDS = {word: kind for kind, words in LOOKS.items() for word in words.split()}

# The fewest arguments and texts of each kind of block.
_SHAPES = {"title": (0, 1), "who": (2, 2), "wanted": (1, 1), "at": (1, 0), "f": (0, 1), "s": (0, 0), "t": (0, 1),
           "c": (2, 1), "r": (3, 1), "p": (3, 1), "m": (1, 1), "j": (0, 1), "v": (2, 0), "case": (2, 2),
           "extra": (2, 0), "victim": (1, 1)}
_HEAD = re.compile(r"(title|who|wanted|at|case|extra|victim|[cpmv])|([fstrj])(\d+)")
_KEYED_BY_ID = ("who", "extra", "case", "victim", "c", "p", "m", "v")


@dataclass
class Block:
    kind: str
    number: str
    arguments: list
    place: str
    texts: dict
    speakers: list = field(default_factory=list)  # of a conversation: (character, face) for each phrase

    @property
    def id(self):
        return self.arguments[0]

    @property
    def key(self):
        return f"{self.kind} {self.id}" if self.kind in _KEYED_BY_ID else self.kind + self.number

    @property
    def picture(self):
        return self.arguments[2 if self.kind in ("r", "p") else 1]

    @property
    def sides(self):
        """Who stands in a conversation, or is on the phone."""
        return [name.lstrip("+") for name in self.arguments if name not in CALLS]

    @property
    def closeups(self):
        """A popup's captions, counted from 1, that show its paper close up."""
        return {int(caption) for name, _, caption in (word.partition(":") for word in self.arguments[3:]) if name == CLOSEUP}

    @property
    def shots(self):
        """A video's shots, each a picture and the words that say how it is filmed."""
        shots = [shot.split() for shot in " ".join(self.arguments[1:]).split(";") if shot.strip()]
        return [(words[0], words[1:]) for words in shots]


class Episode:
    def __init__(self, number, shared):
        self.number = number
        self.id = f"Episode_{number}" if number.isdigit() else number
        self.shared = shared
        self.blocks = []
        self.problems = []
        self.broken = False  # nothing can be made from it; a missing or long translation is not as bad

    def all(self, kind):
        return [block for block in self.blocks if block.kind == kind]

    @property
    def cast(self):
        """Everyone who may appear in the episode, by id."""
        return {**(self.shared.cast if self.shared else {}), **{block.id: block for block in self.all("who")}}

    @property
    def sitters(self):
        """Everyone who may appear in a picture: the cast, and extras who never speak."""
        return {**self.cast, **{block.id: block for block in self.all("extra")}}

    def complain(self, language, where, what):
        self.problems.append(f"{self.number}/{language}.txt: {where}: {what}")


def episode_numbers():
    return sorted((folder.name for folder in EPISODES.iterdir() if folder.name.isdigit()), key=int)


def event_names():
    return sorted(folder.name for folder in EPISODES.glob("Event_*"))


def load(number, shared=None):
    episode = Episode(number, shared)
    _read_english(episode)
    for block in episode.blocks:
        for problem in _faults(episode, block):
            episode.complain("en", block.key, problem)
    episode.broken = bool(episode.problems)
    for language in LANGUAGES:
        if language != "en":
            _read_translation(episode, language)
    for block in episode.blocks:
        _check_lengths(episode, block)
    return episode


def _lines(file):
    lines = (line.strip() for line in file.read_text(encoding="utf-8").splitlines())
    return [line for line in lines if line and not line.startswith("//")]


def _split(texts):
    return [text.strip().replace("\\n", "\n") for text in texts.split("|")]


def _read_english(episode):
    place = "detective_room"
    for line in _lines(EPISODES / episode.number / "en.txt"):
        head, _, texts = line.partition("|")
        word, *arguments = head.split() or [""]
        match = _HEAD.fullmatch(word)
        if match:
            block = Block(match[1] or match[2], match[3] or "", arguments, place, {"en": _split(texts) if texts else []})
            fewest_arguments, fewest_texts = _SHAPES[block.kind]
            if len(arguments) < fewest_arguments or len(block.texts["en"]) < fewest_texts:
                episode.complain("en", line[:40], "an argument or a text is missing")
            elif block.kind == "at":
                place = block.id
            elif any(other.key == block.key for other in episode.blocks):
                episode.complain("en", block.key, "is there twice")
            else:
                episode.blocks.append(block)
        elif episode.blocks and episode.blocks[-1].kind == "s" and not texts:
            speaker, _, face = word.partition(".")
            episode.blocks[-1].speakers.append(("player" if speaker == "me" else speaker, face))
            episode.blocks[-1].texts["en"] += _split(line[len(word):])
        else:
            episode.complain("en", line[:40], "neither a block nor a phrase of a conversation")


def _read_translation(episode, language):
    file = EPISODES / episode.number / f"{language}.txt"
    if not file.exists():
        episode.complain(language, "the file", "is missing")
        return
    waiting = {block.key: block for block in episode.blocks if block.texts["en"]}
    for line in _lines(file):
        words = line.split(" ")
        length = 2 if words[0] in _KEYED_BY_ID else 1
        key, texts = " ".join(words[:length]), _split(" ".join(words[length:]).lstrip("|"))
        block = waiting.pop(key, None)
        if not block:
            episode.complain(language, key, "is not in en.txt, or is there twice")
        elif len(texts) != len(block.texts["en"]) or not all(texts):
            episode.complain(language, key, f"has {sum(map(bool, texts))} texts for {len(block.texts['en'])} in English")
        else:
            block.texts[language] = texts
    if waiting:
        episode.complain(language, ", ".join(waiting), "missing")


def _faults(episode, block):
    if block.kind in ("who", "extra"):
        for word in block.arguments[1:]:
            name, _, colour = word.partition(":")
            if name not in LOOK_KINDS or (colour and colour not in COLOURS):
                yield f"unknown look '{word}'"
    if block.kind == "s":
        yield from (f"unknown character '{name}'" for name in block.sides if name not in episode.cast)
        if len(block.sides) > 2 or not block.speakers:
            yield "needs phrases, and at most two characters"
        for speaker, face in block.speakers:
            if speaker not in ("player", *block.sides):
                yield f"'{speaker}' speaks but is not there"
            if face and face not in FACES:
                yield f"unknown face '{face}'"
    if block.kind in ("wanted", "victim") and block.id not in episode.cast:
        yield f"unknown character '{block.id}'"
    if block.kind == "r" and not (block.id in RESEARCHERS and block.arguments[1].isdigit()):
        yield f"needs one of {', '.join(RESEARCHERS)}, then the seconds"
    if block.kind == "p" and block.arguments[1] not in LAYOUTS:
        yield f"unknown layout '{block.arguments[1]}'"
    if block.kind == "p":
        yield from _animation_faults(block)
        if block.closeups and block.arguments[1] not in ("letter", "note"):
            yield "only a letter or a note can be seen close up"
    if block.kind in ("c", "r", "p", "case"):
        yield from _picture_faults(episode, block.picture)
    if block.kind == "v":
        yield from _video_faults(episode, block.shots)


def shot_seconds(words):
    """A shot's length: a word such as "2.5s", else the usual."""
    return next((float(word[:-1]) for word in words if _LENGTH.fullmatch(word)), SHOT_SECONDS)


def _video_faults(episode, shots):
    for picture, words in shots:
        yield from _picture_faults(episode, picture)
        for word in words:
            if word not in EFFECTS + MOVES + ACTIONS and not _LENGTH.fullmatch(word):
                yield f"'{word}' is neither an effect ({', '.join(EFFECTS)}), a move ({', '.join(MOVES)}), an action ({', '.join(ACTIONS)}) nor a length"
        for kinds, most in ((EFFECTS, 2), (MOVES, 1), (ACTIONS, 1)):
            if sum(word in kinds for word in words) > most:
                yield f"a shot has at most {most} of {', '.join(kinds)}"
    seconds = sum(shot_seconds(words) for _, words in shots)
    if not VIDEO_SECONDS[0] <= seconds <= VIDEO_SECONDS[1]:
        yield f"the shots last {seconds:g} s, not {VIDEO_SECONDS[0]} to {VIDEO_SECONDS[1]}"


def _animation_faults(block):
    captions = len(block.texts["en"]) - (block.arguments[1] in PRINT_LIMITS)
    for word in block.arguments[3:]:
        name, _, caption = word.partition(":")
        if name not in (*ANIMATIONS, CLOSEUP) or not caption.isdigit() or not 1 <= int(caption) <= captions:
            yield f"'{word}' is not one of {', '.join([*ANIMATIONS, CLOSEUP])}, a colon and a caption's number"


def _picture_faults(episode, picture):
    for part in picture.split("+"):
        if part.startswith("@"):
            name, _, face = part[1:].partition(".")
            if name not in episode.sitters or (face and face not in FACES):
                yield f"unknown character or face '{part}'"
        elif not part.startswith(("#", "*")) and part not in FRAMES:
            name, _, colour = part.lstrip("^~").partition(":")
            if not things.exists(name):
                yield f"no thing '{name}'; near: {' '.join(things.near(name))}"
            elif part.startswith("~") and (colour or name not in things.SKETCHES):
                yield f"'{part}': only a sketch, in its own colours, is seen close up"
            if colour and colour not in COLOURS:
                yield f"unknown colour '{colour}'"


def _check_lengths(episode, block):
    for language, texts in block.texts.items():
        for index, text in enumerate(texts):
            limit = LIMITS[block.kind]
            if block.kind == "p" and index == 0:
                limit = PRINT_LIMITS.get(block.arguments[1], limit)
            limit = round(limit * LANGUAGES[language])
            if len(text) > limit:
                episode.complain(language, block.key, f"text {index + 1} has {len(text)} characters; {limit} fit")
