"""Turns the sources into what the game reads: an episode's registry, the shared characters and the text tables."""

import json

import layout
from layout import character_path, picture_path, place_path
from source import ANIMATIONS, CALLS, CONTENT, FACES, LANGUAGES

OFFICE = ("detective_room", "laboratory")
TABLES = ["Character", "CharacterPhoneName", "Clue", "Fullscreen", "Message", "Minigame", "Popup", "Research", "Task",
          "Journal"]
SHORT_NAMES = {"en": "Episode {}", "ru": "Эпизод {}", "fr": "Épisode {}", "ja": "第{}話", "pt-BR": "Episódio {}",
               "ko": "제{}화", "es": "Episodio {}", "de": "Episode {}"}
_SINGLE_TEXTS = {"c": "Clue", "f": "Fullscreen", "m": "Minigame", "r": "Research", "t": "Task", "j": "Journal"}
_PREFIXES = {"f": "fullscreen", "s": "speech", "t": "task", "r": "research", "j": "journal"}
_LETTERS_PER_SECOND = 18


def write(shared, episodes):
    for block in shared.all("who"):
        _save(f"Characters/{block.id}", _character(block, True))
    _write_case_file(shared)
    for episode in episodes:
        _write_wanted(episode)
        _save(f"Episodes/{episode.id}/Episode", _registry(episode))
        for language in LANGUAGES:
            if any(language in block.texts for block in episode.blocks):
                for name, table in _tables(episode, language).items():
                    _save(f"Texts/{language}/{episode.id}/{name}", table)
        words = sum(len(text.split()) for block in episode.blocks for text in block.texts["en"])
        print(f"{episode.id}: {len(episode.blocks)} blocks, {words} English words, {len(episode.problems)} problems")


def write_events(events):
    dialogs, tasks, popups = [], [], []
    tables = {language: {} for language in LANGUAGES}
    for event in events:
        _write_wanted(event)
        cards, (popup,) = event.all("c"), event.all("p")
        steps = range(1, len(cards) + 1)
        names = ["initial", "about", *(f"step_{step}" for step in steps), "final"]
        prefix = event.id.lower()
        rows = [([f"{prefix}_entry"], event.all("f")[0]), (_text_ids(event, popup), popup)]
        for name, talk in zip(names, event.all("s"), strict=True):
            dialog = {"ID": f"{prefix}_{name}", **_conversation(event, talk)}
            for index, record in enumerate(dialog["Records"], 1):
                record["Phrase"] = f"{dialog['ID']}_{index}"
            dialogs.append(dialog)
            rows.append(([record["Phrase"] for record in dialog["Records"]], talk))
        for step, card in zip(steps, cards):
            tasks.append({"ID": f"{prefix}_task_{step}", "Picture": picture_path(event, card), "Back": place_path(card.place)})
            rows.append(([tasks[-1]["ID"]], card))
        popups.append({"Name": f"Popup_{event.id}", **_popup(event, popup), "LocalizationType": "Event"})
        for language, table in tables.items():
            for ids, block in rows:
                table.update(zip(ids, block.texts.get(language, [])))
    _save("Episodes/Shared/Events", {"EventHalloweenDialogs": dialogs, "EventHalloweenTasks": tasks, "EventPopups": popups})
    for language, table in tables.items():
        _add_rows(f"Texts/{language}/Event", table)


def _write_case_file(shared):
    clues = list(zip(shared.all("case"), shared.all("s")))
    _save("Episodes/Shared/Metagame", {"MetagameDialogs": [{"ID": clue.id, **_conversation(shared, talk)} for clue, talk in clues]})
    for language in LANGUAGES:
        rows = {}
        for clue, talk in clues:
            rows.update(zip((f"{clue.id}_metagame", f"{clue.id}_profile"), clue.texts.get(language, [])))
            rows.update(zip(_text_ids(shared, talk), talk.texts.get(language, [])))
        for victim in shared.all("victim"):
            if language in victim.texts and language in shared.cast[victim.id].texts:
                rows[victim.id] = f"{shared.cast[victim.id].texts[language][0]}\n{victim.texts[language][0]}"
        _add_rows(f"Texts/{language}/Metagame", rows)


