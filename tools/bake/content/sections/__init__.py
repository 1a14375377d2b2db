"""One module for each section of the sources, named as the section and found by being here.

Each has `expand(source, book)`, which adds documents. One that makes items also has `declare(source, book)`, which
names them before anything is expanded.
"""

import importlib
import pkgutil
from types import ModuleType


def all_sections() -> dict[str, ModuleType]:
    return {found.name: importlib.import_module(f"{__name__}.{found.name}") for found in pkgutil.iter_modules(__path__)}
