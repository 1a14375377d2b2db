#include "game/quests/screens/quest_lines_form.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/app/view_signals.h"
#include "game/app/views/view_overlay.h"
#include "platform/platform_services.h"

namespace corvane::quests {

bool QuestLinesForm::IsMapChosen(const platform::Preferences& preferences) {
  return preferences.GetInt(PreferenceKey) == 1;
}

void QuestLinesForm::Choose(platform::Preferences& preferences, bool map) {
  preferences.SetInt(PreferenceKey, map ? 1 : 0);
}

namespace {

/// The button that switches the quest lines to the form it names: `<TextButton with="QuestLinesFormButton"
/// map="true"/>` opens the map, and `map="false"` goes back to the list.
class QuestLinesFormButton final : public engine::Component {
 public:
  static void Describe(Fields<QuestLinesFormButton>& f) { f("map", &QuestLinesFormButton::_map).Required(); }

 private:
  void Awake() override { GetComponent<engine::Button>()->OnClick += {this, &QuestLinesFormButton::Switch}; }

  void Switch() {
    QuestLinesForm::Choose(_platform->Preferences, _map);
    if (_map) {
      _overlays->Open(engine::Template(std::string(QuestLinesForm::MapOverlay)));
    } else {
      // Closes the map, and shows the list's quest lines.
      _bus->Fire(app::ChangeViewSignal{app::States::QuestLines});
    }
  }

  Ref<SignalBus> _bus;
  Shared<platform::PlatformServices> _platform;
  Ref<app::ViewOverlays> _overlays;
  bool _map = true;

 public:
  using Services =
      engine::Injected<&QuestLinesFormButton::_bus, &QuestLinesFormButton::_platform, &QuestLinesFormButton::_overlays>;
};

CORVANE_COMPONENT(QuestLinesFormButton);

}  // namespace
}  // namespace corvane::quests
