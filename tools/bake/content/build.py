"""From the sources to the files: reads, expands, checks and writes."""

import hashlib
import json
from pathlib import Path

from ..item import Files
from .book import Book, Document
from .checks import check
from .sections import all_sections
from .source import List, Map, Tagged, read_source

# The client expects each of these, even while it is empty.
SYNCED = ("BalanceSettings BaseCraftingDetails BaseStatsStructures CalendarChallenges DismantleDetails "
          "DismantleDropList EquipmentCraftingDetails EventTimestamps EventsCalender GameItems Grids "
          "GroupCounterDetails ItemLevelDetails LevelRequirements LootTables QuestLineDifficultyRewards QuestLines "
          "Quests Salaries ShopTabs SourceDetails SpecialAttacks StatsModifiers Tasks TeamSettingsOptions").split()


def bake_content(root: Path) -> Files:
    book = read_book(sorted(root.glob("content/**/*.yaml")))
    check(book, root / "assets")
    files = {f"collections/{name}.json": _write(book.documents(name)) for name in {*SYNCED, *book.collections}}
    return files | _shipped_defaults(files)


def read_book(paths: list[Path]) -> Book:
    book, sections = Book(), all_sections()
    entries = [(name, value, source) for source in map(read_source, paths) for name, value in source.items()]
    for name, _, source in entries:
        if not name[0].isupper() and name not in sections:
            raise source.place.error(f"there is no section '{name}'; a collection begins with a capital")

    for name, value, _ in entries:
        if declare := getattr(sections.get(name), "declare", None):
            declare(value, book)
    for name, value, source in entries:
        if name in sections:
            sections[name].expand(value, book)
        else:
            _add_written_out(book, name, value, source)
    for collection, documents in book.collections.items():
        for document in documents:
            document.members = book.resolve(document.members)
        _identify(collection, documents)
    return book


def _add_written_out(book: Book, collection: str, value, source: Map) -> None:
    if isinstance(value, Tagged):
        # Such a list has no member that tells its entries apart.
        for members in book.resolve(value):
            book.add(collection, {"index": len(book.documents(collection))} | members, value.place)
    elif isinstance(value, List) and all(isinstance(members, Map) and members for members in value):
        for members in value:
            book.add(collection, members, members.place)
    else:
        raise source.place.error(f"{collection} is not a list of documents")


def _identify(collection: str, documents: list[Document]) -> None:
    """Ids come from the first member alone, so that a document keeps its id when it is edited or moved."""
    seen = {}
    for document in documents:
        member, key = next(iter(document.members.items()))
        oid = hashlib.sha256(f"{collection}/{key}".encode()).hexdigest()[:24]
        if other := seen.get(oid):
            raise document.place.error(f"{collection} already has {member} {key}, at {other.path.name}:{other.line}; "
                                       "a document's first member must tell it from the others")
        seen[oid] = document.place
        document.members = {"_id": {"$oid": oid}} | document.members


def _shipped_defaults(files: Files) -> Files:
    """The game's own copy of each synced collection, in the form of its cache files, and their versions."""
    defaults, versions = {}, {}
    for name in sorted(SYNCED):
        served = json.loads(files[f"collections/{name}.json"])
        documents = [_typed(each, f"Document:{name}") for each in served["documents"]]
        collection = {"$type": f"Collection:{name}", "name": name, "currentVersion": served["version"],
                      "_data": {"$type": f"Documents:{name}", "$values": documents}}
        defaults[f"defaults/{name}.dat"] = _compact(collection)
        versions[name] = served["version"]
    defaults["defaults/versions.dat"] = _compact(versions)
    return defaults


def _typed(value, type_name: str):
    """As the game's store keeps a document: every object names its type, every list is a type and its values, the
    nested ones named after their member ("T.member") or list ("T[]"), and members without a value left out."""
    if isinstance(value, dict):
        return {"$type": type_name} | {key: _typed(member, f"{type_name}.{key}")
                                        for key, member in value.items() if member is not None}
    if isinstance(value, list):
        return {"$type": type_name, "$values": [_typed(item, f"{type_name}[]") for item in value]}
    return value


def _compact(value) -> bytes:
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode()


def _write(documents: list[Document]) -> bytes:
    lines = ",\n".join(json.dumps(each.members, separators=(",", ":"), ensure_ascii=False) for each in documents)
    version = int(hashlib.sha256(lines.encode()).hexdigest()[:7], 16) + 1
    return f'{{"version":{version},"documents":[\n{lines}\n]}}\n'.encode()
