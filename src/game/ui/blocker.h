#pragma once

#include "engine/scene/component.h"
#include "game/ui/blocker_signal.h"

namespace corvane::ui {

/// The overlay that swallows input while the game waits. Only the HandheldActivityController shows and hides it.
class Blocker final : public engine::Component {
 public:
  using Signal = BlockerSignal;
  using Source = BlockerSource;
  using Status = BlockerStatus;

  static void Describe(Fields<Blocker>& f);

  void ShowSpinner(bool shown) const { _spinner->SetActive(shown); }

 private:
  void OnEnable() override;

  Ref<engine::SceneObject> _spinner;
};

}  // namespace corvane::ui
