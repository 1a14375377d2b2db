"""Vertex colours: a paint, shaded towards the foot of each shape and lighter on its bevels, and baked lamps."""

import re
from dataclasses import dataclass

import numpy as np

from .model import Finish, Mesh
from .recipe import Statement
from .space import face_normals, to_linear, unit

FOOT_SHADE = 0.62
EDGE_GAIN = 1.3
EDGE_LIFT = 0.035
FLAT = 1e-4


@dataclass
class Paint:
    color: np.ndarray  # linear
    finish: Finish

    @staticmethod
    def read(statement: Statement) -> "Paint":
        if not re.fullmatch(r"\S+ [0-9A-F]{6}( glow| additive)?", " ".join(statement.words)):
            raise statement.error("expected 'paint NAME RRGGBB', with 'glow' or 'additive' after it for a light")
        _, digits, finish, *_ = *statement.words, "paint"
        return Paint(Paint.read_color(digits), Finish[finish.upper()])

    @staticmethod
    def read_color(digits: str) -> np.ndarray:
        """RRGGBB, in linear light."""
        return to_linear(np.array(list(bytes.fromhex(digits))) / 255)

    def coat(self, triangles: np.ndarray, edges: np.ndarray, fade: "Paint | None", radial: bool) -> Mesh:
        """`fade` is the colour at the top of the shape, or at its middle when it is level or `radial`."""
        heights = triangles[..., 1:2]
        if radial or np.ptp(heights) < FLAT:
            heights = -np.linalg.norm(triangles - triangles.mean((0, 1)), axis=2, keepdims=True)
        t = (heights - heights.min()) / max(np.ptp(heights), FLAT)
        if fade:
            colors = self.color + (fade.color - self.color) * t
        elif self.finish != Finish.PAINT or np.ptp(triangles[..., 1]) < FLAT:
            colors = self.color * np.ones_like(t)
        else:
            colors = self.color * (FOOT_SHADE + (1 - FOOT_SHADE) * t)
        if self.finish == Finish.PAINT:
            colors[edges] = colors[edges] * EDGE_GAIN + EDGE_LIFT * np.sqrt(self.color)
        return Mesh(triangles, colors.clip(0, 1), np.full(len(triangles), self.finish))


@dataclass
class Lamp:
    """A pool of light in the vertex colours, which gives scenery many lights at no cost in the game."""

    position: np.ndarray
    color: np.ndarray
    reach: float

    def shine_on(self, mesh: Mesh) -> np.ndarray:
        towards = self.position - mesh.triangles
        facing = np.sum(unit(towards) * face_normals(mesh.triangles)[:, None], 2).clip(0) * 0.6 + 0.4
        falloff = (1 - np.linalg.norm(towards, axis=2) / self.reach).clip(0) ** 2
        return (facing * falloff * (mesh.finishes == Finish.PAINT)[:, None])[..., None] * self.color
