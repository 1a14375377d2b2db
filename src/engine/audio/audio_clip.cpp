/*
 * Loads Ogg Vorbis sounds and decodes them to 16-bit samples, whole or a block at a time. Load and
 * FromBytes fill a clip and have ReadFormat check it before anyone else sees it. Decode and
 * Decoder then each open a Reader of their own, on the clip's bytes or, when Load has let those
 * go, on its file. The clip itself stays unchanged by decoding, as the position in the stream
 * belongs to the Reader.
 */
#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <fstream>
#include <optional>

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include "core/codec.h"
#include "core/log.h"
#include "engine/assets/catalogue.h"
#include "platform/files.h"

namespace corvane::engine {
namespace {

// What a string holds of the heap, whatever it holds now: nothing while its characters fit within the string itself.
std::int64_t HeapBytes(const std::string& bytes) {
  static const std::size_t inside = std::string().capacity();
  return bytes.capacity() > inside ? static_cast<std::int64_t>(bytes.capacity()) : 0;
}

// A Vorbis stream read from memory, or from a file for a clip that does not hold its bytes.
class Reader {
 public:
  // From the file, unless it is empty.
  Reader(std::string_view bytes, const std::filesystem::path& file) : _bytes(bytes) {
    // A file that cannot be opened skips Open, so File gives null and whoever decodes gets no
    // samples.
    if (!file.empty()) _stream.emplace(file, std::ios::binary);
    if (!_stream || *_stream) Open();
  }
  // Not copied, because the decoder keeps `this` as its source and hands it back to the callbacks.
  Reader(const Reader&) = delete;
  ~Reader() {
    if (_open) ov_clear(&_vorbis);
  }

  // Null when the bytes are no such stream.
  OggVorbis_File* File() { return _open ? &_vorbis : nullptr; }

 private:
  // No close callback: the stream is a member and closes with the Reader. Only a successful open
  // is cleared in the destructor.
  void Open() { _open = ov_open_callbacks(this, &_vorbis, nullptr, 0, {Read, Seek, nullptr, Tell}) == 0; }

  static std::size_t Read(void* target, std::size_t size, std::size_t count, void* source) {
    auto& self = *static_cast<Reader*>(source);
    if (self._stream) {
      self._stream->read(static_cast<char*>(target), static_cast<std::streamsize>(size * count));
      // A short read at the end of the file still counts; the result is in items of `size`, as
      // with fread.
      return static_cast<std::size_t>(self._stream->gcount()) / size;
    }
    // copy throws if the position lies past the end. Seek clamps it to the size, so at the end
    // this copies nothing and returns 0.
    const std::size_t copied = self._bytes.copy(static_cast<char*>(target), size * count, self._position);
    self._position += copied;
    return copied / size;
  }

  static int Seek(void* source, ogg_int64_t offset, int origin) {
    auto& self = *static_cast<Reader*>(source);
    if (self._stream) {
      // A read that met the end leaves the stream failed, and seekg would then refuse to move.
      self._stream->clear();
      const auto way = origin == SEEK_SET ? std::ios::beg : origin == SEEK_END ? std::ios::end : std::ios::cur;
      return self._stream->seekg(offset, way) ? 0 : -1;
    }
    const ogg_int64_t size = std::ssize(self._bytes);
    const ogg_int64_t from = origin == SEEK_SET ? 0 : origin == SEEK_END ? size : Tell(source);
    // With 100 bytes, -30 from the end gives 70, and +20 from position 90 stops at 100.
    self._position = static_cast<std::size_t>(std::clamp<ogg_int64_t>(from + offset, 0, size));
    return 0;
  }

  static long Tell(void* source) {
    auto& self = *static_cast<Reader*>(source);
    if (self._stream) return static_cast<long>(self._stream->tellg());
    return static_cast<long>(self._position);
  }

