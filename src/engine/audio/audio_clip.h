#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec_fwd.h"
#include "core/memory_use.h"

namespace corvane::engine {

// A mono or stereo Ogg Vorbis sound, shared by whatever plays it. It stays compressed until a device needs it; one
// longer than `LongestDecodedAtOnce` that was loaded from a file is read from there as it plays, and holds none of its
// bytes. It never changes, so any thread may use it.
class AudioClip {
 public:
  // A longer clip is decoded as it plays, a block at a time, so that neither memory nor a frame holds all of it.
  static constexpr float LongestDecodedAtOnce = 3;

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

  // Decodes a block at a time, from any point on: a long sound is played as it is decoded, and never held whole.
  class Decoder {
   public:
    explicit Decoder(std::shared_ptr<const AudioClip> clip);
    Decoder(const Decoder&) = delete;
    ~Decoder();

    // Interleaved samples from where it stands, as many as fit; fewer only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Seek(double seconds);

   private:
    struct State;
    std::unique_ptr<State> _state;
  };

 private:
  // Reads the length and format from the bytes; the fault, if they are no sound that can be played.
  std::optional<std::string> ReadFormat();

  std::string _name;
  std::string _bytes;
  // Where a long clip's bytes are, when it holds none.
  std::filesystem::path _file;
  HeldBytes _held;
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
