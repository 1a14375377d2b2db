#include "engine/input/handlers.h"
#include "engine/scene/component_type.h"
#include "game/app/audio/i_audio_controller.h"

namespace corvane::app {
namespace {

/// Gives a sound to a control that has none of its own: `with="ButtonClickAudioPlay" audioClip="click"`.
class ButtonClickAudioPlay final : public engine::Component, public engine::IClickHandler {
 public:
  static void Describe(Fields<ButtonClickAudioPlay>& f) { f("audioClip", &ButtonClickAudioPlay::_clip); }

  void OnPointerClick(const engine::PointerEvent&) override { _audio->PlayEffect(_clip); }

 private:
  Ref<IAudioController> _audio;
  engine::AudioClipPtr _clip;

 public:
  using Services = engine::Injected<&ButtonClickAudioPlay::_audio>;
};

}  // namespace

CORVANE_COMPONENT(ButtonClickAudioPlay);

}  // namespace corvane::app
