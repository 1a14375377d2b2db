#include "game/ui/blocker.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"

namespace corvane::ui {
namespace {

// Most answers come at once, and a spinner that flashes up for each of them is only a flicker.
constexpr float SpinnerDelay = 0.3f;
constexpr float SpinnerFade = 0.2f;

/// Turns its object for as long as that is active.
class Spinner final : public engine::Component {
  static constexpr float SecondsPerTurn = 0.9f;

  void OnEnable() override { _turn = engine::Tween::Turn(this, {0, 0, 1}, -360, SecondsPerTurn).Unscaled().Loop(); }
  void OnDisable() override { _turn.Cancel(); }

  engine::Tween _turn;
};

}  // namespace

CORVANE_COMPONENT(Blocker);
CORVANE_COMPONENT(Spinner);

void Blocker::Describe(Fields<Blocker>& f) {
  f("spinner", &Blocker::_spinner).Required();
}

void Blocker::OnEnable() {
  const auto look = _spinner->GetComponent<engine::CanvasGroup>();
  engine::Tween::Cancel(look);
  look->SetAlpha(0);
  engine::Tween::Alpha(look, 1, SpinnerFade).After(SpinnerDelay).Unscaled();
}

}  // namespace corvane::ui
