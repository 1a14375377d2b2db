/*
 * Wires the popups and the shared button behaviour into the container. Install binds each popup
 * kind, using NoticeManager for notices, and gives the popups' parent and the pool of notice
 * blocks the same node. An unhandled backend error arrives on the signal bus and is handed to
 * OnSignalReceived as a notice request. ButtonSounds fills the hooks of KelmarButton: clicks go to
 * the audio controller, and the reason for a disabled button goes out on the bus as a
 * ToasterSignal.
 */
#include "core/signal_bus.h"
#include "engine/scene/bindings.h"
#include "engine/text/localization.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/installers.h"
#include "game/backend/backend_signals.h"
#include "game/data/assets/local_database.h"
#include "game/ui/blocker.h"
#include "game/ui/handheld_activity_controller.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/popups/notice_component.h"
#include "game/ui/popups/notice_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/toaster.h"
#include "game/ui/popups/toaster_signal.h"
#include "game/ui/popups/tooltip.h"
#include "game/ui/ui_canvas.h"

namespace corvane::ui {
namespace {

/// Also reports the failed requests that their callers did not handle.
class NoticeManager final : public PopupManager<NoticePopup> {
 public:
  NoticeManager(engine::Template source, Container& container, SignalBus& bus)
      : PopupManager(std::move(source), container, bus) {
    bus.Subscribe(this, &NoticeManager::OnUnhandledError);
  }

 private:
  void OnUnhandledError(const backend::UnhandledErrorSignal& signal) {
    OnSignalReceived(NoticePopupSignal::FromError(signal.Error));
  }
};

/// Gives all buttons their click, and a disabled one its reason.
class ButtonSounds final : public Object {
 public:
  ButtonSounds(Lazy<app::IAudioController> audio, SignalBus& bus)
      : _audio(std::move(audio)), _bus(bus), _clicks(data::AudioAssets::Load()) {
    KelmarButton::Binding().PlayClick = {this, &ButtonSounds::Play};
    KelmarButton::Binding().ExplainDisabled = {this, &ButtonSounds::Explain};
  }

 private:
  void Explain(const std::string& term) { _bus.Fire(ToasterSignal{engine::Localize(term)}); }

  void Play(bool interactable, const engine::AudioClipPtr& clip) {
    // The button's own clip wins whether or not the button is interactable; the two standard clips
    // are the fallback.
    if (clip) {
      _audio->PlayEffect(clip);
      return;
    }
    _audio->PlayEffect(interactable ? _clicks.ButtonActiveClickAudioClip : _clicks.ButtonInactiveClickAudioClip);
  }

  Lazy<app::IAudioController> _audio;
  SignalBus& _bus;
  const data::AudioAssets _clicks;
};

void Install(Container& container, const app::InstallPlaces& places) {
  // Its constructor sets the button hooks, so it is made at once and not when somebody first asks
  // for it.
  container.Bind<ButtonSounds>().NonLazy();
  engine::BindTemplate<Blocker>(container, "ui/blocker", places.StaticCanvas);
  container.Bind<HandheldActivityController>().As<HandheldActivityController, ITickable>().NonLazy();

  // Nothing is bound when there is no Gui place or when that has no UiCanvas.
  if (const Ref<UiCanvas> canvas = places.Gui ? places.Gui->GetComponent<UiCanvas>() : nullptr) {
    container.BindInstance(canvas);
  }
  container.BindInstance(places.Popups).WithId(PopupParentId);
  container.Bind<NoticeComponentPool>(places.Popups);
  BindPopup<NoticePopup, NoticeManager>(container, "ui/notice_popup");
  BindPopup<Toaster>(container, "ui/toaster");
  BindPopup<Tooltip>(container, "ui/tooltip");
}

}  // namespace

CORVANE_INSTALLER(Ui, Install);

}  // namespace corvane::ui
