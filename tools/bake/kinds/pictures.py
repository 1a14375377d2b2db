"""assets/sprites/Cards/places.svg -> pictures/<chapter_N>.png: the quest lines' pictures, which the backend serves."""

from pathlib import Path
from typing import Iterator

from ..item import Files, Item
from ..svg import draw_sprites

SOURCE = "assets/sprites/Cards/places.svg"


def items(root: Path) -> Iterator[Item]:
    path = root / SOURCE
    shared = sorted(path.parent.glob("_*.svg")) + sorted(path.parent.parent.glob("_*.svg"))
    yield Item("pictures", draw_pictures, (path, shared), [path, *shared])


def draw_pictures(path: Path, shared: list[Path]) -> Files:
    return {f"pictures/{name}.png": picture for name, picture in draw_sprites(path, shared).items()
            if name.startswith("chapter_")}
