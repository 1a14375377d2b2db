"""Packs sprites into the pages of a sheet."""

import json

import numpy as np
from PIL import Image

from .item import BakeError, Files
from .sprite import Sprite

PAGE_SIZE = 2048
# A sprite larger than this on a side gets a page of its own. Such a picture is mostly shown alone and large, and the
# GPU copies whole pages, at the detail of the largest draw: on a shared page, one portrait at full size would bring its
# neighbours along at full size.
OWN_PAGE_SIDE = PAGE_SIZE // 4
PADDING = 4  # repeats each sprite's edge, so that filtering and the first mipmaps never reach a neighbour
BLEED_STEPS = 3


def pack_sheet(sheet: str, sources: list[Files]) -> Files:
    sprites = _collect(sheet, sources)
    places = _arrange(sprites)
    files, pages = {}, []
    for page in range(max(place["page"] for place in places.values()) + 1):
        pages.append(f"{sheet}_{page}.pam")
        on_page = [(sprites[name], place) for name, place in places.items() if place["page"] == page]
        files[f"atlases/{pages[-1]}"] = _encode_pam(_paint(on_page))
    entries = {name: places[name] | {"border": sprite.border, "scale": sprite.scale}
               for name, sprite in sorted(sprites.items())}
    files[f"atlases/{sheet}.json"] = json.dumps({"pages": pages, "sprites": entries}).encode()
    return files


def _encode_pam(page: Image.Image) -> bytes:
    """Uncompressed, so that the game streams a page to the GPU without decoding or keeping it."""
    header = f"P7\nWIDTH {page.width}\nHEIGHT {page.height}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n"
    return header.encode() + page.tobytes()


def _collect(sheet: str, sources: list[Files]) -> dict[str, Sprite]:
    sprites = {}
    for source in sources:
        for name, data in source.items():
            sprite = Sprite.decode(data)
            if name in sprites:
                raise BakeError(*sprite.origin, f"sheet {sheet} already has '{name}' from {sprites[name].origin[0]}")
            if max(sprite.image.size) + 2 * PADDING > PAGE_SIZE:
                raise BakeError(*sprite.origin, f"'{name}' is larger than a page; lower its data-scale")
            sprites[name] = sprite
    return sprites


def _arrange(sprites: dict[str, Sprite]) -> dict[str, dict]:
    """Fills shelves from the top, tallest sprites first, after the large sprites' pages of their own."""
    large = sorted(name for name, sprite in sprites.items() if max(sprite.image.size) > OWN_PAGE_SIDE)
    places = {name: {"page": page, "x": PADDING, "y": PADDING, "w": sprites[name].image.width,
                     "h": sprites[name].image.height} for page, name in enumerate(large)}
    page, x, y, shelf_height = len(large), 0, 0, 0
    shared = [entry for entry in sprites.items() if entry[0] not in places]
    for name, sprite in sorted(shared, key=lambda entry: (-entry[1].image.height, entry[0])):
        width, height = (side + 2 * PADDING for side in sprite.image.size)
        if x + width > PAGE_SIZE:
            x, y, shelf_height = 0, y + shelf_height, 0
        if y + height > PAGE_SIZE:
            page, x, y, shelf_height = page + 1, 0, 0, 0
        places[name] = {"page": page, "x": x + PADDING, "y": y + PADDING,
                        "w": sprite.image.width, "h": sprite.image.height}
        x, shelf_height = x + width, max(shelf_height, height)
    return places


def _paint(placed: list[tuple[Sprite, dict]]) -> Image.Image:
    width = max(place["x"] + place["w"] for _, place in placed) + PADDING
    height = max(place["y"] + place["h"] for _, place in placed) + PADDING
    page = Image.new("RGBA", (width, height))
    for sprite, place in placed:
        pixels = np.pad(np.array(sprite.image), ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), "edge")
        page.paste(Image.fromarray(_bleed(pixels)), (place["x"] - PADDING, place["y"] - PADDING))
    return page


def _bleed(pixels: np.ndarray) -> np.ndarray:
    """Spreads colour into clear pixels: with straight alpha, filtering would otherwise darken every outline."""
    coloured = pixels[..., 3] > 0
    for _ in range(BLEED_STEPS):
        for axis, step in ((0, 1), (0, -1), (1, 1), (1, -1)):
            reached = np.roll(coloured, step, axis) & ~coloured
            pixels[reached, :3] = np.roll(pixels, step, axis)[reached, :3]
            coloured |= reached
    return pixels
