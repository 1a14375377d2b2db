/*
 * Stores animation keys in shared runs and samples them into poses. AddTrack puts tracks with
 * identical times into one run, as columns of its rows. Sampling goes through the tracks, finds
 * the two keys around the time once for each of the first runs, and writes the value between them
 * into the track's node. The order of the runs matters: each one's values follow those of the run
 * before it.
 */
#include "engine/render/model_clip.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <stdexcept>

#include "engine/render/maths.h"

namespace corvane::engine {

NodePose NodePose::Blend(const NodePose& from, const NodePose& to, float weight) {
  return {Lerp(from.Position, to.Position, weight), Slerp(from.Rotation, to.Rotation, weight),
          Lerp(from.Scale, to.Scale, weight)};
}

namespace {

/// Where a time falls among a run's keys.
struct KeyPlace {
  size_t Previous = 0;
  size_t Next = 0;
  /// Of the way from the previous key to the next.
  float Progress = 0;
};

KeyPlace Find(std::span<const float> times, float time) {
  // For times 0, 1, 3, time 2 gives keys 1 and 2 at progress 0.5. Time 5 gives key 2 twice and
  // time -1 gives key 0 twice, which holds the end poses. Of equal times the last counts as
  // reached. The list must not be empty; AddTrack sees to that.
  const size_t after = std::ranges::upper_bound(times, time) - times.begin();
  const size_t previous = after == 0 ? 0 : after - 1;
  const size_t next = std::min(after, times.size() - 1);
  return {previous, next, InverseLerp(times[previous], times[next], time)};
}

void Write(const ModelClip::Track& track, const glm::vec4& from, const glm::vec4& to, float t, NodePose& node) {
  switch (track.Target) {
    case ModelClip::Property::Position: node.Position = Lerp(from, to, t); break;
    case ModelClip::Property::Scale: node.Scale = Lerp(from, to, t); break;
    case ModelClip::Property::Rotation:
      // Keys hold x, y, z, w, but the quaternion's constructor takes w first.
      node.Rotation = Slerp({from.w, from.x, from.y, from.z}, {to.w, to.x, to.y, to.z}, t);
      break;
  }
}

/// With `moving`, the tracks that stay still are left alone, and a run that only they use is never searched.
void SampleTracks(const ModelClip& clip, float time, std::span<NodePose> pose, bool moving) {
  // A clip has a run or two; places beyond these are found again for each track, which gives the same.
  constexpr size_t KeptPlaces = 8;
  std::array<KeyPlace, KeptPlaces> kept;
  std::bitset<KeptPlaces> found;
  for (const ModelClip::Track& track : clip.Tracks) {
    // A pose shorter than the model's nodes is allowed; tracks beyond its end are skipped. With
    // `moving`, the pose must already hold the values of the still tracks.
    if (track.Node >= pose.size() || (moving && track.Still)) continue;
    const ModelClip::KeyRun& run = clip.Runs[track.Run];
    KeyPlace place;
    if (track.Run >= KeptPlaces) {
      place = Find(clip.TimesOf(run), time);
    } else {
      if (!found[track.Run]) kept[track.Run] = Find(clip.TimesOf(run), time);
      found.set(track.Run);
      place = kept[track.Run];
    }
    Write(track, clip.ValueOf(track, place.Previous), clip.ValueOf(track, place.Next),
          track.Stepped ? 0 : place.Progress, pose[track.Node]);
  }
}

}  // namespace

void ModelClip::AddTrack(Track track, std::span<const float> times, std::span<const glm::vec4> values) {
  if (times.empty() || times.size() != values.size())
    throw std::invalid_argument("A track needs keys, and one value for each.");
  track.Still = std::ranges::all_of(values, [&](const glm::vec4& value) { return value == values.front(); });
  auto run = std::ranges::find_if(Runs, [&](const KeyRun& kept) { return std::ranges::equal(TimesOf(kept), times); });
  if (run == Runs.end()) {
    Runs.push_back({.FirstTime = static_cast<uint32_t>(Times.size()),
                    .FirstValue = static_cast<uint32_t>(Values.size()),
                    .KeyCount = static_cast<uint32_t>(times.size())});
    // The push may have moved the runs, so the iterator is taken anew. The new run has width 0 and
    // becomes one column wide below.
    run = std::prev(Runs.end());
    Times.insert(Times.end(), times.begin(), times.end());
  }

  // The run widens by a column: its rows move apart, last first, and the runs after it move up.
  const size_t keys = run->KeyCount;
  const size_t width = run->Width;
  const size_t end = run->FirstValue + keys * width;
  // This may move the list's memory, so `values` must not view the clip's own Values.
  Values.resize(Values.size() + keys);
  std::move_backward(Values.begin() + static_cast<ptrdiff_t>(end), Values.end() - static_cast<ptrdiff_t>(keys),
                     Values.end());
  // Going last first keeps a row from overwriting one not yet moved. With 3 keys and width 2 from
  // place 0, key 2's row moves from 4 to 6 and its new value lands at 8; then key 1's row moves
  // from 2 to 3 and its value lands at 5.
  for (size_t key = keys; key-- > 0;) {
    const auto row = Values.begin() + static_cast<ptrdiff_t>(run->FirstValue + key * width);
    std::move_backward(row, row + static_cast<ptrdiff_t>(width), row + static_cast<ptrdiff_t>(key + width));
    row[static_cast<ptrdiff_t>(key + width)] = values[key];
  }
  // Tracks name a run and a column rather than a place in Values, so only the later runs' starts
  // need correcting.
  for (auto later = std::next(run); later != Runs.end(); ++later) later->FirstValue += static_cast<uint32_t>(keys);

  track.Run = static_cast<uint32_t>(run - Runs.begin());
  track.Column = static_cast<uint32_t>(width);
  ++run->Width;
  Tracks.push_back(track);
}

std::span<const float> ModelClip::TimesOf(const KeyRun& run) const {
  return std::span(Times).subspan(run.FirstTime, run.KeyCount);
}

const glm::vec4& ModelClip::ValueOf(const Track& track, size_t key) const {
  const KeyRun& run = Runs[track.Run];
  // With FirstValue 10, Width 3 and Column 1, key 2 lies at 10 + 6 + 1 = 17. The reference holds
  // until the next AddTrack.
  return Values[run.FirstValue + key * run.Width + track.Column];
}

void ModelClip::Sample(float time, std::span<NodePose> pose) const {
  SampleTracks(*this, time, pose, false);
}

void ModelClip::SampleMoving(float time, std::span<NodePose> pose) const {
  SampleTracks(*this, time, pose, true);
}

}  // namespace corvane::engine
