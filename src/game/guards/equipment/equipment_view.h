#pragma once

#include <optional>
#include <vector>

#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/scene/template.h"
#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "game/guards/model/squad.h"
#include "game/guards/model/unit.h"
#include "game/items/item_signals.h"
#include "game/items/items_fwd.h"
#include "game/items/model/item_change_signal.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/cards/i_item_card_contracts.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

class Conversation;
class DragControl;
class FormationPositionsPanel;
class IEquipmentController;
class IndexCircle;
class InventoryPanel;
class ISquadController;
class PeriodicSquadSubmission;
class PilotVisualController;
class KelmarStrikeIcon;
class SpecialAttackPanel;
class StarPanel;
class UnitEquipmentDisplayer;

/// The equipment screen: the units of the template squad one at a time, swiped through in a carousel, with six slots
/// onto which the player drags items from the inventory of one category, and the pilot and guard chatting. Every
/// change goes into the squad at once, and is stored when the inventory closes, every interval while the squad is
/// modified, and when the screen is left.
///
/// equipment_view.cpp holds loading and the unit on show, equipment_view_changes.cpp fitting and taking off.
class EquipmentView final : public app::BaseView, public ui::IItemCardHost {
 public:
  static void Describe(Fields<EquipmentView>& f);
  void Construct();

  /// The tutorial's second unit: its empty item and pilot slots get the first free item of their category, and its
  /// guard is taken off, for the player to fit. A squad of one unit is left as it is. Returns the guard taken off.
  static Unit::Slot PopulateSecondUnit(const Squad& squad, IEquipmentController& equipment);
  void Initialize() override;

  // IItemCardHost
  bool IsInventoryPanelVisible() const override { return _isInventoryPanelVisible; }
  items::ItemCategory CurrentItemCategory() const override { return _currentItemCategory; }
  Ref<engine::SceneObject> GetItemEquipTarget(items::ItemCategory category) const override;
  void EquipItem(const items::ItemData& item, Callback<void(bool)> onResult) override;
  void RemoveItemFromCurrentUnit(const items::ItemData& item) override;

  int CurrentUnitIndex() const;
  /// None when the index lies outside the squad.
  Shared<Unit> CurrentUnit() const;
  /// What the unit on show wears in the open category.
  std::optional<items::ItemData> CurrentItemData() const;

  void OnIndexChanged(int index);
  void OnHorizontalPositionRelativeToIndexChanged(float relativePosition);
  void HandleIndexChangeFinished();
  void LockPopulateItemCards() { _isPopulateItemCardsLocked = true; }
  void UnlockPopulateItemCards() { _isPopulateItemCardsLocked = false; }
  void LockCircleIndexChangedSignalFiring() { _isCircleIndexChangedSignalFiringLocked = true; }
  void UnlockCircleIndexChangedSignalFiring() { _isCircleIndexChangedSignalFiringLocked = false; }

  void ShowInventoryPanel();
  void HideInventoryPanel();
  void RemoveItemFromTheUnitEquippedOn(const items::ItemData& item);
  /// Asks the player first, unless forced.
  void UnequipAllItemsFromCurrentUnit(bool force);

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;

  void BuildCircles();
  void PopulateItemCards();
  void ShowStats();
  void SetConversation();
  void SetUnequipAllButtonState();
  void PopulateMiddlePanel();
  void PopulateKelmarStrikesPanel();
  void OnItemSelected(const items::ItemSelectedSignal& signal);
  void OnEquipmentChange();
  void OnItemCategoryChanged(const items::ItemCategoryChangeSignal& signal);
  void OnItemChanged(const items::ItemData::ChangeSignal& change);
  void OnSquadChanged(Shared<Squad> squad);
  void OnCloseClicked() { HideInventoryPanel(); }
  void OnUnequipAllClicked() { UnequipAllItemsFromCurrentUnit(false); }
  void OnPreviousUnit();
  void OnNextUnit();
  void OpenSlot(items::ItemCategory category);
  void StoreSquad();
  Ref<engine::SceneObject> ShownGuard() const;

  // equipment_view_changes.cpp
  void HandleEquipItemOnCurrentUnit(const items::ItemData& item);
  void UnequipItemFromUnit(const items::ItemData& item, const Shared<Unit>& unit);
  void UnequipItemFromCurrentUnit(const std::optional<items::ItemData>& item);
  void StripCurrentUnit();
  Async<> HandleChangeEquipmentOnUnit(items::ItemData item, Shared<Unit> unit);
  void HandleCacheUnitStatsAndPilotPositions();
  void Remember(std::vector<Shared<Unit>>& units, const Shared<Unit>& unit);

  Ref<IEquipmentController> _equipment;
  Ref<ISquadController> _squads;
  Ref<items::IStatService> _stats;
  Ref<items::IGameItemService> _catalogue;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<app::IAudioController> _audio;
  Owned<PeriodicSquadSubmission> _submission;

  Ref<DragControl> _dragControl;
  Ref<UnitEquipmentDisplayer> _unitEquipmentDisplayer;
  /// By the categories of the slots, in their order.
  std::vector<Ref<engine::SceneObject>> _slotTargets;
  Ref<InventoryPanel> _inventoryPanel;
  Ref<PilotVisualController> _pilotVisualController;
  Ref<ui::TotalPowerStatsPanel> _statsPanel;
  Ref<StarPanel> _starPanel;
  Ref<engine::Label> _unitName;
  Ref<FormationPositionsPanel> _formationPositionsPanel;
  Ref<engine::SceneObject> _unequipAllDisabled;
  Ref<engine::SceneObject> _previousUnit;
  Ref<engine::SceneObject> _nextUnit;
  Ref<engine::SceneObject> _previousUnitEmpty;
  Ref<engine::SceneObject> _nextUnitEmpty;
  Ref<engine::SceneObject> _emptyUnitHint;
  Ref<engine::SceneObject> _unitPanel;
  Ref<SpecialAttackPanel> _specialAttack;
  /// One for each special attack that a guard may bring.
  std::vector<Ref<KelmarStrikeIcon>> _kelmarStrikeIcons;
  Ref<Conversation> _conversation;
  Ref<engine::SceneObject> _disclaimerPanel;
  Ref<engine::SceneObject> _circleRow;
  Ref<ui::KelmarFeedback_GuardUpgrade> _upgradeFeedback;
  engine::Template _circleTemplate;

  items::ItemCategory _currentItemCategory = items::ItemCategory::Default;
  bool _isInventoryPanelVisible = false;
  std::vector<Shared<Unit>> _unitsWithChangedItems;
  /// The unit whose guard the tutorial took off, and that guard: a unit left without one gets it back.
  Shared<Unit> _unitWithoutGuard;
  Unit::Slot _takenGuard;
  std::vector<Shared<Unit>> _unitsWithChangedPilots;
  std::vector<Ref<IndexCircle>> _circles;
  bool _isActive = false;
  bool _requestsFinished = false;
  bool _hasShownConversation = false;
  bool _isPopulateItemCardsLocked = false;
  bool _isCircleIndexChangedSignalFiringLocked = false;
  float _submitTemplateSquadInterval = 10;
  float _elementWidthToScreenWidthPercentage = 0.3f;

 public:
  using Services = engine::Injected<&EquipmentView::_equipment, &EquipmentView::_squads, &EquipmentView::_stats,
                                    &EquipmentView::_catalogue, &EquipmentView::_tutorial, &EquipmentView::_audio>;
};

}  // namespace corvane::guards
