#pragma once

#include <cstdint>

#include "engine/render/maths.h"
#include "engine/scene/component.h"

namespace corvane::engine {

/// An object's place relative to its parent. Every object has exactly one; adding a subclass (the interface's
/// rectangle) replaces it and keeps the pose. World values are computed on demand and cached.
///
/// Template fields: position, rotation (Euler degrees), scale.
class Transform : public Component {
 public:
  static void Describe(Fields<Transform>& f);

  glm::vec3 LocalPosition() const { return _position; }
  glm::quat LocalRotation() const { return _rotation; }
  glm::vec3 LocalEulerAngles() const { return engine::EulerAngles(_rotation); }
  glm::vec3 LocalScale() const { return _scale; }
  /// A subclass that computes the position overrides this to adjust what it is computed from.
  virtual void SetLocalPosition(glm::vec3 position) { StoreLocalPosition(position); }
  void SetLocalRotation(glm::quat rotation);
  void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(glm::vec3 scale);

  glm::vec3 Position() const { return glm::vec3(WorldMatrix()[3]); }
  glm::quat Rotation() const;
  glm::vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  /// The world scale, exact unless a rotated child skews it.
  glm::vec3 LossyScale() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler(degrees)); }
  void LookAt(glm::vec3 target, glm::vec3 up = WorldUp) { SetRotation(LookRotation(target - Position(), up)); }

  glm::vec3 Right() const { return Rotation() * WorldRight; }
  glm::vec3 Up() const { return Rotation() * WorldUp; }
  glm::vec3 Forward() const { return Rotation() * WorldForward; }

  glm::mat4 LocalMatrix() const;
  const glm::mat4& WorldMatrix() const;
  glm::vec3 TransformPoint(glm::vec3 local) const { return glm::vec3(WorldMatrix() * glm::vec4(local, 1)); }
  /// Zero when a scale of zero leaves no answer.
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  /// Differs from any earlier reading whenever the world matrix may have changed.
  std::uint32_t WorldVersion() const;

  /// Null for a root.
  Transform* ParentTransform() const;

 protected:
  void StoreLocalPosition(glm::vec3 position);
  /// The local position, rotation or scale has changed.
  virtual void OnPoseChanged() {}

 private:
  friend class SceneObject;

  void PoseChanged();
  void InvalidateWorld();

  glm::vec3 _position{0};
  glm::quat _rotation = NoRotation;
  glm::vec3 _scale{1};
  mutable glm::mat4 _world{1};
  mutable std::uint32_t _worldVersion = 0;
  mutable bool _worldIsStale = true;
};

}  // namespace corvane::engine
