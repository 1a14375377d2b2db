#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <map>

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

namespace corvane::engine {
namespace {

// A longer clip would stall the frame, so it is decoded on a thread and starts a moment late.
constexpr float LongestDecodedAtOnce = 3;

// A clip's samples on the device.
class Buffer {
 public:
  explicit Buffer(const AudioClipPtr& clip)
      : _clip(clip),
        _decoding(std::async(clip->Length() > LongestDecodedAtOnce ? std::launch::async : std::launch::deferred,
                             [clip] { return clip->Decode(); })) {}
  Buffer(const Buffer&) = delete;
  ~Buffer() {
    if (_name) alDeleteBuffers(1, &_name);
  }

  bool IsOrphaned() const { return _clip.expired(); }

  // Zero while the clip is being decoded.
  ALuint Name(const AudioClip& clip) {
    if (!_decoding.valid() || _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return _name;
    const std::vector<std::int16_t> samples = _decoding.get();
    alGenBuffers(1, &_name);
    alBufferData(_name, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip.SampleRate());
    return _name;
  }

 private:
  std::weak_ptr<const AudioClip> _clip;
  std::future<std::vector<std::int16_t>> _decoding;
  ALuint _name = 0;
};

// A voice on the device.
class Source {
 public:
  Source(const Voice& voice, ALuint buffer) : _clip(voice.Clip) {
    alGenSources(1, &_name);
    alSourcei(_name, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(voice);
    if (_clip->Length() > LongestDecodedAtOnce) alSourcef(_name, AL_SEC_OFFSET, static_cast<float>(voice.Position));
    alSourcePlay(_name);
  }
  Source(const Source&) = delete;
  ~Source() { alDeleteSources(1, &_name); }

  void Apply(const Voice& voice) const {
    alSourcef(_name, AL_GAIN, voice.Settings.Volume);
    alSourcef(_name, AL_PITCH, voice.Settings.Pitch);
    alSourcei(_name, AL_LOOPING, voice.Settings.Loop);
  }

 private:
  AudioClipPtr _clip;  // Keeps the buffer.
  ALuint _name = 0;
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

  void Follow(std::span<const Voice> voices) override {
    std::erase_if(_sources,
                  [&](const auto& entry) { return std::ranges::count(voices, entry.first, &Voice::Id) == 0; });
    std::erase_if(_buffers, [](const auto& entry) { return entry.second.IsOrphaned(); });
    for (const Voice& voice : voices) {
      if (const auto source = _sources.find(voice.Id); source != _sources.end())
        source->second.Apply(voice);
      else if (const ALuint buffer = _buffers.try_emplace(voice.Clip, voice.Clip).first->second.Name(*voice.Clip))
        _sources.try_emplace(voice.Id, voice, buffer);
    }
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
