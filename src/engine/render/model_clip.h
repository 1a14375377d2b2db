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
    /// Every key holds the same value.
    bool Still = false;
    /// The run that holds the track's keys, and the track's column within that run's rows.
    uint32_t Run = 0;
    uint32_t Column = 0;
  };

  /// The keys of the tracks that are keyed at the same times: those times once, then one row a key with the values of
  /// all those tracks side by side. Sampling a pose searches a run's times once and reads two short rows, not two keys
  /// out of a long stretch for every track.
  struct KeyRun {
    /// Where the run starts in the clip's Times and Values.
    uint32_t FirstTime = 0;
    uint32_t FirstValue = 0;
    uint32_t KeyCount = 0;
    /// Values a row: the run's tracks.
    uint32_t Width = 0;
  };

  std::string Name;
  /// Seconds.
  float Length = 0;
  std::vector<Track> Tracks;
  std::vector<KeyRun> Runs;
  /// The runs' times, one run after another, ascending within a run.
  std::vector<float> Times;
  /// The runs' rows, one run after another; a rotation is x, y, z, w.
  std::vector<glm::vec4> Values;

  /// Appends a track with its keys, one value a time.
  void AddTrack(Track track, std::span<const float> times, std::span<const glm::vec4> values);
  std::span<const float> TimesOf(const KeyRun& run) const;
  const glm::vec4& ValueOf(const Track& track, size_t key) const;

  /// Overwrites what the clip animates in `pose`. A time outside the clip gives its first or last pose.
  void Sample(float time, std::span<NodePose> pose) const;
  /// The same, leaving alone what stays still all through the clip.
  void SampleMoving(float time, std::span<NodePose> pose) const;
};

}  // namespace corvane::engine
