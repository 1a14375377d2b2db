"""Oscillators, filters and the room. A signal is an array whose last axis is time."""

import numpy as np

RATE = 44100
TABLE_SIZE = 4096
MAX_HARMONICS = 96
HIGHEST_PARTIAL = 15000
SWEEP_BANDS = 6
ROOM_SEED = 7

# The strength of each harmonic. Waves are summed from them, so that high notes do not alias.
WAVES = {
    "sine": lambda n: 1.0 * (n == 1),
    "triangle": lambda n: n % 2 * (-1.0) ** (n // 2) / n**2,
    "square": lambda n: n % 2 / n,
    "saw": lambda n: 0.7 / n,
}


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def phase_of(frequencies: np.ndarray) -> np.ndarray:
    """In cycles."""
    return np.cumsum(frequencies) / RATE


def oscillate(wave: str, phase: np.ndarray, highest_frequency: float) -> np.ndarray:
    count = int(np.clip(HIGHEST_PARTIAL / highest_frequency, 1, MAX_HARMONICS))
    spectrum = np.concatenate([[0], -1j * WAVES[wave](np.arange(1, count + 1))])
    table = np.fft.irfft(spectrum, TABLE_SIZE) * TABLE_SIZE / 2
    return np.interp(phase % 1 * TABLE_SIZE, np.arange(TABLE_SIZE + 1), np.append(table, table[0]))


def low_pass(signal: np.ndarray, start: float, end: float) -> np.ndarray:
    """The cutoff glides from `start` to `end`: the signal is filtered at a few cutoffs, and those are crossfaded."""
    count = len(signal)
    size = 1 << (count + TABLE_SIZE).bit_length()
    spectrum, frequencies = np.fft.rfft(signal, size), np.fft.rfftfreq(size, 1 / RATE)
    cutoffs = np.geomspace(start, end, 1 if start == end else SWEEP_BANDS)
    position = np.linspace(0, len(cutoffs) - 1, count)
    return sum(np.fft.irfft(spectrum / (1 + (frequencies / cutoff) ** 4))[:count] * (1 - abs(position - band)).clip(0)
               for band, cutoff in enumerate(cutoffs))


def envelope(count: int, attack: float, decay: float, release: float) -> np.ndarray:
    """Starts and ends at silence. `decay` is how many times the level falls by e from start to end."""
    time = np.arange(count) / RATE
    return (time / attack).clip(0, 1) * np.exp(-decay * time / time[-1]) * (time[::-1] / release).clip(0, 1)


def add_room(stereo: np.ndarray, share: float, seconds: float) -> np.ndarray:
    """The convolution is circular: a loop's last echoes sound under its first notes, and anything else is padded."""
    count = stereo.shape[-1]
    length = min(samples(seconds), count)
    noise = np.random.default_rng(ROOM_SEED).standard_normal((2, length))
    response = np.array([low_pass(side, 7000, 1500) - low_pass(side, 220, 220) for side in noise])
    response *= envelope(length, 0.02, 6.5, 0.05)
    response /= np.linalg.norm(response, axis=1, keepdims=True)
    return stereo + share * np.fft.irfft(np.fft.rfft(stereo) * np.fft.rfft(response, count), count)
