#pragma once

#include "core/async.h"
#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/guards/model/unit.h"
#include "game/items/items_fwd.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

class FormationKelmarChargeBar;

/// Slides in to describe the selected unit, on the formation and the battle screen.
///
///   <Include template="formation/unit_info" id="enemyInfo" at="l 24 0" size="380 *" tint="danger" hiddenPos="-40 0"/>
class FormationUnitInformationPanel final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;

  static void Describe(Fields<FormationUnitInformationPanel>& f);

  /// The tutorial keeps the panels away until its step that explains them.
  static bool IsAllowed(const tutorial::IFTUEController& tutorial);

  /// Fills and shows it. Does nothing for a unit without a guard.
  void Populate(const Shared<guards::Unit>& unit);
  void Hide();

 private:
  void ShowPower(const Shared<guards::Unit>& unit);
  void ShowStats(const Shared<guards::Unit>& unit);
  void ShowSpecialAttack(const items::GSItem& guard);
  void ToggleSpecialPanelState();
  /// The special-attack block grows to show its description, or shrinks back; then the completion runs.
  void TweenSpecialHeight(Callback<void()> completion);
  engine::Tween FadeSpecialDescription(bool in);
  void Slide(bool shown);
  Async<> ReportShown();

  Ref<items::IStatService> _stats;
  Ref<items::IGameItemService> _catalogue;
  Ref<SignalBus> _signalBus;
  Ref<tutorial::IFTUEController> _tutorial;

  Ref<engine::RectTransform> _content;
  glm::vec2 _hiddenPos{0};
  Ref<engine::Label> _guardName;
  Ref<engine::Label> _tags;
  Ref<engine::Label> _totalPower;
  Ref<ui::StarRatingMolecule> _starRating;
  Ref<ui::ItemTile> _pilot;
  Ref<ui::StatsContainer> _statsContainer;
  Ref<FormationKelmarChargeBar> _chargeBar;
  Ref<engine::Label> _specialName;
  Ref<engine::Label> _specialType;
  Ref<engine::Label> _specialDesc;
  Ref<engine::Icon> _specialArrow;
  Ref<engine::RectTransform> _specialBlock;
  float _specialMinimizedHeight = 50;
  /// Outlives a unit: the next one shows its description expanded too.
  bool _specialExpanded = false;

  Shared<guards::Unit> _unit;

 public:
  using Services =
      engine::Injected<&FormationUnitInformationPanel::_stats, &FormationUnitInformationPanel::_catalogue,
                       &FormationUnitInformationPanel::_signalBus, &FormationUnitInformationPanel::_tutorial>;
};

}  // namespace corvane::battle
