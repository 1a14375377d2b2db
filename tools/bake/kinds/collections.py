"""content/**/*.yaml -> collections/<Collection>.json. See docs/content.md."""

from pathlib import Path
from typing import Iterator

from ..content import sections
from ..content.build import bake_content
from ..item import Item


def items(root: Path) -> Iterator[Item]:
    # The sections are found at run time, so the cache only knows of their code if they count as sources.
    sources = [*root.glob("content/**/*.yaml"), *Path(sections.__file__).parent.glob("*.py"),
               *root.glob("assets/terms/**/*.csv"), *root.glob("assets/sprites/*/*.svg"),
               *root.glob("assets/models/*/*.model"), root / "assets/models/cards.txt"]
    yield Item("collections", bake_content, (root,), sorted(sources))
