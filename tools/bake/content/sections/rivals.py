"""The arena's computer-run commanders, spread evenly between a weakest and a strongest squad."""

from ..book import Book
from ..source import Map

SLOTS = 6


def expand(source: Map, book: Book) -> None:
    count = source["count"]
    for rank in range(1, count + 1):
        height = (count - rank) / (count - 1)
        strength = height ** source["curve"]
        level = round(_between(source["level"], strength))
        formation = source["formations"][rank % len(source["formations"])]
        size = round(_between(source["units"], height ** 0.8))
        units = [_unit(source, book, member, rank + index, strength, level) for index, member in enumerate(formation[:size])]
        book.add("Rivals", {"playerID": f"rival-{rank}", "name": _name(source["names"], rank), "level": max(level, 4),
                            "units": units}, source.place)


def _between(ends: list, share: float) -> float:
    return ends[0] + (ends[1] - ends[0]) * share


def _name(names: Map, rank: int) -> str:
    first, second = names["first"], names["second"]
    return first[rank * 3 % len(first)] + second[(rank * 7 + rank // len(first)) % len(second)]


def _unit(source: Map, book: Book, member: list, variant: int, strength: float, level: int) -> dict:
    guard, pilot, column, row = member
    stars = _between(source["stars"], strength)
    names = [*source["equipment"][variant % len(source["equipment"])], guard, pilot]
    # The slots gain their next star one after another, so that strength rises in small steps.
    items = [f"{name}*{int(stars + slot / SLOTS)}" for slot, name in enumerate(names)]
    return book.unit({"items": items, "level": level, "tile": [column, row]}, source.place)
