"""Turns the `sound` and `music` blocks of a recipe into samples."""

import re
from pathlib import Path
from typing import Iterator

import numpy as np

from ..modelling.recipe import Arguments, Statement, read_recipe
from .layer import draw_layer
from .signals import add_room, envelope, samples

NOTE = re.compile(r"([A-G])(b?)(\d)")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
HITS = {"x": 1.0, "o": 0.45}
REST, TIE, BAR = ".", "-", "|"

Placed = tuple[int, np.ndarray, float]  # first sample, signal, pan from -1 to 1
Voices = dict[str, list[Statement]]


def mix_recipe(path: Path) -> dict[str, np.ndarray]:
    """Answers stereo samples within -1 and 1, by name."""
    voices, sounds = {}, {}
    for block in read_recipe(path):
        args = Arguments(block, 1)
        name = args.names[0]
        if block.verb not in ("voice", "sound", "music") or not block.children:
            raise block.error("expected 'voice', 'sound' or 'music', with lines below it")
        if block.verb == "voice":
            voices[name] = block.children
        elif name in sounds:
            raise block.error(f"there are two sounds '{name}'")
        else:
            level = args.scalar("level", 0.8)
            mixed = (_mix_music if block.verb == "music" else _mix_sound)(args, voices)
            sounds[name] = mixed * level / abs(mixed).max()
        args.finish()
    return sounds


def _mix_sound(args: Arguments, voices: Voices) -> np.ndarray:
    share, seconds = args.vector("room", 2, (0.1, 0.25))
    parts = list(_parts(args.statement, voices, 1))
    count = max(start + len(signal) for start, signal, _ in parts) + samples(seconds)
    return add_room(_sum(parts, count), share, seconds) * envelope(count, 0.001, 0, 0.02)


def _mix_music(args: Arguments, voices: Voices) -> np.ndarray:
    beat = 60 / args.scalar("tempo")
    mixed = _sum(_parts(args.statement, voices, beat), samples(beat * args.scalar("beats")))
    return add_room(mixed, *args.vector("room", 2, (0.4, 2.5)))


def _sum(parts: Iterator[Placed], count: int) -> np.ndarray:
    """What runs over the end comes in at the start."""
    mixed = np.zeros((2, count))
    for start, signal, pan in parts:
        sides = np.sqrt([[1 - pan], [1 + pan]])
        while len(signal):
            start %= count
            head, signal = signal[:count - start], signal[count - start:]
            mixed[:, start:start + len(head)] += sides * head
            start += len(head)
    return mixed


def _parts(block: Statement, voices: Voices, beat: float) -> Iterator[Placed]:
    for line in block.children:
        if line.verb == "play":
            yield from _play(line, voices, beat)
        else:
            yield 0, draw_layer(line), 0


def _play(statement: Statement, voices: Voices, beat: float) -> Iterator[Placed]:
    args = Arguments(statement, 1)
    if args.names[0] not in voices:
        raise statement.error(f"there is no voice '{args.names[0]}'")
    at, step = args.scalar("at", 0) * beat, args.scalar("step", 1) * beat
    gain, pan, times = args.scalar("gain", 1), args.scalar("pan", 0), int(args.scalar("times", 1))
    delay, echo = args.vector("echo", 2, 0)
    args.finish()

    words = [(word, line) for line in statement.children for word in (line.verb, *line.words) if word != BAR] * times
    drawn = {}
    for index, (word, line) in enumerate(words):
        if word in (REST, TIE):
            continue
        steps = 1
        while index + steps < len(words) and words[index + steps][0] == TIE:
            steps += 1
        if (word, steps) not in drawn:
            drawn[word, steps] = gain * _chord(word, line, voices[args.names[0]], steps * step)
        start = at + index * step
        yield samples(start), drawn[word, steps], pan
        if echo:
            yield samples(start + delay * beat), drawn[word, steps] * echo, -0.7
            yield samples(start + 2 * delay * beat), drawn[word, steps] * echo**2, 0.7


def _chord(word: str, line: Statement, voice: list[Statement], held: float) -> np.ndarray:
    pitches = [1] if word in HITS else [_frequency(note, line) for note in word.split("+")]
    layers = [draw_layer(layer, pitch, held) for pitch in pitches for layer in voice]
    count = max(map(len, layers))
    return HITS.get(word, 1) * sum(np.pad(layer, (0, count - len(layer))) for layer in layers)


def _frequency(note: str, line: Statement) -> float:
    match = NOTE.fullmatch(note)
    if not match:
        raise line.error(f"expected a note such as A4 or Bb2, found '{note}'")
    letter, flat, octave = match.groups()
    return 440 * 2 ** (int(octave) - 4 + (SEMITONES[letter] - len(flat) - SEMITONES["A"]) / 12)