  // Not owned: the bytes must outlive the Reader.
  std::string_view _bytes;
  std::size_t _position = 0;
  std::optional<std::ifstream> _stream;
  OggVorbis_File _vorbis{};
  bool _open = false;
};

}  // namespace

CORVANE_ASSET_LOADER(AudioClip, "sounds", ".ogg");

std::expected<AudioClipPtr, std::string> AudioClip::Load(const std::filesystem::path& file) {
  try {
    std::optional<std::string> bytes = platform::ReadFile(file);
    if (!bytes) return std::unexpected(fmt::format("{}: no such sound", file.string()));
    auto clip = std::make_shared<AudioClip>();
    clip->_name = file.stem().string();
    clip->_bytes = std::move(*bytes);
    // Needs the whole sound in _bytes, so it runs before a long clip gives them up.
    if (const auto fault = clip->ReadFormat()) return std::unexpected(fmt::format("{}: {}", file.string(), *fault));
    // A long sound, music above all, is decoded from its file as it plays: only its length and format stay here.
    if (clip->_length > LongestDecodedAtOnce) {
      clip->_file = file;
      // Moving an empty string in would keep the buffer; a string of its own takes it away.
      std::string().swap(clip->_bytes);
    }
    // Counted after the swap, so a clip that plays from its file counts as nothing.
    clip->_held = HeldBytes(Holding::Sounds, HeapBytes(clip->_bytes));
    return clip;
  } catch (const platform::FileError& error) {
    return std::unexpected(error.what());
  }
}

AudioClipPtr AudioClip::Named(std::string_view key) {
  try {
    return Assets().LoadNow<AudioClip>(key);
  } catch (const AssetError& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

std::expected<AudioClipPtr, std::string> AudioClip::FromBytes(std::string name, std::string bytes) {
  auto clip = std::make_shared<AudioClip>();
  clip->_name = std::move(name);
  // Kept whatever the length, since there is no file to read them from again.
  clip->_bytes = std::move(bytes);
  clip->_held = HeldBytes(Holding::Sounds, HeapBytes(clip->_bytes));
  if (const auto fault = clip->ReadFormat()) return std::unexpected(*fault);
  return clip;
}

// Fills in the fields even when it then reports a fault; both callers drop the clip in that case.
std::optional<std::string> AudioClip::ReadFormat() {
  Reader reader(_bytes, {});
  if (!reader.File()) return "not an Ogg Vorbis sound";
  const vorbis_info& info = *ov_info(reader.File(), 0);
  _channels = info.channels;
  _sampleRate = static_cast<int>(info.rate);
  _length = static_cast<float>(ov_time_total(reader.File(), -1));
  if (info.channels > 2) return "more than two channels";
  // Also catches a length that could not be found, which ov_time_total reports as a negative
  // number.
  if (_length <= 0) return "the sound is empty";
  return std::nullopt;
}

struct AudioClip::Decoder::State {
  explicit State(std::shared_ptr<const AudioClip> clip) : Clip(std::move(clip)), Stream(Clip->_bytes, Clip->_file) {}

  // Declared before Stream, which views this clip's bytes: it is built first and destroyed last.
  std::shared_ptr<const AudioClip> Clip;
  Reader Stream;
};

AudioClip::Decoder::Decoder(std::shared_ptr<const AudioClip> clip) : _state(std::make_unique<State>(std::move(clip))) {}

// Defined here, where State is complete, as unique_ptr needs that to delete it.
AudioClip::Decoder::~Decoder() = default;

std::size_t AudioClip::Decoder::Read(std::span<std::int16_t> samples) {
  constexpr int BigEndian = std::endian::native == std::endian::big;
  std::size_t filled = 0;
  // One ov_read may give far less than asked, so it repeats until the span is full. For 40000
  // samples, 80000 bytes are wanted and 65536 offered; if 4096 arrive, `filled` grows by 2048.
  while (filled < samples.size() && _state->Stream.File()) {
    const auto room =
        static_cast<int>(std::min<std::size_t>((samples.size() - filled) * sizeof(std::int16_t), 1 << 16));
    const long bytes = ov_read(_state->Stream.File(), reinterpret_cast<char*>(samples.data() + filled), room, BigEndian,
                               sizeof(std::int16_t), /*sgned=*/1, nullptr);
    // Zero is the end and a negative number an error; both end the read with what was filled so
    // far.
    if (bytes <= 0) break;
    filled += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
  }
  return filled;
}

void AudioClip::Decoder::Seek(double seconds) {
  if (OggVorbis_File* file = _state->Stream.File()) ov_time_seek(file, std::max(seconds, 0.0));
}

std::vector<std::int16_t> AudioClip::Decode() const {
  // The samples are asked for in the machine's own byte order, as they are written straight into
  // 16-bit integers.
  constexpr int BigEndian = std::endian::native == std::endian::big;
  std::vector<std::int16_t> samples;
  std::array<std::int16_t, 4096> block;
  Reader reader(_bytes, _file);
  while (reader.File()) {
    const long bytes = ov_read(reader.File(), reinterpret_cast<char*>(block.data()), sizeof block, BigEndian,
                               sizeof block[0], /*sgned=*/1, nullptr);
    if (bytes <= 0) break;
    samples.insert(samples.end(), block.begin(), block.begin() + bytes / sizeof block[0]);
  }
  return samples;
}

}  // namespace corvane::engine

void corvane::Codec<corvane::engine::AudioClipPtr>::Read(engine::AudioClipPtr& clip, const Json& json,
                                                         ReadContext& context) {
  const auto key = FromJson<std::string>(json, context);
  // An empty key means no sound and logs nothing; a key that fails to load is logged by Named and
  // also gives null.
  clip = key.empty() ? nullptr : engine::AudioClip::Named(key);
}
