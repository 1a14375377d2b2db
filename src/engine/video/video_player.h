#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/async.h"
#include "core/event.h"
#include "core/fields_fwd.h"
#include "engine/audio/voice.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace corvane::engine {

class VideoStream;

// Plays an Ogg Theora video, with its Vorbis sound if it has any, into a texture for an Image to show. It runs on real
// time. Disabling it stops it. Its events never come within the call that caused them.
class VideoPlayer : public Component {
 public:
  static void Describe(Fields<VideoPlayer>& f);
  // Where the packaged videos lie, each as <key>.ogv.
  static std::filesystem::path Folder();
  static bool HasClip(std::string_view key);

  VideoPlayer();
  ~VideoPlayer() override;

  // An http(s) address, or the path of a file within Folder(), with or without "file://". Anything else fails.
  const std::string& Url() const { return _url; }
  // These stop what is playing.
  void SetUrl(std::string url);
  void SetClip(std::string_view key);

  // Fetches and opens the video, then raises Prepared or Failed.
  void Prepare();
  // Prepares first if need be. After the end, it starts again.
  void Play();
  // Also lets go of the video and its texture.
  void Stop();
  bool IsPrepared() const { return _stream != nullptr; }
  bool IsPlaying() const { return _playing; }

  // Known once prepared.
  int AudioTrackCount() const { return _sound ? 1 : 0; }
  void SetVolume(float volume);

  // Null until prepared; then the same texture for every frame.
  TexturePtr GetTexture() const { return _texture; }
  // A copy of the current frame, `divisor` times smaller each way.
  TexturePtr CopyFrame(int divisor = 1) const;

  bool Loop = false;

  Event<> Prepared;
  Event<> Started;
  // At the end, and at each repeat of a loop.
  Event<> LoopPointReached;
  Event<const std::string&> Failed;

 private:
  void Update() override;
  void OnDisable() override { Stop(); }
  Async<> Load(int request);
  void Rewind();
  void ShowFrame(int index);

  std::string _url;
  std::unique_ptr<VideoStream> _stream;
  std::shared_ptr<Texture> _texture;
  AudioClipPtr _sound;
  VoiceSettings _soundSettings{.Priority = 0};
  VoiceId _voice = 0;
  double _time = 0;
  int _frame = 0;
  int _request = 0;
  bool _preparing = false;
  bool _startWanted = false;
  bool _playing = false;
};

}  // namespace corvane::engine
