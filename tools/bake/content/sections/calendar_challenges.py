"""Calendar challenges: ladders of stages, each stage an opponent with a drop table, and the weekdays they run on."""

from ..book import Book
from ..source import Map
from .loot import add_table

STAGE_ID_FACTOR = 10
GUARD_AND_PILOT = 2
ROWS = (1, 0, 2)
WEEKDAYS = 7


def expand(source: Map, book: Book) -> None:
    days = [[] for _ in range(WEEKDAYS)]
    for ladder in source["ladders"]:
        _add_ladder(book, source, ladder)
        for weekday in ladder["weekdays"]:
            days[weekday].append(ladder["id"])
    for weekday, ids in enumerate(days):
        book.add("CalendarChallengeWeek", {"weekday": weekday, "calendarChallengeIDs": ids}, source.place)


def _add_ladder(book: Book, source: Map, ladder: Map) -> None:
    name = ladder["name"]
    book.term(f"Challenges/{name}", ladder.place)
    book.term(f"Challenges/{name}_Desc", ladder.place)
    if "event" in ladder:
        book.term(f"Challenges/{ladder['event']}", ladder.place)
    stage_ids = []
    for index, stage in enumerate(ladder["stages"]):
        stage_id = ladder["id"] * STAGE_ID_FACTOR + index + 1
        stage_ids.append(stage_id)
        book.add("Opponents", {"name": f"calendar-{stage_id}", "challengeID": stage_id, "squadName": ladder["enemy"],
                               "units": _units(book, source["kits"], stage, ladder.place)}, stage.place)
        add_table(book, _loot(stage_id, ladder, stage, index), stage.place)
        book.sprite(stage_picture(ladder["image"], index), stage.place)
    book.sprite(ladder["image"], ladder.place)
    book.add("CalendarChallenges", {
        "calendarChallengeID": ladder["id"], "stageChallengeIDs": stage_ids,
        "requirements": ladder.get("requirements", []), "imageID": ladder["image"],
        "locaID": name, "eventID": ladder.get("event", "")}, ladder.place)


def stage_picture(image: str, index: int) -> str:
    """A stage's own picture, its ladder's place with the stage's line-up: "Sheet[name]" becomes "Sheet[name_N]"."""
    place = f"_{index + 1}"
    return image[:-1] + place + "]" if image.endswith("]") else image + place


def _units(book: Book, kits: Map, stage: Map, place) -> list[dict]:
    units, columns = [], []
    for name in stage["squad"]:
        kit = kits[name]
        ahead = columns.count(kit["column"])
        if ahead == len(ROWS):
            raise place.error(f"column {kit['column']} has no room for '{name}'")
        columns.append(kit["column"])
        stars = [max(1, stage["stars"] - (slot < GUARD_AND_PILOT)) for slot in range(len(kit["items"]))]
        units.append(book.unit({"items": [f"{item}*{star}" for item, star in zip(kit["items"], stars)],
                                "level": stage["level"], "tile": [kit["column"], ROWS[ahead]]}, place))
    return units


def _loot(stage_id: int, ladder: Map, stage: Map, index: int) -> dict:
    parts, resource, shard = ladder["drops"]
    grade = 1 + index // 2
    return {"id": stage_id, "challenge": stage_id, "counter": "dailyChallenge", "drops": 2,
            "guaranteed": [f"{stage['credits']} credits", f"{10 + 5 * index} xp"],
            "rarities": [
                {"chance": 70, "of": [f"{2 * grade} {parts}", f"{3 * grade} {resource}"], "featured": False},
                {"chance": 30, "of": [f"{grade + 1} {shard}_shard"]}]}
