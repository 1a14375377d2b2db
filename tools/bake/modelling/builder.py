"""Runs a recipe's statements and answers the model."""

from dataclasses import dataclass, replace
from pathlib import Path

import numpy as np

from ..item import BakeError
from .animation import Choreography
from .model import Finish, Joint, Model
from .paint import Lamp, Paint
from .recipe import Arguments, Statement, read_recipe
from .shapes import SHAPES
from .space import FORWARD, euler, looking_along, placement, transform

MIRROR = np.diag([-1.0, 1, 1, 1])
RIGHT_TO_FORWARD = euler((0, -90, 0))


@dataclass(frozen=True)
class Scope:
    joint: Joint
    frame: np.ndarray  # from the numbers in the recipe to the model's space
    side: str = ""  # the suffix of names inside `mirror`
    parts: tuple[str, ...] = ()  # those being used, outermost first


def build_model(path: Path, repaint: dict[str, str] | None = None) -> Model:
    """`repaint` gives some paints other colours, RRGGBB each, and keeps their finish."""
    model = _Builder(repaint or {}).build(read_recipe(path))
    if not any(joint.meshes for joint in model.joints.values()):
        raise BakeError(path, 1, "the recipe has no shape")
    return model


class _Builder:
    def __init__(self, repaint: dict[str, str]):
        self._repaint = repaint
        self._model = Model({"root": Joint("root", None, np.zeros(3))})
        self._choreography = Choreography(self._model)
        self._paints: dict[str, Paint] = {}
        self._parts: dict[str, list[Statement]] = {}
        self._lamps: list[Lamp] = []
        self._rng = np.random.default_rng(1)
        self._verbs = {"paint": self._define_paint, "part": self._define_part, "use": self._use, "group": self._group,
                       "mirror": self._mirror, "repeat": self._repeat, "scatter": self._scatter, "joint": self._joint,
                       "point": self._point, "lamp": self._lamp} | dict.fromkeys(SHAPES, self._shape)

    def build(self, statements: list[Statement]) -> Model:
        self._run([statement for statement in statements if statement.verb not in Choreography.VERBS],
                  Scope(self._model.joints["root"], np.eye(4)))
        for joint in self._model.joints.values():
            for mesh in joint.meshes:
                mesh.colors = (mesh.colors * (1 + sum(lamp.shine_on(mesh) for lamp in self._lamps))).clip(0, 1)
        self._model.clips = self._choreography.perform(statements)
        return self._model

    def _run(self, statements: list[Statement], scope: Scope) -> None:
        for statement in statements:
            if statement.verb not in self._verbs:
                raise statement.error(f"unknown statement '{statement.verb}'")
            self._verbs[statement.verb](statement, scope)

    def _define_paint(self, statement: Statement, _scope: Scope) -> None:
        paint = Paint.read(statement)
        name = statement.words[0]
        if name in self._repaint:
            paint = replace(paint, color=Paint.read_color(self._repaint[name]))
        self._paints[name] = paint

    def _define_part(self, statement: Statement, _scope: Scope) -> None:
        self._parts[Arguments(statement, 1).names[0]] = statement.children

    def _use(self, statement: Statement, scope: Scope) -> None:
        args = Arguments(statement, 1)
        name = args.names[0]
        if name not in self._parts or name in scope.parts:
            raise statement.error(f"part '{name}' is unknown, or uses itself")
        self._run(self._parts[name], replace(scope, frame=_placed(args, scope), parts=(*scope.parts, name)))

    def _group(self, statement: Statement, scope: Scope) -> None:
        self._run(statement.children, replace(scope, frame=_placed(Arguments(statement), scope)))

    def _mirror(self, statement: Statement, scope: Scope) -> None:
        frame = _placed(Arguments(statement), scope)
        self._run(statement.children, replace(scope, frame=frame, side="_r"))
        self._run(statement.children, replace(scope, frame=frame @ MIRROR, side="_l"))

    def _repeat(self, statement: Statement, scope: Scope) -> None:
        args = Arguments(statement)
        count, step = int(args.numbers(1)[0]), placement(args.vector("step", 3, 0), euler(args.vector("turn", 3, 0)))
        frame = _placed(args, scope)
        for _ in range(count):
            self._run(statement.children, replace(scope, frame=frame))
            frame = frame @ step

    def _scatter(self, statement: Statement, scope: Scope) -> None:
        args = Arguments(statement)
        count, half = int(args.numbers(1)[0]), args.vector("over", 3) / 2
        sizes, turn = args.vector("sizes", 2, 1), args.vector("turn", 3, (0, 180, 0))
        frame = _placed(args, scope)
        for _ in range(count):
            spot = placement(self._rng.uniform(-half, half), euler(self._rng.uniform(-turn, turn)),
                             self._rng.uniform(*sizes))
            self._run(statement.children, replace(scope, frame=frame @ spot))

    def _joint(self, statement: Statement, scope: Scope) -> None:
        args = Arguments(statement, 1)
        joint = self._add_joint(args, scope, transform(scope.frame, args.vector("at", 3, 0)))
        args.finish()
        self._run(statement.children, replace(scope, joint=joint))

    def _point(self, statement: Statement, scope: Scope) -> None:
        args = Arguments(statement, 1)
        turn = RIGHT_TO_FORWARD if args.flag("sideways") else np.eye(3)
        frame = _placed(args, scope)
        self._add_joint(args, scope, frame[:3, 3]).rotation = looking_along(frame[:3, :3] @ FORWARD) @ turn

    def _lamp(self, statement: Statement, scope: Scope) -> None:
        args = Arguments(statement, 1)
        strength, reach = args.numbers(2)
        color = self._paint(statement, args.names[0]).color * strength
        self._lamps.append(Lamp(_placed(args, scope)[:3, 3], color, reach))

    def _shape(self, statement: Statement, scope: Scope) -> None:
        if statement.children:
            raise statement.children[0].error("a shape holds nothing; is this line indented too far?")
        args = Arguments(statement, 1)
        try:
            solid = SHAPES[statement.verb](args, self._rng)
        except ValueError as error:
            raise statement.error(str(error)) from None
        paint, fade = self._paint(statement, args.names[0]), args.word("fade")
        radial, mottle = args.flag("radial"), args.scalar("mottle", 0)
        frame = _placed(args, scope)
        triangles = transform(frame, solid.triangles)[:, ::-1 if np.linalg.det(frame) < 0 else 1]
        mesh = paint.coat(triangles, solid.edges, fade and self._paint(statement, fade), radial)
        if mottle:
            mesh.colors *= 1 - self._rng.uniform(0, mottle, (len(triangles), 1, 1))
        scope.joint.meshes.append(mesh)
        if solid.ground is not None and paint.finish != Finish.ADDITIVE:
            if (ground := _placed_ground(frame, solid.ground)) is not None:
                scope.joint.grounds.append((ground, paint.finish))

    def _add_joint(self, args: Arguments, scope: Scope, pivot: np.ndarray) -> Joint:
        name = args.names[0] + scope.side
        if name in self._model.joints:
            raise args.statement.error(f"there already is a joint '{name}'")
        self._model.joints[name] = Joint(name, scope.joint, pivot)
        return self._model.joints[name]

    def _paint(self, statement: Statement, name: str) -> Paint:
        if name not in self._paints:
            raise statement.error(f"unknown paint '{name}'")
        return self._paints[name]


def _placed(args: Arguments, scope: Scope) -> np.ndarray:
    """Reads the last options of a statement, those that place it, and refuses any that are left over."""
    frame = placement(args.vector("at", 3, 0), euler(args.vector("rot", 3, 0)), args.vector("scale", 3, 1))
    args.finish()
    return scope.frame @ frame


def _placed_ground(frame: np.ndarray, ground: np.ndarray) -> np.ndarray | None:
    """A solid's ground in the model's space; none where the frame turns it, or tilts it, or turns it upside down."""
    turn = frame[:3, :3]
    scale = np.diag(turn)
    if not np.allclose(turn - np.diag(scale), 0, rtol=0, atol=1e-9) or scale[1] <= 0 or not np.all(scale[[0, 2]]):
        return None
    corners = np.array([ground[:2], ground[2:4]]) * scale[[0, 2]] + frame[[0, 2], 3]
    heights = ground[4:] * scale[1] + frame[1, 3]
    return np.concatenate([corners.min(0), corners.max(0), heights])
