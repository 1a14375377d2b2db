"""All the content while it is being made: the documents by collection, the items by name, and what they refer to."""

import re
from collections import defaultdict
from dataclasses import dataclass
from enum import IntEnum
from typing import Any, Iterable

from .source import Place, Tagged

STATS = ("health", "defense", "kinetic", "energy", "speed", "kcharge", "kelmar", "hitChance", "evadeChance",
         "critChance", "critModifier", "counterChance", "counterModifier")
STAR_ID_STEP = 1000

_CURRENCY = re.compile(r"credits|sparks|xp|prestigepoints|timer|ticket\d*")
_AMOUNT = re.compile(r"(?:(\d+) +)?(\w+(?:\*\d+)?)(?:@(\d+))?")


class Category(IntEnum):
    pilot = 1
    guard = 2
    weapon = 3
    armour = 4
    core = 5
    sensor = 6
    shard = 9
    material = 10


@dataclass
class Entry:
    """One item of the catalogue; each star of a chain is one."""

    id: int
    name: str
    category: Category
    star: int
    place: Place


@dataclass
class Document:
    members: dict
    place: Place


class Book:
    def __init__(self):
        self.collections: dict[str, list[Document]] = defaultdict(list)
        self.items: dict[str, Entry] = {}
        self.terms: dict[str, Place] = {}
        self.sprites: dict[str, Place] = {}

    def add(self, collection: str, members: dict, place: Place) -> None:
        """The first member tells the document from the others of its collection. Tags within are resolved later."""
        self.collections[collection].append(Document(members, place))

    def documents(self, collection: str) -> list[Document]:
        return self.collections.get(collection, [])

    def name_item(self, name: str, entry: Entry) -> None:
        if name in self.items:
            raise entry.place.error(f"there are two items '{name}'")
        self.items[name] = entry

    def term(self, key: str, place: Place) -> str:
        """Notes that the term must exist."""
        self.terms.setdefault(key, place)
        return key

    def sprite(self, key: str, place: Place) -> str:
        """Notes that Sheet[name] must exist, and answers the name."""
        self.sprites.setdefault(key, place)
        return key.partition("[")[2].rstrip("]")

    def item(self, name: str, place: Place) -> Entry:
        """`laser`, or `laser*3` for its third star."""
        entry = self.items.get(str(name).removesuffix("*1"))
        if entry is None:
            raise place.error(f"there is no item '{name}'")
        return entry

    def reward(self, text: str, place: Place) -> dict:
        """`500 credits`, `3 metal`, `laser*2@10` (level 10), or `5 energy:battle`."""
        if energy := re.fullmatch(r"(\d+) +energy:(\w+)", str(text)):
            return {"type": "energy", "groupCounterName": energy[2], "count": int(energy[1])}
        count, name, level = _split_amount(text, place)
        if _CURRENCY.fullmatch(name):
            return {"type": "currency", "currencyType": name, "amount": count}
        return {"type": "item", "itemID": self.item(name, place).id, "itemCount": count, "level": level}

    def rewards(self, texts: Iterable[str], place: Place) -> list[dict]:
        return [self.reward(text, place) for text in texts]

    def cost(self, text: str, place: Place) -> dict:
        count, name, _ = _split_amount(text, place)
        if _CURRENCY.fullmatch(name):
            return {"type": "currency", "currencyType": name.upper(), "amount": count}
        return {"type": "item", "itemID": self.item(name, place).id, "itemCount": count}

    def costs(self, texts: Iterable[str], place: Place) -> list[dict]:
        return [self.cost(text, place) for text in texts]

    def unit(self, source: dict, place: Place) -> dict:
        """`{items: [...], level: N, tile: [column, row]}` as a unit of a squad; `name@N` overrides the level."""
        unit = {}
        for text in source["items"]:
            _, name, level = _split_amount(text, place, source.get("level", 1))
            entry = self.item(name, place)
            slot = f"{entry.category.name}ID"
            if entry.category > Category.sensor or slot in unit:
                raise place.error(f"the unit has no free slot for '{name}'")
            unit[slot] = {"itemID": entry.id, "level": level if entry.category > Category.guard else 1}
        if "tile" in source:
            column, row = source["tile"]
            unit["locationData"] = {"0": {"row": row, "col": column}}
        return unit

    def resolve(self, value: Any) -> Any:
        """The value as plain JSON, with every tag replaced by what it stands for."""
        if isinstance(value, Tagged):
            return self._resolve_tag(value)
        if isinstance(value, dict):
            return {key: self.resolve(member) for key, member in value.items()}
        if isinstance(value, (list, tuple)):
            return [self.resolve(member) for member in value]
        return value

    def _resolve_tag(self, tagged: Tagged) -> Any:
        readers = {
            "item": (str, lambda name, place: self.item(name, place).id),
            "items": (list, lambda names, place: [self.item(name, place).id for name in names]),
            "reward": (str, self.reward), "rewards": (list, self.rewards),
            "cost": (str, self.cost), "costs": (list, self.costs),
            "unit": (dict, self.unit), "term": (str, self.term), "sprite": (str, self.sprite),
        }
        if tagged.tag not in readers:
            raise tagged.place.error(f"there is no tag !{tagged.tag}")
        shape, read = readers[tagged.tag]
        if not isinstance(tagged.value, shape):
            raise tagged.place.error(f"!{tagged.tag} takes a {shape.__name__}")
        return read(tagged.value, tagged.place)


def _split_amount(text: str, place: Place, level: int = 1) -> tuple[int, str, int]:
    match = _AMOUNT.fullmatch(str(text))
    if not match or match[1] == "0":
        raise place.error(f"'{text}' is not of the form '3 name*2@10'")
    return int(match[1] or 1), match[2], int(match[3] or level)
