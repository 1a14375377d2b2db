/*
 * Fills a strip with unit cards and round marks, either as a forecast from unit speeds or from the
 * turns of a recorded battle. Both ways start with ClearPanel, which also outdates any forecast
 * still waiting for speeds. _elements holds the strip in display order, while the widgets come
 * from pools and are reused once inactive. In battle, NextTurn takes elements off the front and
 * PopulateRound adds rounds at the back, with _roundsPopulated pointing at the next round to add.
 */
#include "game/battle/flow/formation/formation_initiative_panel.h"

#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "game/battle/flow/formation/initiative_widgets.h"
#include "game/battle/playback/guard_object.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_stat_service.h"

namespace corvane::battle {
namespace {

using engine::Tween;

constexpr float FadeSeconds = 0.25f;
/// From so many rounds on, their numbers would overlap.
constexpr int CrowdedRounds = 6;

// Reuses an inactive widget or clones the first one, so the pool must hold at least one to begin
// with. It grows but does not shrink.
template <class Widget>
Widget& TakeFree(std::vector<Ref<Widget>>& pool, const Ref<engine::SceneObject>& row) {
  const auto free = std::ranges::find_if(pool, [](const auto& widget) { return !widget->Node().ActiveSelf(); });
  return free != pool.end() ? **free : *pool.emplace_back(engine::Clone(*pool.front(), row));
}

}  // namespace

CORVANE_COMPONENT(FormationInitiativePanel);

void FormationInitiativePanel::Describe(Fields<FormationInitiativePanel>& f) {
  f("row", &FormationInitiativePanel::_row).Required();
  f("unitCards", &FormationInitiativePanel::_unitCards).Required();
  f("roundIndicators", &FormationInitiativePanel::_roundIndicators).Required();
  f("maxUnits", &FormationInitiativePanel::_maxUnits);
  f("maxElements", &FormationInitiativePanel::_maxElements);
}

void FormationInitiativePanel::ClearPanel() {
  // Makes a PopulateBySpeed call that is still waiting give up when it compares its number.
  ++_request;
  _elements.clear();
  _rounds.clear();
  _roundsPopulated = 0;
  for (const auto& element : _row->ChildList()) element->SetActive(false);
  // NextTurn may have begun fading the strip out, so the tween is stopped before the alpha is
  // restored.
  Tween::Cancel(Node());
  GetComponent<engine::CanvasGroup>()->SetAlpha(1);
}

Async<> FormationInitiativePanel::PopulateBySpeed(std::vector<Shared<guards::Unit>> placedUnits,
                                                  std::optional<guards::Squad::Battle> defenderSquad) {
  if (!defenderSquad) co_return ClearPanel();
  // The number is taken before the first wait and compared after the last, so a slower, older call
  // cannot overwrite a newer one.
  const int request = ++_request;

  std::vector<InitiativePanelUnit> order;
  for (const Shared<guards::Unit>& unit : defenderSquad->Units) {
    // ShowForecast dereferences the guard of each entry, so defenders without one are left out
    // here.
    if (!unit || !unit->Guard) continue;
    // A squad with IsPIBS set uses the speed stored with the unit; otherwise, or without stored
    // stats, the stat service works it out.
    const bool isStored = defenderSquad->IsPIBS == true && unit->Stats;
    order.push_back({unit, false, isStored ? unit->Stats->Speed : co_await SpeedOf(unit)});
  }
  for (const Shared<guards::Unit>& unit : placedUnits) order.push_back({unit, true, co_await SpeedOf(unit)});
  if (request != _request) co_return;

  SortByInitiative(order);
  ClearPanel();
  // An empty order would fill the strip with round marks alone.
  if (!order.empty()) ShowForecast(order);
}

Async<float> FormationInitiativePanel::SpeedOf(Shared<guards::Unit> unit) {
  const Completion<float> speed;
  const auto answer = [speed](const items::IStatService::UnitsStats& results) {
    // No result counts as speed 0, so the forecast still completes.
    speed.Resolve(results.empty() ? 0 : results.front().Stats.Speed);
  };
  _stats->CalculateUnitsStats({unit}, {this, answer});
  return speed.Task();
}

// Repeats the whole order round by round. With 3 units and the default limits, rounds begin at 0,
// 3 and 6 cards and stop at 9, leaving 9 cards and 3 marks. Room is checked before each element,
// so a long order may be cut off within a round.
void FormationInitiativePanel::ShowForecast(const std::vector<InitiativePanelUnit>& order) {
  int rounds = 0;
  for (int cards = 0; cards < _maxUnits && Room() > 0; cards += static_cast<int>(order.size())) {
    for (const InitiativePanelUnit& entry : order) {
      if (Room() > 0) AddCard({_catalogue->GetItem(*entry.Unit->Guard), entry.IsAttacker});
    }
    ++rounds;
    // The mark stands before the round it announces, hence the number one higher than the rounds
    // done.
    if (Room() > 0) AddIndicator(rounds + 1, false);
  }
  // With the default limit of 8 cards, a single unit gives 8 rounds and loses the numbers, while
  // two units give 4 and keep them.
  if (rounds < CrowdedRounds) return;
  for (const auto& indicator : _roundIndicators) indicator->HideNumber();
}

void FormationInitiativePanel::SetupPopulateByRounds(const std::vector<Ref<GuardObject>>& attackerGuards,
                                                     const std::vector<Ref<GuardObject>>& defenderGuards,
                                                     const std::vector<Round>& rounds) {
  ClearPanel();
  for (const Round& round : rounds) {
    RoundCards& cards = _rounds.emplace_back(RoundCards{.Turns = std::ssize(round.Turns)});
    for (const Turn& turn : round.Turns) {
      const bool isAttacker = turn.TakingTeam == TakingTeam::Friendly;
      const auto& side = isAttacker ? attackerGuards : defenderGuards;
      // A negative index becomes a huge one here and fails the size test below.
      const auto index = static_cast<std::size_t>(turn.UnitIndex);
      if (index < side.size() && side[index] && !IsActorDestroyed(turn))
        cards.Actors.push_back({side[index]->ItemData, isAttacker});
    }
  }
  // Stops at the first round that does not fit, so rounds are never shown out of order.
  while (_roundsPopulated < _rounds.size() && PopulateRound()) {
  }
  SetNextSelected();
  // Visibility depends on the layout, so it is checked a frame later, after the new widgets have
  // been added.
  StartRoutine(CheckRoundIndicatorVisibilityNextFrame());
}

Routine FormationInitiativePanel::CheckRoundIndicatorVisibilityNextFrame() {
  co_await NextFrame();
  CheckRoundIndicatorVisibility();
}

bool FormationInitiativePanel::PopulateRound() {
  // An empty strip takes the next round whatever its length, or it would stay empty with turns still to come.
  if (_roundsPopulated >= _rounds.size()) return false;
  const RoundCards& next = _rounds[_roundsPopulated];
  // Measured in turns, not cards. With room for 3, a round of 4 turns waits even if one of its
  // actors falls and only 3 cards would be added.
  if (!_elements.empty() && next.Turns > Room()) return false;
  for (const Actor& actor : next.Actors) AddCard(actor);
  ++_roundsPopulated;
  if (_roundsPopulated < _rounds.size()) AddIndicator(static_cast<int>(_roundsPopulated) + 1, true);
  return true;
}

void FormationInitiativePanel::NextTurn() {
  if (_elements.empty()) return;
  // The numbers move up only once the card has left.
  const bool isCard = static_cast<bool>(_elements.front().As<InitiativeUnitCard>());
  _elements.front()->TweenOut(isCard ? Callback<void()>{this, &FormationInitiativePanel::CheckRoundIndicatorVisibility}
                                     : Callback<void()>{});
  _elements.pop_front();
  // Nothing is left to show, so the whole strip fades; ClearPanel brings it back.
  if (_elements.empty()) {
    Tween::Alpha(GetComponent<engine::CanvasGroup>(), 0, FadeSeconds).Unscaled();
    return;
  }
  // The mark leaves together with the last card of its round, which brings the next round's first
  // card to the front.
  if (_elements.front().As<InitiativeRoundIndicator>()) {
    _elements.front()->TweenOut();
    _elements.pop_front();
  }
  // True when that mark was the last element because the next round had not fitted yet. The first
  // selection then finds nothing, and it is repeated once PopulateRound has added cards.
  const bool wasEmpty = _elements.empty();
  SetNextSelected();
  // One round at most per turn: the strip fills up again as the battle goes on.
  PopulateRound();
  if (wasEmpty) SetNextSelected();
}

void FormationInitiativePanel::SetNextSelected() {
  if (_elements.empty()) return;
  if (const auto card = _elements.front().As<InitiativeUnitCard>()) card->SetSelected();
}

void FormationInitiativePanel::AddCard(const Actor& actor) {
  InitiativeUnitCard& card = TakeFree(_unitCards, _row);
  card.Node().SetName(actor.Guard.ModelID);
  card.SetVisual(_assets->GetGuardInitiativeIcon(actor.Guard), _assets->GetQualityAssets(actor.Guard)->Material.Tint,
                 actor.IsAttacker);
  _elements.emplace_back(card);
}

void FormationInitiativePanel::AddIndicator(int roundNumber, bool isBattle) {
  InitiativeRoundIndicator& indicator = TakeFree(_roundIndicators, _row);
  indicator.SetVisual(roundNumber, isBattle);
  _elements.emplace_back(indicator);
}

void FormationInitiativePanel::CheckRoundIndicatorVisibility() {
  if (_elements.empty()) return;
  const Ref<engine::RectTransform> strip = GetComponent<engine::RectTransform>();
  // Brings positions up to date before each mark is compared with the strip.
  strip->RebuildLayout();
  for (const auto& indicator : _roundIndicators) {
    if (indicator->Node().ActiveSelf()) indicator->CheckShowRoundIndicator(*strip);
  }
}

}  // namespace corvane::battle
