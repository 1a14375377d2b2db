#!/usr/bin/python3
"""Fails on an include that points up the layers, that takes a library out of the layer which wraps it, or that reaches
into another game area's concrete header.

Game areas reach each other only through interfaces (i_*.h), signals (*_signal.h, *_signals.h), the area's
forward-declaration header (game/<area>/<area>_fwd.h, which may hold nothing but declarations), model types and the
shared folders (ui, app, backend, data)."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# What each layer may include besides itself.
BELOW = {
    "core": set(),
    "platform": {"core"},
    "engine": {"core", "platform"},
    "model": {"core"},
    "server": {"core", "platform", "model"},
    "game": {"core", "platform", "engine", "model"},
    "devtools": {"core", "platform", "engine", "model", "game"},
    "launch": {"core", "platform", "engine", "model", "server", "game"},
    "play": {"core", "platform", "engine", "model", "server", "game", "launch"},
    "apps": {"core", "platform", "engine", "model", "server", "game", "launch", "play"},
}

# The start of a library's include path, and the layers that may use it.
WRAPPED = {
    r"curl/|openssl/|libsecret/|boost/(beast|asio)": {"platform"},
    r"SDL|GLES|EGL|ft2build|freetype/|hb[.-]|stb|AL/|vorbis/|theora/|ogg/|pugixml": {"engine"},
    r"SQLiteCpp/|sqlite3": {"server"},
}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')

# The game's folders that every area may use, and the kinds of header of another area that it may include.
SHARED_AREAS = {"ui", "app", "backend", "data"}


def area_of(path):
    parts = Path(path).parts
    if len(parts) < 3 or parts[0] != "game" or parts[1] == "devtools" or "model" in parts:
        return None
    return parts[1]


def is_forward_header(path):
    """Whether a path names an area's forward-declaration header."""
    parts = Path(path).parts
    return len(parts) == 3 and area_of(path) == parts[1] and parts[2] == f"{parts[1]}_fwd.h"


def reaches_into(path, included):
    """Whether an include of a game area is one into another area's concrete header."""
    area, other = area_of(path), area_of(included)
    if not area or not other or other == area or other in SHARED_AREAS or is_forward_header(included):
        return False
    name = Path(included).name
    return not (name.startswith("i_") or re.search(r"_signals?\.h$", name))


# What a forward-declaration header may hold, line by line, besides blank lines and comments.
FORWARD_LINE = re.compile(
    r"#pragma once|namespace [\w:]+ \{|\}  // namespace [\w:]+|(class|struct|enum class) \w+( : [\w:]+)?;")


def forward_faults(path, text):
    """The lines of an area's forward-declaration header that are not declarations: it would be a concrete header."""
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if stripped and not stripped.startswith("//") and not FORWARD_LINE.fullmatch(stripped):
            yield f"src/{path}:{number}: a forward-declaration header holds only declarations"


def area_faults():
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        relative = path.relative_to(SOURCES)
        text = path.read_text(encoding="utf-8")
        if is_forward_header(relative):
            yield from forward_faults(relative, text)
        for number, line in enumerate(text.splitlines(), 1):
            if (match := INCLUDE.match(line)) and match[1] == '"' and reaches_into(relative, match[2]):
                yield (f"src/{relative}:{number}: {match[2]}: reaches into another area: use its interface, a signal, "
                       "a model type or a shared widget")


def layer_of(path):
    folders = Path(path).parts[:-1]
    if folders[:2] == ("game", "devtools"):
        return "devtools"
    if folders[:1] == ("game",) and "model" in folders:
        return "model"
    return folders[0] if folders else None


def fault_of(layer, bracket, included):
    if bracket == '"':
        other = layer_of(included)
        if other not in BELOW:
            return "includes are written from src/"
        if other != layer and other not in BELOW[layer]:
            return f"{layer} must not include {other}"
    for pattern, layers in WRAPPED.items():
        if bracket == "<" and re.match(pattern, included) and layer not in layers:
            return f"this library is wrapped by {', '.join(sorted(layers))}"
    return None


def faults():
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        layer = layer_of(path.relative_to(SOURCES))
        if layer not in BELOW:
            yield f"{path.relative_to(SOURCES.parent)}: in no known layer"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if (match := INCLUDE.match(line)) and (fault := fault_of(layer, *match.groups())):
                yield f"{path.relative_to(SOURCES.parent)}:{number}: {match[2]}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join([*faults(), *area_faults()]) or None)
