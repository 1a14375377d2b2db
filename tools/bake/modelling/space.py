"""Vectors, rotations and colours. Space is the game's: x right, y up, z forward; Euler degrees applied z, x, y."""

import numpy as np

RIGHT, UP, FORWARD = np.eye(3)


def unit(vectors: np.ndarray) -> np.ndarray:
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def euler(degrees) -> np.ndarray:
    (sx, sy, sz), (cx, cy, cz) = np.sin(np.radians(degrees)), np.cos(np.radians(degrees))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]) @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def looking_along(direction: np.ndarray) -> np.ndarray:
    forward = unit(direction)
    right = unit(np.cross(UP, forward)) if abs(forward[1]) < 0.9999 else RIGHT
    return np.column_stack([right, np.cross(forward, right), forward])


def shortest_turn(start: np.ndarray, end: np.ndarray) -> np.ndarray:
    (x, y, z), cosine = np.cross(unit(start), unit(end)), unit(start) @ unit(end)
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + cross + cross @ cross / max(1 + cosine, 1e-9)


def quaternion(rotation: np.ndarray) -> np.ndarray:
    """As x, y, z, w."""
    (a, b, c), (d, e, f), (g, h, i) = rotation
    candidates = np.array([[1 + a - e - i, b + d, c + g, h - f], [b + d, 1 - a + e - i, f + h, c - g],
                           [c + g, f + h, 1 - a - e + i, d - b], [h - f, c - g, d - b, 1 + a + e + i]])
    return unit(candidates[np.argmax(np.diag(candidates))])


def placement(position=(0, 0, 0), rotation=np.eye(3), scale=1.0) -> np.ndarray:
    matrix = np.eye(4)
    matrix[:3, :3] = rotation * scale
    matrix[:3, 3] = position
    return matrix


def transform(matrix: np.ndarray, points: np.ndarray) -> np.ndarray:
    return points @ matrix[:3, :3].T + matrix[:3, 3]


def face_normals(triangles: np.ndarray) -> np.ndarray:
    return unit(np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0]))


def smoothstep(t):
    t = np.clip(t, 0, 1)
    return t * t * (3 - 2 * t)


def to_linear(srgb: np.ndarray) -> np.ndarray:
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear: np.ndarray) -> np.ndarray:
    linear = np.clip(linear, 0, 1)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)
