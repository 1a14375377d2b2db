#include "engine/render/model_clip.h"

#include <algorithm>

#include "engine/render/maths.h"

namespace corvane::engine {

NodePose NodePose::Blend(const NodePose& from, const NodePose& to, float weight) {
  return {Lerp(from.Position, to.Position, weight), Slerp(from.Rotation, to.Rotation, weight),
          Lerp(from.Scale, to.Scale, weight)};
}

namespace {

void SampleTrack(const ModelClip::Track& track, float time, std::span<NodePose> pose) {
  if (track.Node >= pose.size()) return;
  const size_t after = std::ranges::upper_bound(track.Times, time) - track.Times.begin();
  const size_t previous = after == 0 ? 0 : after - 1;
  const size_t next = std::min(after, track.Times.size() - 1);
  const float t = track.Stepped ? 0 : InverseLerp(track.Times[previous], track.Times[next], time);
  const glm::vec4& from = track.Values[previous];
  const glm::vec4& to = track.Values[next];

  NodePose& node = pose[track.Node];
  switch (track.Target) {
    case ModelClip::Property::Position: node.Position = Lerp(from, to, t); break;
    case ModelClip::Property::Scale: node.Scale = Lerp(from, to, t); break;
    case ModelClip::Property::Rotation:
      node.Rotation = Slerp({from.w, from.x, from.y, from.z}, {to.w, to.x, to.y, to.z}, t);
      break;
  }
}

}  // namespace

void ModelClip::Sample(float time, std::span<NodePose> pose) const {
  for (const Track& track : Tracks) SampleTrack(track, time, pose);
}

void ModelClip::SampleMoving(float time, std::span<NodePose> pose) const {
  for (const Track& track : Tracks) {
    if (std::ranges::any_of(track.Values, [&](const glm::vec4& value) { return value != track.Values.front(); }))
      SampleTrack(track, time, pose);
  }
}

}  // namespace corvane::engine
