"""Reads YAML into maps and lists that remember where they stand, so that any mistake can name its file and line."""

from dataclasses import dataclass
from pathlib import Path
from typing import Any

import yaml

from ..item import BakeError


@dataclass(frozen=True)
class Place:
    path: Path
    line: int

    def error(self, message: str) -> BakeError:
        return BakeError(self.path, self.line, message)


class Map(dict):
    """A missing member is a mistake in the source."""

    place: Place

    def __missing__(self, key):
        raise self.place.error(f"'{key}' is missing")


class List(list):
    place: Place


@dataclass
class Tagged:
    """`!tag value`, which waits until the catalogue is known."""

    tag: str
    value: Any
    place: Place


def read_source(path: Path) -> Map:
    loader = getattr(yaml, "CSafeLoader", yaml.SafeLoader)(path.read_text(encoding="utf-8"))
    try:
        root = loader.get_single_node()
        if not isinstance(root, yaml.MappingNode):
            raise BakeError(path, 1, "expected a map of collections and sections")
        return _convert(root, loader, path)
    except yaml.MarkedYAMLError as error:
        raise BakeError(path, error.problem_mark.line + 1, error.problem) from None


def _convert(node: yaml.Node, loader, path: Path) -> Any:
    place = Place(path, node.start_mark.line + 1)
    is_tagged = node.tag.startswith("!")
    if isinstance(node, yaml.ScalarNode):
        value = node.value if is_tagged else loader.construct_object(node)
    elif isinstance(node, yaml.SequenceNode):
        value = List(_convert(child, loader, path) for child in node.value)
        value.place = place
    else:
        value = Map()
        value.place = place
        for key_node, child in node.value:
            # As text, or a member called "on" or "no" would become a truth value.
            key = int(key_node.value) if key_node.value.isdigit() and not key_node.style else key_node.value
            if key in value:
                raise BakeError(path, key_node.start_mark.line + 1, f"'{key}' is given twice")
            value[key] = _convert(child, loader, path)
    return Tagged(node.tag[1:], value, place) if is_tagged else value
