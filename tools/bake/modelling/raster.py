"""A camera and a depth buffer: which triangle each pixel sees, and where."""

from dataclasses import dataclass

import numpy as np

from .space import face_normals, looking_along

NEAR = 0.05


@dataclass
class Camera:
    eye: np.ndarray
    target: np.ndarray
    field_of_view: float  # vertical, in degrees
    size: tuple[int, int]

    @property
    def axes(self) -> np.ndarray:
        return looking_along(self.target - self.eye)

    @property
    def focal_length(self) -> float:
        return self.size[1] / 2 / np.tan(np.radians(self.field_of_view) / 2)

    def to_view(self, points: np.ndarray) -> np.ndarray:
        return (points - self.eye) @ self.axes

    def to_pixels(self, view_points: np.ndarray) -> np.ndarray:
        depth = np.maximum(view_points[..., 2:], NEAR)
        return view_points[..., :2] / depth * (1, -1) * self.focal_length + np.array(self.size) / 2


@dataclass
class Coverage:
    faces: np.ndarray  # for each pixel the nearest triangle, or -1
    depth: np.ndarray  # along the camera's axis; infinite where there is none
    weights: np.ndarray  # of the triangle's three corners


def rasterize(triangles: np.ndarray, camera: Camera) -> Coverage:
    """Tests each pixel's ray against the triangle's edges, which needs no clipping at the near plane."""
    width, height = camera.size
    view = camera.to_view(triangles)
    across = (np.arange(width, dtype=np.float32) + 0.5 - width / 2) / np.float32(camera.focal_length)
    down = (height / 2 - 0.5 - np.arange(height, dtype=np.float32))[:, None] / np.float32(camera.focal_length)

    pixels = camera.to_pixels(view)
    low = np.clip(np.floor(pixels.min(1)), 0, camera.size).astype(int)
    high = np.clip(np.ceil(pixels.max(1)), 0, camera.size).astype(int)
    facing = np.sum(face_normals(view) * view[:, 0], 1) < -1e-6
    visible = np.flatnonzero(facing & (view[..., 2].max(1) > NEAR) & (high > low).all(1))

    faces = np.full((height, width), -1)
    shares = np.zeros((3, height, width), np.float32)
    nearness = np.zeros((height, width), np.float32)
    for face, inverse in zip(visible, np.linalg.inv(view[visible]).astype(np.float32)):
        rows, columns = slice(low[face, 1], high[face, 1]), slice(low[face, 0], high[face, 0])
        x, y, z = inverse[..., None, None]
        corners = x * across[columns] + (y * down[rows] + z)
        total = corners.sum(0)
        won = (corners.min(0) >= -1e-5) & (total > nearness[rows, columns])
        np.copyto(nearness[rows, columns], total, where=won)
        np.copyto(faces[rows, columns], face, where=won)
        np.copyto(shares[:, rows, columns], corners, where=won)
    depth = np.divide(1, nearness, out=np.full_like(nearness, np.inf), where=faces >= 0)
    return Coverage(faces, depth, np.moveaxis(shares, 0, 2) / np.maximum(nearness, 1e-9)[..., None])
