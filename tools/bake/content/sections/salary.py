"""The salary table: its segments with their pay, the clip slots, and the prices of a freeze."""

from ..book import Book
from ..source import Map


def expand(source: Map, book: Book) -> None:
    segments, first = [], 1
    for row in source["segments"]:
        items = [{"itemID": reward["itemID"], "itemCount": reward["itemCount"]}
                 for reward in book.rewards(row.get("items", []), row.place)]
        segments.append({"from": first, "to": row["to"], "credits": row["credits"], "sparks": row["sparks"],
                         "prestigepoints": 0, "itemsData": items})
        first = row["to"] + 1

    freezes = [{"costList": [{"clips": option["clips"], "cost": option["base"] + option["perSpark"] * segment["sparks"]}
                             for option in source["freezes"]]} for segment in segments]
    for kind, members in {
        "clipDetails": {"clips": [{"currencyType": "LEVEL", "cost": level} for level in source["slotLevels"]]},
        "clipDuration": {"clipDuration": source["clipHours"] * 3600},
        "clipSegments": {"clipSegments": segments},
        "freezeCosts": {"clips": freezes},
    }.items():
        book.add("Salaries", {"type": kind, "apiKey": source["apiKey"]} | members, source.place)
