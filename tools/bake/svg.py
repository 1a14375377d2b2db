"""Draws the sprites of an SVG file: the whole picture, or each of its symbols."""

import io
import subprocess
from pathlib import Path
from typing import Sequence
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from PIL import Image

from .item import BakeError, Files
from .sprite import Sprite

NAMESPACE = "http://www.w3.org/2000/svg"
DEFAULT_SCALE = 2


def draw_sprites(path: Path, shared: Sequence[Path]) -> Files:
    """Answers encoded sprites by name. The definitions in the `shared` files are known to all of them."""
    root = _parse(path)
    definitions = [child for file in shared for child in _parse(file)]
    symbols = _symbols(root)
    if not symbols:
        return {path.stem: _draw(path, 1, root.attrib, definitions, list(root))}

    sprites = {}
    text = path.read_text()
    for symbol in symbols:
        name = symbol.get("id")
        line = text.count("\n", 0, max(text.rfind(f'id="{name}"'), 0)) + 1
        if name in sprites:
            raise BakeError(path, line, f"there are two symbols '{name}'")
        attributes = {key: value for key, value in (root.attrib | symbol.attrib).items() if key != "id"}
        sprites[name] = _draw(path, line, attributes, list(root) + definitions, list(symbol))
    return sprites


def sprite_names(path: Path) -> list[str]:
    return [symbol.get("id") for symbol in _symbols(_parse(path))] or [path.stem]


def _symbols(root: Element) -> list[Element]:
    return [symbol for symbol in root.iter(_tag("symbol")) if not symbol.get("id", "_").startswith("_")]


def _tag(name: str) -> str:
    return f"{{{NAMESPACE}}}{name}"


def _parse(path: Path) -> Element:
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(path, error.position[0], str(error)) from None
    if root.tag != _tag("svg"):
        raise BakeError(path, 1, f'the root must be <svg xmlns="{NAMESPACE}">')
    return root


def _draw(path: Path, line: int, attributes: dict, definitions: list[Element], content: list[Element]) -> bytes:
    try:
        _, _, width, height = map(float, attributes["viewBox"].split())
        scale = float(attributes.get("data-scale", DEFAULT_SCALE))
        left, top, right, bottom = (round(float(v) * scale) for v in attributes.get("data-border", "0 0 0 0").split())
    except (KeyError, ValueError):
        raise BakeError(path, line, "a sprite needs a viewBox; it and data-border are four numbers") from None

    size = {"width": str(round(width * scale)), "height": str(round(height * scale))}
    document = Element(_tag("svg"), attributes | size)
    document.extend(content)
    ElementTree.SubElement(document, _tag("defs")).extend(definitions)
    ElementTree.register_namespace("", NAMESPACE)
    result = subprocess.run(["rsvg-convert"], input=ElementTree.tostring(document), capture_output=True)
    if result.returncode != 0:
        raise BakeError(path, line, result.stderr.decode().strip())
    image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    return Sprite(image, (path.name, line), scale, (left, top, right, bottom)).encode()
