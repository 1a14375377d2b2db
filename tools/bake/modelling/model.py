"""A built model: a tree of rigid joints that carry coloured triangles."""

from dataclasses import dataclass, field
from enum import IntEnum

import numpy as np

from .space import placement, transform


class Finish(IntEnum):
    """How a surface is drawn; also the index of its material in a glTF file."""

    PAINT = 0
    GLOW = 1  # shows its colour whatever the light
    ADDITIVE = 2  # adds its colour to what is behind it


@dataclass
class Mesh:
    triangles: np.ndarray  # triangle, corner, xyz; the cross product of the first two edges points outwards
    colors: np.ndarray  # triangle, corner, linear rgb
    finishes: np.ndarray  # one for each triangle
    repaint: np.ndarray | None = None  # as colors, in the model's second paintwork if it has one

    @staticmethod
    def join(meshes: list["Mesh"]) -> "Mesh":
        repaints = [mesh.repaint for mesh in meshes]
        return Mesh(np.concatenate([mesh.triangles for mesh in meshes]),
                    np.concatenate([mesh.colors for mesh in meshes]),
                    np.concatenate([mesh.finishes for mesh in meshes]),
                    None if any(repaint is None for repaint in repaints) else np.concatenate(repaints))

    def moved(self, matrix: np.ndarray) -> "Mesh":
        corners = slice(None, None, -1 if np.linalg.det(matrix) < 0 else 1)
        return Mesh(transform(matrix, self.triangles)[:, corners], self.colors[:, corners], self.finishes,
                    None if self.repaint is None else self.repaint[:, corners])

    def only(self, chosen: np.ndarray) -> "Mesh":
        return Mesh(self.triangles[chosen], self.colors[chosen], self.finishes[chosen],
                    None if self.repaint is None else self.repaint[chosen])


@dataclass(eq=False)
class Joint:
    name: str
    parent: "Joint | None"
    pivot: np.ndarray  # in the model's space, as the meshes are
    rotation: np.ndarray = field(default_factory=lambda: np.eye(3))  # only points are turned at rest
    meshes: list[Mesh] = field(default_factory=list)
    # x0 z0 x1 z1 lowest highest in the model's space, and the finish of the triangles that cover it
    grounds: list[tuple[np.ndarray, Finish]] = field(default_factory=list)

    @property
    def offset(self) -> np.ndarray:
        return self.pivot - self.parent.pivot if self.parent else self.pivot


@dataclass
class Stance:
    """Where a joint is at one moment, relative to its parent."""

    position: np.ndarray
    rotation: np.ndarray
    scale: np.ndarray

    def matrix(self) -> np.ndarray:
        return placement(self.position, self.rotation, self.scale)


Frame = dict[str, Stance]


@dataclass
class Clip:
    times: np.ndarray
    frames: list[Frame]


@dataclass
class Model:
    joints: dict[str, Joint]  # parents before their children
    clips: dict[str, Clip] = field(default_factory=dict)

    def rest(self) -> Frame:
        return {name: Stance(joint.offset, joint.rotation, np.ones(3)) for name, joint in self.joints.items()}

    def world(self, frame: Frame, joint: Joint) -> np.ndarray:
        local = frame[joint.name].matrix()
        return self.world(frame, joint.parent) @ local if joint.parent else local

    def posed(self, frame: Frame) -> Mesh:
        return Mesh.join([Mesh.join(joint.meshes).moved(self.world(frame, joint) @ placement(-joint.pivot))
                          for joint in self.joints.values() if joint.meshes])
