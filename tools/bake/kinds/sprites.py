"""assets/sprites/<Sheet>/ -> atlases/<Sheet>.json and its pages."""

from pathlib import Path
from typing import Iterator

from ..atlas import pack_sheet
from ..item import Item
from ..svg import draw_sprites


def items(root: Path) -> Iterator[Item]:
    for folder in sorted(root.glob("assets/sprites/*/")):
        pictures = list(_drawings(folder))
        if pictures:
            yield Item(f"sheet {folder.name}", pack_sheet, (folder.name,), needs=pictures)


def _drawings(folder: Path) -> Iterator[Item]:
    shared = sorted(folder.glob("_*.svg")) + sorted(folder.parent.glob("_*.svg"))
    for path in sorted(folder.glob("[!_]*.svg")):
        yield Item(f"drawing {path.name}", draw_sprites, (path, shared), [path, *shared])
