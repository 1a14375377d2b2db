#include "engine/render/model_clip.h"

#include <vector>

#include <gtest/gtest.h>

namespace corvane::engine {
namespace {

struct Keys {
  ModelClip::Track Track;
  std::vector<float> Times;
  std::vector<float> Xs;
};

// Three tracks keyed at 0, 1 and 2 and two keyed at 0 and 0.5, added in turns, so that a run widens while another run
// lies after it. One stays still and one is stepped.
const Keys Tracks[] = {
    {{.Node = 0}, {0, 1, 2}, {0, 10, 20}}, {{.Node = 1, .Target = ModelClip::Property::Scale}, {0, 0.5f}, {1, 3}},
    {{.Node = 2}, {0, 1, 2}, {5, 5, 5}},   {{.Node = 3, .Stepped = true}, {0, 1, 2}, {1, 2, 3}},
    {{.Node = 1}, {0, 0.5f}, {-1, -2}},
};

ModelClip ClipOfTracks() {
  ModelClip clip{"test"};
  for (const Keys& keys : Tracks) {
    std::vector<glm::vec4> values;
    values.reserve(keys.Xs.size());
    for (const float x : keys.Xs) values.emplace_back(x, 0, 0, 0);
    clip.AddTrack(keys.Track, keys.Times, values);
  }
  return clip;
}

TEST(ModelClip, EveryTrackSamplesItsOwnKeysWhereTracksShareTheirTimes) {
  const ModelClip clip = ClipOfTracks();
  ASSERT_EQ(clip.Runs.size(), 2u);
  // Each row: node 0's x, node 1's scale x, node 1's x, node 2's x, node 3's x.
  const struct {
    float Time;
    float Expected[5];
  } cases[] = {
      {-1, {0, 1, -1, 5, 1}}, {0, {0, 1, -1, 5, 1}},     {0.25f, {2.5f, 2, -1.5f, 5, 1}}, {0.5f, {5, 3, -2, 5, 1}},
      {1, {10, 3, -2, 5, 2}}, {1.5f, {15, 3, -2, 5, 2}}, {2, {20, 3, -2, 5, 3}},          {3, {20, 3, -2, 5, 3}},
  };
  for (const auto& c : cases) {
    std::vector<NodePose> pose(4);
    clip.Sample(c.Time, pose);
    const float sampled[] = {pose[0].Position.x, pose[1].Scale.x, pose[1].Position.x, pose[2].Position.x,
                             pose[3].Position.x};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(sampled[i], c.Expected[i]) << c.Time << " value " << i;
  }
}

TEST(ModelClip, SamplingWhatMovesLeavesStillTracksAloneAndANodeBeyondThePoseIsSkipped) {
  const ModelClip clip = ClipOfTracks();
  std::vector<NodePose> pose(3);
  pose[2].Position.x = 99;
  clip.SampleMoving(0.25f, pose);
  EXPECT_FLOAT_EQ(pose[0].Position.x, 2.5f);
  EXPECT_FLOAT_EQ(pose[1].Position.x, -1.5f);
  EXPECT_FLOAT_EQ(pose[2].Position.x, 99);
}

}  // namespace
}  // namespace corvane::engine
