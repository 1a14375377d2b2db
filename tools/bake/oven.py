"""Brings the baked folder up to date: makes what the cache lacks, installs what changed, removes what is gone."""

import json
import os
import zipfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import Sequence

from .item import BakeError, Files, Item

MANIFEST = ".manifest.json"


class Cache:
    """One archive an item, named by its key. Several builds may share the folder at the same time."""

    def __init__(self, folder: Path):
        self._folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def has(self, key: str) -> bool:
        return self._path(key).exists()

    def load(self, key: str) -> Files:
        with zipfile.ZipFile(self._path(key)) as archive:
            return {name: archive.read(name) for name in archive.namelist()}

    def store(self, key: str, files: Files) -> None:
        draft = self._path(key).with_suffix(f".{os.getpid()}")
        with zipfile.ZipFile(draft, "w") as archive:
            for name, data in files.items():
                archive.writestr(name, data)
        draft.replace(self._path(key))

    def _path(self, key: str) -> Path:
        return self._folder / f"{key}.zip"


def bake(items: Sequence[Item], out: Path, cache: Cache) -> tuple[int, list[BakeError]]:
    """Answers how many items were installed, and the mistakes found. A refused item keeps its earlier files."""
    manifest_path = out / MANIFEST
    before = json.loads(manifest_path.read_text()) if manifest_path.exists() else {}
    stale = [item for item in items if not _is_installed(item, before.get(item.name), out)]
    errors = _make_missing(stale, cache)

    after = {item.name: before[item.name] for item in items if item.name in before}
    made = [item for item in stale if cache.has(item.key)]
    for item in made:
        after[item.name] = {"key": item.key, "files": _install(cache.load(item.key), out)}
    for name in _listed_files(before) - _listed_files(after):
        (out / name).unlink(missing_ok=True)
    if after != before:
        manifest_path.write_text(json.dumps(after, indent=1))
    return len(made), errors


def _is_installed(item: Item, entry: dict | None, out: Path) -> bool:
    return entry is not None and entry["key"] == item.key and all((out / name).exists() for name in entry["files"])


def _listed_files(manifest: dict) -> set[str]:
    return {name for entry in manifest.values() for name in entry["files"]}


def _install(files: Files, out: Path) -> list[str]:
    for name, data in files.items():
        (out / name).parent.mkdir(parents=True, exist_ok=True)
        (out / name).write_bytes(data)
    return sorted(files)


def _make_missing(items: Sequence[Item], cache: Cache) -> list[BakeError]:
    missing = list({item.key: item for item in items if not cache.has(item.key)}.values())
    if not missing:
        return []
    errors = _make_missing([need for item in missing for need in item.needs], cache)
    ready = [item for item in missing if all(cache.has(need.key) for need in item.needs)]
    with ProcessPoolExecutor() as pool:
        return errors + [error for error in pool.map(_make, ready, [cache] * len(ready)) if error]


def _make(item: Item, cache: Cache) -> BakeError | None:
    needed = ([cache.load(need.key) for need in item.needs],) if item.needs else ()
    try:
        cache.store(item.key, item.make(*item.args, *needed))
    except BakeError as error:
        return error
    return None
