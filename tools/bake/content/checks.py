"""What the content must hold to, across its files."""

import csv
from pathlib import Path
from typing import Any, Iterator

from ..cards import read_cards
from ..svg import sprite_names
from .book import Book, Category, Document

# Member -> the collection and member that it names. A member refers wherever it stands, also in a list.
REFERENCES = {
    "itemID": ("GameItems", "itemID"),
    "newItemID": ("GameItems", "itemID"),
    "nextStarRatingID": ("GameItems", "itemID"),
    "featuredCost": ("GameItems", "itemID"),
    "baseStatsID": ("BaseStatsStructures", "statsStructureID"),
    "statsModifierIDs": ("StatsModifiers", "statsStructureID"),
    "specialAttackIDs": ("SpecialAttacks", "specialAttackID"),
    "dropID": ("DismantleDropList", "dropID"),
    "groupCounterName": ("GroupCounterDetails", "groupCounterName"),
    "tableID": ("LootTables", "tableID"),
}
# Items come from quests and sources, so what nothing grants can only be told when there are both.
GRANTING_COLLECTIONS = ("Quests", "SourceDetails")
MINUTES_A_DAY = 24 * 60


def check(book: Book, assets: Path) -> None:
    check_references(book)
    check_chains(book)
    check_counters(book)
    if all(map(book.documents, GRANTING_COLLECTIONS)):
        check_obtainable(book)
    _check_known(book.terms, _terms(assets), "term")
    _check_known(book.sprites, _sprites(assets), "sprite")


def check_references(book: Book) -> None:
    known = {target: {document.members.get(target[1]) for document in book.documents(target[0])}
             for target in REFERENCES.values()}
    for collection, documents in book.collections.items():
        for document in documents:
            for member, value in _references(document.members):
                if value not in known[REFERENCES[member]]:
                    raise _error(collection, document, f"{member} {value} is not in {REFERENCES[member][0]}")


def check_chains(book: Book) -> None:
    items = {document.members["itemID"]: document.members for document in book.documents("GameItems")}
    steps = {document.members["itemID"]: document for document in book.documents("EquipmentCraftingDetails")}
    for document in book.documents("GameItems"):
        if document.members["categoryId"] <= Category.sensor and document.members["itemID"] not in steps:
            raise _error("GameItems", document, "it is in no star chain")
    for item_id, step in steps.items():
        item, following = items[item_id], items.get(step.members.get("nextStarRatingID"))
        if (following is None) != step.members.get("isHighestStarRating", False):
            raise _error("EquipmentCraftingDetails", step, "a chain must end at its highest star, and only there")
        if following and not (following["itemID"] > item_id and following["starRating"] == item["starRating"] + 1
                              and following["categoryId"] == item["categoryId"]):
            raise _error("EquipmentCraftingDetails", step, f"item {following['itemID']} is not its next star")


def check_counters(book: Book) -> None:
    for counter in book.documents("GroupCounterDetails"):
        interval = counter.members.get("passiveGainIntervalInMinutes", 0)
        if interval <= 0 or MINUTES_A_DAY % interval:
            raise _error("GroupCounterDetails", counter, "its interval does not divide the day")


def check_obtainable(book: Book) -> None:
    """Every item is given by something, or made of what is."""
    held = set()
    for collection, documents in book.collections.items():
        for document in documents:
            if collection != "AccountPresets" or document.members["state"] == "new":
                held.update(_granted(document.members, collection))

    makers = [(item.members["itemID"], [item.members["unlockCost"]]) for item in book.documents("GameItems")
              if "unlockCost" in item.members and item.members["starRating"] == 1]
    makers += [(recipe.members["newItemID"], recipe.members["cost"]) for recipe in book.documents("BaseCraftingDetails")]
    makers += [(step.members["nextStarRatingID"], [step.members, *step.members["cost"]])
               for step in book.documents("EquipmentCraftingDetails") if "nextStarRatingID" in step.members]
    while made := {item for item, needs in makers
                   if item not in held and all(need["itemID"] in held for need in needs if "itemID" in need)}:
        held |= made

    if missing := [entry for entry in book.items.values() if entry.id not in held]:
        names = ", ".join(dict.fromkeys(entry.name for entry in missing))
        raise missing[0].place.error(f"nothing grants item {missing[0].id}; out of reach are: {names}")


def _granted(members: dict, collection: str) -> Iterator[int]:
    # A cost names no level, and the units of opponents are not given.
    for found in _maps(members):
        if "itemID" in found and "level" in found and ("itemCount" in found or collection == "AccountPresets"):
            yield found["itemID"]


def _maps(value: Any) -> Iterator[dict]:
    if isinstance(value, dict):
        yield value
        value = list(value.values())
    if isinstance(value, list):
        for member in value:
            yield from _maps(member)


def _references(members: dict) -> Iterator[tuple[str, Any]]:
    for found in _maps(members):
        for member in found.keys() & REFERENCES.keys():
            values = found[member] if isinstance(found[member], list) else [found[member]]
            yield from ((member, value) for value in values)


def _error(collection: str, document: Document, message: str) -> Exception:
    member, key = list(document.members.items())[1]
    return document.place.error(f"{collection}, {member} {key}: {message}")


def _check_known(wanted: dict, known: set[str], what: str) -> None:
    if missing := [key for key in wanted if key not in known]:
        raise wanted[missing[0]].error(f"there is no {what} " + ", ".join(missing))


def _terms(assets: Path) -> set[str]:
    return {row[0] for path in assets.glob("terms/**/*.csv")
            for row in csv.reader(path.read_text(encoding="utf-8").splitlines(keepends=True)) if row}


def _sprites(assets: Path) -> set[str]:
    drawn = {f"{path.parent.name}[{name}]" for path in assets.glob("sprites/*/[!_]*.svg") for name in sprite_names(path)}
    return drawn | {f"{card.sheet}[{card.name}]" for card in read_cards(assets / "models/cards.txt")}
