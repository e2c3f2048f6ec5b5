"""Films the story's videos: camera moves over our sets, with people and things on layers of their own, weather and
light that move, hard cuts between shots, and music and the sound of each shot under them."""

import math
import subprocess
import sys
import tempfile
import wave
import zlib
from pathlib import Path

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageEnhance, ImageFilter, ImageOps

import jobs
import portraits
import props
import staging
from drawing import grid, noise, rgb, to_array, to_image
from source import ACTIONS, CONTENT, EFFECTS, MOVES, shot_seconds

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "Audio"))
import synth  # noqa: E402  (the sound effects' building blocks)

SIZE = (1280, 720)
STAGE = (1920, 1080)
RATE = 24
SAMPLES = 44100
MUSIC = ["Menu", "Playlist_1", "Playlist_2", "Playlist_3"]
# The whole film's loudness, near that of the game's music, and its highest peak.
LOUDNESS, PEAK = -20, -1.5
FADE = 0.5

# How far each layer moves with the camera: the set least, the things in front most.
BACK, PEOPLE, THINGS = 0.7, 1.0, 1.35


def _smooth(progress):
    return progress * progress * (3 - 2 * progress)


def _light(paint, x, y, spread):
    across, down = grid(SIZE)
    return to_image(rgb(paint) * np.exp(-((across - x) ** 2 * 2.5 + (down - y) ** 2) / spread)[..., None])


def _brighter(image, amount):
    return ImageEnhance.Brightness(image).enhance(amount)


def _key_light(back):
    """The colour of a set's brightest lights, and the side they are on (-1 left, 1 right)."""
    pixels = np.asarray(back.resize((96, 54), Image.BOX), np.float32) / 255
    brightness = pixels.sum(axis=2)
    bright = brightness >= np.quantile(brightness, 0.95)
    side = 1 if (brightness * (np.arange(96) - 47.5)).sum() > 0 else -1
    return pixels[bright].mean(axis=0), side


def _graded(layer, ambient, light, side, falloff=0.6):
    """Lights people and things as the set around them is lit: its colour, darker toward the floor, and a rim of its
    brightest light along the edge that faces it."""
    pixels = to_array(layer)
    _, down = grid(layer.size)
    tint = 0.5 + 0.5 * ambient / ambient.max()
    pixels[..., :3] *= tint * (1 - (1 - falloff) * np.clip(down - 0.35, 0, 1)[..., None] / 0.65)
    alpha = layer.getchannel("A")
    edge = ImageChops.subtract(alpha, ImageChops.offset(alpha, 7 * side, 5)).filter(ImageFilter.GaussianBlur(2.5))
    rim = to_array(edge)[..., None] * to_array(alpha)[..., None] * (1 - 0.6 * down[..., None])
    pixels[..., :3] += rim * 0.55 * light / max(light.max(), 0.3)
    return to_image(pixels)


def _surface(width, height, floor):
    """The ground or table top in the foreground, in the colour of the set's floor, for things to lie on."""
    x, y = grid((width, height))
    light = np.exp(-(x - 0.5) ** 2 * 6) * (0.35 + 0.65 * y) * (1 + 0.06 * np.sin(y * 40 + np.sin(x * 8) * 2))
    return to_image(np.dstack([floor * 0.35 + floor * 0.9 * light[..., None], np.clip(y * 9, 0, 1)]))


def _print(parts, width, height, angle, effect):
    """A photograph with a white border, a little askew."""
    picture = staging.vignette(Image.alpha_composite(*staging.layers(parts, (width, height), effect, 0.6)), 0.5).convert("RGB")
    sepia = ImageOps.colorize(picture.convert("L"), "#17110d", "#fff0d0", "#a5835a")
    framed = ImageOps.expand(Image.blend(picture, sepia, 0.2), round(width * 0.035), "#efe8d6").convert("RGBA")
    return framed.rotate(angle, Image.BICUBIC, expand=True)


