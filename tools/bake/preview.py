"""A contact sheet of models, for whoever edits a recipe: `python3 -m bake.preview OUT.png MODEL...` from tools/."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from PIL import Image

from .item import BakeError
from .modelling.builder import build_model
from .modelling.studio import frame, photograph

BACKGROUND = "#1D2C48"
COLUMNS = 5


def shoot(path: Path, args: argparse.Namespace) -> Image.Image:
    model = build_model(path)
    frames = model.clips[args.clip].frames if args.clip in model.clips else [model.rest()]
    mesh = model.posed(frames[round(args.moment * (len(frames) - 1))])
    print(f"{path.stem}: {len(mesh.triangles)} triangles, {mesh.triangles.min((0, 1)).round(2)} to "
          f"{mesh.triangles.max((0, 1)).round(2)}")
    return photograph(mesh, frame(mesh.triangles.reshape(-1, 3), *args.view, args.size))


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("models", type=Path, nargs="+")
    parser.add_argument("--view", type=float, nargs=2, default=(28, 8), metavar=("YAW", "PITCH"))
    parser.add_argument("--size", type=int, default=400)
    parser.add_argument("--clip")
    parser.add_argument("--moment", type=float, default=1, help="from 0 to 1 of the clip")
    args = parser.parse_args()

    with ProcessPoolExecutor() as pool:
        shots = list(pool.map(partial(shoot, args=args), args.models))
    columns = min(len(shots), COLUMNS)
    sheet = Image.new("RGB", (columns * args.size, -(-len(shots) // columns) * args.size), BACKGROUND)
    for index, shot in enumerate(shots):
        sheet.paste(shot, (index % columns * args.size, index // columns * args.size), shot)
    sheet.save(args.out)


if __name__ == "__main__":
    try:
        main()
    except BakeError as error:
        sys.exit(str(error))
