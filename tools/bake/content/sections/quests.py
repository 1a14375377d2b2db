"""The campaign: each line is written once, and played in every difficulty that gives it a grade."""

from ..book import Book
from ..source import Map
from .loot import add_table

LINE_ID_STEP = 10
QUEST_ID_FACTOR = 10
ROWS = (1, 0, 2)
GUARD_AND_PILOT = 2


def expand(source: Map, book: Book) -> None:
    for level, difficulty in enumerate(source["difficulties"]):
        for line in source["lines"]:
            if line["id"] in difficulty["grades"]:
                _add_line(book, source, line, level)
        steps = [{"starsCount": stars, "rewards": book.rewards(rewards, difficulty.place)}
                 for stars, rewards in difficulty["starRewards"].items()]
        book.add("QuestLineDifficultyRewards", {"difficulty": level, "rewardList": steps}, difficulty.place)


def _add_line(book: Book, source: Map, line: Map, level: int) -> None:
    line_id = line["id"] + LINE_ID_STEP * level
    difficulty = source["difficulties"][level]
    grade = difficulty["grades"][line["id"]]
    book.term(f"Quests/QuestLine/{line['id']}/Title", line.place)
    for name in ("LorePreview", "LoreHeader", "LoreBody"):
        book.term(f"Quests/QuestLine/{line_id}/{name}", line.place)

    quest_ids = []
    for index, quest in enumerate(line["quests"]):
        quest_id = line_id * QUEST_ID_FACTOR + index + 1
        quest_ids.append(quest_id)
        loca_id = line["id"] * QUEST_ID_FACTOR + index + 1
        book.term(f"Quests/Quest/{loca_id}/Title", quest.place)
        book.add("Quests", {"questID": quest_id, "locaID": loca_id, "isLive": True, "restrictions": [],
                            "requirements": [{"type": "challenge", "challengeID": quest_id}],
                            "rewards": book.rewards(_first_win(quest, grade, level), quest.place)}, quest.place)
        reserves = [kit for kit in line.get("reserves", []) if kit not in quest["squad"]]
        kits = quest["squad"] + reserves[:max(0, difficulty["squadSize"] - len(quest["squad"]))]
        book.add("Opponents", {"name": f"quest-{quest_id}", "challengeID": quest_id, "squadName": line["enemy"],
                               "units": _units(book, source["kits"], kits, grade, index, quest)}, quest.place)
        add_table(book, _loot(quest_id, quest, grade, level), quest.place)
    book.add("QuestLines", {"questLineID": line_id, "locaID": line["id"], "difficulty": level, "isLive": True,
                            "quests": quest_ids}, line.place)


def _first_win(quest: Map, grade: Map, level: int) -> list[str]:
    prize = quest["prize"] if level == 0 else [f"{3 + 2 * level} {quest['shard']}_shard"]
    return [*prize, f"{3 * grade['credits']} credits", f"{grade['xp']} xp"]


def _units(book: Book, kits: Map, names: list[str], grade: Map, index: int, quest: Map) -> list[dict]:
    units, columns = [], []
    for name in names:
        kit = kits[name]
        ahead = columns.count(kit["column"])
        if ahead == len(ROWS):
            raise quest.place.error(f"column {kit['column']} has no room for '{name}'")
        columns.append(kit["column"])
        # Machines and pilots lag a star behind their equipment, as a player's do.
        stars = [max(1, grade["stars"] - (slot < GUARD_AND_PILOT)) for slot in range(len(kit["items"]))]
        units.append(book.unit({"items": [f"{item}*{star}" for item, star in zip(kit["items"], stars)],
                                "level": grade["levels"][index],
                                "tile": [kit["column"], ROWS[(ahead + index * kit["column"]) % len(ROWS)]]},
                               quest.place))
    return units


def _loot(quest_id: int, quest: Map, grade: Map, level: int) -> dict:
    parts, resource, piece = quest["drops"]
    return {"id": quest_id, "challenge": quest_id, "counter": "battle", "drops": 2,
            "guaranteed": [f"{grade['credits']} credits", "10 xp"],
            "rarities": [
                {"chance": 76, "of": [f"{1 + level} {parts}", f"{2 + 2 * level} {resource}"], "featured": False},
                {"chance": 6, "of": [f"{piece}*{1 + level}"], "featured": False},
                {"chance": 18, "of": [f"{1 + level} {quest['shard']}_shard"]}]}