def _write_wanted(episode):
    for block in episode.all("wanted"):
        names = episode.cast[block.id].texts
        for language in block.texts.keys() & names.keys():
            _add_rows(f"Texts/{language}/MostWanted", {block.id: names[language][0], f"{block.id}_description": block.texts[language][0]})


def _add_rows(path, rows):
    """For the tables that also hold texts from elsewhere."""
    file = CONTENT / f"{path}.json"
    _save(path, {**(json.loads(file.read_text(encoding="utf-8")) if file.exists() else {}), **rows})


def _save(path, value):
    """One line for each entry of a table or a list, so that a change reads well in a diff."""
    def line(item):
        return json.dumps(item, ensure_ascii=False)

    def entry(item):
        if isinstance(item, list) and item:
            return "[\n" + ",\n".join(f"    {line(element)}" for element in item) + "\n  ]"
        return line(item)

    file = CONTENT / f"{path}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    entries = ",\n".join(f"  {line(key)}: {entry(item)}" for key, item in value.items())
    file.write_text(f"{{\n{entries}\n}}\n" if value else "{}\n", encoding="utf-8")


def _record_id(episode, block):
    if block.kind in _PREFIXES:
        return f"{_PREFIXES[block.kind]}_{block.number}"
    return {"m": f"Minigame_Episode_{block.id}", "p": f"Popup_{episode.id}_{block.id}"}.get(block.kind, block.id)


def _text_ids(episode, block):
    return [f"{_record_id(episode, block)}_{index + 1}" for index in range(len(block.texts["en"]))]


def _tables(episode, language):
    tables = {name: {} for name in TABLES}
    for block in [*episode.shared.all("who"), *episode.blocks]:
        texts = block.texts.get(language)
        if not texts:
            continue
        if block.kind == "title":
            tables["Journal"].update(ShortName=SHORT_NAMES[language].format(episode.number), FullName=texts[0])
        elif block.kind == "who":
            tables["Character"][block.id] = "\n".join(texts)
            tables["CharacterPhoneName"][block.id] = texts[0]
        elif block.kind in ("s", "p"):
            tables["Message" if block.kind == "s" else "Popup"].update(zip(_text_ids(episode, block), texts))
        elif block.kind in _SINGLE_TEXTS:
            tables[_SINGLE_TEXTS[block.kind]][_record_id(episode, block)] = texts[0]
    return tables


def _registry(episode):
    def records(kind, fields):
        return [{"ID": _record_id(episode, block), **fields(block)} for block in episode.all(kind)]

    return {
        "EpisodeID": episode.id,
        "Characters": [_character(block, False) for block in episode.all("who")],
        "Clues": records("c", lambda block: {
            "Picture": picture_path(episode, block),
            "EpisodeID": "Office" if block.place in OFFICE else episode.id, "LocationID": block.place}),
        "Minigames": records("m", lambda block: {"Back": place_path(block.place)}),
        "Tasks": records("t", lambda block: {"Picture": _task_picture(episode, block), "Back": place_path(block.place)}),
        "Researches": records("r", lambda block: {
            "Picture": picture_path(episode, block), "Seconds": int(block.arguments[1]), "CharacterID": block.id,
            "Arrow": block.id != "player"}),
        "Messages": records("s", lambda block: _conversation(episode, block)),
        "Popups": [{"Name": _record_id(episode, block), **_popup(episode, block)} for block in episode.all("p")]}


