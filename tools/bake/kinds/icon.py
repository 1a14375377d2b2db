"""assets/sprites/icon.svg -> icon.png, for the window and the desktop."""

from pathlib import Path
from typing import Iterator, Sequence

from ..item import Files, Item
from ..sprite import Sprite, encode_png
from ..svg import draw_sprites


def items(root: Path) -> Iterator[Item]:
    for path in root.glob("assets/sprites/icon.svg"):
        shared = sorted(path.parent.glob("_*.svg"))
        yield Item("icon", bake_icon, (path, shared), [path, *shared])


def bake_icon(path: Path, shared: Sequence[Path]) -> Files:
    return {"icon.png": encode_png(Sprite.decode(draw_sprites(path, shared)[path.stem]).image)}
