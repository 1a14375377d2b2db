/*
 * Turns a drag over an item card into fitting or taking off, with a ghost that moves in the card's
 * place. A drag passes through `AcceptsDrag`, `OnBeginDrag` and `OnDrag`, where `StartDragging`
 * lifts the ghost once it has gone far enough, and `OnEndDrag` then chooses between the host's
 * action and the way back. `_isDragging` covers the finger's gesture, `_isMovingVisible` the
 * ghost's time outside the card, flights included. Handlers report their state over the bus, so
 * that a card that starts to move sends back another one being dragged.
 */
#include "game/guards/equipment/item_card_drag_handler.h"

#include <cmath>

#include "core/signal_bus.h"
#include "engine/input/event_system.h"
#include "engine/scene/component_type.h"
#include "engine/scene/system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/guards/equipment/item_drag_target.h"
#include "game/tutorial/widgets/i_disable_in_tutorial.h"
#include "game/ui/cards/item_card.h"
#include "game/ui/click_block.h"
#include "game/ui/popups/tooltip_displayer.h"

namespace corvane::guards {
namespace {

/// The outermost interface object: a dragged ghost is drawn over everything there.
engine::SceneObject& InterfaceRoot(engine::SceneObject& object) {
  // Climbs as long as the parent has a rect transform, so it ends at the last interface object
  // below an ordinary scene object or at the top.
  engine::SceneObject* root = &object;
  while (root->GetParent() && engine::RectTransform::Of(root->GetParent())) root = root->GetParent();
  return *root;
}

// Takes the first hit that has a drop target on itself or on an ancestor; hits on other things in
// front are passed over. The result is empty when the point lies over no target.
Ref<ItemDragTarget> TargetUnder(glm::vec2 point) {
  for (const engine::PointerHit& hit : engine::GetSystem<engine::EventSystem>().HitAll(point)) {
    if (!hit.Target) continue;
    if (const Ref<ItemDragTarget> target = hit.Target->GetComponentInParent<ItemDragTarget>()) return target;
  }
  return {};
}

}  // namespace

CORVANE_COMPONENT(ItemCardDragHandler);

void ItemCardDragHandler::Describe(Fields<ItemCardDragHandler>& f) {
  f("returnDuration", &ItemCardDragHandler::_returnDuration);
  f("dragDistanceOffset", &ItemCardDragHandler::_dragDistanceOffset);
  f("equipVerticalDragDistanceOffset", &ItemCardDragHandler::_equipVerticalDragDistanceOffset);
  f("equipDirection", &ItemCardDragHandler::_equipDirection);
}

void ItemCardDragHandler::Initialize(bool isEquipSetup, const std::optional<items::ItemData>& item,
                                     Ref<ui::IItemCardHost> host, Ref<engine::Component> card, Callback<void()> onTap,
                                     Ref<engine::Component> ghost) {
  // The old flight is stopped while the item and ghost are still its own; the fields below then
  // start a fresh state for the new ones.
  _flight.Cancel();
  _isEquipSetup = isEquipSetup;
  _item = item;
  _host = std::move(host);
  _card = std::move(card);
  _onTap = std::move(onTap);
  _ghost = std::move(ghost);
  // Without an item no drag begins, which is what lets the drop code dereference `_item`
  // unchecked.
  _isDragAllowed = item.has_value();
  _isDragging = false;
  _isMovingVisible = false;
  PutGhostBack();
  Subscribe();
}

void ItemCardDragHandler::OnEnable() {
  UiComponent::OnEnable();
  Subscribe();
}

// A drag cut short here is ended by hand, which also releases its click block. Should `OnEndDrag`
// still arrive, it finds `_isDragging` false and does nothing.
void ItemCardDragHandler::OnDisable() {
  UiComponent::OnDisable();
  Unsubscribe();
  if (_isDragging) EndDrag();
  _flight.Complete();
  PutGhostBack();
}

void ItemCardDragHandler::OnDestroy() {
  _dragHold.Release();
  // A ghost in flight lies outside the card.
  if (_ghost && _ghost->Node().GetParent() != &Node()) _ghost->Node().Destroy();
}

// `Initialize` and `OnEnable` both call this in either order; the flag keeps it to one
// subscription until `Unsubscribe` clears it.
void ItemCardDragHandler::Subscribe() {
  if (std::exchange(_isRegistered, true) || !_bus) return;
  _bus->Subscribe(this, &ItemCardDragHandler::OnItemCardDragStateSignalReceived);
}

void ItemCardDragHandler::Unsubscribe() {
  if (!std::exchange(_isRegistered, false) || !_bus) return;
  _bus->Unsubscribe(this, &ItemCardDragHandler::OnItemCardDragStateSignalReceived);
}

void ItemCardDragHandler::OnPointerClick(const engine::PointerEvent& event) {
  if (_isDragging || !_card || !_onTap) return;
  // The tap runs foreign code that may destroy this handler, so the reference is tested before the
  // object is used again.
  const Ref<ItemCardDragHandler> self(this);
  _onTap();
  if (self) RaycastStatsTrigger(event.Position);
}

void ItemCardDragHandler::RaycastStatsTrigger(glm::vec2 point) {
  // The handler lies over the card: a stat line under it still opens its tooltip.
  for (const engine::PointerHit& hit : engine::GetSystem<engine::EventSystem>().HitAll(point)) {
    if (!hit.Target) continue;
    if (const Ref<ui::TooltipDisplayer> tooltip = hit.Target->GetComponent<ui::TooltipDisplayer>()) {
      return tooltip->OnClicked();
    }
  }
}

bool ItemCardDragHandler::AcceptsDrag(const engine::PointerEvent& event) {
  // A card of a list leaves a drag along the list to the list.
  const glm::vec2 delta = event.Position - event.PressPosition;
  // For an inventory card, a move of (40, 30) is taken and one of (30, 40) is left to the list, as
  // is an exact diagonal. A card of the unit takes a drag in either direction.
  return !_isEquipSetup || std::abs(delta.x) > std::abs(delta.y);
}

// A refused start leaves `_isDragging` false, and the drag and end events that follow then fall
// through. The click block is held until `EndDrag`.
void ItemCardDragHandler::OnBeginDrag(const engine::PointerEvent&) {
  if (!_host || !_host->IsInventoryPanelVisible() || !_isDragAllowed) return;
  _isDragging = true;
  _isEquipDragStartValid = true;
  _dragHold = ui::ClickBlock::Take();
  _parentScroll = Node().GetComponentInParent<engine::ScrollView>();
}

void ItemCardDragHandler::OnDrag(const engine::PointerEvent& event) {
  if (!_isDragging) return;
  const engine::RectTransform& rect = GetRect();
  // Both points are converted before subtracting, so the travel is in the rect's local units like
  // the offsets it is compared with.
  const glm::vec2 travel = rect.ScreenToLocal(event.Position) - rect.ScreenToLocal(event.PressPosition);
  // With the default 100, moving 120 up or down before the ghost has lifted rules it out for the
  // rest of this drag; coming back does not help, as only the next `OnBeginDrag` resets the flag.
  if (_isEquipSetup && !_isMovingVisible && std::abs(travel.y) > _equipVerticalDragDistanceOffset) {
    _isEquipDragStartValid = false;
  }
  // Made positive for the way that counts. With direction 1 and an offset of 50, an inventory card
  // lifts at 60 to the right, and a unit's card at -60, since -60 times -1 is 60.
  const float across = travel.x * (_isEquipSetup ? _equipDirection : -_equipDirection);
  if (!_isMovingVisible && _ghost && _isEquipDragStartValid && across > _dragDistanceOffset) StartDragging();
  if (_isMovingVisible) _ghost->GetTransform().SetPosition(glm::vec3(event.Position, 0));
}

// The list is held still so that it does not scroll along with the finger. The ghost keeps its
// world placement when it changes parent, so it does not jump, and as the last sibling it is drawn
// on top.
void ItemCardDragHandler::StartDragging() {
  _isMovingVisible = true;
  SetParentScrollEnabled(false);
  engine::SceneObject& ghost = _ghost->Node();
  ghost.SetParent(InterfaceRoot(Node()), engine::Keep::World);
  ghost.SetAsLastSibling();
  ghost.SetActive(true);
  _bus->Fire(items::ItemCardDragStateSignal{_card, true, _isEquipSetup});
}

void ItemCardDragHandler::OnEndDrag(const engine::PointerEvent& event) {
  if (!_isDragging) return;
  EndDrag();
  // Hidden meanwhile: the card goes back, and nothing is fitted or taken off.
  if (!_host || !_host->IsInventoryPanelVisible() || !_isMovingVisible) return ReturnToOriginalPosition(true);

  const Ref<ItemDragTarget> target = TargetUnder(event.Position);
  if (!target) return ReturnToOriginalPosition(true);
  // The target and the card must be of the same kind: an inventory card dropped on the unit's
  // side, or a unit's card dropped on the other. A mixed pair ends at the bottom, where the ghost
  // flies back.
  if (target->IsEquipSetup() && _isEquipSetup) {
    const Ref<engine::SceneObject> slot = _host->GetItemEquipTarget(_item->Category());
    SetParentScrollEnabled(true);
    _bus->Fire(items::ItemCardDragStateSignal{_card, false, _isEquipSetup});
    // The host has no slot for this category, so the ghost returns in flight instead.
    if (!slot) return ReturnToOriginalPosition(false);
    return EquipItem(*slot);
  }
  if (!target->IsEquipSetup() && !_isEquipSetup) {
    SetParentScrollEnabled(true);
    _bus->Fire(items::ItemCardDragStateSignal{_card, false, _isEquipSetup});
    // Copied, and the ghost put back first, because the host's action may lead to a new
    // `Initialize` that replaces `_item`.
    const items::ItemData item = *_item;
    PutGhostBack();
    _isMovingVisible = false;
    return _host->RemoveItemFromCurrentUnit(item);
  }
  ReturnToOriginalPosition(false);
}

void ItemCardDragHandler::EndDrag() {
  _isDragging = false;
  _dragHold.Release();
}

// Flies the ghost to the slot and asks the host to fit the item on landing. Host and item are
// captured by value, so the landing uses those of the drop. Dragging stays off meanwhile; after a
// success the next `Initialize` allows it again, after a refusal the flight back does.
void ItemCardDragHandler::EquipItem(engine::SceneObject& slot) {
  _isDragAllowed = false;
  const glm::vec3 to = slot.GetTransform().Position();
  const Ref<ui::IItemCardHost> host = _host;
  const items::ItemData item = *_item;
  _flight = engine::Tween::Position(_ghost->Node(), to, _returnDuration)
                .Eased(engine::Ease::OutQuad)
                .OnComplete({this, [this, host, item] {
                               _isMovingVisible = false;
                               host->EquipItem(item, {this, [this](bool fitted) {
                                                        if (fitted) return PutGhostBack();
                                                        ReturnToOriginalPosition(false);
                                                      }});
                             }});
}

// Brings the ghost home at once or in flight. Either way `arrive` does the closing work: it allows
// dragging again if there is an item and reports the end of the drag. Without a visible ghost
// there is nothing to fly, so it runs directly.
void ItemCardDragHandler::ReturnToOriginalPosition(bool isImmediate) {
  _isDragAllowed = false;
  SetParentScrollEnabled(true);
  const auto arrive = [this] {
    _isMovingVisible = false;
    _isDragAllowed = _item.has_value();
    PutGhostBack();
    _bus->Fire(items::ItemCardDragStateSignal{_card, false, _isEquipSetup});
  };
  if (isImmediate || !_ghost || !_ghost->Node().ActiveSelf()) return arrive();
  _flight = engine::Tween::Position(_ghost->Node(), GetTransform().Position(), _returnDuration)
                .Eased(engine::Ease::OutQuad)
                .OnComplete({this, arrive});
}

// Can be called at any point: a ghost already at home is just hidden and centred again.
void ItemCardDragHandler::PutGhostBack() {
  if (!_ghost) return;
  engine::SceneObject& ghost = _ghost->Node();
  ghost.SetActive(false);
  if (ghost.GetParent() != &Node()) ghost.SetParent(Node(), engine::Keep::Local);
  if (auto* rect = engine::RectTransform::Of(&ghost)) rect->SetAnchoredPosition({0, 0});
}

void ItemCardDragHandler::SetParentScrollEnabled(bool enabled) {
  if (!_parentScroll) return;
  // A list that the tutorial holds still stays so.
  const auto tutorialBlocker = _parentScroll->GetComponent<tutorial::IDisableInTutorial>();
  _parentScroll->SetEnabled(enabled && (!tutorialBlocker || tutorialBlocker->ShouldBeEnabled()));
}

// Ending the drag first means that the finger's later release is ignored by `OnEndDrag`. A card
// whose ghost is already in flight is no longer dragging and finishes undisturbed.
void ItemCardDragHandler::OnItemCardDragStateSignalReceived(const items::ItemCardDragStateSignal& signal) {
  // One card at a time: another that starts to move sends this one back.
  if (!signal.State || signal.ItemCard == _card || !_isDragging) return;
  EndDrag();
  ReturnToOriginalPosition(true);
}

}  // namespace corvane::guards
