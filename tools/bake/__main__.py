"""Run from tools/ as `python3 -m bake OUT`; the game_data target does."""

import argparse
import os
import sys
from pathlib import Path

# Items are baked side by side, so threads inside numpy would only compete. It reads this when it is imported.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from .item import BakeError
from .kinds import all_items
from .oven import Cache, bake

PROJECT_ROOT = Path(__file__).resolve().parents[2]


def main() -> int:
    parser = argparse.ArgumentParser(prog="bake", description="Bakes art, sound and content for the game.")
    parser.add_argument("out", type=Path, help="the baked/ folder to bring up to date")
    parser.add_argument("--cache", type=Path, default=PROJECT_ROOT / "build/bake-cache",
                        help="where baked items are kept; CORVANE_BAKE_CACHE overrides it")
    args = parser.parse_args()

    cache = Cache(Path(os.environ.get("CORVANE_BAKE_CACHE") or args.cache))
    try:
        count, errors = bake(all_items(PROJECT_ROOT), args.out, cache)
    except BakeError as error:
        count, errors = 0, [error]
    for message in dict.fromkeys(map(str, errors)):
        print(message, file=sys.stderr)
    if count:
        print(f"Baked {count} item(s)")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
