"""Writes a model as binary glTF. That space is right-handed, so x is negated here and again by the game's loader."""

import json
import struct

import numpy as np

from .model import Finish, Frame, Joint, Mesh, Model
from .space import face_normals, placement, quaternion

TO_GLTF = np.diag([-1.0, 1, 1, 1])
FLOAT, UNSIGNED_INT = 5126, 5125
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
MATERIALS = [
    {"name": "paint", "pbrMetallicRoughness": {"metallicFactor": 0, "roughnessFactor": 0.6}},
    {"name": "glow", "emissiveFactor": [1, 1, 1], "extensions": {"KHR_materials_unlit": {}}},
    {"name": "additive", "emissiveFactor": [1, 1, 1], "extensions": {"KHR_materials_unlit": {}}, "doubleSided": True},
]
CHANNELS = {
    "translation": lambda stance: stance.position * (-1, 1, 1),
    "rotation": lambda stance: quaternion(stance.rotation) * (1, -1, -1, 1),
    "scale": lambda stance: stance.scale,
}


def encode_glb(model: Model) -> bytes:
    return _Writer(model).write()


class _Writer:
    def __init__(self, model: Model):
        self._model = model
        self._rest = model.rest()
        self._node_index = {name: index for index, name in enumerate(model.joints)}
        self._data = bytearray()
        self._views, self._accessors, self._meshes = [], [], []

    def write(self) -> bytes:
        document = {"asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_unlit"], "materials": MATERIALS,
                    "scene": 0, "scenes": [{"nodes": [0]}], "meshes": self._meshes,
                    "nodes": [self._node(joint) for joint in self._model.joints.values()]}
        if animations := self._animations():
            document["animations"] = animations
        document |= {"accessors": self._accessors, "bufferViews": self._views,
                     "buffers": [{"byteLength": len(self._data)}]}
        text = json.dumps(document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._data), b"BIN") + self._data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _node(self, joint: Joint) -> dict:
        node = {"name": joint.name} | {path: read(self._rest[joint.name]).tolist() for path, read in CHANNELS.items()}
        if children := [self._node_index[name] for name, other in self._model.joints.items() if other.parent is joint]:
            node["children"] = children
        if joint.meshes:
            mesh = Mesh.join(joint.meshes).moved(TO_GLTF @ placement(-joint.pivot))
            layers = ((mesh.only(mesh.finishes == finish), finish) for finish in Finish)
            node["mesh"] = len(self._meshes)
            self._meshes.append({"name": joint.name, "primitives": [
                self._primitive(layer, material, _grounds(joint, material))
                for layer, material in layers if len(layer.triangles)]})
        return node

    def _primitive(self, mesh: Mesh, material: int, grounds: list[list[float]]) -> dict:
        normals = np.repeat(face_normals(mesh.triangles)[:, None], 3, 1)
        columns = [mesh.triangles, normals, mesh.colors] + ([] if mesh.repaint is None else [mesh.repaint])
        corners = np.concatenate(columns, 2).reshape(-1, 3 * len(columns)).round(5)
        vertices, indices = np.unique(corners, axis=0, return_inverse=True)
        # A second set of colours is the model's second paintwork: the same vertices painted otherwise.
        attributes = {name: self._accessor(values, VERTEX_BUFFER)
                      for name, values in zip(("POSITION", "NORMAL", "COLOR_0", "COLOR_1"),
                                              np.split(vertices, len(columns), 1))}
        primitive = {"attributes": attributes, "indices": self._accessor(indices, INDEX_BUFFER), "material": material}
        if grounds:
            # Where the triangles surely cover the ground: x0 z0 x1 z1 lowest highest, in the node's space.
            primitive["extras"] = {"grounds": grounds}
        return primitive

    def _animations(self) -> list[dict]:
        """Every clip keys every channel that any clip moves, so that none inherits a pose from the one before."""
        tracks = {name: {(joint, path): _track(clip.frames, joint, path) for joint in self._rest for path in CHANNELS}
                  for name, clip in self._model.clips.items()}
        moving = sorted({(joint, path) for clip in tracks.values() for (joint, path), values in clip.items()
                         if not np.allclose(values, CHANNELS[path](self._rest[joint]), atol=1e-5)})
        return [self._animation(name, {channel: clip[channel] for channel in moving})
                for name, clip in tracks.items() if moving]

    def _animation(self, name: str, tracks: dict[tuple[str, str], np.ndarray]) -> dict:
        times = self._model.clips[name].times
        all_times, end_times = self._accessor(times), self._accessor(times[[0, -1]])
        samplers, channels = [], []
        for (joint, path), values in tracks.items():
            still = np.allclose(values, values[0], atol=1e-5)
            channels.append({"sampler": len(samplers), "target": {"node": self._node_index[joint], "path": path}})
            samplers.append({"input": end_times if still else all_times,
                             "output": self._accessor(values[[0, -1]] if still else values)})
        return {"name": name, "samplers": samplers, "channels": channels}

    def _accessor(self, values: np.ndarray, target: int | None = None) -> int:
        indices = target == INDEX_BUFFER
        values = values.astype("<u4" if indices else "<f4").reshape(len(values), -1)
        self._views.append({"buffer": 0, "byteOffset": len(self._data), "byteLength": values.nbytes}
                           | ({"target": target} if target else {}))
        self._data += values.tobytes()
        self._accessors.append({
            "bufferView": len(self._views) - 1, "componentType": UNSIGNED_INT if indices else FLOAT,
            "count": len(values), "type": "SCALAR" if values.shape[1] == 1 else f"VEC{values.shape[1]}",
            "min": values.min(0).tolist(), "max": values.max(0).tolist()})
        return len(self._accessors) - 1


def _grounds(joint: Joint, finish: Finish) -> list[list[float]]:
    """The joint's grounds that triangles of the finish cover, in the node's space. Kept within them as they are
    rounded, so that each stays within its surface."""
    records = []
    for ground, covering in joint.grounds:
        if covering != finish:
            continue
        x0, z0, x1, z1, lowest, highest = ground - joint.pivot[[0, 2, 0, 2, 1, 1]]
        inner = np.array([-x1, z0, -x0, z1])
        records.append(np.concatenate([np.ceil(inner[:2] * 1e5), np.floor(inner[2:] * 1e5),
                                       [np.floor(lowest * 1e5), np.ceil(highest * 1e5)]]) / 1e5)
    return [record.tolist() for record in records]


def _track(frames: list[Frame], joint: str, path: str) -> np.ndarray:
    values = np.array([CHANNELS[path](frame[joint]) for frame in frames])
    if path == "rotation":
        # A quaternion and its negative are one rotation, but only neighbours of like sign blend the short way.
        values[1:] *= np.cumprod(np.where(np.sum(values[1:] * values[:-1], 1) < 0, -1, 1))[:, None]
    return values
