"""Photographs a mesh for a card: a warm key with shadows, a cool rim, shade in the creases, and bloom."""

import numpy as np
from PIL import Image, ImageFilter

from .model import Finish, Mesh
from .raster import Camera, rasterize
from .space import FORWARD, euler, face_normals, to_srgb, unit

SUPERSAMPLING = 3
FIELD_OF_VIEW = 20
MARGIN = 1.06

# Directions towards the lights, in the camera's frame.
KEY, KEY_COLOR = unit(np.array([-0.55, 0.7, -0.55])), np.array([1.2, 1.08, 0.92])
RIM, RIM_COLOR = unit(np.array([0.85, 0.35, 0.45])), np.array([0.3, 0.62, 1.0])
SKY_COLOR, GROUND_COLOR = np.array([0.48, 0.56, 0.74]), np.array([0.22, 0.21, 0.27])
GLOSS, SHININESS = 0.22, 18
SHADOW_SIZE, SHADOW_BIAS = 768, 0.012
CREASE_RADIUS, CREASE_DEPTH, CREASE_SHADE = 0.012, 0.1, 0.6
BLOOM = ((0.008, 0.6), (0.028, 0.7))  # radius as a share of the picture, and strength


def frame(points: np.ndarray, yaw: float, pitch: float, size: int) -> Camera:
    """A square camera that just holds the points, looking at their front from `yaw` degrees to their right."""
    direction = euler((pitch, 180 + yaw, 0)) @ FORWARD
    centre = (points.min(0) + points.max(0)) / 2
    distance = np.linalg.norm(points - centre, axis=1).max() / np.tan(np.radians(FIELD_OF_VIEW) / 2)
    camera = Camera(centre - direction * distance, centre, FIELD_OF_VIEW, (size, size))
    view = camera.to_view(points)
    slopes = view[:, :2] / view[:, 2:]
    camera.target = camera.eye + camera.axes @ (*(slopes.min(0) + slopes.max(0)) / 2, 1)
    camera.field_of_view = 2 * np.degrees(np.arctan(np.ptp(slopes, axis=0).max() / 2 * MARGIN))
    return camera


def photograph(mesh: Mesh, camera: Camera) -> Image.Image:
    mesh = mesh.only(mesh.finishes != Finish.ADDITIVE)
    fine = Camera(camera.eye, camera.target, camera.field_of_view, tuple(side * SUPERSAMPLING for side in camera.size))
    coverage = rasterize(mesh.triangles, fine)
    covered = coverage.faces >= 0
    faces, weights = coverage.faces[covered], coverage.weights[covered]
    points = np.einsum("pc,pcx->px", weights, mesh.triangles[faces])
    paint = np.einsum("pc,pcx->px", weights, mesh.colors[faces])
    glowing = mesh.finishes[faces][:, None] == Finish.GLOW

    lit = _light(mesh, faces, points, paint, camera) * _creases(coverage.depth)[covered][:, None]
    layers = np.zeros((*covered.shape, 7), np.float32)
    layers[covered] = np.hstack([to_srgb(np.where(glowing, paint, lit)), np.ones_like(glowing), paint * glowing])
    layers = layers.reshape(camera.size[1], SUPERSAMPLING, camera.size[0], SUPERSAMPLING, -1).mean((1, 3))
    return _develop(layers[..., :3], layers[..., 3:4], layers[..., 4:])


def _light(mesh: Mesh, faces: np.ndarray, points: np.ndarray, paint: np.ndarray, camera: Camera) -> np.ndarray:
    normals = face_normals(mesh.triangles)[faces]
    key, rim = camera.axes @ KEY, camera.axes @ RIM
    keylight = KEY_COLOR * _sunlit(mesh, points + normals * SHADOW_BIAS, key)[:, None]
    ambient = GROUND_COLOR + (SKY_COLOR - GROUND_COLOR) * (normals[:, 1:2] + 1) / 2
    halfway = unit(unit(camera.eye - points) + key)
    highlight = GLOSS * np.sum(normals * halfway, 1, keepdims=True).clip(0) ** SHININESS
    return (paint * (ambient + keylight * (normals @ key).clip(0)[:, None]) + keylight * highlight
            + (paint * 0.8 + 0.3) * RIM_COLOR * (normals @ rim).clip(0)[:, None] ** 2)


def _sunlit(mesh: Mesh, points: np.ndarray, towards: np.ndarray) -> np.ndarray:
    yaw, pitch = np.degrees(np.arctan2(towards[0], towards[2])), np.degrees(np.arcsin(towards[1]))
    sun = frame(mesh.triangles.reshape(-1, 3), yaw, pitch, SHADOW_SIZE)
    depth = rasterize(mesh.triangles, sun).depth
    view = sun.to_view(points)
    pixels = sun.to_pixels(view)
    taps = [(pixels + (x, y)).astype(int).clip(0, SHADOW_SIZE - 1) for x in (-1, 0, 1) for y in (-1, 0, 1)]
    return np.mean([depth[tap[:, 1], tap[:, 0]] > view[:, 2] - SHADOW_BIAS for tap in taps], 0)


def _creases(depth: np.ndarray) -> np.ndarray:
    """Darkens what lies deeper than the mean of two opposite neighbours, which a slope never does."""
    depth = np.where(np.isfinite(depth), depth, 1e4)
    taps = [(np.array([np.sin(angle), np.cos(angle)]) * CREASE_RADIUS * len(depth) * (1 + index % 3) / 3).astype(int)
            for index, angle in enumerate(np.linspace(0, np.pi, 12, endpoint=False))]
    hidden = sum(((2 * depth - np.roll(depth, tap, (0, 1)) - np.roll(depth, -tap, (0, 1))) / CREASE_DEPTH).clip(0, 1)
                 for tap in taps)
    return 1 - CREASE_SHADE * hidden / len(taps)


def _develop(premultiplied: np.ndarray, alpha: np.ndarray, glow: np.ndarray) -> Image.Image:
    source = Image.fromarray((glow * 255).astype(np.uint8))
    bloom = sum(np.asarray(source.filter(ImageFilter.GaussianBlur(radius * source.height))) / 255 * strength
                for radius, strength in BLOOM).clip(0, 1)
    alpha = 1 - (1 - alpha) * (1 - bloom.max(2, keepdims=True))
    color = (premultiplied + bloom * (1 - premultiplied * 0.5)) / np.maximum(alpha, 1e-6)
    return Image.fromarray((np.dstack([color, alpha]).clip(0, 1) * 255).round().astype(np.uint8))
