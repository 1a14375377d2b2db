#pragma once

#include "core/async.h"
#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace corvane::battle {

/// Something in the initiative strip. It moves in real time, so also while the battle is paused.
class InitiativeElement : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;

  static void Describe(Fields<InitiativeElement>& f);
  /// Fades, closes its gap, and deactivates its object, which frees it for another use; then calls `callback`.
  void TweenOut(Callback<void()> callback = {});

 protected:
  /// Whole again, this wide, at the end of the strip.
  void Enter(float width);
};

/// The portrait of a unit that will act.
class InitiativeUnitCard final : public InitiativeElement {
 public:
  static void Describe(Fields<InitiativeUnitCard>& f);

  void SetVisual(Async<engine::Sprite> guardSprite, engine::Color qualityColor, bool isAttacker);
  /// Marks it as the unit that acts now.
  void SetSelected();

 private:
  Ref<engine::Image> _guardIcon;
  Ref<engine::Image> _border;
  Ref<engine::Image> _overlay;
  Ref<engine::Image> _selected;
  engine::Color _attackerColor;
  engine::Color _defenderColor;
};

/// The thin separator before a round, with the round's number above it.
class InitiativeRoundIndicator final : public InitiativeElement {
 public:
  static void Describe(Fields<InitiativeRoundIndicator>& f);

  /// The number waits for `CheckShowRoundIndicator`, unless `isBattle` is false.
  void SetVisual(int roundNumber, bool isBattle);
  void HideNumber();
  /// Fades the number in when it fits into the strip, and out for good when it has passed the strip's start.
  void CheckShowRoundIndicator(const engine::RectTransform& strip);

 private:
  enum class Number { Waiting, Shown, Gone };

  Ref<engine::Label> _text;
  Number _number = Number::Waiting;
};

}  // namespace corvane::battle
