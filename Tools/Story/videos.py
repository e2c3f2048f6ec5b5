"""Cuts the story's videos: slow camera moves over staged pictures, with weather, music and the sound of each shot."""

import math
import subprocess
import tempfile
import wave
import zlib

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageEnhance

import jobs
import staging
from drawing import grid, noise, rgb, to_image
from source import CONTENT

SIZE = (1280, 720)
STAGE = (1536, 864)
RATE = 24
SHOT_SECONDS = 3.4
DISSOLVE_SECONDS = 0.6
SAMPLES = 44100
MUSIC = ["Menu", "Playlist_1", "Playlist_2", "Playlist_3"]


def _light(paint, x, y, spread):
    across, down = grid(SIZE)
    return to_image(rgb(paint) * np.exp(-((across - x) ** 2 * 2.5 + (down - y) ** 2) / spread)[..., None])


def _scaled(image, amount):
    return ImageEnhance.Brightness(image).enhance(amount)


class Shot:
    """One picture under a moving camera. The foreground moves further than the background, which gives depth."""

    def __init__(self, parts, effect, index):
        self.effect, self.direction = effect, (1, -1)[index % 2]
        self.back, self.front = (staging.vignette(layer, 0.6, (0.5, 0.45)) for layer in staging.layers(parts, STAGE, effect))
        self.back = self.back.convert("RGB")
        wide = (SIZE[0] + 400, SIZE[1])
        clouds = noise(wide, (420, 130), index) + noise(wide, (130, 50), index + 1) * 0.4
        self.fog = to_image(rgb("#8fb5b5") * np.clip((clouds * 0.12 + 0.26) * (0.2 + grid(wide)[1]), 0, 1)[..., None])
        self.drops = np.random.default_rng(index).random((170, 3))
        self.red, self.blue, self.sun = _light("#e02a20", 0.05, 0.4, 0.4), _light("#2a62f0", 0.95, 0.4, 0.4), _light("#ffae55", 0.2, 0.3, 0.7)
        self.torch = ImageChops.add(_light("#fff0d0", 0.5, 0.5, 0.2), Image.new("RGB", SIZE, "#26343c"))

    def frame(self, time):
        progress = time / (SHOT_SECONDS + DISSOLVE_SECONDS)
        image = self._seen(self.back, progress, 0.5)
        front = self._seen(self.front, progress, 1)
        image.paste(front, mask=front)
        return getattr(self, f"_{self.effect}")(image, time) if self.effect else image

    def _seen(self, layer, progress, nearness):
        zoom = 1.04 + 0.1 * nearness * (progress if self.direction > 0 else 1 - progress)
        width, height = STAGE[0] / zoom, STAGE[1] / zoom
        left = (STAGE[0] - width) * (0.5 + 0.6 * nearness * self.direction * (progress - 0.5))
        top = (STAGE[1] - height) * 0.55
        return layer.resize(SIZE, Image.BILINEAR, (left, top, left + width, top + height))

    def _rain(self, image, time):
        pen = ImageDraw.Draw(image, "RGBA")
        for x, y, nearness in self.drops:
            down = (y + time * (1.3 + nearness)) % 1 * 800 - 60
            across, length = x * 1440 - down * 0.2, 22 + 40 * nearness
            pen.line((across, down, across - length * 0.2, down + length), (190, 220, 230, int(25 + 55 * nearness)), 1 + (nearness > 0.8))
        return image

    def _fog(self, image, time):
        return ImageChops.screen(image, self.fog.crop((int(time * 60), 0, int(time * 60) + SIZE[0], SIZE[1])))

    def _tape(self, image, time):
        image = Image.blend(image, ImageChops.multiply(_scaled(image.convert("L").convert("RGB"), 1.5), Image.new("RGB", SIZE, "#c4f0dc")), 0.8)
        band = int(time * 170) % SIZE[1]
        image.paste(_scaled(image.crop((0, band, SIZE[0], band + 22)), 1.3), (9, band))
        pen = ImageDraw.Draw(image, "RGBA")
        for y in range(0, SIZE[1], 8):
            pen.rectangle((0, y, SIZE[0], y + 2), (0, 0, 0, 40))
        for x, across in ((50, 60), (1230, -60)):
            for y, down in ((44, 50), (676, -50)):
                pen.line((x + across, y, x, y, x, y + down), (235, 245, 240, 190), 3)
        if time % 1 < 0.6:
            pen.ellipse((76, 68, 102, 94), "#e02a20")
        return image

    def _alarm(self, image, time):
        swing = 0.5 + 0.5 * math.sin(time * 2 * math.pi)
        return ImageChops.screen(image, _scaled(Image.blend(self.red, self.blue, swing), 0.6))

    def _flash(self, image, time):
        since = time - 1
        return Image.blend(image, Image.new("RGB", SIZE, "#f0f6ff"), 0.7 * math.exp(-since * 5)) if since > 0 else _scaled(image, 0.7)

    def _dark(self, image, time):
        return _scaled(ImageChops.multiply(image, ImageChops.offset(self.torch, int(110 * math.sin(time * 0.9 - 1.5)), 0)), 1.2)

    def _water(self, image, time):
        pen = ImageDraw.Draw(image, "RGBA")
        for layer in range(3):
            crest = [(x, 640 + 26 * layer - 26 * time + 9 * math.sin(x / (90 + 30 * layer) + time * (2 - layer * 1.7))) for x in range(0, SIZE[0] + 16, 16)]
            pen.polygon([*crest, SIZE, (0, SIZE[1])], (10, 52, 62, 130))
            pen.line(crest, (150, 215, 215, 110), 2)
        return image

    def _dawn(self, image, time):
        return ImageChops.screen(image, _scaled(self.sun, 0.12 + 0.08 * time))


