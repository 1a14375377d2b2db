#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec_fwd.h"

namespace corvane::engine {

// A mono or stereo Ogg Vorbis sound, shared by whatever plays it. It stays compressed until a device needs it. It
// never changes, so any thread may use it.
class AudioClip {
 public:
  // The error names the file.
  static std::expected<std::shared_ptr<const AudioClip>, std::string> Load(const std::filesystem::path& file);
  // The sound of that key, at once, from the catalogue. Null, and a logged error, if there is none or it
  // is faulty. Main thread only.
  static std::shared_ptr<const AudioClip> Named(std::string_view key);
  // Also finds the sound track in the bytes of a video.
  static std::expected<std::shared_ptr<const AudioClip>, std::string> FromBytes(std::string name, std::string bytes);

  const std::string& Name() const { return _name; }
  // In seconds.
  float Length() const { return _length; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }

  // Interleaved samples, as far as the data is sound.
  std::vector<std::int16_t> Decode() const;

 private:
  std::string _name;
  std::string _bytes;
  float _length = 0;
  int _channels = 0;
  int _sampleRate = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::AudioClipPtr> {
  static void Read(engine::AudioClipPtr& clip, const Json& json, ReadContext& context);
};
