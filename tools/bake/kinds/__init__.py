"""One module a kind of baked data. Each has `items(root: Path) -> Iterable[Item]` and is found by being here."""

import importlib
import pkgutil
from pathlib import Path

from ..item import Item


def all_items(root: Path) -> list[Item]:
    modules = [importlib.import_module(f"{__name__}.{found.name}") for found in pkgutil.iter_modules(__path__)]
    return [item for module in modules for item in module.items(root)]
