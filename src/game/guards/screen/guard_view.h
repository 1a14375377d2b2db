#pragma once

#include <optional>
#include <vector>

#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "game/crafting/crafting_fwd.h"
#include "game/guards/model/guard_view_on_load_params.h"
#include "game/items/items_fwd.h"
#include "game/items/model/costs_data.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

class GuardItemButton;
class GuardViewAutoEquipButton;
class GuardViewInformationPanel;
class GuardViewShardPanel;
class GuardViewSpecialAttackPanel;
class IEquipmentController;
class ISquadController;

/// The guard screen: one unit around its guard in the hangar, where the player unlocks, upgrades and equips it.
///
/// The unit shown is always the squad's signature unit. A locked guard is that only while it is previewed: leaving puts
/// the former one back. It takes `GuardViewOnLoadParams`.
class GuardView final : public app::BaseView {
 public:
  static void Describe(Fields<GuardView>& f);
  void Initialize() override;

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void OnShown(bool showFindPanel);
  void ReportLoaded();

  Shared<Unit> CurrentUnit() const;
  int PositionToShow(const Shared<Unit>& wanted) const;
  void SelectUnit(int position);
  void ReturnStashedUnit();
  void StoreSquad();

  void OnEquipmentChange();
  void SetGuardInformation();
  void ToggleShowFindPanel();
  void SetFindPanelShown(bool shown, float seconds);

  void UnlockGuard(items::TransactionRequestPermission permission);
  void OnUnlockCompleted();
  void UpgradeGuard(items::TransactionRequestPermission permission);
  void OnUpgradeEnded(bool succeeded);
  Async<> PlayGuardEffect();
  Ref<engine::SceneObject> ShownGuard() const;

  Ref<ISquadController> _squads;
  Ref<IEquipmentController> _equipment;
  Ref<crafting::ICraftingService> _crafting;
  Ref<items::IInventoryController> _inventory;
  Ref<app::IAudioController> _audio;
  Ref<tutorial::IFTUEController> _tutorial;

  Ref<GuardViewInformationPanel> _informationPanel;
  Ref<GuardViewSpecialAttackPanel> _specialAttackPanel;
  Ref<GuardViewShardPanel> _shardPanel;
  Ref<ui::TotalPowerStatsPanel> _statsPanel;
  Ref<ui::SharedFindPanel> _findPanel;
  Ref<engine::SceneObject> _findPanelContainer;
  Ref<GuardViewAutoEquipButton> _autoEquipButton;
  Ref<engine::SceneObject> _unitNotReadyBanner;
  Ref<engine::SceneObject> _buttonsContainer;
  Ref<engine::SceneObject> _squadButton;
  std::vector<Ref<GuardItemButton>> _itemButtons;
  Ref<ui::KelmarFeedback_GuardUpgrade> _upgradeFeedback;
  /// Active while the effect plays.
  Ref<engine::SceneObject> _celebration;
  std::vector<Ref<ui::FadeablePanel>> _unlockAndUpgradeFadeables;

  /// The signature unit from before the preview of a locked guard.
  std::optional<int> _stashedUnitIndex;
  /// The guard of the unit that `_stashedUnitIndex` names, to tell whether the squad changed meanwhile.
  std::optional<int> _stashedUnitGuardId;
  bool _isShown = false;
  bool _showFindPanel = false;
  /// From the request to its answer, in which the squad and the inventory change step by step.
  bool _isUpgrading = false;
  /// The celebration of an unlock or upgrade hides the controls; the screen counts as loaded once they are back.
  bool _isCelebrating = false;
  bool _isLoadReportPending = false;

 public:
  using Services =
      engine::Injected<&GuardView::_squads, &GuardView::_equipment, &GuardView::_crafting, &GuardView::_inventory,
                       &GuardView::_audio, &GuardView::_tutorial, &GuardView::_findPanel>;
};

}  // namespace corvane::guards
