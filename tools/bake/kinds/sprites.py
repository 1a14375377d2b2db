"""assets/sprites/<Sheet>/ and assets/models/cards.txt -> atlases/<Sheet>.json and its pages."""

from collections import defaultdict
from pathlib import Path
from typing import Iterator

from ..atlas import pack_sheet
from ..cards import draw_card, read_cards
from ..item import Item
from ..modelling.recipe import recipe_sources
from ..svg import draw_sprites


def items(root: Path) -> Iterator[Item]:
    sheets = defaultdict(list)
    for path in sorted(root.glob("assets/sprites/*/[!_]*.svg")):
        shared = sorted(path.parent.glob("_*.svg")) + sorted(path.parent.parent.glob("_*.svg"))
        sheets[path.parent.name].append(Item(f"drawing {path.name}", draw_sprites, (path, shared), [path, *shared]))
    card_list = root / "assets/models/cards.txt"
    for card in read_cards(card_list):
        sheets[card.sheet].append(Item(f"card {card.name} {card.size} {card.yaw} {card.pitch} {card.reach}",
                                       draw_card, (card,), recipe_sources(card.model)))
    for sheet, pictures in sheets.items():
        yield Item(f"sheet {sheet}", pack_sheet, (sheet,), needs=pictures)
