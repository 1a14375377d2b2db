"""The unit of baking, and the error by which a source is refused."""

import hashlib
import inspect
import sys
from dataclasses import dataclass
from functools import cache, cached_property
from pathlib import Path
from typing import Callable, Sequence

Files = dict[str, bytes]
"""What an item makes: contents by path below baked/."""


class BakeError(Exception):
    """A mistake in a source. Prints as a compiler's error does, so that editors can jump to it."""

    def __init__(self, path: Path | str, line: int, message: str):
        super().__init__(path, line, message)

    def __str__(self) -> str:
        return "{}:{}: error: {}".format(*self.args)


@dataclass(frozen=True, eq=False)
class Item:
    """Files that are made together, and made again only when a source or the code that makes them has changed.

    `make` is a module-level function, run in a worker process as `make(*args)`. It must read nothing but `sources`.
    The arguments are no part of the key, so whatever they add to the sources belongs in `name`.
    An item with `needs` gets their files as one more argument, a list of `Files`; those are not installed.
    """

    name: str
    make: Callable[..., Files]
    args: tuple = ()
    sources: Sequence[Path] = ()
    needs: Sequence["Item"] = ()

    @cached_property
    def key(self) -> str:
        parts = [self.name, _code_digest(self.make.__module__)]
        parts += [source.name + _digest(source) for source in self.sources]
        parts += [need.key for need in self.needs]
        return hashlib.sha256("\n".join(parts).encode()).hexdigest()[:32]


def _digest(path: Path) -> str:
    return hashlib.sha256(path.read_bytes()).hexdigest()


@cache
def _code_digest(module_name: str) -> str:
    """Covers a module and all that it imports from this package, so that editing one kind leaves the others baked."""
    seen, pending = set(), [module_name]
    while pending:
        name = pending.pop()
        if name not in seen:
            seen.add(name)
            used = (inspect.getmodule(value) for value in vars(sys.modules[name]).values())
            pending += [module.__name__ for module in used if module and module.__name__.startswith(__package__ + ".")]
    return "".join(_digest(Path(sys.modules[name].__file__)) for name in sorted(seen))
