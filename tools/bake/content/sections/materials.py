"""The materials and their recipes."""

from ..book import Book, Category, Entry
from ..catalogue import Shape, add_item
from ..source import Map


def declare(source: Map, book: Book) -> None:
    for name, material in source.items():
        book.name_item(name, Entry(material["id"], name, Category.material, material["star"], material.place))


def expand(source: Map, book: Book) -> None:
    for name, material in source.items():
        entry = book.items[name]
        add_item(book, entry, f"material_{name}", shapeID=Shape[material["shape"]].value)
        if "recipe" in material:
            book.add("BaseCraftingDetails", {"craftID": entry.id, "newItemID": entry.id,
                                             "cost": book.costs(material["recipe"], material.place)}, material.place)
