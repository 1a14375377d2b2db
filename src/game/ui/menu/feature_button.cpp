/*
 * Ties a button and its lock to the state of a feature. Refresh asks the controller once and
 * applies the answer to the button, the optional `_whenOpen` object and the lock, so these cannot
 * disagree. FeatureButton does this on enabling; FeatureTile adds two bus signals that lead to the
 * same Refresh.
 */
#include "game/ui/menu/feature_button.h"

#include "core/scheduler.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/selectable.h"
#include "game/app/feature_unlocked_signal.h"
#include "game/app/i_feature_controller.h"
#include "game/app/view_signals.h"

namespace corvane::ui {

CORVANE_COMPONENT(FeatureButton);
CORVANE_COMPONENT(FeatureTile);

void FeatureButton::Describe(Fields<FeatureButton>& f) {
  f("feature", &FeatureButton::_feature).Required();
  f("whenOpen", &FeatureButton::_whenOpen);
}

bool FeatureButton::IsFeatureActive() const {
  return _featureController->FeatureActive(_feature);
}

void FeatureButton::Refresh() {
  int level = 0;
  const bool active = _featureController->FeatureActive(_feature, level);
  GetComponent<engine::Selectable>()->SetInteractable(active);
  if (_whenOpen) _whenOpen->SetActive(active);

  // A tile that hides its lock with the rest of its face keeps it deeper down.
  Ref<engine::SceneObject> lock = Node().Find("FeatureLock");
  if (!lock) lock = Node().FindDescendant("FeatureLock");
  if (!lock) return;
  lock->SetActive(!active);
  const auto opensAt = lock->GetComponentInChildren<engine::LocalizedText>(engine::Inactive::Include);
  // With a level of 5 the text gets "5" and shows; with 0 there is no level to name, so the text
  // goes while the lock itself stays.
  opensAt->SetParameter("AMOUNT", std::to_string(level)).SetActive(level >= 1);
}

void FeatureTile::Construct(SignalBus& bus) {
  const auto onChangeView = [this](const app::ChangeViewSignal& request) {
    // The signal is only a request to change, so the look at the feature waits until the next
    // frame.
    if (request.State == app::States::Lounge) Scheduler::Current().RunNextFrame({this, &FeatureTile::Refresh});
  };
  bus.Subscribe<app::ChangeViewSignal>({this, onChangeView});
  bus.Subscribe<app::FeatureUnlockedSignal>({this, &FeatureTile::Refresh});
}

}  // namespace corvane::ui
