#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/toggle.h"
#include "game/app/audio/volume_settings.h"
#include "game/app/settings/i_settings_controller.h"

namespace corvane::app {
namespace {

/// The on and off switches of one sound, under a toggle group: the one in force is lit and cannot be pressed, the
/// other can.
///
///   <Row with="ToggleGroup AudioButtonsToggle" watchingSetting="Music" onToggle="musicOn" offToggle="musicOff">
class AudioButtonsToggle final : public engine::Component {
 public:
  enum class Setting { Mute, Music, Effect };

  static void Describe(Fields<AudioButtonsToggle>& f) {
    f("watchingSetting", &AudioButtonsToggle::_watchingSetting);
    f("onToggle", &AudioButtonsToggle::_onToggle).Required();
    f("offToggle", &AudioButtonsToggle::_offToggle).Required();
  }

  void Construct(Ref<ISettingsController> settings, SignalBus& signalBus) {
    _settings = std::move(settings);
    // Set only once, a switch pressed here would leave the other one locked until the screen is opened again.
    signalBus.Subscribe<VolumeSettings>({this, &AudioButtonsToggle::ShowSetting});
    ShowSetting();
  }

 private:
  void ShowSetting() {
    bool muted = false;
    switch (_watchingSetting) {
      case Setting::Mute: muted = _settings->IsMuted(); break;
      case Setting::Music: muted = _settings->IsMusicMuted(); break;
      case Setting::Effect: muted = _settings->IsEffectMuted(); break;
      default: return;
    }
    _offToggle->SetInteractable(!muted);
    _onToggle->SetInteractable(muted);
    _offToggle->SetOnWithoutNotify(muted);
    _onToggle->SetOnWithoutNotify(!muted);
  }

  Setting _watchingSetting = Setting::Mute;
  Ref<engine::Toggle> _onToggle;
  Ref<engine::Toggle> _offToggle;
  Ref<ISettingsController> _settings;
};

}  // namespace

CORVANE_COMPONENT(AudioButtonsToggle);

}  // namespace corvane::app
