/*
 * Plays a short known clip and judges the player by the colour of one pixel at chosen times and by
 * the order of its events. The fixture hooks up the events before it sets the clip, so none is
 * missed. Other tests stop a video early, give it a path it must refuse, and open the clip's bytes
 * cut short.
 */
#include "engine/video/video_player.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/video/video_stream.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

using testing::ElementsAre;

// The clip has ten frames of 40x24 over one second, and a sound. Its top half is red for five, then blue; its bottom
// half is white.
class VideoTest : public testing::Test {
 protected:
  void SetUp() override {
    _player.Prepared += {&_player, [this] { _events.push_back("prepared"); }};
    _player.Started += {&_player, [this] { _events.push_back("started"); }};
    _player.LoopPointReached += {&_player, [this] { _events.push_back("end"); }};
    _player.Failed += {&_player, [this] { _events.push_back("failed"); }};
    _player.SetClip("red_then_blue");
  }

  // The pixel lies in the upper half, the one that changes from red to blue.
  Color32 Top() const { return _player.GetTexture()->Pixels().At(20, 2); }

  test::TestEngine _engine;
  // Adds this test's folder to the resources, so that the clip is found by its name.
  Resources::Overlay _overlay{CORVANE_SOURCE_DIR "/tests/engine/video"};
  VideoPlayer& _player = SceneObject::Create("Video").AddComponent<VideoPlayer>();
  std::vector<std::string> _events;
};

TEST_F(VideoTest, PlaysItsFramesInTimeAndLoops) {
  _player.Loop = true;
  _player.Play();
  // The times stay well away from the change of colour at 0.5: the checks fall at about 0.3, 0.8
  // and, in the second round, 0.3 again.
  _engine.Seconds(0.3);
  EXPECT_EQ(_player.AudioTrackCount(), 1);
  // The argument divides the size: 40x24 by 4 is 10x6.
  EXPECT_EQ(_player.CopyFrame(4)->Size(), glm::vec2(10, 6));
  EXPECT_TRUE(Top().R > 240 && Top().B < 15);
  _engine.Seconds(0.5);
  EXPECT_TRUE(Top().R < 15 && Top().B > 240);
  _engine.Seconds(0.5);
  EXPECT_GT(Top().R, 240);
  _player.Loop = false;
  _engine.Seconds(2);
  EXPECT_FALSE(_player.IsPlaying());
  // The end is heard once where the clip loops and once where it stops. Looping doesn't report a
  // new start.
  EXPECT_THAT(_events, ElementsAre("prepared", "started", "end", "end"));
}

TEST_F(VideoTest, AVideoStoppedWhileItLoadsNeverStarts) {
  _player.Play();
  _player.Stop();
  _engine.Seconds(0.3);
  // Not even the preparation is reported, though there was time for the load to finish.
  EXPECT_TRUE(_events.empty());
}

TEST_F(VideoTest, RefusesAPathThatClimbsOutOfItsFolder) {
  const std::filesystem::path path = VideoPlayer::Folder() / "../videos/red_then_blue.ogv";
  std::string error;
  _player.Failed += {&_player, [&](const std::string& message) { error = message; }};
  // The refusal comes through Failed once the video is played, not as an exception.
  _player.SetUrl("file://" + path.string());
  _player.Play();
  _engine.Seconds(0.3);
  EXPECT_THAT(error, testing::HasSubstr("no such packaged video"));
}

TEST_F(VideoTest, AFileCutOffAnywhereFailsOrPlays) {
  const std::string bytes = Resources::Read("videos/red_then_blue.ogv").value();
  // Steps of 97 bytes cut the file at many places, beginning with an empty one, without trying
  // every length.
  for (std::size_t size = 0; size < bytes.size(); size += 97) {
    if (const auto stream = VideoStream::Open(bytes.substr(0, size))) {
      // Frame 99 is beyond the clip's ten, and a stream that opened must still give a picture of
      // the full width.
      EXPECT_EQ((*stream)->Frame(99).Width, 40);
    }
  }
}

}  // namespace
}  // namespace corvane::engine
