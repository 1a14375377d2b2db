"""The pilots with their chains and shards."""

from ..book import Book, Category
from ..catalogue import add_unique, chain, declare_unique
from ..source import Map

TILE_WORDS = {"ALL", "FIRSTROW", "LASTROW", "INSIDEROW", "FIRSTCOLUMN", "LASTCOLUMN", "CORNERSONLY"}


def declare(source: Map, book: Book) -> None:
    for name, pilot in source["list"].items():
        declare_unique(book, name, pilot, Category.pilot)


def expand(source: Map, book: Book) -> None:
    stars = source["stars"]
    for name, pilot in source["list"].items():
        if unknown := {word.partition("_")[0] for word in pilot["tiles"]} - TILE_WORDS:
            raise pilot.place.error(f"there are no tiles '{unknown.pop()}'")
        portrait = book.sprite(f"Pilots_Full[pilot_{name}]", pilot.place)
        for entry in chain(book, name):
            percents = {stat: value * stars["bonus"][entry.star - 1] for stat, value in pilot["bonus"].items()}
            add_unique(book, entry, pilot, stars, percents, portrait, modelID=portrait, gridRestrictions=pilot["tiles"])