class Shot:
    """One shot: a set behind, people before it and things in front, each on its own layer under one moving camera."""

    def __init__(self, parts, words, index):
        self.index, self.seconds = index, shot_seconds(words)
        self.effects = [word for word in words if word in EFFECTS]
        self.overlays = self.effects  # the weather and light laid over the picture; a card's are in its photographs
        self.action = next((word for word in words if word in ACTIONS), "")
        self.side = (1, -1)[index % 2]
        default = "push" if parts.people or parts.things else ("left", "right")[index % 2]
        self.move = next((word for word in words if word in MOVES), default)
        self.mixed = bool(parts.people and parts.things)  # the camera keeps both in view
        if parts.frame:
            self._card(parts)
        else:
            self._stage(parts)
        self._prepare_effects()

    def _stage(self, parts):
        effect = next((effect for effect in self.effects if effect in ("dawn", "flash")), "")
        back = staging.backdrop(parts.place, STAGE, effect).convert("RGB")
        if parts.people or parts.things:
            back = back.filter(ImageFilter.GaussianBlur(3 if parts.people else 7))
        ambient = np.asarray(back.resize((1, 1), Image.BOX), np.float32)[0, 0, :3] / 255 + 0.05
        light, side = _key_light(back)
        self.back = staging.vignette(back, 0.55, (0.5, 0.45)).convert("RGB")
        self.subject, self.layers = (0.5, 0.5), []
        # Each person moves at their own pace; the things lie still in front of them.
        for order, person in enumerate(self._people(parts)):
            self.layers.append((_graded(person, ambient, light, side), PEOPLE, order))
        if parts.things:
            self.layers.append((_graded(self._things(parts, back), ambient * 0.7 + 0.3, light, side), THINGS, None))

    def _people(self, parts):
        """A layer for each person, standing on the screen's lower edge; the fewer they are, the closer."""
        count = len(parts.people)
        spots = {1: [0.5 + 0.15 * self.side], 2: [0.31, 0.69], 3: [0.22, 0.5, 0.78]}.get(count, list(np.linspace(0.15, 0.85, count)))
        if count == 1 and parts.things:
            spots = [0.5 - 0.17 * self.side]
        tall = STAGE[1] * (1.0, 0.88, 0.78)[min(count, 3) - 1] if count else 0
        layers = []
        for (name, look, face), along in zip(parts.people, spots):
            figure = portraits.body(name, look, face, round(tall / 600, 2))
            layers.append(Image.new("RGBA", STAGE))
            staging.lay(layers[-1], figure, STAGE[0] * along, STAGE[1] * 1.02 - figure.height / 2, STAGE[1] / 60)
        self.spots = spots
        if count:
            self.subject = (float(np.mean(spots)), 1.02 - tall * 0.72 / STAGE[1])
        return layers

    def _things(self, parts, back):
        """The things on the set's floor: large and in the middle when they are all the shot shows, else beside the people."""
        alone = not parts.people
        layer = Image.new("RGBA", STAGE)
        floor = np.asarray(back.crop((0, STAGE[1] * 4 // 5, *STAGE)).resize((1, 1), Image.BOX), np.float32)[0, 0, :3] / 255
        table = _surface(STAGE[0], round(STAGE[1] * (0.3 if alone else 0.2)), floor)
        layer.alpha_composite(table, (0, STAGE[1] - table.height))
        places = [(0.46, 0.6), (0.74, 0.32), (0.24, 0.28)] if alone else [(0.5 + 0.2 * self.side, 0.38), (0.5 + 0.06 * self.side, 0.24)]
        places = places[:len(parts.things)]
        for thing, (x, share) in zip(parts.things, places):
            image = staging.fitted(props.picture(thing), STAGE[0] * share * 1.2, STAGE[1] * share, (x - 0.5) * -8)
            staging.lay(layer, image, STAGE[0] * x, STAGE[1] * (0.93 - share * 0.05) - image.height / 2, STAGE[1] / 50)
        # The camera looks at the main thing and a little toward the others, or between it and the people.
        aim = (0.6 * places[0][0] + 0.4 * float(np.mean([x for x, _ in places])), 0.93 - places[0][1] * 0.55)
        self.subject = aim if alone else tuple(person * 0.65 + thing * 0.35 for person, thing in zip(self.subject, aim))
        return layer

    def _card(self, parts):
        """The story's outcome as photographs over the place out of focus: the people there, and the place beside them."""
        effect = "dawn" if "dawn" in self.effects else ""
        back = staging.backdrop(parts.place, STAGE, effect).convert("RGB")
        self.back = _brighter(back.filter(ImageFilter.GaussianBlur(18)), 0.45)
        pictures = Image.new("RGBA", STAGE)
        if parts.people:
            staging.lay(pictures, _print(parts._replace(frame="", things=()), 980, 620, -4 * self.side, effect), STAGE[0] * (0.5 - 0.03 * self.side), STAGE[1] * 0.46, 22)
        if parts.place and parts.people:
            staging.lay(pictures, _print(parts._replace(frame="", people=(), things=()), 440, 290, 9 * self.side, effect), STAGE[0] * (0.5 + 0.25 * self.side), STAGE[1] * 0.72, 18)
        for thing, (x, y) in zip(parts.things, [(0.22, 0.76), (0.8, 0.25)]):
            staging.lay(pictures, staging.fitted(props.picture(thing), 420, 320, 12 * self.side), STAGE[0] * (0.5 + (x - 0.5) * -self.side), STAGE[1] * y, 16)
        self.layers = [(pictures, PEOPLE, None)]
        self.subject = (0.5, 0.5)
        self.overlays = []

    def _prepare_effects(self):
        wide = (SIZE[0] + 600, SIZE[1])
        chance = np.random.default_rng(self.index)
        self.fogs = []
        for layer, (cell, strength) in enumerate((((520, 160), 0.26), ((260, 90), 0.16)) if "fog" in self.overlays else ()):
            clouds = noise(wide, cell, self.index * 3 + layer) + noise(wide, (cell[0] / 3, cell[1] / 3), self.index * 3 + layer + 7) * 0.35
            self.fogs.append(to_image(rgb("#8fb5b5") * np.clip((clouds * 0.14 + strength) * (0.25 + grid(wide)[1]), 0, 1)[..., None]))
        self.drops = chance.random((260, 3))
        self.red, self.blue = _light("#ff2a20", 0.08, 0.35, 0.35), _light("#2a62ff", 0.92, 0.35, 0.35)
        self.sun = _light("#ffae55", 0.78, 0.22, 0.6)
        self.torch = ImageChops.add(_light("#fff0d0", 0.5, 0.5, 0.12), Image.new("RGB", SIZE, "#1a262e"))
        self.strike = chance.uniform(0.25, 0.45) * self.seconds

    def _camera(self, time):
        """Where the camera looks: an offset from the stage's centre in parts of its size, and a zoom."""
        progress = _smooth(min(max(time / self.seconds, 0), 1))
        aim = ((self.subject[0] - 0.5) * 0.55, (self.subject[1] - 0.5) * 0.45)
        close = (aim[0], aim[1], 1.24 if self.mixed else 1.34)
        wide = (0.0, 0.0, 1.06)
        moves = {
            "push": (wide, close), "pull": (close, (0.0, 0.02, 1.04)),
            "left": ((0.06, 0.0, 1.18), (-0.06, 0.0, 1.22)), "right": ((-0.06, 0.0, 1.18), (0.06, 0.0, 1.22)),
            "rise": ((0.0, 0.07, 1.2), (0.0, -0.07, 1.16)), "hold": ((aim[0] * 0.4, aim[1] * 0.4, 1.12), (aim[0] * 0.5, aim[1] * 0.5, 1.16))}
        start, end = moves[self.move]
        x, y, zoom = (a + (b - a) * progress for a, b in zip(start, end))
        # A hand-held camera never stands quite still; running and alarms shake it more.
        shake = 0.0025 * (3 if self.action == "run" or "alarm" in self.effects else 1)
        x += shake * (math.sin(time * 1.7 + self.index) + 0.5 * math.sin(time * 4.1))
        y += shake * (math.sin(time * 1.3 + 2 * self.index) + 0.5 * math.sin(time * 3.7))
        return x, y, zoom

    def _seen(self, layer, camera, depth, shift=(0.0, 0.0), clamp=False):
        x, y, zoom = camera
        zoom = zoom ** depth
        width, height = STAGE[0] / zoom, STAGE[1] / zoom
        left = STAGE[0] / 2 + (x * depth - shift[0]) * STAGE[0] - width / 2
        top = STAGE[1] / 2 + (y * depth - shift[1]) * STAGE[1] - height / 2
        if clamp:
            left, top = min(max(left, 0), STAGE[0] - width), min(max(top, 0), STAGE[1] - height)
        scale = width / SIZE[0]
        return layer.transform(SIZE, Image.AFFINE, (scale, 0, left, 0, scale, top), Image.BILINEAR)

    def _walk(self, time, order):
        """How far a person is from their place: they come in from the side one after the other, or run across."""
        if order is None:
            return 0.0, 0.0
        time -= 0.3 * order
        if self.action == "enter":
            progress = min(max(time, 0) / (self.seconds * 0.45), 1)
            side = self.side if abs(self.subject[0] - 0.5) < 0.05 else (1 if self.subject[0] > 0.5 else -1)
            along = (1.3 - self.spots[order] if side > 0 else -0.3 - self.spots[order]) * (1 - _smooth(progress))
            return along, -0.012 * abs(math.sin(time * 7)) * (progress < 1)
        if self.action == "run":
            return self.side * (0.7 - 1.3 * time / self.seconds), -0.02 * abs(math.sin(time * 10))
        return 0.0, 0.003 * math.sin(time * (1.6 + 0.3 * order) + order)

    def frame(self, time):
        if "tape" in self.effects:
            time = math.floor(time * 8) / 8  # a security camera keeps few pictures a second
        camera = self._camera(time)
        image = self._seen(self.back, camera, BACK, clamp=True)
        for layer, depth, order in self.layers:
            seen = self._seen(layer, camera, depth, self._walk(time, order))
            image.paste(seen, mask=seen)
        for effect in self.overlays:
            image = getattr(self, f"_{effect}")(image, time)
        return image

    def _rain(self, image, time):
        pen = ImageDraw.Draw(image, "RGBA")
        for x, y, nearness in self.drops:
            down = (y + time * (1.1 + 1.4 * nearness)) % 1 * 820 - 60
            across, length = x * 1500 - down * 0.22, 14 + 60 * nearness ** 2
            pen.line((across, down, across - length * 0.22, down + length), (190, 220, 235, int(30 + 70 * nearness)), 1 + (nearness > 0.85) + (nearness > 0.97))
        return image

    def _fog(self, image, time):
        for layer, speed in zip(self.fogs, (28, 70)):
            image = ImageChops.screen(image, layer.crop((int(time * speed), 0, int(time * speed) + SIZE[0], SIZE[1])))
        return image

    def _tape(self, image, time):
        grey = _brighter(image.convert("L").convert("RGB"), 1.4)
        image = Image.blend(image, ImageChops.multiply(grey, Image.new("RGB", SIZE, "#c4f0dc")), 0.85)
        band = int(time * 190) % SIZE[1]
        image.paste(_brighter(image.crop((0, band, SIZE[0], band + 26)), 1.35), (11, band))
        pen = ImageDraw.Draw(image, "RGBA")
        for y in range(0, SIZE[1], 6):
            pen.rectangle((0, y, SIZE[0], y + 2), (0, 0, 0, 45))
        for x, across in ((50, 60), (1230, -60)):
            for y, down in ((44, 50), (676, -50)):
                pen.line((x + across, y, x, y, x, y + down), (235, 245, 240, 190), 3)
        if time % 1 < 0.6:
            pen.ellipse((76, 68, 102, 94), "#e02a20")
        return image

    def _alarm(self, image, time):
        swing = 0.5 + 0.5 * math.sin(time * 2 * math.pi * 1.2)
        return ImageChops.screen(image, ImageChops.add(_brighter(self.red, 0.75 * swing), _brighter(self.blue, 0.75 * (1 - swing))))

    def _flash(self, image, time):
        """Lightning, or a camera's flash: a double strike, then the eye slowly sees again."""
        since = time - self.strike
        if since < 0:
            return _brighter(image, 0.8)
        glare = 0.75 * math.exp(-since * 6) + 0.5 * math.exp(-max(since - 0.16, 0) * 9) * (since > 0.16)
        return Image.blend(_brighter(image, 0.8 + 0.5 * glare), Image.new("RGB", SIZE, "#eef4ff"), min(glare, 0.85))

    def _dark(self, image, time):
        aim = (int(170 * math.sin(time * 0.8 - 1.2)), int(60 * math.sin(time * 1.3)))
        return _brighter(ImageChops.multiply(image, ImageChops.offset(self.torch, *aim)), 1.25)

    def _water(self, image, time):
        pen = ImageDraw.Draw(image, "RGBA")
        rise = 190 * _smooth(min(time / self.seconds, 1))
        for layer in range(3):
            level = 660 + 30 * layer - rise
            crest = [(x, level + 8 * math.sin(x / (80 + 30 * layer) + time * (2.2 - layer * 1.5))) for x in range(0, SIZE[0] + 16, 16)]
            pen.polygon([*crest, SIZE, (0, SIZE[1])], (10, 52, 62, 120))
            pen.line(crest, (150, 215, 215, 120), 2)
        return image

    def _dawn(self, image, time):
        return ImageChops.screen(image, _brighter(self.sun, 0.2 + 0.45 * _smooth(min(time / self.seconds, 1))))


def _sound(shot, seconds, seed):
    """What is heard under a shot, besides the music: a mono track a little longer than the shot, so cuts do not click."""
    synth.seed(seed)
    time = np.arange(int(seconds * SAMPLES)) / SAMPLES
    track = np.zeros_like(time)

    def at(start, gain, sound):
        begin = int(start * SAMPLES)
        if 0 <= begin < len(track):
            piece = sound[:len(track) - begin]
            track[begin:begin + len(piece)] += gain * piece

    steady = {"rain": (900, 9000, 0.22), "fog": (60, 400, 0.25), "tape": (2500, 9000, 0.05), "water": (120, 1800, 0.3), "dawn": (200, 1400, 0.1), "dark": (40, 160, 0.2)}
    for effect in shot.effects:
        if effect in steady:
            low, high, gain = steady[effect]
            hiss = np.fft.irfft(np.fft.rfft(np.random.default_rng(seed).normal(size=len(time))) * _band(len(time), low, high), len(time))
            track += gain * hiss / (hiss.std() + 1e-9) * 0.3 * (1 + (0.5 * np.sin(time * 2.6) if effect == "water" else 0))
        if effect == "fog":
            at(0.4, 0.5, synth.mix((0, 1, synth.tone(87, 2.2, harmonics=(1, 0.5, 0.25))), (0, 0.4, synth.tone(130, 2.2, harmonics=(1, 0.3)))))
        if effect == "flash":
            at(shot.strike, 0.9, synth.noise(0.25, 1500, 9000, attack=0.01))
            at(shot.strike + 0.35, 1.0, synth.noise(min(2.4, seconds - shot.strike), 30, 300, attack=0.08))
        if effect == "alarm":
            wail = np.sin(2 * np.pi * np.cumsum(np.where(time % 1 < 0.5, 960, 770)) / SAMPLES)
            track += 0.16 * wail * (0.7 + 0.3 * np.sin(time * 2 * np.pi * 1.2))
        if effect == "dark":
            for beat in np.arange(0.2, seconds, 0.9):
                at(beat, 0.45, synth.thud(55, 0.2))
                at(beat + 0.28, 0.3, synth.thud(50, 0.18))
        if effect == "tape":
            track += 0.03 * np.sin(2 * np.pi * 100 * time)
        if effect == "dawn":
            for start in (0.8, 1.9):
                at(start, 0.18, synth.tone(2100, 0.35, 1300, harmonics=(1, 0.4, 0.2)))
        if effect == "water":
            for start in np.random.default_rng(seed).uniform(0, seconds, 5):
                at(start, 0.25, synth.tone(300, 0.12, 700))
    if shot.action:
        for step in np.arange(0.1, seconds * (0.45 if shot.action == "enter" else 1), 0.5 if shot.action == "enter" else 0.3):
            at(step, 0.35, synth.thud(120 + 40 * (step * 7 % 1), 0.12))
    return track


def _band(length, low, high):
    pitch = np.fft.rfftfreq(length, 1 / SAMPLES)
    return ((pitch > low) & (pitch < high)) / np.sqrt(pitch + 1)


def _music(name, start, seconds):
    raw = subprocess.run(["ffmpeg", "-v", "error", "-ss", str(start), "-t", str(seconds), "-i", CONTENT / f"Audio/Music/{name}.ogg",
                          "-f", "f32le", "-ac", "2", "-ar", str(SAMPLES), "-"], capture_output=True, check=True).stdout
    music = np.frombuffer(raw, np.float32).reshape(-1, 2).astype(float)
    return np.pad(music, ((0, max(0, round(seconds * SAMPLES) - len(music))), (0, 0)))[:round(seconds * SAMPLES)]


def _level(sound):
    return 20 * math.log10(np.sqrt(np.mean(sound ** 2)) + 1e-9)


def _write_sound(file, shots, choice):
    seconds = sum(shot.seconds for shot in shots)
    effects = np.zeros(round(seconds * SAMPLES) + SAMPLES)
    start = 0.0
    for index, shot in enumerate(shots):
        tail = 0.25 if index < len(shots) - 1 else 0
        sound = _sound(shot, shot.seconds + tail, choice + index)
        fade = np.clip(np.minimum(np.arange(len(sound)) / (0.02 * SAMPLES), (len(sound) - np.arange(len(sound))) / (max(tail, 0.05) * SAMPLES)), 0, 1)
        begin = round(start * SAMPLES)
        effects[begin:begin + len(sound)] += sound * fade
        start += shot.seconds
    effects = effects[:round(seconds * SAMPLES)]
    music = _music(MUSIC[choice % len(MUSIC)], choice // len(MUSIC) % 40, seconds)
    # The effects sit a little under the music, whatever each is made of.
    music *= 10 ** ((LOUDNESS - 2 - _level(music)) / 20)
    if np.any(effects):
        effects *= 10 ** ((LOUDNESS - 4 - _level(effects)) / 20)
    mixed = music + effects[:, None]
    time = np.arange(len(mixed)) / SAMPLES
    mixed *= np.clip(np.minimum(time / FADE, (seconds - time) / (2 * FADE)), 0, 1)[:, None]
    mixed *= 10 ** ((LOUDNESS - _level(mixed)) / 20)
    ceiling = 10 ** (PEAK / 20)
    mixed = np.where(np.abs(mixed) > ceiling * 0.7, np.sign(mixed) * (ceiling * 0.7 + ceiling * 0.3 * np.tanh((np.abs(mixed) - ceiling * 0.7) / (ceiling * 0.3))), mixed)
    with wave.open(file, "wb") as out:
        out.setparams((2, 2, SAMPLES, 0, "NONE", ""))
        out.writeframes((np.clip(mixed, -1, 1) * 32767).astype("<i2").tobytes())
    return seconds


def _cut(file, script):
    shots = [Shot(parts, words, index) for index, (parts, words) in enumerate(script)]
    choice = zlib.crc32(file.stem.encode())
    with tempfile.NamedTemporaryFile(suffix=".wav") as sound:
        seconds = _write_sound(sound.name, shots, choice)
        encoder = subprocess.Popen([
            "ffmpeg", "-y", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{SIZE[0]}x{SIZE[1]}", "-r", str(RATE), "-i", "-",
            "-i", sound.name, "-vf", f"fade=in:d={FADE},fade=out:st={seconds - 2 * FADE}:d={2 * FADE}", "-t", str(seconds),
            "-c:v", "libx264", "-preset", "slow", "-crf", "27", "-maxrate", "900k", "-bufsize", "1800k", "-pix_fmt", "yuv420p", "-threads", "2",
            "-c:a", "aac", "-b:a", "80k", "-movflags", "+faststart", file], stdin=subprocess.PIPE)
        start = 0.0
        for number in range(round(seconds * RATE)):
            time = number / RATE
            while start + shots[0].seconds <= time and len(shots) > 1:
                start += shots.pop(0).seconds
            encoder.stdin.write(shots[0].frame(time - start).tobytes())
        encoder.stdin.close()
        if encoder.wait():
            raise RuntimeError(f"ffmpeg could not write {file}")


def make(episodes, again):
    ready = []
    for episode in episodes:
        for block in episode.all("v"):
            script, place = [], block.place
            for picture, words in block.shots:
                parts = staging.parse(episode, picture)
                place = parts.place or place  # a shot that names no place stays where the last one was
                script.append((parts._replace(place=place), tuple(words)))
            waiting = sorted({parts.place for parts, _ in script if staging.is_waiting(parts.place)})
            if waiting:
                print(f"{block.id} waits for the pictures of {', '.join(waiting)}")
            else:
                ingredients = [(parts.ingredients, words) for parts, words in script]
                ready.append(jobs.Job(f"Video/{block.id}.mp4", ingredients, _cut, (script,)))
    jobs.run(ready, again)
