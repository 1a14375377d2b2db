"""The guards with their chains and shards, their special attacks, and the table that ties the two."""

from ..book import Book, Category
from ..catalogue import add_unique, chain, declare_unique
from ..source import Map

CHARGE_STATS = ("kcharge", "kelmar")
ATTACK_TERMS = ("Battle/Attack/Name", "Battle/Attack/Type", "Battle/Attack/Desc", "Tooltips/SpecialAttacks")


def declare(source: Map, book: Book) -> None:
    for name, guard in source["list"].items():
        declare_unique(book, name, guard, Category.guard)


def expand(source: Map, book: Book) -> None:
    for name, guard in source["list"].items():
        _add_chain(book, name, guard, source)
        _add_special(book, name, guard, source["specialCharge"])


def _attack_id(guard: Map, level: int) -> int:
    return 10 * guard["kind"] + level


def _add_chain(book: Book, name: str, guard: Map, source: Map) -> None:
    icon = book.sprite(f"Guards_Full[guard_{name}_full]", guard.place)
    charges, bonus = source["specialCharge"], guard["bonus"]
    for entry in chain(book, name):
        level = source["stars"]["specialLevel"][entry.star - 1]
        pace = charges[level - 1] / charges[0]
        percents = bonus | {stat: (100 + bonus.get(stat, 0)) * pace - 100 for stat in CHARGE_STATS}
        add_unique(book, entry, guard, source["stars"], percents, icon, modelID=f"guard_{name}",
                   guardType=guard["family"], customAttributes={"specialAttackIDs": [_attack_id(guard, level)]})


def _add_special(book: Book, name: str, guard: Map, charges: list[int]) -> None:
    levels = []
    for index, (charge, (consume, attack, effect)) in enumerate(zip(charges, guard["actions"])):
        attack_id = _attack_id(guard, index + 1)
        asset = f"{guard['family']}_{index + 1}"
        for category in ATTACK_TERMS:
            book.term(f"{category}/{attack_id}", guard.place)
        book.add("SpecialAttacks", {"specialAttackID": attack_id, "studioName": asset, "minCharge": charge,
                                    "targetDetails": _at_level(guard["special"], index)}, guard.place)
        levels.append({"specialAttackID": attack_id, "consumeAction": consume, "attackAction": attack,
                       "effectAction": effect, "shotID": attack_id, "asset": asset})
    book.add("GuardTable", {"modelID": f"guard_{name}", "family": guard["family"], "standardShotID": guard["kind"],
                            "levels": levels}, guard.place)


def _at_level(value, index: int):
    if isinstance(value, dict):
        return {key: _at_level(member, index) for key, member in value.items()}
    return value[index] if isinstance(value, list) else value
