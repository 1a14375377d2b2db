"""Loot tables. Other sections may call `add_table` with a map of the same form."""

from ..book import Book
from ..source import List, Place


def expand(source: List, book: Book) -> None:
    for table in source:
        add_table(book, table, table.place)


def add_table(book: Book, table: dict, place: Place) -> None:
    """A table with a `counter` is a drop table, and one without is a source's."""
    rarities = table.get("rarities", [])
    if rarities and sum(rarity["chance"] for rarity in rarities) != 100:
        raise place.error(f"the chances of loot table {table['id']} do not add up to 100")
    values, items = {}, {}
    for index, rarity in enumerate(rarities):
        name = f"rarity{index}"
        items[name] = book.rewards(rarity["of"], place)
        values[name] = {"percentChance": rarity["chance"], "rarityLocaID": rarity.get("rarity", index)}
        if rarity.get("featured", True):
            ids = [reward["itemID"] for reward in items[name] if "itemID" in reward]
            values[name]["content"] = {"itemID": list(dict.fromkeys(ids)), "type": "item", "amount": 1}
    kind = _drop_table(book, table, place) if "counter" in table else _source_table(table, items, place)
    book.add("LootTables", {"tableID": table["id"], **kind, "rarityValues": values, "items": items}, place)


def _drop_table(book: Book, table: dict, place: Place) -> dict:
    use = {"type": "challenge", "challengeID": table["challenge"]} if "challenge" in table else {"type": "genericBattle"}
    return {"type": "dropTable", "use": use, "groupCounterName": table["counter"],
            "groupCounterCost": table.get("cost", 1), "noOfDrops": table.get("drops", 1),
            "guarenteedRewards": book.rewards(table.get("guaranteed", []), place)}


def _source_table(table: dict, items: dict, place: Place) -> dict:
    if any(reward["type"] != "item" for rewards in items.values() for reward in rewards):
        raise place.error(f"loot table {table['id']} is a source's, which holds only items")
    return {"type": "Standard", "tableName": table["id"], "tableDescription": table["id"]}
