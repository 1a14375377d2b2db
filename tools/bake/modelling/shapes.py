"""The shape statements of a recipe: each reads its arguments and answers a solid in its own frame."""

import numpy as np

from . import solids
from .recipe import Arguments
from .solids import Solid
from .space import UP, looking_along, shortest_turn, smoothstep

THINNEST_BEVELLED = 0.11
BEVEL_SHARE = 0.15
WIDEST_DEFAULT_BEVEL = 0.05

# Rotations that take a solid's own y to the named axis.
AXES = {"x": np.array([[0, 1, 0], [0, 0, 1], [1, 0, 0]]), "y": np.eye(3),
        "z": np.array([[1, 0, 0], [0, 0, -1], [0, 1, 0]])}
# What the two numbers of a prism's corner are multiplied by, so that they mean z y, x z and x y.
OUTLINE_SIGNS = {"x": (1, 1), "y": (1, 1), "z": (1, -1)}


def box(args: Arguments, _rng) -> Solid:
    width, height, depth = args.numbers(3)
    return _block(args, width, height, depth)


def limb(args: Arguments, _rng) -> Solid:
    width, depth = args.numbers(2)
    start, end = args.vector("from", 3), args.vector("to", 3)
    solid = _block(args, width, np.linalg.norm(end - start), depth)
    _taper(solid, 1, (1, 1), args.vector("end", 2, 1))
    # A steep limb keeps its width along x; a flat one keeps it level.
    direction = end - start
    if abs(direction[1]) > abs(direction[0]):
        flip = np.diag([1, -1, -1]) if direction[1] < 0 else np.eye(3)
        rotation = shortest_turn(flip @ UP, direction) @ flip
    else:
        rotation = looking_along(direction) @ AXES["z"]
    return Solid(solid.triangles @ rotation.T + (start + end) / 2, solid.edges)


def prism(args: Arguments, _rng) -> Solid:
    numbers, axis = args.numbers(), _axis(args, "x")
    if len(numbers) < 7 or len(numbers) % 2 == 0:
        raise ValueError("a prism takes its thickness and at least three corners")
    outline = numbers[1:].reshape(-1, 2) * OUTLINE_SIGNS[axis]
    return _along(solids.extrusion(outline, numbers[0], args.scalar("bevel", 0)), axis)


def cyl(args: Arguments, _rng) -> Solid:
    radius, length = args.numbers(2)
    return _along(_cylinder(args, radius, length), _axis(args))


def tube(args: Arguments, _rng) -> Solid:
    (radius,), start, end = args.numbers(1), args.vector("from", 3), args.vector("to", 3)
    solid = _along(_cylinder(args, radius, np.linalg.norm(end - start)), "z")
    return Solid(solid.triangles @ looking_along(end - start).T + (start + end) / 2, solid.edges)


def ring(args: Arguments, _rng) -> Solid:
    outer, inner, height = args.numbers(3)
    low, high = -height / 2, height / 2
    profile = [(outer, low), (outer, high), (inner, high), (inner, low), (outer, low)]
    return _turned(args, profile if height > 0 else profile[1:3], 16)


def disc(args: Arguments, _rng) -> Solid:
    return _turned(args, [(args.numbers(1)[0], 0), (0, 0)], 8)


def ball(args: Arguments, _rng) -> Solid:
    angles = np.linspace(0, np.pi, int(args.scalar("bands", 4)) + 1)
    return _turned(args, np.column_stack([np.sin(angles), -np.cos(angles)]).round(9) * args.numbers(1), 8)


def lathe(args: Arguments, _rng) -> Solid:
    numbers = args.numbers()
    if len(numbers) < 4 or len(numbers) % 2:
        raise ValueError("a lathe takes at least two pairs of radius and height")
    return _turned(args, numbers.reshape(-1, 2), 8)


def rock(args: Arguments, rng) -> Solid:
    solid = solids.rock(rng, int(args.scalar("sides", 6)), args.scalar("peak", 0.4))
    return Solid(solid.triangles * args.numbers(3), solid.edges)


def plane(args: Arguments, rng) -> Solid:
    """Faces up, or along its axis. `hills` roughens it, except within the ellipse `level`."""
    size, cells = args.numbers(2), args.vector("cells", 2, 1).astype(int)
    x, z = np.meshgrid(*(np.linspace(-side / 2, side / 2, count + 1) for side, count in zip(size, cells)))
    hills, level = args.scalar("hills", 0), args.vector("level", 2, 1e-6)
    if hills:
        x, z = (values + rng.uniform(-0.35, 0.35, x.shape) * step for values, step in zip((x, z), size / cells))
    y = rng.uniform(0, hills, x.shape) * smoothstep(np.hypot(x / level[0], z / level[1]) - 1)
    sheet, axis = solids.sheet(np.stack([x, y, z], 2)), _axis(args)
    solid = _along(sheet, axis)
    # Only a sheet that lies flat covers the ground.
    solid.ground = sheet.ground if axis == "y" else None
    return solid


SHAPES = {shape.__name__: shape for shape in (box, limb, prism, cyl, tube, ring, disc, ball, lathe, rock, plane)}


def _block(args: Arguments, width: float, height: float, depth: float) -> Solid:
    thinnest = min(width, height, depth)
    usual = min(thinnest * BEVEL_SHARE, WIDEST_DEFAULT_BEVEL) if thinnest >= THINNEST_BEVELLED else 0
    outline = np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)]) * (width / 2, depth / 2)
    solid = solids.extrusion(outline, height, args.scalar("bevel", usual))
    _taper(solid, 1, args.vector("bottom", 2, 1), args.vector("top", 2, 1))
    _taper(solid, 2, args.vector("back", 2, 1), args.vector("front", 2, 1))
    solid.triangles[..., [0, 2]] += solid.triangles[..., 1:2] / height * args.vector("lean", 2, 0)
    return solid


def _taper(solid: Solid, axis: int, low, high) -> None:
    along = solid.triangles[..., axis:axis + 1]
    t = (along - along.min()) / np.ptp(along)
    solid.triangles[..., [other for other in range(3) if other != axis]] *= (1 - t) * low + t * high


def _cylinder(args: Arguments, radius: float, length: float) -> Solid:
    top, half, bevel = radius * args.scalar("end", 1), length / 2, args.scalar("bevel", 0)
    profile = [(0, -half), (radius - bevel, -half), (radius, bevel - half),
               (top, half - bevel), (top - bevel, half), (0, half)]
    return solids.lathe(np.array(profile), int(args.scalar("sides", 8)), edge_bands=(1, 3))


def _turned(args: Arguments, profile, sides: int) -> Solid:
    solid = solids.lathe(np.array(profile), int(args.scalar("sides", sides)), args.scalar("arc", 360))
    return _along(solid, _axis(args))


def _axis(args: Arguments, default: str = "y") -> str:
    axis = args.word("axis", default)
    if axis not in AXES:
        raise ValueError("the axis is x, y or z")
    return axis


def _along(solid: Solid, axis: str) -> Solid:
    return Solid(solid.triangles @ AXES[axis].T, solid.edges)
