/*
 * Spawns pooled texts over guards in answer to battle signals. An attack starts a running total,
 * and a routine on that text adds the later shots at the weapon's rate of fire. Shot numbers and
 * dodges are also kept in a list, which the despawn signal empties by finishing them early. Spawn
 * is the one way to get a text, and it keeps that list correct when the pool reuses one.
 */
#include "game/battle/playback/screen/battle_overlay_controller.h"

#include <cmath>

#include "core/container.h"
#include "core/signal_bus.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/settings.h"
#include "engine/text/localization.h"
#include "game/battle/playback/attacks/effect_data.h"
#include "game/battle/playback/guard_object.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::battle {
namespace {

using data::LocalizationHelper::FormatCurrencyNumber;

// Rates of fire count shots per minute: 600 gives 60 / 600, or 0.1 seconds between shots.
constexpr float SecondsPerMinute = 60;

bool IsOnField(const Ref<GuardObject>& guard) {
  return guard && guard->Node().ActiveInHierarchy();
}

}  // namespace

CORVANE_COMPONENT(BattleOverlayController);

void BindFloatingTexts(Container& container, engine::Parent parent) {
  container.BindValue(Share(engine::LoadSettings<FloatingTextVariables>("settings/FloatingTextVariables")));
  engine::BindTemplatePool<FloatingText::Pool>(container, "battle/floating_text", parent);
}

void BattleOverlayController::Describe(Fields<BattleOverlayController>& f) {
  f("text", &BattleOverlayController::_text).Required();
}

void BattleOverlayController::Construct(Ref<SignalBus> signalBus,
                                        std::optional<Shared<FloatingTextVariables>> variables,
                                        Optional<FloatingText::Pool> pool) {
  // The looks are copied out of the shared settings, so this overlay reads its own set from here
  // on.
  _variables = variables ? **variables : engine::LoadSettings<FloatingTextVariables>("settings/FloatingTextVariables");
  if (pool) {
    _pool = pool;
  } else {
    _ownPool = MakeOwned<FloatingText::Pool>();
    // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): the owner is never null
    _ownPool->SetMaker({this, [this] { return engine::Instantiate<FloatingText>(_text, this, {.Active = false}); }});
    _pool = _ownPool.GetRef();
  }

  signalBus->Subscribe(this, &BattleOverlayController::OnGuardAttackStarted);
  signalBus->Subscribe(this, &BattleOverlayController::OnCombatText);
  signalBus->Subscribe(this, &BattleOverlayController::OnGuardDodged);
  signalBus->Subscribe<ParticleDespawnSignal>({this, &BattleOverlayController::OnDespawn});
}

Ref<FloatingText> BattleOverlayController::Spawn(const FloatingTextType& look, const GuardObject& guard,
                                                 std::string_view text) {
  const engine::Transform& anchor = guard.Overhead ? guard.Overhead->GetTransform() : guard.GetTransform();
  // Each text lands at random within the look's offsets either way, so that several over one guard
  // do not cover each other exactly.
  const glm::vec2 scatter{_random.Range(-look.OffsetX, look.OffsetX), _random.Range(-look.OffsetY, look.OffsetY)};
  const Ref<FloatingText> spawned = _pool->Spawn();
  // A text of a pool that its container keeps shows here, and goes back when it is done.
  if (spawned->Node().GetParent() != &Node()) spawned->Node().SetParent(this);
  spawned->Initialize(look, anchor.Position(), scatter, text);
  // A text that the pool hands out again is no longer a shot's.
  std::erase(_shotTexts, spawned);
  return spawned;
}

void BattleOverlayController::SpawnForShot(const FloatingTextType& look, const GuardObject& guard,
                                           std::string_view text) {
  // Spawn removes the text from the list before it is added here, so it is never listed twice.
  _shotTexts.push_back(Spawn(look, guard, text));
}

void BattleOverlayController::OnGuardAttackStarted(const GuardAttackStartedSignal& signal) {
  // The total shows also over a guard that has left the field in the meantime: it tells what the burst did.
  if (signal.TargetGuardObjects.empty() || !signal.TargetGuardObjects.front()) return;
  const Ref<GuardObject>& target = signal.TargetGuardObjects.front();
  // The sign is dropped and the share is cut to a whole number: 100 damage over 3 shots gives 33
  // each, and the total then counts 33, 66, 99. A burst size below 1 counts as 1, which avoids a
  // division by zero.
  const int each = static_cast<int>(std::abs(signal.DamageValue) / std::max(1, signal.Shot->BurstSize));

  // The total opens with the first shot's share already in it, so Collect has only the further
  // shots to add.
  const Ref<FloatingText> collector = Spawn(_variables.Collector, *target, FormatCurrencyNumber(each));
  // On the text itself, so that the count ends with it and never reaches its next use.
  collector->StartRoutine(Collect(collector, signal.Shot, target, each));
}

// Each further shot's number flies up into the total, which takes it in as the next one appears.
Routine BattleOverlayController::Collect(Ref<FloatingText> collector, Shared<ShotData> shot, Ref<GuardObject> target,
                                         int each) {
  // A rate of zero or less gives no usable interval, so the total stays at the first share.
  if (shot->RateOfFire <= 0) co_return;
  const float interval = SecondsPerMinute / shot->RateOfFire;
  // With 3 shots of 33, the first wait ends with a flying number. The second raises the total to
  // 66 and sends another number, and the third raises it to 99. That is two numbers for two
  // further shots.
  for (int fired = 1; fired <= shot->BurstSize; ++fired) {
    co_await Delay(interval);
    if (fired > 1) collector->SetNewTextValue(each * fired, _variables.CollectorCollectAnimation);
    // The last pass has no shot left to announce. A target that has left the field gets no more
    // numbers, but the total keeps counting.
    if (fired == shot->BurstSize || !IsOnField(target)) continue;
    SpawnForShot(_variables.GetFloatingTextType(*shot), *target,
                 engine::Localize("Battle/Damage/standardHit", {{"AMOUNT", FormatCurrencyNumber(each)}}));
  }
}

void BattleOverlayController::OnCombatText(const BattleCombatTextSignal& signal) {
  if (!signal.SourceGuardObject) return;
  const Ref<FloatingText> text = Spawn(_variables.StateInfo, *signal.SourceGuardObject, signal.CombatText);
  // Other kinds of combat text keep the colour that the StateInfo look gave them.
  if (signal.CombatTextType == CombatTextType::StateInfo) text->SetNewTextColor(_variables.StateInfoColor);
  if (signal.CombatTextType == CombatTextType::Heal) text->SetNewTextColor(_variables.HealColor);
}

void BattleOverlayController::OnGuardDodged(const GuardDodgedSignal& signal) {
  if (IsOnField(signal.GuardObject))
    SpawnForShot(_variables.Dodge, *signal.GuardObject, engine::Localize("Battle/Damage/dodge"));
}

void BattleOverlayController::OnDespawn() {
  // The list is emptied before the first text is finished, so nothing that Finish sets off can
  // disturb the loop.
  for (const Ref<FloatingText>& text : std::exchange(_shotTexts, {})) {
    if (text) text->Finish();
  }
}

}  // namespace corvane::battle
