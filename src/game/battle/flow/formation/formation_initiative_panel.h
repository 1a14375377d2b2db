#pragma once

#include <deque>
#include <vector>

#include "core/async.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/battle/flow/model/battle_data.h"
#include "game/battle/flow/model/initiative.h"
#include "game/data/data_fwd.h"
#include "game/items/items_fwd.h"

namespace corvane::battle {

class GuardObject;
class InitiativeElement;
class InitiativeRoundIndicator;
class InitiativeUnitCard;

/// The strip that shows in which order the units act: a forecast on the formation screen, the record's turns in battle.
///
///   <Include template="formation/initiative" id="initiative" at="b" size="800 80" maxElements="26"/>
class FormationInitiativePanel final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;

  static void Describe(Fields<FormationInitiativePanel>& f);

  /// Empty without an opponent. The latest call wins.
  Async<> PopulateBySpeed(std::vector<Shared<guards::Unit>> placedUnits,
                          std::optional<guards::Squad::Battle> defenderSquad);
  /// The guards are listed by their unit index.
  void SetupPopulateByRounds(const std::vector<Ref<GuardObject>>& attackerGuards,
                             const std::vector<Ref<GuardObject>>& defenderGuards, const std::vector<Round>& rounds);
  /// Removes the first card, and the round's mark behind it, then adds the next round when it fits. A turn in which
  /// the actor falls has none (`IsActorDestroyed`).
  void NextTurn();
  void ClearPanel();

 private:
  struct Actor {
    items::GSItem Guard;
    bool IsAttacker = false;
  };

  /// Fades in the round numbers that now fit, and out those that have passed the strip's start.
  void CheckRoundIndicatorVisibility();
  Routine CheckRoundIndicatorVisibilityNextFrame();
  Async<float> SpeedOf(Shared<guards::Unit> unit);
  void ShowForecast(const std::vector<InitiativePanelUnit>& order);
  /// Adds the next round not yet shown, when it fits; false when it does not.
  bool PopulateRound();
  void SetNextSelected();
  void AddCard(const Actor& actor);
  void AddIndicator(int roundNumber, bool isBattle);
  int Room() const { return _maxElements - static_cast<int>(_elements.size()); }

  Ref<data::UiAssetService> _assets;
  Ref<items::IGameItemService> _catalogue;
  Ref<items::IStatService> _stats;

  Ref<engine::SceneObject> _row;
  /// Each list starts with the template's own, and grows by copies of it. The inactive ones are free.
  std::vector<Ref<InitiativeUnitCard>> _unitCards;
  std::vector<Ref<InitiativeRoundIndicator>> _roundIndicators;
  /// The forecast begins no further round once it shows this many cards.
  int _maxUnits = 8;
  int _maxElements = 15;

  std::deque<Ref<InitiativeElement>> _elements;
  /// The cards of each round, and how many turns it has: a round takes its place by its turns, a fallen actor's too.
  struct RoundCards {
    std::vector<Actor> Actors;
    std::ptrdiff_t Turns = 0;
  };
  std::vector<RoundCards> _rounds;
  std::size_t _roundsPopulated = 0;
  int _request = 0;

 public:
  using Services = engine::Injected<&FormationInitiativePanel::_assets, &FormationInitiativePanel::_catalogue,
                                    &FormationInitiativePanel::_stats>;
};

}  // namespace corvane::battle
