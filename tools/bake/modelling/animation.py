"""Clips as eased sequences of named poses, sampled into frames, with the feet kept on the ground."""

import re

import numpy as np

from .model import Clip, Frame, Joint, Model
from .recipe import LIBRARY_SUFFIX, Arguments, Statement
from .space import euler, shortest_turn, smoothstep, transform, unit

FRAMES_A_SECOND = 30
MOVE, TURN, GROW = range(3)
MIRRORED = np.array([(-1, 1, 1), (1, -1, -1), (1, 1, 1)])
TERM = re.compile(r"(~?)(\w+)(?:\*(.+))?")

Pose = dict[str, np.ndarray]
"""For each joint that leaves its rest, three rows: the move, the turn in degrees, and the growth."""


class Choreography:
    """The animation statements of one recipe. A later pose or clip replaces an earlier one of its name."""

    VERBS = ("pose", "clip", "spin", "plant")

    def __init__(self, model: Model):
        self._model = model
        self._poses: dict[str, Pose] = {"rest": {}}
        self._spins: list[tuple[Pose, list[str]]] = []
        self._feet: list[Joint] = []

    def perform(self, statements: list[Statement]) -> dict[str, Clip]:
        clips = {}
        for statement in statements:
            if statement.verb == "pose":
                self._poses[Arguments(statement, 1).names[0]] = self._read_pose(statement)
            elif statement.verb == "spin":
                self._spins.append((self._read_pose(statement), statement.words))
            elif statement.verb == "plant":
                self._feet += [foot for name in statement.words for foot in self._read_feet(statement, name)]
            elif statement.verb == "clip":
                clips[Arguments(statement, 1).names[0]] = statement
        return {name: self._sample(statement) for name, statement in clips.items()}

    def _joints(self, statement: Statement, name: str) -> list[str]:
        """A name without a side means both. Shared poses may name joints that this model lacks."""
        found = [joint for joint in (name, name + "_r", name + "_l") if joint in self._model.joints]
        if not found and statement.path.suffix != LIBRARY_SUFFIX:
            raise statement.error(f"unknown joint '{name}'")
        return found

    def _read_feet(self, statement: Statement, name: str) -> list[Joint]:
        feet = [self._model.joints[joint] for joint in self._joints(statement, name)]
        if not all(foot.parent and foot.parent.parent and foot.parent.parent.parent for foot in feet):
            raise statement.error(f"'{name}' needs a knee and a hip above it")
        return feet

    def _read_pose(self, statement: Statement) -> Pose:
        pose = {}
        for line in statement.children:
            args = Arguments(line)
            change = np.array([args.vector("move", 3, 0), args.vector("rot", 3, 0), args.vector("scale", 3, 1) - 1])
            args.finish()
            for joint in self._joints(line, line.verb):
                pose[joint] = change * MIRRORED if joint == line.verb + "_l" else change
        return pose

    def _mix(self, statement: Statement, expression: str) -> Pose:
        """Reads `aim+kick*0.5+~lean`: a sum of poses, each with a weight, and `~` for its mirror image."""
        terms = []
        for term in expression.split("+"):
            match = TERM.fullmatch(term)
            if not match or match[2] not in self._poses:
                raise statement.error(f"unknown pose '{term}'")
            pose = self._poses[match[2]]
            terms.append((_mirrored(pose) if match[1] else pose, statement.number(match[3] or "1")))
        return _blend(terms)

    def _sample(self, statement: Statement) -> Clip:
        if len(statement.words) < 6 or len(statement.words) % 2:
            raise statement.error("expected 'clip NAME SECONDS 0 POSE ... 1 POSE'")
        name, seconds, *keys = statement.words
        seconds, marks = statement.number(seconds), [statement.number(word) for word in keys[::2]]
        if seconds <= 0 or marks[0] != 0 or marks[-1] != 1 or min(np.diff(marks)) <= 0:
            raise statement.error("a clip lasts a while, and its keys rise from 0 to 1")
        poses = [self._mix(statement, word) for word in keys[1::2]]
        spins = [pose for pose, clips in self._spins if name in clips]

        shares = np.linspace(0, 1, round(seconds * FRAMES_A_SECOND) + 2)
        frames = []
        for share in shares:
            key = min(np.searchsorted(marks, share, "right"), len(marks) - 1)
            t = smoothstep((share - marks[key - 1]) / (marks[key] - marks[key - 1]))
            frames.append(self._frame(_blend([(poses[key - 1], 1 - t), (poses[key], t)] + [(s, share) for s in spins])))
        return Clip(shares * seconds, frames)

    def _frame(self, pose: Pose) -> Frame:
        frame = self._model.rest()
        for name, change in pose.items():
            stance = frame[name]
            stance.position = stance.position + change[MOVE]
            stance.rotation = euler(change[TURN]) @ stance.rotation
            stance.scale = 1 + change[GROW]
        for foot in self._feet:
            self._plant(frame, foot)
        return frame

    def _plant(self, frame: Frame, foot: Joint) -> None:
        """Bends the hip and knee so that the foot stays level at its place under the root, plus its own move."""
        knee, hip = foot.parent, foot.parent.parent
        body_from_root = np.linalg.inv(self._model.world(frame, hip.parent)) @ frame["root"].matrix()
        place = foot.pivot + frame[foot.name].position - foot.offset
        reach = transform(body_from_root, place) - frame[hip.name].position

        upper, lower = np.linalg.norm(knee.offset), np.linalg.norm(foot.offset)
        distance = np.clip(np.linalg.norm(reach), abs(upper - lower) + 1e-4, upper + lower - 1e-4)
        along = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
        swing = shortest_turn(knee.offset + foot.offset, reach)
        bend = swing @ knee.offset
        bend = unit(bend - unit(reach) * (bend @ unit(reach)))
        knee_place = unit(reach) * along + bend * np.sqrt(upper ** 2 - along ** 2)

        thigh = shortest_turn(swing @ knee.offset, knee_place) @ swing
        shin = shortest_turn(thigh @ foot.offset, reach - knee_place)
        frame[hip.name].rotation, frame[knee.name].rotation = thigh, thigh.T @ shin @ thigh
        frame[foot.name].rotation = (shin @ thigh).T @ body_from_root[:3, :3] @ frame[foot.name].rotation
        frame[foot.name].position = foot.offset


def _blend(terms: list[tuple[Pose, float]]) -> Pose:
    total = {}
    for pose, weight in terms:
        for joint, change in pose.items():
            total[joint] = total.get(joint, 0) + change * weight
    return total


def _mirrored(pose: Pose) -> Pose:
    other_side = {"_l": "_r", "_r": "_l"}
    return {joint[:-2] + other_side.get(joint[-2:], joint[-2:]): change * MIRRORED for joint, change in pose.items()}
