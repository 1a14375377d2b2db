"""One oscillator or noise with its envelope and filters: what sounds and voices are made of."""

import numpy as np

from ..modelling.recipe import Arguments, Statement
from .signals import RATE, WAVES, envelope, low_pass, oscillate, phase_of, samples


def draw_layer(statement: Statement, pitch: float = 1, held: float = 0) -> np.ndarray:
    """Within a voice, frequencies are multiples of `pitch`, and a layer with `tail` lasts as long as its note."""
    args = Arguments(statement)
    tail = args.scalar("tail", 0)
    seconds = held + tail if tail else args.scalar("for")
    count = samples(seconds)
    if count < 2:
        raise statement.error("a layer needs a length")
    time = np.arange(count) / RATE

    signal = _source(args, time, pitch)
    if (low := args.vector("low", 2, 0)).all():
        signal = low_pass(signal, *low)
    if (high := args.vector("high", 2, 0)).all():
        signal = signal - low_pass(signal, *high)
    if statement.verb == "noise":
        signal *= 0.5 / signal.std()
    if drive := args.scalar("drive", 0):
        signal = np.tanh(signal * drive)
    rate, depth = args.vector("tremolo", 2, 0)
    signal *= 1 - depth * np.sin(np.pi * rate * time) ** 2
    signal *= envelope(count, args.scalar("attack", 0.003), args.scalar("decay", 5), tail or seconds / 5)
    signal = _repeated(signal * args.scalar("gain", 1), args)
    args.finish()
    return signal


def _source(args: Arguments, time: np.ndarray, pitch: float) -> np.ndarray:
    wave = args.statement.verb
    if wave == "noise":
        # Seeded by the words, so that moving a line leaves its sound as it was.
        return np.random.default_rng(list("".join(args.statement.words).encode())).standard_normal(len(time))
    if wave not in WAVES:
        raise args.statement.error(f"expected noise or one of {', '.join(WAVES)}, found '{wave}'")
    stops = args.numbers() * pitch
    if not len(stops) or stops.min() <= 0:
        raise args.statement.error(f"'{wave}' needs frequencies above zero")
    frequencies = np.exp(np.interp(time, np.linspace(0, time[-1], len(stops)), np.log(stops)))
    rate, depth = args.vector("vibrato", 2, 0)
    phase = phase_of(frequencies * (1 + depth * np.sin(2 * np.pi * rate * time)))
    ratio, index = args.vector("fm", 2, 0)
    phase += index / (2 * np.pi) * np.sin(2 * np.pi * ratio * phase) * np.exp(-3 * time / time[-1])
    return oscillate(wave, phase, stops.max())


def _repeated(signal: np.ndarray, args: Arguments) -> np.ndarray:
    starts = args.scalar("at", 0) + np.arange(args.scalar("times", 1)) * args.scalar("every", 0)
    result = np.zeros(samples(starts[-1]) + len(signal))
    for start in map(samples, starts):
        result[start:start + len(signal)] += signal
    return result
