/*
 * Checks decoding, the memory that clips hold, how long voices play and which of them give way,
 * and that opening a device leaves stderr empty. The fixture loads a clip of one second and makes
 * a source in a fresh engine, whose time is moved by Seconds. Memory is compared as differences,
 * since the fixture's own clip is counted too.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "core/memory_use.h"
#include "core/time.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

class AudioTest : public testing::Test {
 protected:
  test::TestEngine _engine;
  AudioClipPtr _clip = AudioClip::Load(CORVANE_SOURCE_DIR "/tests/engine/audio/one_second.ogg").value();
  AudioSource& _source = SceneObject::Create("Sound").AddComponent<AudioSource>();
};

TEST_F(AudioTest, ClipsDecodeAndFaultyOnesNameTheirFile) {
  EXPECT_FLOAT_EQ(_clip->Length(), 1);
  // The sound files have 8000 samples to the second, so the one of 4 s gives 32000.
  EXPECT_EQ(_clip->Decode().size(), 8000u);
  EXPECT_THAT(AudioClip::Load(CORVANE_SOURCE_DIR "/CMakeLists.txt").error(), testing::HasSubstr("CMakeLists.txt"));
}

// A long clip holds none of its bytes: it is decoded from its file as it plays, to its last sample and again from the
// start when it loops. A short one keeps its bytes, and a long one made from bytes, such as a video's track, too.
TEST_F(AudioTest, ALongClipFromAFileIsReadFromThereToItsEnd) {
  const std::int64_t before = MemoryUse::Bytes(Holding::Sounds);
  const AudioClipPtr shortClip = AudioClip::Load(CORVANE_SOURCE_DIR "/tests/engine/audio/one_second.ogg").value();
  const std::int64_t shortBytes = MemoryUse::Bytes(Holding::Sounds) - before;
  EXPECT_GT(shortBytes, 0);

  const AudioClipPtr music = AudioClip::Load(CORVANE_SOURCE_DIR "/tests/engine/audio/four_seconds.ogg").value();
  // Should the limit rise above the file's 4 s, the checks below would be about a short clip.
  ASSERT_GT(music->Length(), AudioClip::LongestDecodedAtOnce);
  EXPECT_EQ(MemoryUse::Bytes(Holding::Sounds) - before, shortBytes);

  const std::vector<std::int16_t> whole = music->Decode();
  EXPECT_EQ(whole.size(), 32000u);
  AudioClip::Decoder stream(music);
  std::vector<std::int16_t> played;
  std::vector<std::int16_t> block(3000);
  // Read returns how many samples it wrote, and 0 at the end. With 32000 samples in blocks of 3000
  // the last read fills 2000, so just that part of the block is copied.
  for (std::size_t read = 0; (read = stream.Read(block)) > 0;)
    played.insert(played.end(), block.begin(), block.begin() + read);
  EXPECT_EQ(played, whole);
  stream.Seek(0);
  EXPECT_EQ(stream.Read(block), block.size());
  EXPECT_TRUE(std::equal(block.begin(), block.end(), whole.begin()));

  std::ifstream file(CORVANE_SOURCE_DIR "/tests/engine/audio/four_seconds.ogg", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const std::int64_t held = MemoryUse::Bytes(Holding::Sounds);
  const AudioClipPtr track = AudioClip::FromBytes("track", bytes).value();
  // What is held is the encoded bytes and no decoded samples, though the track is as long as the
  // music.
  EXPECT_EQ(MemoryUse::Bytes(Holding::Sounds) - held, std::ssize(bytes));
  EXPECT_EQ(track->Decode(), whole);
}

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
  Time::SetScale(0);
  _source.SetPitch(2);
  _source.PlayOneShot(_clip);
  // 1 s at pitch 2 lasts 0.5 s, so it plays at 0.4 and is over at 0.6.
  _engine.Seconds(0.4);
  EXPECT_TRUE(_source.IsPlaying());
  _engine.Seconds(0.2);
  EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(AudioTest, EnablingStartsALoopAndMutingOnlySilencesIt) {
  _source.SetEnabled(false);
  _source.SetClip(_clip);
  _source.SetLoop(true);
  _source.SetEnabled(true);
  _source.SetMuted(true);
  _engine.Seconds(2.5);
  ASSERT_TRUE(_source.IsPlaying());
  EXPECT_EQ(AudioSystem::Get().Voices()[0].Settings.Volume, 0);
  _source.Node().DestroyNow();
  EXPECT_TRUE(AudioSystem::Get().Voices().empty());
}

TEST_F(AudioTest, AFloodOfEffectsDisplacesItsOwnOldestAndNeverTheMusic) {
  AudioSystem& audio = AudioSystem::Get();
  const VoiceId music = audio.Play(_clip, {.Priority = 0});
  const VoiceId first = audio.Play(_clip);
  // With music and first there are two voices more than fit. A lower number matters more: music at
  // 0 stays, first goes as the oldest of the default ones, and 256 finds no place.
  for (std::size_t i = 0; i < AudioSystem::MostVoices; ++i) EXPECT_NE(audio.Play(_clip), 0u);
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_FALSE(audio.IsPlaying(first));
  EXPECT_EQ(audio.Play(_clip, {.Priority = 256}), 0u);
}

// Opening the sound device, whether the machine has one or not, writes nothing to the terminal: without a device the
// game's own one-line warning is all the player reads.
TEST(AudioDeviceTest, OpeningWritesNothingToTheTerminal) {
  // Copied into a string, because the pointer from getenv may not outlast unsetenv.
  const std::string drivers = std::getenv("ALSOFT_DRIVERS") ? std::getenv("ALSOFT_DRIVERS") : "";
  unsetenv("ALSOFT_DRIVERS");
  char path[] = "/tmp/corvane-stderr-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  const int terminal = dup(STDERR_FILENO);
  dup2(file, STDERR_FILENO);
  {
    // The inner scope closes the device while stderr still leads to the file, so what closing
    // writes is caught as well.
    const auto device = AudioDevice::Open();
  }
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  close(file);
  if (!drivers.empty()) setenv("ALSOFT_DRIVERS", drivers.c_str(), 1);
  std::stringstream written;
  written << std::ifstream(path).rdbuf();
  unlink(path);
  EXPECT_EQ(written.str(), "");
}

}  // namespace
}  // namespace corvane::engine
