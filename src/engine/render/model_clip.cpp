#include "engine/render/model_clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/maths.h"

namespace corvane::engine {

NodePose NodePose::Blend(const NodePose& from, const NodePose& to, float weight) {
  return {Lerp(from.Position, to.Position, weight), Slerp(from.Rotation, to.Rotation, weight),
          Lerp(from.Scale, to.Scale, weight)};
}

namespace {

void SampleTrack(const ModelClip::Track& track, std::span<const float> times, std::span<const glm::vec4> values,
                 float time, std::span<NodePose> pose) {
  if (track.Node >= pose.size()) return;
  const size_t after = std::ranges::upper_bound(times, time) - times.begin();
  const size_t previous = after == 0 ? 0 : after - 1;
  const size_t next = std::min(after, times.size() - 1);
  const float t = track.Stepped ? 0 : InverseLerp(times[previous], times[next], time);
  const glm::vec4& from = values[previous];
  const glm::vec4& to = values[next];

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

void ModelClip::AddTrack(Track track, std::span<const float> times, std::span<const glm::vec4> values) {
  if (times.empty() || times.size() != values.size())
    throw std::invalid_argument("A track needs keys, and one value for each.");
  track.FirstKey = static_cast<uint32_t>(Times.size());
  track.KeyCount = static_cast<uint32_t>(times.size());
  Times.insert(Times.end(), times.begin(), times.end());
  Values.insert(Values.end(), values.begin(), values.end());
  Tracks.push_back(track);
}

std::span<const float> ModelClip::TimesOf(const Track& track) const {
  return std::span(Times).subspan(track.FirstKey, track.KeyCount);
}

std::span<const glm::vec4> ModelClip::ValuesOf(const Track& track) const {
  return std::span(Values).subspan(track.FirstKey, track.KeyCount);
}

void ModelClip::Sample(float time, std::span<NodePose> pose) const {
  for (const Track& track : Tracks) SampleTrack(track, TimesOf(track), ValuesOf(track), time, pose);
}

void ModelClip::SampleMoving(float time, std::span<NodePose> pose) const {
  for (const Track& track : Tracks) {
    const std::span<const glm::vec4> values = ValuesOf(track);
    if (std::ranges::any_of(values, [&](const glm::vec4& value) { return value != values.front(); }))
      SampleTrack(track, TimesOf(track), values, time, pose);
  }
}

}  // namespace corvane::engine
