"""The character's level table."""

from ..book import Book
from ..source import Map


def expand(source: Map, book: Book) -> None:
    curve, total = source["experience"], 0
    for level in range(1, source["cap"] + 1):
        step = int(round(curve["first"] + curve["linear"] * (level - 1) + curve["square"] * (level - 1) ** 2, -1))
        row = {"level": level, "type": "rewards", "xpReq": total, "rewards": _rewards(source, level, book)}
        total += step
        if level == source["cap"]:
            row |= {"type": "maxLevel", "nextXPReq": total}
        book.add("LevelRequirements", row, source.place)


def _rewards(source: Map, level: int, book: Book) -> list[dict]:
    if level == 1:
        return []
    extras = source["extras"].get(level, [])
    sparks = [] if any(extra.endswith(" sparks") for extra in extras) else [f"{source['sparks']} sparks"]
    return book.rewards([f"{source['creditsPerLevel'] * level} credits", *sparks, *extras], source["extras"].place)
