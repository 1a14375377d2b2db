/*
 * Fetches a video over HTTP or from the packaged folder, opens it, and shows its frames in one
 * texture while the audio system plays the sound. Prepare starts Load, which waits for the bytes
 * and sets up the stream, sound and texture; Update then starts a wanted playback and picks frames
 * by elapsed time. Stop raises the request number, by which a load that finishes late knows to
 * drop its result.
 */
#include "engine/video/video_player.h"

#include <fmt/format.h>

#include "core/time.h"
#include "core/waits.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/video/video_stream.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/url.h"

namespace corvane::engine {
namespace {

constexpr std::string_view FileScheme = "file://";

using Download = std::expected<std::string, std::string>;

std::filesystem::path ClipPath(std::string_view key) {
  return VideoPlayer::Folder() / fmt::format("{}.ogv", key);
}

// Addresses come from translated texts, so a path must not lead out of the folder. Resources sees to that.
std::optional<std::filesystem::path> FindPackaged(const std::filesystem::path& file) {
  return Resources::Find(("videos" / file.lexically_relative(VideoPlayer::Folder())).string());
}

// Takes the address by value, because the coroutine is suspended while the caller may set another
// one.
Async<Download> Fetch(std::string address) {
  if (const auto url = platform::Url::Parse(address); url && url->IsHttp()) {
    platform::HttpResponse response = co_await platform::SendHttp({.Url = address});
    if (response.IsSuccess()) co_return std::move(response.Body);
    co_return std::unexpected(response.Status ? fmt::format("status {}", response.Status) : response.Error);
  }

  if (address.starts_with(FileScheme)) address.erase(0, FileScheme.size());
  // Suspends before reading, so that a packaged file does not raise Prepared or Failed within the
  // call to Prepare.
  co_await NextFrame();
  const std::optional<std::filesystem::path> file = FindPackaged(address);
  if (!file) co_return std::unexpected("no such packaged video");
  try {
    co_return platform::ReadFile(*file).value_or("");
  } catch (const platform::FileError& error) {
    co_return std::unexpected(error.what());
  }
}

}  // namespace

CORVANE_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(Fields<VideoPlayer>& f) {
  f.Setter("clip", &VideoPlayer::SetClip);
  f("loop", &VideoPlayer::Loop);
  f.Operation("Play", &VideoPlayer::Play);
  f.Operation("Stop", &VideoPlayer::Stop);
}

std::filesystem::path VideoPlayer::Folder() {
  return platform::PackagedDataFolder() / "assets/videos";
}

bool VideoPlayer::HasClip(std::string_view key) {
  return FindPackaged(ClipPath(key)).has_value();
}

// Defined here, where VideoStream is a complete type, as the unique_ptr to it needs.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
  Stop();
  _url = std::move(url);
}

void VideoPlayer::SetClip(std::string_view key) {
  SetUrl(ClipPath(key).string());
}

void VideoPlayer::Prepare() {
  // The flag stays set until the load ends or Stop clears it, so repeated calls share one load.
  if (!IsPrepared() && !std::exchange(_preparing, true)) Load(_request).Forget();
}

void VideoPlayer::Play() {
  // Does nothing to a video that is playing. Otherwise the wish waits for Update, which acts on it
  // once the stream is there.
  _startWanted = !_playing;
  Prepare();
}

void VideoPlayer::Stop() {
  ++_request;
  _preparing = _startWanted = _playing = false;
  AudioSystem::Get().Stop(_voice);
  _stream.reset();
  _texture.reset();
  _sound.reset();
}

void VideoPlayer::SetVolume(float volume) {
  _soundSettings.Volume = volume;
  AudioSystem::Get().Change(_voice, _soundSettings);
}

TexturePtr VideoPlayer::CopyFrame(int divisor) const {
  if (!_texture || divisor < 1) return nullptr;
  const Bitmap& frame = _texture->Pixels();
  Bitmap copy(std::max(1, frame.Width / divisor), std::max(1, frame.Height / divisor));
  auto out = copy.Pixels.begin();
  for (int y = 0; y < copy.Height; ++y) {
    for (int x = 0; x < copy.Width; ++x) {
      // Takes one pixel of each block without averaging: with a divisor of 4, pixel (10, 5) comes
      // from (40, 20). A frame smaller than the divisor still gives one pixel.
      const Color32 pixel = frame.At(x * divisor, y * divisor);
      out = std::ranges::copy(std::array{pixel.R, pixel.G, pixel.B, pixel.A}, out).out;
    }
  }
  return Texture::Create(std::move(copy), _texture->Name());
}

Async<> VideoPlayer::Load(int request) {
  Download bytes = co_await Fetch(_url);
  if (request != _request) co_return;
  _preparing = false;

  auto stream = bytes ? VideoStream::Open(*bytes) : std::unexpected(bytes.error());
  if (!stream) {
    _startWanted = false;
    Failed(fmt::format("{}: {}", _url, stream.error()));
    co_return;
  }
  _stream = std::move(*stream);
  // The stream has copied its packets by now, so the bytes can be moved into the clip. A video
  // without usable sound plays on silently.
  _sound = AudioClip::FromBytes(_url, std::move(*bytes)).value_or(nullptr);
  _texture = Texture::Create(_stream->Frame(0), _url);
  // Matches the frame just put in the texture, so the first Rewind need not write it again.
  _frame = 0;
  Prepared();
}

void VideoPlayer::Update() {
  if (_playing || _startWanted) Engine::Current().RequestFrame();
  if (IsPrepared() && std::exchange(_startWanted, false)) {
    _playing = true;
    Rewind();
    Started();
    return;
  }
  if (!_playing) return;

  _time += Time::UnscaledDelta();
  // At 25 frames a second, 2.5 seconds give 62.5, which shows frame 62.
  const double frame = _time * _stream->FrameRate();
  if (frame < _stream->FrameCount()) return ShowFrame(static_cast<int>(frame));
  // Settled before the event, so a handler may stop or change the video. Without a loop, the last
  // frame stays in the texture and the stream stays open for another Play.
  _playing = Loop;
  if (Loop) Rewind();
  LoopPointReached();
}

void VideoPlayer::Rewind() {
  _time = 0;
  ShowFrame(0);
  AudioSystem::Get().Stop(_voice);
  _voice = AudioSystem::Get().Play(_sound, _soundSettings);
}

void VideoPlayer::ShowFrame(int index) {
  // Skips the decoding and the upload while the same frame is due.
  if (std::exchange(_frame, index) != index) _texture->Write(0, 0, _stream->Frame(index));
}

}  // namespace corvane::engine
