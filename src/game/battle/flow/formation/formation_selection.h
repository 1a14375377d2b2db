#pragma once

#include "core/signal_bus.h"
#include "engine/scene/component.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::battle {

class BattleGuardClickReceiver;
class FormationPanelUnit;
class FormationUnitInformationPanel;
class UnitSelectedIndicator;

/// The units that are being inspected on the formation screen, one of each side: their panels, markers and tiles. Each
/// side's panel lies over the other side's grid, so that the unit stays in view.
class FormationSelection final : public engine::Component {
 public:
  static void Describe(Fields<FormationSelection>& f);

  void HandleAttackerSelected(const Ref<FormationPanelUnit>& card);
  /// The header makes way for the opponent's panel until the panels are hidden again.
  void HandleDefenderSelected(const Ref<BattleGuardClickReceiver>& receiver);
  void HideUnitInformationPanels();
  /// The player's unit is being looked at.
  bool HasAttacker() const { return static_cast<bool>(_savedAttacker); }

 private:
  void UnselectAttacker();
  void UnselectDefender();

  Ref<SignalBus> _bus;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<FormationUnitInformationPanel> _playerPanel;
  Ref<FormationUnitInformationPanel> _enemyPanel;
  Ref<UnitSelectedIndicator> _attackerMarker;
  Ref<UnitSelectedIndicator> _defenderMarker;

  Ref<FormationPanelUnit> _savedAttacker;
  Ref<BattleGuardClickReceiver> _savedDefender;

 public:
  using Services = engine::Injected<&FormationSelection::_bus, &FormationSelection::_tutorial>;
};

}  // namespace corvane::battle
