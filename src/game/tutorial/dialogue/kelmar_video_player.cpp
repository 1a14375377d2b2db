/*
 * Plays one video at a time on an image and tells the tutorial when it starts and when it ends.
 * `Play` picks the source and starts the engine's player, whose events then drive the rest: the
 * start shows the picture, and the loop point or a failure reports completion. A second image
 * holds a frame of the video before, to cover the gap until the next one runs. The music is muted
 * while a video with sound is up, and `Hide` gives it back.
 */
#include "game/tutorial/dialogue/kelmar_video_player.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "game/app/settings/i_settings_controller.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::tutorial {
namespace {

using engine::VideoPlayer;

constexpr std::string_view PackagedPrefix = "{StreamingAssets}";
constexpr int StillDivisor = 4;
constexpr double StillSeconds = 0.3;

}  // namespace

CORVANE_COMPONENT(KelmarVideoPlayer);

void KelmarVideoPlayer::Describe(Fields<KelmarVideoPlayer>& f) {
  f("player", &KelmarVideoPlayer::_player).Required();
  f("image", &KelmarVideoPlayer::_image).Required();
  f("crossover", &KelmarVideoPlayer::_crossover).Required();
}

void KelmarVideoPlayer::Awake() {
  _player->Started += {this, &KelmarVideoPlayer::OnStarted};
  _player->LoopPointReached += {this, &KelmarVideoPlayer::OnLoopPoint};
  _player->Failed += {this, &KelmarVideoPlayer::OnFailed};
}

void KelmarVideoPlayer::Play(const std::string& name, Options options) {
  // Has to come first: the still is copied from the video that is playing now, before the source
  // changes.
  HoldStill();
  if (IsBlank(name) || !SetSource(name)) return Abandon();
  _hasSentComplete = false;
  _keepOpenOnComplete = options.KeepOpenOnComplete;
  _image->SetTexture(nullptr);
  SetActive(true);
  _player->Loop = options.Loop;
  _player->SetVolume(_settings->IsMuted() ? 0 : _settings->MusicVolume());
  _player->Play();
}

// The engine's player refuses any path that leaves the videos' folder.
bool KelmarVideoPlayer::SetSource(const std::string& name) {
  if (name.starts_with(PackagedPrefix)) {
    // Nothing is put between folder and rest, so "{StreamingAssets}/a.mp4" becomes the folder
    // followed by "/a.mp4".
    _player->SetUrl(VideoPlayer::Folder().string() + name.substr(PackagedPrefix.size()));
  } else if (name.starts_with("http://") || name.starts_with("https://")) {
    _player->SetUrl(name);
  } else if (VideoPlayer::HasClip(name)) {
    _player->SetClip(name);
  } else {
    Log::Error("Couldn't find clip: {}", name);
    return false;
  }
  return true;
}

bool KelmarVideoPlayer::IsBusy() const {
  // A player that is not yet prepared counts as busy, which covers the time between `Play` and the
  // first frame.
  return Node().ActiveSelf() && (_player->IsPlaying() || !_player->IsPrepared());
}

void KelmarVideoPlayer::Hide() {
  SilenceMusic(false);
  _player->Stop();
  _image->SetTexture(nullptr);
  _crossover->SetTexture(nullptr);
  SetActive(false);
}

void KelmarVideoPlayer::HoldStill() {
  // A `ReleaseStill` left over from the last start would otherwise clear the new still too early.
  StopAllRoutines();
  if (_player->IsPlaying()) _crossover->SetTexture(_player->CopyFrame(StillDivisor));
}

Routine KelmarVideoPlayer::ReleaseStill() {
  co_await DelayUnscaled(StillSeconds);
  _crossover->SetTexture(nullptr);
}

void KelmarVideoPlayer::OnStarted() {
  // A video without an audio track gives the music back if the one before had silenced it.
  SilenceMusic(_player->AudioTrackCount() > 0);
  _image->SetTexture(_player->GetTexture());
  StartRoutine(ReleaseStill());
  _bus->Fire(TutorialSignal{TutorialHooks::Video_Started});
}

void KelmarVideoPlayer::OnLoopPoint() {
  // Hiding comes before the report, so that a video started in answer to the hook is not hidden
  // again. A looping video that stays open gets here on each round, and the flag lets just the
  // first one report.
  if (!_keepOpenOnComplete) Hide();
  if (!std::exchange(_hasSentComplete, true)) _bus->Fire(TutorialSignal{TutorialHooks::Video_Completed});
}

void KelmarVideoPlayer::OnFailed(const std::string& message) {
  Log::Error("{}", message);
  Abandon();
}

void KelmarVideoPlayer::Abandon() {
  Hide();
  _bus->Fire(TutorialSignal{TutorialHooks::Video_Completed});
}

void KelmarVideoPlayer::SilenceMusic(bool silence) {
  // Calls the settings on a change only, so repeated calls to `Hide` do not unmute music that this
  // player never muted.
  if (std::exchange(_silencesMusic, silence) != silence) _settings->MuteMusic(silence);
}

}  // namespace corvane::tutorial
