"""A rule and a drop list for every slot and star."""

from ..book import Book, Category
from ..catalogue import STARS
from ..source import Map

# The slot's material, and its bar in the estimate.
PARTS = {"weapon": ("weapon_parts", "weaponMaterials"), "armour": ("armour_plates", "armorMaterials"),
         "core": ("core_cells", "coreMaterials"), "sensor": ("sensor_chips", "sensorMaterials")}


def expand(source: Map, book: Book) -> None:
    for slot, chances in source["chances"].items():
        for star in STARS:
            drop_id = 10 * Category[slot] + star
            book.add("DismantleDetails", {"dismantleID": drop_id, "categoryID": Category[slot].value, "starRating": star,
                                          "dropID": drop_id, "creditCost": source["credits"][star - 1]}, source.place)
            book.add("DismantleDropList", {"dropID": drop_id, **_drops(book, source, slot, chances, star)}, source.place)


def _drops(book: Book, source: Map, slot: str, chances: list[float], star: int) -> dict:
    material, bar = PARTS[slot]
    parts, amount = source["parts"][star - 1], source["resource"][star - 1]
    return {
        "guarenteedRewards": book.rewards([f"{parts} {material}"], source.place),
        "buckets": [{"bucketID": index, "probability": chance} for index, chance in enumerate(chances)],
        "rewardsLists": [{"rewardListIndex": index, "rewards": book.rewards([f"{amount} {name}"], source.place)}
                         for index, name in enumerate(source["resources"])],
        "expectedValues": {bar: parts} | {f"resource{index + 1}": round(amount * chance, 2)
                                          for index, chance in enumerate(chances)},
    }
