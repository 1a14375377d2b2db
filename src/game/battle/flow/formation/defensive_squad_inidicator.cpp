#include "engine/scene/component_type.h"
#include "game/guards/i_squad_controller.h"

namespace corvane::battle {
namespace {

/// Shows its icon if the squad of its number is the one that defends the player in the arena.
class DefensiveSquadInidicator final : public engine::Component {
 public:
  static void Describe(Fields<DefensiveSquadInidicator>& f) {
    f("number", &DefensiveSquadInidicator::_number);
    f("defensiveIcon", &DefensiveSquadInidicator::_defensiveIcon).Required();
  }

 private:
  void OnEnable() override {
    const Shared<guards::Squad> squad = _squads->BattleSquad();
    _defensiveIcon->SetActive(squad && squad->Index == _number);
  }

  Ref<guards::ISquadController> _squads;
  Ref<engine::SceneObject> _defensiveIcon;
  int _number = 0;

 public:
  using Services = engine::Injected<&DefensiveSquadInidicator::_squads>;
};

}  // namespace

CORVANE_COMPONENT(DefensiveSquadInidicator);

}  // namespace corvane::battle
