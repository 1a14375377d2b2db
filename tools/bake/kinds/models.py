"""assets/models/**/<name>.model -> models/<name>.glb."""

from pathlib import Path
from typing import Iterator

import numpy as np

from ..item import BakeError, Files, Item
from ..modelling.builder import build_model
from ..modelling.gltf import encode_glb
from ..modelling.model import Model
from ..modelling.recipe import recipe_sources

PICTURES_ONLY = "items"  # the folder of models that the game knows only as sprites
GUARD_TRIANGLES = 2500
GUARD_POINTS = ("target", "overhead", "muzzle_l", "muzzle_r", "special_l", "special_r")
# The defending side's paintwork, on every guard: crimson armour, a dark trim and red lights. The marks stay each
# guard's own. Baked into the guard's own model as its second set of vertex colours.
RIVAL_PAINTS = {"armor": "C8313F", "trim": "3A3645", "light": "FF4438"}


def items(root: Path) -> Iterator[Item]:
    for path in sorted(root.glob("assets/models/**/*.model")):
        if path.parent.name != PICTURES_ONLY:
            yield Item(f"model {path.stem}", bake_model, (path,), recipe_sources(path))


def bake_model(path: Path) -> Files:
    model = build_model(path)
    if path.parent.name == "guards":
        triangles = len(model.posed(model.rest()).triangles)
        if triangles > GUARD_TRIANGLES:
            raise BakeError(path, 1, f"{triangles} triangles; a guard may have {GUARD_TRIANGLES}")
        if missing := [name for name in GUARD_POINTS if name not in model.joints]:
            raise BakeError(path, 1, f"a guard needs the points {', '.join(missing)}")
        _add_repaint(model, build_model(path, RIVAL_PAINTS))
    return {f"models/{path.stem}.glb": encode_glb(model)}


def _add_repaint(model: Model, repainted: Model) -> None:
    """Gives each mesh of `model` the colours of the same mesh in `repainted`, a build of the same recipe."""
    for name, joint in model.joints.items():
        for mesh, other in zip(joint.meshes, repainted.joints[name].meshes, strict=True):
            assert np.array_equal(mesh.triangles, other.triangles), "a repaint changes only colours"
            mesh.repaint = other.colors
