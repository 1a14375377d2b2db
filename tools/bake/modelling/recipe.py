"""Reads a recipe into a tree of statements: one a line, nested by indentation."""

from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from ..item import BakeError

LIBRARY_SUFFIX = ".parts"


@dataclass
class Statement:
    path: Path
    line: int
    verb: str
    words: list[str]
    children: list["Statement"] = field(default_factory=list)

    def error(self, message: str) -> BakeError:
        return BakeError(self.path, self.line, message)

    def number(self, word: str) -> float:
        if not _is_number(word):
            raise self.error(f"expected a number, found '{word}'")
        return float(word)


class Arguments:
    """A statement's words as leading names, leading numbers, and options that are each followed by their values."""

    def __init__(self, statement: Statement, names: int = 0):
        self.statement = statement
        if len(statement.words) < names:
            raise statement.error(f"'{statement.verb}' needs {names} name(s)")
        self.names = statement.words[:names]
        self._unread = {"": []}
        option = ""
        for word in statement.words[names:]:
            if _is_number(word) or (option in ("fade", "axis") and not self._unread[option]):
                self._unread[option].append(word)
            else:
                option = word
                self._unread[option] = []

    def numbers(self, count: int | None = None) -> np.ndarray:
        return self.vector("", count)

    def vector(self, option: str, count: int | None, default=None) -> np.ndarray:
        """A single number stands for all of them when the option has a default."""
        if option not in self._unread:
            if default is None:
                raise self.statement.error(f"'{self.statement.verb}' needs '{option}'")
            return np.broadcast_to(np.array(default, float), count)
        values = np.array([self.statement.number(word) for word in self._unread.pop(option)])
        if default is not None and len(values) == 1:
            return np.repeat(values, count)
        if count is not None and len(values) != count:
            raise self.statement.error(f"'{option or self.statement.verb}' takes {count} number(s)")
        return values

    def scalar(self, option: str, default: float | None = None) -> float:
        return float(self.vector(option, 1, default)[0])

    def word(self, option: str, default: str | None = None) -> str | None:
        return next(iter(self._unread.pop(option, [])), default)

    def flag(self, option: str) -> bool:
        return self._unread.pop(option, None) is not None

    def finish(self) -> None:
        for option, values in self._unread.items():
            if option or values:
                raise self.statement.error(f"'{self.statement.verb}' does not take '{option or values[0]}'")


def read_recipe(path: Path, including: tuple[Path, ...] = ()) -> list[Statement]:
    """`include name` stands for the statements of name.parts beside the file."""
    top = []
    open_blocks = [(-1, top)]
    for number, text in enumerate(path.read_text().splitlines(), 1):
        words = text.partition("#")[0].split()
        if not words:
            continue
        statement = Statement(path, number, words[0], words[1:])
        indent = len(text) - len(text.lstrip())
        while open_blocks[-1][0] >= indent:
            open_blocks.pop()
        if statement.verb == "include":
            open_blocks[-1][1].extend(_include(statement, (*including, path)))
        else:
            open_blocks[-1][1].append(statement)
            open_blocks.append((indent, statement.children))
    return top


def recipe_sources(path: Path) -> list[Path]:
    return [path, *sorted(path.parent.glob("*" + LIBRARY_SUFFIX))]


def _include(statement: Statement, including: tuple[Path, ...]) -> list[Statement]:
    library = statement.path.with_name("".join(statement.words) + LIBRARY_SUFFIX)
    if not library.exists():
        raise statement.error(f"there is no {library.name}")
    if library in including:
        raise statement.error(f"{library.name} includes itself")
    return read_recipe(library, including)


def _is_number(word: str) -> bool:
    try:
        return bool(np.isfinite(float(word)))
    except ValueError:
        return False
