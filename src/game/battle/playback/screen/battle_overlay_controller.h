#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/core_fwd.h"
#include "core/dependency.h"
#include "core/optional_record.h"
#include "core/owned.h"
#include "core/random.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/screen/floating_text.h"
#include "game/battle/playback/screen/floating_text_variables.h"

namespace corvane::battle {

/// Turns the battle's signals into texts that float over the guards: a burst's running total, a number for each
/// further shot, dodges, and news of states. The texts are its children, on the battle screen, while they show. It
/// takes the looks of the texts and their pool from its container where they are bound there, and keeps its own
/// otherwise.
class BattleOverlayController final : public engine::Component {
 public:
  static void Describe(Fields<BattleOverlayController>& f);
  void Construct(Ref<SignalBus> signalBus, std::optional<Shared<FloatingTextVariables>> variables,
                 Optional<FloatingText::Pool> pool);

 private:
  void OnGuardAttackStarted(const GuardAttackStartedSignal& signal);
  void OnCombatText(const BattleCombatTextSignal& signal);
  void OnGuardDodged(const GuardDodgedSignal& signal);
  /// The field is cleared at the battle's end: the numbers of shots and the dodges go with it, while the totals and
  /// the news of states play out by themselves.
  void OnDespawn();

  Routine Collect(Ref<FloatingText> collector, Shared<ShotData> shot, Ref<GuardObject> target, int each);
  Ref<FloatingText> Spawn(const FloatingTextType& look, const GuardObject& guard, std::string_view text);
  /// One that goes when the field is cleared.
  void SpawnForShot(const FloatingTextType& look, const GuardObject& guard, std::string_view text);

  engine::Template _text;
  FloatingTextVariables _variables;
  Owned<FloatingText::Pool> _ownPool;
  Ref<FloatingText::Pool> _pool;
  Random _random;
  /// The texts of shots and dodges since the field was last cleared.
  std::vector<Ref<FloatingText>> _shotTexts;
};

/// Binds the looks of the floating texts, from the packaged settings, and a pool of the texts, which wait under
/// `parent` while idle, for the overlays that the container injects.
void BindFloatingTexts(Container& container, engine::Parent parent);

}  // namespace corvane::battle
