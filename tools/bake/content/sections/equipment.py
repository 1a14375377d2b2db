"""The lines of equipment, with their stats, chains and levelling rules."""

from typing import Iterator

from ..book import Book, Category, Entry
from ..catalogue import add_item, add_stats, add_step, chain, declare_chain
from ..source import Map


def declare(source: Map, book: Book) -> None:
    for category, _, name, line in _lines(source):
        declare_chain(book, name, line, category)


def expand(source: Map, book: Book) -> None:
    for category, slot, name, line in _lines(source):
        materials = {"parts": slot["parts"], "resource": line["resource"], "component": line["component"]}
        costs = [[" ".join(materials.get(word, word) for word in cost.split()) for cost in step]
                 for step in source["upgrades"]]
        for entry in chain(book, name):
            power = round(source["power"] * source["growth"]["strong"] ** (entry.star - 1))
            add_item(book, entry, f"{category.name}_{name}", basePower=power,
                     powerLevelIncrease=source["powerPerLevel"], baseStatsID=entry.id)
            add_stats(book, "BaseStatsStructures", entry, _stats(source, line, entry.star))
            add_step(book, entry, costs, featuredCost=book.item(slot["parts"], slot.place).id)
            _add_levelling(book, entry, source)


def _lines(source: Map) -> Iterator[tuple[Category, Map, str, Map]]:
    for slot_name, slot in source["slots"].items():
        for name, line in slot["lines"].items():
            yield Category[slot_name], slot, name, line


def _stats(source: Map, line: Map, star: int) -> dict:
    def grown(stat: str, value: float) -> float:
        growth = source["growth"]["strong" if stat in source["strongStats"] else "others"]
        # A drawback stays as it is.
        return round(value * growth ** (star - 1)) if value > 0 else value

    return {stat: grown(stat, value) for stat, value in line["stats"].items()}


def _add_levelling(book: Book, entry: Entry, source: Map) -> None:
    levels = source["levels"]

    def increase(share: float) -> dict:
        return {"stats": dict.fromkeys(source["strongStats"], share), "statMods": {}}

    book.add("ItemLevelDetails", {
        "itemID": entry.id,
        "baseStatDetails": {"baseStatID": entry.id},
        "increasePerLevel": increase(levels["gain"]),
        "specialIncreasePerLevel": increase(levels["milestoneGain"]),
        "specialIncreaseGap": levels["milestoneGap"],
        "baseCost": {"credits": levels["credits"][entry.star - 1]},
        "baseCostIncrease": levels["creditGrowth"],
        "consumableCost": {"itemID": book.item(levels["consumable"], levels.place).id,
                           "amount": levels["consumables"][entry.star - 1]},
    }, entry.place)
