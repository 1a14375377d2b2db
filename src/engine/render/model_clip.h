#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace corvane::engine {

/// A node's placement within its parent.
struct NodePose {
  glm::vec3 Position{0};
  glm::quat Rotation{1, 0, 0, 0};
  glm::vec3 Scale{1};

  /// `from` at weight 0 and `to` at weight 1.
  static NodePose Blend(const NodePose& from, const NodePose& to, float weight);
};

/// An animation of a model's nodes. To play one: copy the model's rest pose, Sample into the copy, blend it with
/// another if need be, and hand it to ModelRenderer::SetPose.
struct ModelClip {
  enum class Property : uint8_t { Position, Rotation, Scale };

  struct Track {
    /// An index into the model's nodes, and so into a pose.
    size_t Node = 0;
    Property Target = Property::Position;
    /// Holds each value until the next key instead of gliding to it.
    bool Stepped = false;
    /// Ascending seconds; never empty.
    std::vector<float> Times;
    /// One a key; a rotation is x, y, z, w.
    std::vector<glm::vec4> Values;
  };

  std::string Name;
  /// Seconds.
  float Length = 0;
  std::vector<Track> Tracks;

  /// Overwrites what the clip animates in `pose`. A time outside the clip gives its first or last pose.
  void Sample(float time, std::span<NodePose> pose) const;
  /// The same, leaving alone what stays still all through the clip.
  void SampleMoving(float time, std::span<NodePose> pose) const;
};

}  // namespace corvane::engine
