"""assets/textures/<name>.svg -> textures/<name>.png: pictures that repeat over a model's surface."""

from pathlib import Path
from typing import Iterator, Sequence

from ..item import BakeError, Files, Item
from ..sprite import Sprite, encode_png
from ..svg import draw_sprites

# The side that a repeated picture may have at most: the game keeps one copy whatever the surface's size.
LARGEST_SIDE = 256


def items(root: Path) -> Iterator[Item]:
    for path in sorted(root.glob("assets/textures/[!_]*.svg")):
        shared = sorted(path.parent.glob("_*.svg"))
        yield Item(f"texture {path.stem}", bake_texture, (path, shared), [path, *shared])


def bake_texture(path: Path, shared: Sequence[Path]) -> Files:
    image = Sprite.decode(draw_sprites(path, shared)[path.stem]).image
    if max(image.size) > LARGEST_SIDE or any(side & (side - 1) for side in image.size):
        raise BakeError(path, 1, f"{image.width} by {image.height}: a repeated picture has sides of a power of two, "
                                 f"at most {LARGEST_SIDE}")
    return {f"textures/{path.stem}.png": encode_png(image.convert("RGB"))}
