"""assets/sounds/*.sounds -> sounds/<name>.ogg for each sound in them."""

import subprocess
from pathlib import Path
from typing import Iterator

import numpy as np

from ..audio.mixer import mix_recipe
from ..audio.signals import RATE
from ..item import BakeError, Files, Item
from ..modelling.recipe import recipe_sources

# Without a fixed serial number the encoder picks one at random, and no two bakes are alike.
ENCODER = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=4", "--serial=1", "-"]


def items(root: Path) -> Iterator[Item]:
    for path in sorted(root.glob("assets/sounds/*.sounds")):
        yield Item(f"sounds {path.stem}", bake_sounds, (path,), recipe_sources(path))


def bake_sounds(path: Path) -> Files:
    return {f"sounds/{name}.ogg": _encode(stereo, path) for name, stereo in mix_recipe(path).items()}


def _encode(stereo: np.ndarray, path: Path) -> bytes:
    result = subprocess.run(ENCODER, input=(stereo.T * 32767).astype("<i2").tobytes(), capture_output=True)
    if result.returncode != 0:
        raise BakeError(path, 1, result.stderr.decode().strip())
    return result.stdout
