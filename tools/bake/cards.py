"""Pictures of models, for cards."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np

from .item import BakeError, Files
from .modelling.builder import build_model
from .modelling.recipe import Arguments, read_recipe
from .modelling.studio import frame, photograph
from .sprite import Sprite

FADE_SHARE = 0.07


@dataclass
class Card:
    sheet: str
    name: str
    model: Path
    size: int
    yaw: float
    pitch: float
    reach: float  # shows this far around the model's point `face`; 0 shows all of it


def read_cards(path: Path) -> list[Card]:
    """Lines of `card SHEET NAME MODELS size N view YAW PITCH [reach M]`; {} in NAME is the model's name."""
    cards = []
    for statement in read_recipe(path):
        args = Arguments(statement, 3)
        sheet, name, pattern = args.names
        framing = int(args.scalar("size")), *args.vector("view", 2), args.scalar("reach", 0)
        args.finish()
        models = sorted(path.parent.glob(pattern + ".model"))
        if statement.verb != "card" or not models:
            raise statement.error("expected 'card SHEET NAME MODELS', with a pattern that finds a model")
        cards += [Card(sheet, name.format(model.stem), model, *framing) for model in models]
    return cards


def draw_card(card: Card) -> Files:
    model = build_model(card.model)
    pose = model.clips["portrait"].frames[0] if "portrait" in model.clips else model.rest()
    mesh = model.posed(pose)
    points = mesh.triangles.reshape(-1, 3)
    if card.reach:
        if "face" not in model.joints:
            raise BakeError(card.model, 1, f"'{card.name}' needs the point 'face'")
        points = model.world(pose, model.joints["face"])[:3, 3] + np.vstack([np.eye(3), -np.eye(3)]) * card.reach
    image = photograph(mesh, frame(points, card.yaw, card.pitch, card.size))
    if card.reach:
        # A close-up runs off the picture; fading it lets it lie on any card without a cut edge.
        ramp = np.minimum(np.arange(card.size), np.arange(card.size)[::-1]) / (card.size * FADE_SHARE)
        pixels = np.array(image)
        pixels[..., 3] = pixels[..., 3] * np.outer(ramp.clip(0, 1), ramp.clip(0, 1))
        image.frombytes(pixels.tobytes())
    return {card.name: Sprite(image, (card.model.name, 1)).encode()}
