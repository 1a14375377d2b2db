"""The geometry of the basic solids. Each stands along y, and most are a skin over a stack of rings."""

from dataclasses import dataclass

import numpy as np

from .space import unit


# How far a ground's record keeps within the surface that it stands for, beyond what rounding could ever move.
GROUND_MARGIN = 1e-3


@dataclass
class Solid:
    triangles: np.ndarray
    edges: np.ndarray  # which triangles are bevels, to be painted lighter
    # x0 z0 x1 z1 lowest highest: where the solid surely covers the ground, for a sheet that faces up
    ground: np.ndarray | None = None


def extrusion(outline: np.ndarray, length: float, bevel: float) -> Solid:
    """A simple polygon of (x, z) corners, stretched along y, with every edge cut back by `bevel`."""
    if _area(outline) < 0:
        outline = outline[::-1]
    half = length / 2
    cap = outline
    if bevel > 0:
        incoming = unit(outline - np.roll(outline, 1, 0))
        outgoing = np.roll(incoming, -1, 0)
        inwards = (incoming + outgoing)[:, ::-1] * (-1, 1) / (1 + np.sum(incoming * outgoing, 1, keepdims=True))
        cap = outline + inwards * bevel
        side = np.stack([outline - incoming * bevel, outline + outgoing * bevel], 1).reshape(-1, 2)
        rim = np.repeat(cap, 2, 0)
        rings = [_ring(rim, -half), _ring(side, bevel - half), _ring(side, half - bevel), _ring(rim, half)]
        edges = np.ones((3, len(side)), bool)
        edges[1, 1::2] = False
    else:
        rings = [_ring(outline, -half), _ring(outline, half)]
        edges = np.zeros((1, len(outline)), bool)
    ears = _triangulate(cap)
    caps = np.concatenate([_ring(cap, -half)[ears], _ring(cap, half)[ears[:, ::-1]]])
    return _join(_skin(np.array(rings), edges), Solid(caps, np.zeros(len(caps), bool)))


def lathe(profile: np.ndarray, sides: int, arc: float = 360, edge_bands: tuple[int, ...] = ()) -> Solid:
    """A profile of (radius, y) from the bottom upwards, turned about y. A part of a turn is centred on +z."""
    whole = arc >= 360
    angles = (np.arange(sides) + 0.5) * 360 / sides if whole else np.linspace(-arc / 2, arc / 2, sides + 1)
    circle = np.column_stack([-np.sin(np.radians(angles)), np.cos(np.radians(angles))])
    rings = np.array([_ring(circle * radius, y) for radius, y in profile])
    edges = np.zeros((len(profile) - 1, sides), bool)
    edges[list(edge_bands)] = True
    solid = _skin(rings, edges)
    if whole or not np.array_equal(profile[0], profile[-1]):
        return solid
    ears = _triangulate(profile[:-1])
    ends = np.concatenate([rings[:, 0][ears[:, ::-1]], rings[:, -1][ears]])
    return _join(solid, Solid(ends, np.zeros(len(ends), bool)))


def rock(rng: np.random.Generator, sides: int, peak: float) -> Solid:
    """A rough lump that fills the unit cube above y = 0. `peak` is the width of its top against its foot."""
    angles = (np.arange(sides) + rng.uniform(-0.3, 0.3, sides)) * 2 * np.pi / sides
    circle = np.column_stack([np.cos(angles), np.sin(angles)]) * rng.uniform(0.4, 0.55, (sides, 1))
    levels = ((0, 1, 0), (0.35, 0.65 + peak * 0.3, 0.1), (0.7, 0.3 + peak * 0.7, 0.08), (0.96, peak, 0.03), (1, 0, 0))
    rings = np.array([_ring(circle * width * rng.uniform(0.85, 1.15, (sides, 1)), y + rng.uniform(-1, 1, sides) * rough)
                      for y, width, rough in levels])
    return _skin(rings, np.zeros((len(levels) - 1, sides), bool))


def sheet(points: np.ndarray) -> Solid:
    """A surface over a grid of points whose rows run along +x and follow each other along +z.

    Its ground is the rectangle inside its edge, with the heights of its lowest and highest point. Its triangles join
    without a gap, and its edge keeps outside the rectangle, so however they fold, a line straight down through the
    rectangle, from above the highest point to below the lowest, passes through one more triangle that faces up than
    faces down: and so does any line that goes down from above it to below it and stays over the rectangle.
    """
    solid = _skin(points, np.zeros((points.shape[0] - 1, points.shape[1] - 1), bool))
    x, y, z = points[..., 0], points[..., 1], points[..., 2]
    least = np.array([x[:, 0].max(), z[0].max()]) + GROUND_MARGIN
    most = np.array([x[:, -1].min(), z[-1].min()]) - GROUND_MARGIN
    whole = len(solid.triangles) == 2 * (points.shape[0] - 1) * (points.shape[1] - 1)
    if whole and np.all(least < most):
        solid.ground = np.concatenate([least, most, [y.min() - GROUND_MARGIN, y.max() + GROUND_MARGIN]])
    return solid


def _ring(outline: np.ndarray, y) -> np.ndarray:
    return np.column_stack([outline[:, 0], np.broadcast_to(y, len(outline)), outline[:, 1]])


def _skin(rings: np.ndarray, edges: np.ndarray) -> Solid:
    """One quad for each entry of `edges`: rings are closed when there are as many quads as points."""
    here = np.arange(edges.shape[1])
    following = (here + 1) % rings.shape[1]
    a, b, c, d = rings[:-1, here], rings[1:, here], rings[1:, following], rings[:-1, following]
    triangles = np.stack([np.stack([a, b, c], 2), np.stack([a, c, d], 2)], 2).reshape(-1, 3, 3)
    areas = np.linalg.norm(np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0]), axis=1)
    return Solid(triangles[areas > 1e-10], np.repeat(edges.ravel(), 2)[areas > 1e-10])


def _join(first: Solid, second: Solid) -> Solid:
    return Solid(np.concatenate([first.triangles, second.triangles]), np.concatenate([first.edges, second.edges]))


def _area(outline: np.ndarray) -> float:
    following = np.roll(outline, -1, 0)
    return float(np.sum(outline[:, 0] * following[:, 1] - outline[:, 1] * following[:, 0])) / 2


def _triangulate(outline: np.ndarray) -> np.ndarray:
    """Clips the ears of an anticlockwise polygon."""

    def is_ear(a: int, b: int, c: int) -> bool:
        def covers(point: int) -> bool:
            return all(_area(outline[[start, end, point]]) > -1e-12 for start, end in ((a, b), (b, c), (c, a)))

        return _area(outline[[a, b, c]]) > 1e-12 and not any(covers(point) for point in left if point not in (a, b, c))

    left, ears = list(range(len(outline))), []
    while len(left) > 2:
        corners = ((left[i - 2], left[i - 1], left[i]) for i in range(len(left)))
        ear = next((corner for corner in corners if is_ear(*corner)), None)
        if ear is None:
            raise ValueError("the outline crosses itself, or its bevel is too wide")
        ears.append(ear)
        left.remove(ear[1])
    return np.array(ears)
