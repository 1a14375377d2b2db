#pragma once

#include <string>

#include "core/container.h"
#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"

namespace corvane::tutorial {

/// Shows a video, and reports its start and its end as tutorial hooks. Its object is active while it has one.
class KelmarVideoPlayer final : public engine::Component {
 public:
  struct Options {
    bool Loop = false;
    bool KeepOpenOnComplete = false;
  };

  static void Describe(Fields<KelmarVideoPlayer>& f);

  /// `name` is a clip's key, an http(s) address, or "{StreamingAssets}" and a path within the videos' folder. What
  /// cannot be played is logged and reported as completed, so that nothing waits for it forever.
  void Play(const std::string& name, Options options);
  void Hide();
  /// A video is playing or about to.
  bool IsBusy() const;

 private:
  void Awake() override;
  /// False when the name stands for nothing that may be played.
  bool SetSource(const std::string& name);
  void HoldStill();
  Routine ReleaseStill();
  void OnStarted();
  void OnLoopPoint();
  void OnFailed(const std::string& message);
  void Abandon();
  void SilenceMusic(bool silence);

  Ref<SignalBus> _bus;
  Lazy<app::ISettingsController> _settings;
  Ref<engine::VideoPlayer> _player;
  Ref<engine::Image> _image;
  /// The last frame of the video before, while the next one starts.
  Ref<engine::Image> _crossover;
  bool _keepOpenOnComplete = false;
  bool _hasSentComplete = false;
  bool _silencesMusic = false;

 public:
  using Services = engine::Injected<&KelmarVideoPlayer::_bus, &KelmarVideoPlayer::_settings>;
};

}  // namespace corvane::tutorial
