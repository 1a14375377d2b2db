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
    /// Where the track's keys start in the clip's Times and Values, and how many it has; never none.
    uint32_t FirstKey = 0;
    uint32_t KeyCount = 0;
  };

  std::string Name;
  /// Seconds.
  float Length = 0;
  std::vector<Track> Tracks;
  /// The keys of every track, one track after another, so that sampling a pose reads one stretch of memory and not
  /// two blocks a track. Times ascend within a track; a rotation is x, y, z, w.
  std::vector<float> Times;
  std::vector<glm::vec4> Values;

  /// Appends a track with its keys, one value a time.
  void AddTrack(Track track, std::span<const float> times, std::span<const glm::vec4> values);
  std::span<const float> TimesOf(const Track& track) const;
  std::span<const glm::vec4> ValuesOf(const Track& track) const;

  /// Overwrites what the clip animates in `pose`. A time outside the clip gives its first or last pose.
  void Sample(float time, std::span<NodePose> pose) const;
  /// The same, leaving alone what stays still all through the clip.
  void SampleMoving(float time, std::span<NodePose> pose) const;
};

}  // namespace corvane::engine
