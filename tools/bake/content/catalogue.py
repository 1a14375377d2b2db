"""What the sections that make items share."""

from enum import IntEnum

from .book import STAR_ID_STEP, STATS, Book, Category, Entry
from .source import Map, Place

STARS = range(1, 8)
SHARD_ID_OFFSET = 800
SHARD_STAR = {Category.pilot: 4, Category.guard: 5}
GROWING_STATS = ("health", "kinetic", "energy")

Shape = IntEnum("Shape", "Default FactionBadge ItemContainer ItemMaterial Resource CategoryMaterial Shard", start=0)


def declare_chain(book: Book, name: str, source: Map, category: Category) -> None:
    for star in STARS:
        entry = Entry(source["id"] + STAR_ID_STEP * (star - 1), name, category, star, source.place)
        book.name_item(name if star == 1 else f"{name}*{star}", entry)


def declare_unique(book: Book, name: str, source: Map, category: Category) -> None:
    """A guard or a pilot, and its shard."""
    declare_chain(book, name, source, category)
    shard = Entry(source["id"] + SHARD_ID_OFFSET, f"{name}_shard", Category.shard, SHARD_STAR[category], source.place)
    book.name_item(shard.name, shard)


def chain(book: Book, name: str) -> list[Entry]:
    return [book.item(f"{name}*{star}", book.items[name].place) for star in STARS]


def add_item(book: Book, entry: Entry, icon: str, **members) -> None:
    for text in ("Name", "Tag", "Desc"):
        book.term(f"Equipment/{text}/{entry.name}", entry.place)
    book.add("GameItems", {"itemID": entry.id, "categoryId": entry.category.value, "starRating": entry.star,
                           "nameID": entry.name, "descriptionID": entry.name, "studioName": entry.name,
                           "iconID": book.sprite(f"Items[{icon}]", entry.place), **members}, entry.place)


def add_stats(book: Book, collection: str, entry: Entry, values: dict, **members) -> None:
    book.add(collection, {"statsStructureID": entry.id, **members, **stat_record(values, entry.place)}, entry.place)


def stat_record(values: dict, place: Place) -> dict:
    if unknown := values.keys() - set(STATS):
        raise place.error(f"there is no stat '{unknown.pop()}'")
    return {stat: values[stat] for stat in STATS if values.get(stat)}


def add_step(book: Book, entry: Entry, costs: list, **members) -> None:
    """The step from this star to the next; `costs` holds the price of every step of the chain."""
    is_top = entry.star == STARS[-1]
    upgrade = {} if is_top else {"nextStarRatingID": entry.id + STAR_ID_STEP,
                                 "cost": book.costs(costs[entry.star - 1], entry.place)}
    book.add("EquipmentCraftingDetails", {"itemID": entry.id, "isHighestStarRating": is_top, **members, **upgrade},
             entry.place)


def add_unique(book: Book, entry: Entry, source: Map, stars: Map, percents: dict, icon: str, **members) -> None:
    """One star of a guard or a pilot; with the first comes its shard."""
    shard = book.items[f"{entry.name}_shard"]
    if entry.star == 1:
        add_item(book, shard, icon, shapeID=Shape.Shard.value)
    add_item(book, entry, icon, powerModifier=stars["power"][entry.star - 1], statsModifierIDs=[entry.id],
             unlockCost={"itemID": shard.id, "itemCount": source["unlock"]}, **members)
    growth = stars["growth"][entry.star - 1]
    percents = percents | {stat: percents.get(stat, 0) + growth for stat in GROWING_STATS}
    add_stats(book, "StatsModifiers", entry, {stat: round(value) / 100 for stat, value in percents.items()},
              isStatsModifier=True)
    costs = [[f"{shards} {shard.name}", f"{credits} credits"] for shards, credits in zip(stars["shards"], stars["credits"])]
    add_step(book, entry, costs, featuredCost=shard.id)
