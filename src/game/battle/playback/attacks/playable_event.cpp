// The course of an attack: how it is bound to its turn, its markers, and its end.
#include "game/battle/playback/attacks/playable_event.h"

#include "core/signal_bus.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/timeline.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/playback/attacks/attack_stage.h"
#include "game/battle/playback/attacks/playable_event_pool.h"
#include "game/battle/playback/attacks/timeline_controller.h"
#include "game/battle/playback/battle_field.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/effects/kelmar_effect.h"
#include "game/battle/playback/i_battle_progress.h"

namespace corvane::battle {
namespace {

/// Where the guard belongs, even while it is knocked back or steps aside.
const engine::Transform& PlaceOf(const GuardObject& guard) {
  // A guard moves within its parent slot, so the slot's transform stays put; a guard without a
  // parent can only give its own.
  const engine::Transform* slot = guard.GetTransform().ParentTransform();
  return slot ? *slot : guard.GetTransform();
}

}  // namespace

CORVANE_COMPONENT(Timeline_PlayableEvent);

void Timeline_PlayableEvent::Describe(Fields<Timeline_PlayableEvent>& f) {
  f("burstSize", &Timeline_PlayableEvent::_burstSize);
  f("rateOfFire", &Timeline_PlayableEvent::_rateOfFire);
  // Only the director is required; stage and effect may be absent, and are tested before each use.
  f("director", &Timeline_PlayableEvent::_director).Required();
  f("stage", &Timeline_PlayableEvent::_stage);
  f("effect", &Timeline_PlayableEvent::_effect);
  f.Operation("Aim_Event", &Timeline_PlayableEvent::Aim_Event);
  f.Operation("Attack_Event", &Timeline_PlayableEvent::Attack_Event);
  f.Operation("Hit_Event", &Timeline_PlayableEvent::Hit_Event);
  f.Operation("Repool", &Timeline_PlayableEvent::Repool);
  f.Operation("ImpactEvent", &Timeline_PlayableEvent::ImpactEvent);
  f.Operation("PlaySound", &Timeline_PlayableEvent::PlaySound);
}

// The two signals end an attack differently: a despawn still lands the hit, while unloading the
// battle drops it.
void Timeline_PlayableEvent::Construct() {
  _signalBus->Subscribe<ParticleDespawnSignal>({this, &Timeline_PlayableEvent::Finish});
  _signalBus->Subscribe<BattleUnloadingSignal>({this, &Timeline_PlayableEvent::Abandon});
}

// Binds this pooled object to the controller's current turn. Without a controller it stops before
// touching the state of the last turn. The sequence must hold an attack action, since value()
// throws on an empty optional.
void Timeline_PlayableEvent::Initialize(Ref<TimelineController> timeline) {
  _timelineController = std::move(timeline);
  if (!_timelineController) return;
  Node().SetParent(_timelineController);
  Pools().SetStage(_timelineController->Node());

  const ActionSequenceData& sequence = _timelineController->CurrentSequence();
  const Action attack = sequence.GetAttackAction().value();
  _battle = _timelineController->Battle();
  _attacker = sequence.Attacker;
  _ledger = ActionLedger(sequence.Actions, _battle);
  // A missing delta and a delta without the flag both count as not critical.
  _isCritical = attack.Data.StatsStructureDelta && attack.Data.StatsStructureDelta->IsCrit.value_or(false);
  // The object is reused from turn to turn, so what it noted about the last turn's guards and
  // shots has to go.
  _announced.clear();
  _evaded.clear();
  _shotIndex = 0;
  _isOpen = true;
  // Needs the battle and the attacker set above: the first to look guards up, the second for the
  // fallback mark.
  FindMarks(attack);

  std::vector<glm::vec3> places;
  places.reserve(_marks.size());
  for (const Mark& mark : _marks) places.push_back(mark.Position);
  if (_stage) _stage->Arrange(PlaceOf(Attacker()), places);
}

const std::vector<Ref<GuardObject>>& Timeline_PlayableEvent::DefendingSquad() const {
  return _timelineController->DefendingSquad();
}

const std::vector<Ref<GuardObject>>& Timeline_PlayableEvent::AttackingSquad() const {
  return _timelineController->AttackingSquad();
}

Ref<GuardObject> Timeline_PlayableEvent::AttackingGuardAt(int unitIndex) const {
  const auto& squad = AttackingSquad();
  // The signed size lets a negative index compare correctly: in a squad of three, -1 and 3 both
  // give null.
  return unitIndex >= 0 && unitIndex < std::ssize(squad) ? squad[unitIndex] : nullptr;
}

void Timeline_PlayableEvent::AimStageAt(glm::vec3 point) const {
  if (_stage) _stage->AimAt(point);
}

// Empty when the turn has no defence or its guard can't be found, so callers need an aim of their
// own for that case.
auto Timeline_PlayableEvent::DefenderMark() const -> std::optional<Mark> {
  const std::optional<Action> defence = _timelineController->CurrentSequence().GetDefendAction();
  const Ref<GuardObject> guard = defence ? FindGuard(*_battle, defence->TeamIndex, defence->UnitIndex) : nullptr;
  if (!guard) return std::nullopt;
  return Mark{guard, PlaceOf(*guard).Position()};
}

Action Timeline_PlayableEvent::AttackAction() const {
  return _timelineController->CurrentSequence().GetAttackAction().value();
}

const ActionSequenceData& Timeline_PlayableEvent::Sequence() const {
  return _timelineController->CurrentSequence();
}

// Turns each target into a mark: its guard if there is one, else the bare cell with an empty
// guard, else nothing. Marks keep the order of the targets, and a target that can't be resolved is
// skipped, so their indices need not match.
void Timeline_PlayableEvent::FindMarks(const Action& attack) {
  _marks.clear();
  const Ref<BattleField> field = BattleField::Instance();
  for (const Target& target : attack.Data.Targets) {
    if (const Ref<GuardObject> guard = FindGuard(*_battle, target.TeamIndex, target.UnitIndex)) {
      _marks.push_back({guard, PlaceOf(*guard).Position()});
    } else if (const auto slot =
                   field ? field->GetBattleSlot(attack.TeamIndex == 0, target.Row, target.Col) : nullptr) {
      Diagnose("Slot {} - {}", target.Row, target.Col);
      _marks.push_back({{}, slot->GetTransform().Position()});
    } else {
      Diagnose("Slot {} - {} not found", target.Row, target.Col);
    }
  }
  // An attack on nothing that exists goes to the other side's half of the field.
  if (_marks.empty()) _marks.push_back({{}, -PlaceOf(Attacker()).Position()});
}

// Takes a plain function pointer, so a lambda passed here can't capture anything.
void Timeline_PlayableEvent::DiagnoseGathered(bool (*isGathered)(ActionIDs)) const {
  const std::vector<Action>& actions = _timelineController->CurrentSequence().Actions;
  for (size_t index = 0; index < actions.size(); ++index) {
    const ActionIDs id = actions[index].Data.Id;
    if (isGathered(id)) Diagnose("Added action {} {} ({})", index, EnumName(id), static_cast<int>(id));
  }
}

void Timeline_PlayableEvent::DiagnoseAim() const {
  const ActionSequenceData& sequence = _timelineController->CurrentSequence();
  if (const std::optional<Action> attack = sequence.GetAttackAction()) {
    Diagnose("AttackAction: {}", static_cast<int>(attack->Data.Id));
    Diagnose("Aim_Event: Target Count {}", attack->Data.Targets.size());
    for (const Target& target : attack->Data.Targets) {
      Diagnose("Aim_Event:  Target {} {}", target.TeamIndex, target.UnitIndex);
    }
  }
  if (const std::optional<Action> defence = sequence.GetDefendAction()) {
    Diagnose("DefendAction: {} Team:{}", static_cast<int>(defence->Data.Id), defence->TeamIndex);
  }
}

void Timeline_PlayableEvent::DiagnoseStep(const ActionLedger::Entry& entry) const {
  Diagnose("Found guard! {} Action: {}", entry.Guard ? entry.Guard->Node().Name() : "",
           static_cast<int>(entry.Step.Data.Id));
}

void Timeline_PlayableEvent::Aim_Event() {
  if (!_isOpen) return;
  DiagnoseAim();
  // The steps that precede the attack are applied first, so that OnAim already works with their
  // outcome.
  _ledger.Apply(ActionIdHelper::IsPreAttack);
  OnAim();
  PlayEffect();
}

void Timeline_PlayableEvent::Attack_Event() {
  // Set before Fire starts, so that the routine finds this turn's time and not the last one's,
  // however soon it runs.
  _nextShotTime = Time::Elapsed();
  if (_isOpen) _fire = StartRoutine(Fire());
}

// Lands the attack once per turn: it closes the event at the end, so a second marker, or Finish
// after the marker, does nothing. Abandon closes it too, and then no hit lands.
void Timeline_PlayableEvent::Hit_Event() {
  if (!_isOpen) return;
  // Stopped before OnHit, so that the burst routine can't fire on into a hit that is being
  // settled. Shots it hadn't fired by now are dropped.
  _fire.Stop();
  OnHit();
  // Runs after OnHit, so the attack's own handling of a guard comes before this general
  // announcement.
  for (const ActionLedger::Entry& entry : _ledger.Entries()) {
    DiagnoseStep(entry);
    if (AnnouncesAtHit()) Announce(entry.Guard);
  }
  _isOpen = false;
  // Comes after OnHit, which still reads and applies single entries of the ledger; the totals are
  // reported only once it is settled.
  _ledger.Settle();
  ReportHealthTotals();

  // A dead or missing attacker neither lowers its weapons nor turns back, but the hit above has
  // been dealt with in full by then.
  if (!_attacker || _attacker->IsDead()) return;
  // Attacks that recover by themselves, at another moment, opt out through RecoversAtHit. Forget
  // means that nothing here waits for the recovery to end.
  if (RecoversAtHit()) (IsSpecial() ? _attacker->RecoverSpecial() : _attacker->RecoverAttack()).Forget();
  // Back to its place's facing, at a guard's own pace.
  _attacker->HandleAimRotation({}, 0);
}

void Timeline_PlayableEvent::PlaySound(std::string name) {
  _audio->PlayEffect(engine::AudioClip::Named(name));
}

void Timeline_PlayableEvent::PlayEffect() const {
  if (!_effect) return;
  // An effect that needs targets gets the guards among the marks, and isn't played at all if every
  // mark is an empty cell. Other effects play regardless.
  if (const auto targeted = _effect->GetComponent<IBattleEffectTargeted>()) {
    std::vector<Ref<engine::Transform>> targets;
    for (const Mark& mark : _marks) {
      if (mark.Guard) targets.emplace_back(mark.Guard->GameObjectToTarget->GetTransform());
    }
    if (targets.empty()) return;
    targeted->Guard = _attacker;
    targeted->SetTarget(std::move(targets));
  }
  const auto effect = _effect->GetComponent<IBattleEffect>();
  // Reset comes first because the same effect object is played again each time this attack is
  // aimed.
  effect->Reset();
  effect->Play();
}

void Timeline_PlayableEvent::Repool(float rePoolAfter) {
  StartRoutine(DespawnInSeconds(rePoolAfter));
}

Routine Timeline_PlayableEvent::DespawnInSeconds(float seconds) {
  // The wait runs as a routine of this component, so the marker that called Repool returns at
  // once.
  co_await Delay(seconds);
  Finish();
}

void Timeline_PlayableEvent::Finish() {
  // An attack that ends before its hit marker still deals its hit here; otherwise the turn's
  // recorded outcome would never be applied.
  Hit_Event();
  ReturnToPool();
}

void Timeline_PlayableEvent::Abandon() {
  // Closed before it goes back, so that no marker or routine arriving later can aim, fire or hit;
  // Initialize opens it again for the next turn.
  _isOpen = false;
  ReturnToPool();
}

void Timeline_PlayableEvent::ReturnToPool() {
  // Called even without a pool, so the clean-up in OnDespawn doesn't depend on where the object
  // came from.
  OnDespawn();
  if (_pool) _pool->Despawn(this);
}

}  // namespace corvane::battle
