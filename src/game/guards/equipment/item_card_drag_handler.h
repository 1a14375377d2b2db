#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/input/handlers.h"
#include "engine/ui/ui_component.h"
#include "game/items/item_signals.h"
#include "game/ui/cards/i_item_card_contracts.h"
#include "game/ui/click_block.h"

namespace corvane::guards {

/// Lies over an item card of the equipment screen and lets it be dragged while the inventory is open: a card of the
/// inventory onto the unit, to fit it, a card of the unit off it, to take it off. The
/// card stays in its list; its ghost follows the finger and flies to the slot or back. A tap is the card's own.
/// Which way fits is the screen's: towards the unit.
class ItemCardDragHandler final : public engine::UiComponent,
                                  public ui::IItemCardDragHandler,
                                  public engine::IPressHandler,
                                  public engine::IClickHandler,
                                  public engine::IDragHandler {
 public:
  static void Describe(Fields<ItemCardDragHandler>& f);

  void Initialize(bool isEquipSetup, const std::optional<items::ItemData>& item, Ref<ui::IItemCardHost> host,
                  Ref<engine::Component> card, Callback<void()> onTap, Ref<engine::Component> ghost) override;

  /// A tap: the card's own, then the tooltip of a stat line under it.
  void OnPointerClick(const engine::PointerEvent& event) override;
  bool AcceptsDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  bool IsDragging() const { return _isDragging; }
  bool IsMovingVisible() const { return _isMovingVisible; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnItemCardDragStateSignalReceived(const items::ItemCardDragStateSignal& signal);

  void RaycastStatsTrigger(glm::vec2 point);
  void StartDragging();
  void EndDrag();
  void EquipItem(engine::SceneObject& slot);
  void ReturnToOriginalPosition(bool isImmediate);
  void PutGhostBack();
  void SetParentScrollEnabled(bool enabled);
  void Subscribe();
  void Unsubscribe();

  Ref<SignalBus> _bus;
  /// Seconds of every flight.
  float _returnDuration = 0.35f;
  /// Canvas units the card must travel across before it moves.
  float _dragDistanceOffset = 50;
  /// Canvas units up or down that end an equip drag's chance to move the card before it has moved.
  float _equipVerticalDragDistanceOffset = 100;
  /// 1 when the unit lies to the right of the inventory, -1 when to the left; taking off goes the other way.
  float _equipDirection = 1;

  Ref<ui::IItemCardHost> _host;
  Ref<engine::Component> _card;
  Callback<void()> _onTap;
  Ref<engine::Component> _ghost;
  Ref<engine::ScrollView> _parentScroll;
  std::optional<items::ItemData> _item;
  bool _isEquipSetup = false;
  bool _isDragAllowed = true;
  bool _isDragging = false;
  ui::ClickBlock::Hold _dragHold;
  bool _isMovingVisible = false;
  bool _isEquipDragStartValid = true;
  bool _isRegistered = false;
  engine::Tween _flight;

 public:
  using Services = engine::Injected<&ItemCardDragHandler::_bus>;
};

}  // namespace corvane::guards