def _character(block, shared):
    return {
        "ID": block.id,
        "DefaultPicture": character_path(block.id, "body"),
        "DefaultPhonePicture": character_path(block.id, "photo"),
        "ResearchPicture": character_path(block.id, "research") if shared else "",
        "Offset": {"x": 0, "y": 0},
        "MouthPosition": {"x": 0, "y": layout.PORTRAIT[1] - layout.MOUTH_Y},
        "FaceConfigs": [{"ID": face, "Picture": character_path(block.id, face),
                         "Position": layout.centre(layout.FACE, layout.PORTRAIT)} for face in FACES]}


def _task_picture(episode, task):
    """What the task names; else the clue just found; else the person, place or research that comes next."""
    if task.arguments:
        name = task.id.lstrip("@#")
        clues = [block for block in episode.all("c") if block.id == name]
        if clues and not task.id.startswith(("@", "#")):
            return picture_path(episode, clues[0])
        return character_path(name, "photo") if name in episode.cast else place_path(name, "preview")
    steps = [block for block in episode.blocks if block.kind != "j"]
    index = steps.index(task)
    if steps[index - 1].kind == "c":
        return picture_path(episode, steps[index - 1])
    for block in steps[index + 1:index + 2]:
        if block.kind == "s" and block.sides:
            strangers = [name for name in block.sides if name != "kate"]
            return character_path((strangers or block.sides)[-1], "photo")
        if block.kind == "r":
            return picture_path(episode, block)
        return place_path(block.place, "preview")
    return place_path(task.place, "preview")


def _conversation(episode, block):
    def side(index):
        name = block.sides[index] if index < len(block.sides) else ""
        return {"ID": name, "PhonePicture": "", "Face": "", "MoveIn": f"+{name}" in block.arguments}

    return {
        "DialogType": next((CALLS[word] for word in block.arguments if word in CALLS), "Usual"),
        "BackPicture": place_path(block.place),
        "LeftCharacter": side(0),
        "RightCharacter": side(1),
        # A face lingers while the others answer, except surprise.
        "Records": [{"Phrase": phrase, "Character": speaker, "FaceIn": face, "FaceOut": "" if face == "surprised" else face}
                    for phrase, (speaker, face) in zip(_text_ids(episode, block), block.speakers)]}


def _popup(episode, block):
    kind, picture, captions = block.arguments[1], picture_path(episode, block), _text_ids(episode, block)
    if kind == "film":
        timed = [{"ID": caption, "Value": round(2 + len(text) / _LETTERS_PER_SECOND, 1)}
                 for caption, text in zip(captions, block.texts["en"])]
        return {"Kind": "Timed", "DelayTimer": 0.3, "AppearTimer": 0.8, "DisappearTimer": 0.6,
                "Frames": [{"Picture": picture, "OffsetY": 70, "Captions": timed}]}
    box = layout.PRINT_BOXES.get(kind)
    printed = {}
    if box:
        printed["Print"] = {"ID": captions.pop(0), "Layout": kind.capitalize(), "Position": layout.centre(box, layout.POPUP),
                            "Size": {"x": box[2], "y": box[3]}}
    animated = {int(caption): ANIMATIONS[name] for name, _, caption in (word.partition(":") for word in block.arguments[3:]) if name in ANIMATIONS}

    def frame(number, caption):
        if number in block.closeups:
            # The glass is drawn in the picture, over paper seen too close to be read.
            return {"ID": caption, "Picture": f"{picture}_closeup", "AnimatedTime": 0}
        prefab, seconds = animated.get(number, ("", 0))
        return {"ID": caption, "Picture": picture, **({"AnimatedPrefab": prefab} if prefab else {}), "AnimatedTime": seconds,
                **printed}

    frames = [frame(number, caption) for number, caption in enumerate(captions or [""], 1)]
    if 1 in block.closeups and printed:
        # The paper is read whole before the glass goes over it.
        frames.insert(0, {"ID": "", "Picture": picture, "AnimatedTime": 0, **printed})
    return {"Kind": "Simple", "Back": place_path(block.place), "LocalizationType": "Episode", "FrameList": frames}
