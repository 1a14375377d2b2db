#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

namespace corvane::engine {
namespace {

constexpr double BlockSeconds = 0.5;
constexpr int QueuedBlocks = 4;

ALenum FormatOf(const AudioClip& clip) {
  return clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

// A short clip's samples on the device, shared by its voices.
class Buffer {
 public:
  explicit Buffer(const AudioClipPtr& clip) : _clip(clip) {}
  Buffer(const Buffer&) = delete;
  ~Buffer() {
    if (_name) alDeleteBuffers(1, &_name);
  }

  bool IsOrphaned() const { return _clip.expired(); }

  ALuint Name(const AudioClip& clip) {
    if (_name) return _name;
    const std::vector<std::int16_t> samples = clip.Decode();
    alGenBuffers(1, &_name);
    alBufferData(_name, FormatOf(clip), samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 clip.SampleRate());
    return _name;
  }

 private:
  std::weak_ptr<const AudioClip> _clip;
  ALuint _name = 0;
};

// A voice on the device. A long clip's voice streams: it keeps a few blocks queued and refills them as they are played,
// and loops by decoding from the start again.
class Source {
 public:
  // `buffer` is zero for a streamed voice.
  Source(const Voice& voice, ALuint buffer) : _clip(voice.Clip) {
    alGenSources(1, &_name);
    if (buffer) {
      alSourcei(_name, AL_BUFFER, static_cast<ALint>(buffer));
    } else {
      _decoder.emplace(_clip);
      _decoder->Seek(voice.Position);
      _blocks.resize(QueuedBlocks);
      alGenBuffers(QueuedBlocks, _blocks.data());
      for (const ALuint block : _blocks) Queue(block, voice.Settings.Loop);
    }
    Apply(voice);
    alSourcePlay(_name);
  }
  Source(const Source&) = delete;
  ~Source() {
    alSourceStop(_name);
    alDeleteSources(1, &_name);
    if (!_blocks.empty()) alDeleteBuffers(static_cast<ALsizei>(_blocks.size()), _blocks.data());
  }

  bool IsStreamed() const { return _decoder.has_value(); }

  // Each frame. A property that is set anew has the mixer work out the voice's gains and filters again at its next
  // block, so only what changed is set.
  void Apply(const Voice& voice) {
    const VoiceSettings& settings = voice.Settings;
    if (!_applied || _applied->Volume != settings.Volume) alSourcef(_name, AL_GAIN, settings.Volume);
    if (!_applied || _applied->Pitch != settings.Pitch) alSourcef(_name, AL_PITCH, settings.Pitch);
    if (!_applied || _applied->Loop != settings.Loop) alSourcei(_name, AL_LOOPING, !IsStreamed() && settings.Loop);
    _applied = settings;
    if (IsStreamed()) Refill(settings.Loop);
  }

 private:
  void Refill(bool loop) {
    ALint played = 0;
    alGetSourcei(_name, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
      ALuint block = 0;
      alSourceUnqueueBuffers(_name, 1, &block);
      Queue(block, loop);
    }
    // A frame late enough to let the queue run dry stops the source; it goes on where it stopped.
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(_name, AL_SOURCE_STATE, &state);
    alGetSourcei(_name, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(_name);
  }

  void Queue(ALuint block, bool loop) {
    const auto length = static_cast<std::size_t>(BlockSeconds * _clip->SampleRate()) * _clip->Channels();
    _samples.resize(length);
    std::size_t filled = _decoder->Read(_samples);
    while (loop && filled < length) {
      _decoder->Seek(0);
      const std::size_t more = _decoder->Read(std::span(_samples).subspan(filled));
      if (more == 0) break;
      filled += more;
    }
    if (filled == 0) return;
    alBufferData(block, FormatOf(*_clip), _samples.data(), static_cast<ALsizei>(filled * sizeof(std::int16_t)),
                 _clip->SampleRate());
    alSourceQueueBuffers(_name, 1, &block);
  }

  AudioClipPtr _clip;  // Keeps the buffer.
  ALuint _name = 0;
  std::optional<AudioClip::Decoder> _decoder;
  std::vector<ALuint> _blocks;
  std::vector<std::int16_t> _samples;
  std::optional<VoiceSettings> _applied;
};

class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(context);
  }

  ~OpenAlDevice() override {
    _sources.clear();
    _buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  double Follow(std::span<const Voice> voices) override {
    std::erase_if(_sources,
                  [&](const auto& entry) { return std::ranges::count(voices, entry.first, &Voice::Id) == 0; });
    std::erase_if(_buffers, [](const auto& entry) { return entry.second.IsOrphaned(); });
    double again = std::numeric_limits<double>::infinity();
    for (const Voice& voice : voices) {
      if (const auto source = _sources.find(voice.Id); source != _sources.end()) {
        source->second.Apply(voice);
      } else if (voice.Clip->Length() > AudioClip::LongestDecodedAtOnce) {
        _sources.try_emplace(voice.Id, voice, 0);
      } else {
        _sources.try_emplace(voice.Id, voice,
                             _buffers.try_emplace(voice.Clip, voice.Clip).first->second.Name(*voice.Clip));
      }
      // Before the queue runs low.
      if (_sources.at(voice.Id).IsStreamed()) again = std::min(again, BlockSeconds);
    }
    return again;
  }

 private:
  ALCdevice* _device;
  ALCcontext* _context;
  std::map<std::weak_ptr<const AudioClip>, Buffer, std::owner_less<>> _buffers;
  std::map<VoiceId, Source> _sources;
};

// The sound system's lower layer writes a line to the terminal for every card and plugin that it fails to find; on a
// machine without sound that is a screenful before the game's own one-line warning. Its reports are dropped, and the
// sound library's own log stays off unless ALSOFT_LOGLEVEL asks for it.
void DropDriverReport(const char*, int, const char*, int, const char*, ...) {}

void SilenceTheDriversProbe() {
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(ErrorHandler);
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return;
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
    set(&DropDriverReport);
  }
  // The library stays loaded: the handler must outlive every later use of it.
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  SilenceTheDriversProbe();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  if (ALCcontext* context = alcCreateContext(device, nullptr)) return std::make_unique<OpenAlDevice>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace corvane::engine
