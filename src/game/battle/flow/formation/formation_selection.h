#pragma once

#include "engine/scene/component.h"

namespace corvane::tutorial {
class IFTUEController;
}

namespace corvane::battle {

class BattleGuardClickReceiver;
class FormationPanelUnit;
class FormationUnitInformationPanel;
class UnitSelectedIndicator;

/// The unit that is being inspected on the formation screen: its panel, its marker and its tile. Each side's panel lies
/// over the other side's grid, so that the unit stays in view; only one shows at a time.
class FormationSelection final : public engine::Component {
 public:
  static void Describe(Fields<FormationSelection>& f);
  void Construct(Ref<tutorial::IFTUEController> tutorial) { _tutorial = std::move(tutorial); }

  void HandleAttackerSelected(const Ref<FormationPanelUnit>& card);
  void HandleDefenderSelected(const Ref<BattleGuardClickReceiver>& receiver);
  void HideUnitInformationPanels();
  bool IsShown() const { return _savedAttacker || _savedDefender; }

 private:
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<FormationUnitInformationPanel> _playerPanel;
  Ref<FormationUnitInformationPanel> _enemyPanel;
  Ref<UnitSelectedIndicator> _attackerMarker;
  Ref<UnitSelectedIndicator> _defenderMarker;

  Ref<FormationPanelUnit> _savedAttacker;
  Ref<BattleGuardClickReceiver> _savedDefender;
};

}  // namespace corvane::battle