def _sound(effect, time, seed):
    """What is heard under a shot, besides the music."""
    def hiss(low, high):
        spectrum = np.fft.rfft(np.random.default_rng(seed).normal(size=len(time)))
        pitch = np.fft.rfftfreq(len(time), 1 / SAMPLES)
        band = np.fft.irfft(spectrum * ((pitch > low) & (pitch < high)) / np.sqrt(pitch + 1), len(time))
        return band / band.std()

    def tone(pitch):
        return np.sin(2 * np.pi * np.cumsum(np.broadcast_to(pitch, time.shape)) / SAMPLES)

    sounds = {
        "rain": lambda: 0.035 * hiss(700, 9000),
        "fog": lambda: 0.02 * hiss(60, 500) + 0.05 * (tone(87) + 0.5 * tone(174) + 0.25 * tone(261)) * np.exp(-(time - 1.8) ** 4),
        "tape": lambda: 0.012 * hiss(2000, 8000) + 0.015 * tone(100),
        "alarm": lambda: 0.03 * tone(760 + 170 * np.sin(time * 2 * np.pi)),
        "flash": lambda: 0.14 * hiss(40, 1500) * (time > 1) * np.exp(-np.abs(time - 1) * 3.5),
        "dark": lambda: 0.2 * tone(58) * (np.exp(-(time % 1 - 0.1) ** 2 * 500) + 0.6 * np.exp(-(time % 1 - 0.38) ** 2 * 500)),
        "water": lambda: 0.04 * hiss(150, 2200) * (1 + 0.6 * np.sin(time * 3)),
        "dawn": lambda: 0.015 * hiss(200, 1600) * (1 + 0.7 * np.sin(time * 1.5))}
    return sounds[effect]() * np.clip(np.minimum(time, time[-1] - time) / DISSOLVE_SECONDS, 0, 1) if effect else 0 * time


def _write_sound(file, effects, seconds):
    track = np.zeros(round(seconds * SAMPLES) + 1)
    time = np.arange(int((SHOT_SECONDS + DISSOLVE_SECONDS) * SAMPLES)) / SAMPLES
    for index, effect in enumerate(effects):
        start = int(index * SHOT_SECONDS * SAMPLES)
        track[start:start + len(time)] += _sound(effect, time, index)
    with wave.open(file, "wb") as out:
        out.setparams((1, 2, SAMPLES, 0, "NONE", ""))
        out.writeframes((np.clip(track, -1, 1) * 32767).astype("<i2").tobytes())


def _cut(file, script):
    shots = [Shot(parts, effect, index) for index, (parts, effect) in enumerate(script)]
    seconds = len(shots) * SHOT_SECONDS + DISSOLVE_SECONDS
    choice = zlib.crc32(file.stem.encode())
    music = CONTENT / f"Audio/Music/{MUSIC[choice % len(MUSIC)]}.ogg"
    with tempfile.NamedTemporaryFile(suffix=".wav") as sound:
        _write_sound(sound.name, [shot.effect for shot in shots], seconds)
        encoder = subprocess.Popen([
            "ffmpeg", "-y", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{SIZE[0]}x{SIZE[1]}", "-r", str(RATE), "-i", "-",
            "-ss", str(choice // len(MUSIC) % 30), "-i", music, "-i", sound.name, "-filter_complex",
            f"[2]aformat=channel_layouts=stereo[effects];[1][effects]amix=normalize=0,afade=in:d=0.6,afade=out:st={seconds - 1.2}:d=1.2[sound];"
            f"[0]fade=in:d=0.6,fade=out:st={seconds - 0.7}:d=0.7[picture]", "-map", "[picture]", "-map", "[sound]", "-t", str(seconds),
            "-c:v", "libx264", "-preset", "fast", "-crf", "26", "-maxrate", "560k", "-bufsize", "1120k", "-pix_fmt", "yuv420p", "-threads", "1",
            "-c:a", "aac", "-b:a", "72k", "-movflags", "+faststart", file], stdin=subprocess.PIPE)
        for number in range(round(seconds * RATE)):
            index = min(int(number / RATE / SHOT_SECONDS), len(shots) - 1)
            time = number / RATE - index * SHOT_SECONDS
            image = shots[index].frame(max(time, 0))
            if index and time < DISSOLVE_SECONDS:
                image = Image.blend(shots[index - 1].frame(time + SHOT_SECONDS), image, max(time, 0) / DISSOLVE_SECONDS)
            encoder.stdin.write(image.tobytes())
        encoder.stdin.close()
        if encoder.wait():
            raise RuntimeError(f"ffmpeg could not write {file}")


def make(episodes, again):
    ready = []
    for episode in episodes:
        for block in episode.all("v"):
            script, place = [], block.place
            for picture, effect in block.shots:
                parts = staging.parse(episode, picture)
                place = parts.place or place  # a shot that names no place stays where the last one was
                script.append((parts._replace(place=place), effect))
            waiting = sorted({parts.place for parts, _ in script if staging.is_waiting(parts.place)})
            if waiting:
                print(f"{block.id} waits for the pictures of {', '.join(waiting)}")
            else:
                ingredients = [(parts.ingredients, effect) for parts, effect in script]
                ready.append(jobs.Job(f"Video/{block.id}.mp4", ingredients, _cut, (script,)))
    jobs.run(ready, again)
