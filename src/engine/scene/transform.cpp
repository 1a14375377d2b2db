/*
 * Keeps a local position, rotation and scale, and derives the world matrix from them on demand. A
 * setter that really changes a value marks this transform and its descendants stale, then calls
 * the OnPoseChanged hook; no matrix is computed until one is read. That read climbs to the nearest
 * fresh ancestor and caches the results on the way back. The world-space setters convert into the
 * parent's space and go through the local ones, so the same invalidation applies.
 */
#include "engine/scene/transform.h"

#include <cmath>

#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(Transform);

void Transform::Describe(Fields<Transform>& f) {
  f.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition);
  f.Property("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
  f.Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::StoreLocalPosition(glm::vec3 position) {
  if (std::exchange(_position, position) != position) PoseChanged();
}

void Transform::SetLocalRotation(glm::quat rotation) {
  if (std::exchange(_rotation, rotation) != rotation) PoseChanged();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  if (std::exchange(_scale, scale) != scale) PoseChanged();
}

glm::quat Transform::Rotation() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->Rotation() * _rotation : _rotation;
}

glm::vec3 Transform::LossyScale() const {
  // Undoing the world rotation leaves the scale on the diagonal; whatever skew remains sits off
  // the diagonal and is dropped.
  const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(WorldMatrix());
  return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

void Transform::SetPosition(glm::vec3 position) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
  const Transform* parent = ParentTransform();
  SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation);
}

glm::mat4 Transform::LocalMatrix() const {
  return ComposeMatrix(_position, _rotation, _scale);
}

const glm::mat4& Transform::WorldMatrix() const {
  if (_worldIsStale) {
    const Transform* parent = ParentTransform();
    // Reading the parent's matrix refreshes it first, so a fresh transform never hangs below a
    // stale one. The early return in InvalidateWorld depends on that.
    _world = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    _worldIsStale = false;
    ++_worldVersion;
  }
  return _world;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  const glm::mat3 axes(WorldMatrix());
  // Catches tiny determinants as well as zero: a uniform scale of 1e-13 gives about 1e-39, which
  // is subnormal in a float.
  if (!std::isnormal(glm::determinant(axes))) return glm::vec3(0);
  return glm::inverse(axes) * (world - Position());
}

std::uint32_t Transform::WorldVersion() const {
  // The version advances only on a recomputation, so a pending one has to happen first. Several
  // moves between two readings count as one.
  WorldMatrix();
  return _worldVersion;
}

Transform* Transform::ParentTransform() const {
  const SceneObject* parent = Node().GetParent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::PoseChanged() {
  InvalidateWorld();
  OnPoseChanged();
}

void Transform::InvalidateWorld() {
  // Everything below a stale transform is stale too.
  if (std::exchange(_worldIsStale, true)) return;
  for (const SceneObject* child : Node().Children()) child->GetTransform().InvalidateWorld();
}

}  // namespace corvane::engine
