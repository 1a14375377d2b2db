/*
 * Carries an equipment card from spawn to despawn and passes its taps on to the rest of the game.
 * The pool stores the creation parameters in the card and then runs the decorator chain, which
 * dresses the card from them; a later item change swaps the stored item and runs the chain again.
 * The selection, the fade and the dismantle mode live in static handles that Construct fills.
 * Until then the static methods report no selection and change nothing.
 */
#include "game/ui/cards/equipment_card.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/app/view_signals.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/i_equipment_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/item_signals.h"
#include "game/tutorial/widgets/i_tutorial_highlight.h"
#include "game/ui/cards/equipment_card_decorators.h"
#include "game/ui/cards/i_item_card_contracts.h"
#include "game/ui/cards/item_card_drag_dummy.h"
#include "game/ui/cards/item_shard_panel.h"
#include "game/ui/layout/size_followers.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::ui {
namespace {

// Every card of the class shares the selection of the first container that gives it one.
Ref<EquipmentCard::SelectedItemHandle>& SharedSelection() {
  static Ref<EquipmentCard::SelectedItemHandle> handle;
  return handle;
}

Ref<decorators::SelectionDecorator>& SharedSelectionDecorator() {
  static Ref<decorators::SelectionDecorator> decorator;
  return decorator;
}

// The reset follows the change of parent, so a reused card brings no offset, scale or rotation
// from its last place. The quaternion takes w first, which makes this one the identity.
void PlaceUnder(EquipmentCard& card, const Ref<engine::SceneObject>& parent) {
  card.Node().SetParent(parent);
  engine::RectTransform& rect = *engine::RectTransform::Of(&card.Node());
  rect.SetAnchoredPosition({});
  rect.SetLocalScale(glm::vec3(1));
  rect.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

template <class... Service>
void BindEach(Container& container) {
  (container.Bind<Service>(), ...);
}

// Elements that Describe does not mark as required may be unset, and are skipped here.
void SetShown(const Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

CORVANE_COMPONENT(EquipmentCard);

void EquipmentCard::SelectedItemHandle::ChangeItem(std::optional<items::ItemData> item) {
  // Selecting the same item again ends here without an event. Two empty values are equal as well,
  // so clearing an empty selection is silent.
  if (item == _current) return;
  // The item is stored before the event is raised, so a listener that asks for CurrentItem gets
  // the new one.
  _current = std::move(item);
  OnItemCardChanged(_current);
}

void EquipmentCard::Describe(Fields<EquipmentCard>& f) {
  f("panelSizeFollower", &EquipmentCard::_panelSizeFollower);
  f("fullPanel", &EquipmentCard::_fullPanel).Required();
  f("fullPanelSize", &EquipmentCard::_fullPanelSize);
  f("fullPanelHighlight", &EquipmentCard::_fullPanelHighlight);
  f("tiledPanel", &EquipmentCard::_tiledPanel).Required();
  f("tiledPanelSize", &EquipmentCard::_tiledPanelSize);
  f("statsContainers", &EquipmentCard::_statsContainers);
  f("power", &EquipmentCard::_power);
  f("statsBlocker", &EquipmentCard::_statsBlocker);
  f("nameLabel", &EquipmentCard::_nameLabel);
  f("shardPanel", &EquipmentCard::_shardPanel);
  f("iconBackground", &EquipmentCard::_iconBackground).Required();
  f("iconBackgroundWarning", &EquipmentCard::_iconBackgroundWarning);
  f("iconImage", &EquipmentCard::_iconImage).Required();
  f("qualityImage", &EquipmentCard::_qualityImage).Required();
  f("stars", &EquipmentCard::_stars);
  f("categoryImage", &EquipmentCard::_categoryImage).Required();
  f("upgradeAvailable", &EquipmentCard::_upgradeAvailable);
  f("unlockAvailable", &EquipmentCard::_unlockAvailable);
  f("locked", &EquipmentCard::_locked);
  f("craftItem", &EquipmentCard::_craftItem);
  f("dismantleItem", &EquipmentCard::_dismantleItem);
  f("levelPanel", &EquipmentCard::_levelPanel).Required();
  f("levelLabel", &EquipmentCard::_levelLabel).Required();
  f("levelQuality", &EquipmentCard::_levelQuality);
  f("quantityPanel", &EquipmentCard::_quantityPanel).Required();
  f("quantityLabel", &EquipmentCard::_quantityLabel).Required();
  f("quantityQuality", &EquipmentCard::_quantityQuality);
  f("lockPanel", &EquipmentCard::_lockPanel);
  f("lockQuality", &EquipmentCard::_lockQuality);
  f("equippedUnitNumber", &EquipmentCard::_equippedUnitNumber).Required();
  f("equippedUnitUnderline", &EquipmentCard::_equippedUnitUnderline);
  f("availableTab", &EquipmentCard::_availableTab);
  f("equippedFullTab", &EquipmentCard::_equippedFullTab);
  f("equippedFullCurrentTab", &EquipmentCard::_equippedFullCurrentTab);
  f("equippedPartialTab", &EquipmentCard::_equippedPartialTab);
  f("equippedPartialCurrentTab", &EquipmentCard::_equippedPartialCurrentTab);
  f("sourceTab", &EquipmentCard::_sourceTab);
  f("lockedTab", &EquipmentCard::_lockedTab);
  f("fadedOverlay", &EquipmentCard::_fadedOverlay);
  f("shardHighlightBorder", &EquipmentCard::_shardHighlightBorder);
  f("tutorialComponents", &EquipmentCard::_tutorialComponents);
  f("tutorialComponentEquip", &EquipmentCard::_tutorialComponentEquip);
  f("dragHandler", &EquipmentCard::_dragHandler);
  f("ghost", &EquipmentCard::_ghost);
  f("isSmallCard", &EquipmentCard::_isSmallCard);
  f.Operation("OnClickedSetItem", &EquipmentCard::OnClickedSetItem);
  f.Operation("OnClickedSetCategory", &EquipmentCard::OnClickedSetCategory);
  f.Operation("OnEquipButtonClicked", &EquipmentCard::OnEquipButtonClicked);
  f.Operation("OnUnequipButtonClicked", &EquipmentCard::OnUnequipButtonClicked);
  f.Operation("OnSourceTabClicked", &EquipmentCard::OnSourceTabClicked);
}

void EquipmentCard::Construct(Ref<SelectedItemHandle> selection,
                              Ref<decorators::SelectionDecorator> selectionDecorator) {
  // The two handles are tested separately, and one that is set is not replaced: what later cards
  // pass in is dropped.
  if (!SharedSelection()) SharedSelection() = std::move(selection);
  if (!SharedSelectionDecorator()) SharedSelectionDecorator() = std::move(selectionDecorator);
}

void EquipmentCard::OnDestroy() {
  // This also covers a card destroyed while still in use, which has not passed through the pool's
  // OnDespawned.
  if (_bus) _bus->UnsubscribeAll(*this);
}

std::optional<items::ItemData> EquipmentCard::CurrentSelectedItem() {
  // The caller gets a copy, which stays as it was when the selection moves on.
  const auto& handle = SharedSelection();
  return handle ? handle->CurrentItem() : std::nullopt;
}

void EquipmentCard::SelectItem(const std::optional<items::ItemData>& item) {
  if (const auto& handle = SharedSelection()) handle->ChangeItem(item);
}

void EquipmentCard::SetFade(bool isFaded) {
  if (const auto& decorator = SharedSelectionDecorator()) decorator->SetFaded(isFaded);
}

void EquipmentCard::SetDismantleState(bool isDismantle) {
  if (const auto& decorator = SharedSelectionDecorator()) decorator->SetDismantle(isDismantle);
}

bool EquipmentCard::IsHighlighted() const {
  return _fullPanelHighlight && _fullPanelHighlight->ActiveSelf();
}

bool EquipmentCard::IsCurrentCardSelected() const {
  // The comparison is by item, not by card, so two cards with equal items are both selected. A
  // card without an item matches an empty selection, which is why Deselect first asks whether
  // there is one.
  return ItemData() == CurrentSelectedItem();
}

void EquipmentCard::Select() {
  const std::optional<items::ItemData>& item = ItemData();
  if (_bus && item) _bus->Fire(items::ItemSelectedSignal{*item, false, false});
  // This must be read before SelectItem below moves the selection. Read afterwards, it would match
  // the card at the first tap already.
  const std::optional<items::ItemData> selected = CurrentSelectedItem();
  // A second tap on the selected card asks for its upgrader.
  const bool activate = selected && item == selected;
  if (_bus) _bus->Fire(items::EquipmentUpgraderSignal{item, activate, this});
  // With A selected, a tap on B raises the selection event twice, first empty and then with B. A
  // small card skips the empty step and goes from A straight to B. A tap on A itself leaves the
  // selection as it is.
  if (selected && selected != item && !_isSmallCard) DeselectSelectedCard();
  SelectItem();
}

void EquipmentCard::OnClickedSetItem() {
  // HasItem also asks for an id, so a card that merely stands for a category does not react to the
  // tap.
  if (HasItem()) Select();
}

void EquipmentCard::SelectItem() {
  SelectItem(ItemData());
}

void EquipmentCard::Deselect() {
  // The shared selection is cleared only if it holds this card's item; otherwise putting away one
  // card would drop the selection of another. The marks below are hidden in either case.
  if (CurrentSelectedItem() && IsCurrentCardSelected()) DeselectSelectedCard();
  SetShown(_craftItem, false);
  if (_fullPanelHighlight) _fullPanelHighlight->SetActive(false);
}

void EquipmentCard::OnClickedSetCategory() {
  if (HasItem() && _bus) _bus->Fire(items::ItemCategoryChangeSignal{ItemData()->Category()});
}

void EquipmentCard::OnEquipButtonClicked() {
  if (HasItem() && _equipment) _equipment->EquipItem(*ItemData());
}

void EquipmentCard::OnUnequipButtonClicked() {
  if (HasItem() && _equipment) _equipment->UnequipItem(*ItemData());
}

void EquipmentCard::OnSourceTabClicked() {
  if (_bus) _bus->Fire(app::ChangeViewSignal{app::States::Source});
}

void EquipmentCard::TransitionToActiveTab() {
  // Shows the tab last given to SetActiveTab and hides no other. Without one, nothing happens.
  SetShown(_activeTab, true);
}

void EquipmentCard::SetFadeOverlay(bool setFaded) {
  // On a small card the overlay is switched off even when fading is asked for.
  SetShown(_fadedOverlay, setFaded && !_isSmallCard);
}

void EquipmentCard::ToggleHighlightBorder(bool enable) {
  SetShown(_shardHighlightBorder, enable);
}

void EquipmentCard::SetTutorialHighlight(bool enable) {
  _tutorialHighlight = enable;
  if (_tutorialComponents) _tutorialComponents->Switch(enable);
}

void EquipmentCard::SetTutorialHighlightEquip(bool enable) {
  _tutorialHighlight = enable;
  if (_tutorialComponentEquip) _tutorialComponentEquip->Switch(enable);
}

void EquipmentCard::SetUpDragging(Ref<IItemCardHost> host, bool isEquipSetup) {
  if (!_dragHandler) return;
  const auto handler = _dragHandler->GetComponent<IItemCardDragHandler>();
  // A guard or a pilot not yet gathered cannot be fitted, and its tab that leads to the sources stays in reach.
  const bool isLocked = HasItem() && ItemData()->GameItemData.IsPilotOrGuard() && !ItemData()->Unlocked.value_or(true);
  const bool canDrag = handler && host && HasItem() && !isLocked;
  // Ghost and handler are set before the early return, so a reused card that may no longer be
  // dragged loses what an earlier set-up left on.
  if (_ghost) _ghost->SetActive(false);
  _dragHandler->SetActive(canDrag);
  if (!canDrag) return;
  if (_ghost) _ghost->Setup(_assets->GetItemIcon(*ItemData()), _assets->GetQualityAssets(ItemData()), *ItemData());
  handler->Initialize(isEquipSetup, ItemData(), std::move(host), this, {this, &EquipmentCard::OnClickedSetItem},
                      _ghost);
}

void EquipmentCard::OnItemChanged(const ItemChanged& changed) {
  // The signal goes to all cards in use, so each checks that it shows the old item. A change to an
  // equal item needs no new dressing.
  if (!ItemData() || *ItemData() != changed.Old || *ItemData() == changed.New) return;
  // Only the item is replaced; the category and the full or small form stay as they were at
  // spawning.
  _creationDetails.ItemData = changed.New;
  if (_decorator) _decorator->Decorate(*this);
  // The selection compares items, so it would go on holding the old one, say at level 4, while the
  // card shows level 5. With Select set, it moves along to the new item.
  if (changed.Select) SelectItem();
}

EquipmentCard::Pool::Pool(Ref<decorators::CardChain> chain, Ref<items::IGameItemService> catalogue, Ref<SignalBus> bus)
    : _chain(std::move(chain)), _catalogue(std::move(catalogue)), _bus(std::move(bus)) {}

void EquipmentCard::Pool::Refresh(EquipmentCard& card) {
  if (_chain) _chain->Refresh(card);
}

void EquipmentCard::Pool::OnCreated(EquipmentCard& card) {
  // Taken while the new card still sits where it was created; OnDespawned returns cards to this
  // parent.
  _home = card.Node().GetParent();
}

void EquipmentCard::Pool::Reinitialize(EquipmentCard& card, const CreationParams& params,
                                       Ref<engine::SceneObject> parent) {
  // A copy, because the item and category may be filled in below and the caller's parameters are
  // constant.
  CreationParams details = params;
  if (details.ItemData && details.ItemData->Id) {
    // An item may arrive with its id but without its catalogue data. It is completed first, as its
    // category is read from the result, and that category replaces one the caller gave. For an
    // item that is already complete, the category is derived only when it is still Default.
    if (!details.ItemData->GameItemData.ItemID) {
      details.ItemData = _catalogue->Complete(*details.ItemData);
      details.ItemCategory = details.ItemData->Category();
    }
    if (details.ItemCategory == items::ItemCategory::Default) details.ItemCategory = details.ItemData->Category();
  }
  PlaceUnder(card, parent);
  // The card stays inactive while it is dressed, so it comes on with its new look and not with
  // that of its last use.
  card.SetActive(false);
  // The details must be in place before the chain runs, since the decorators read them from the
  // card.
  card._creationDetails = std::move(details);
  card.SetDecorator(_chain.Get());
  if (_chain) _chain->Decorate(card);
  card.SetActive(true);
  // Subscribed last, when the card holds its new item, and paired with the Unsubscribe in
  // OnDespawned. Without that pair a waiting card would go on following item changes.
  if (_bus) _bus->Subscribe(&card, &EquipmentCard::OnItemChanged);
}

void EquipmentCard::Pool::OnDespawned(EquipmentCard& card) {
  if (_bus) _bus->Unsubscribe(&card, &EquipmentCard::OnItemChanged);
  // If this card's item is the selected one, despawning it clears the selection for all cards. The
  // call needs the item, which stays stored in the card until the next spawn overwrites it.
  card.Deselect();
  card.SetTutorialHighlight(false);
  card.SetTutorialHighlightEquip(false);
  PlaceUnder(card, _home);
  card.SetActive(false);
}

void BindEquipmentCards(Container& container, engine::Parent parent) {
  // CardChain takes the ten decorators in its constructor, and some of them take the selection
  // handle, so all of these are bound together. A new decorator needs a place in this list as well
  // as in the chain.
  BindEach<EquipmentCard::SelectedItemHandle, decorators::ItemState, decorators::QualityState, decorators::TiledState,
           decorators::EquippedState, decorators::SelectionDecorator, decorators::GuardPilotOrShard,
           decorators::Upgradeable, decorators::Stacked, decorators::HasLevel, decorators::HasStats,
           decorators::CardChain>(container);
  engine::BindTemplatePool<EquipmentCard::Pool>(container, "items/equipment_card", parent);
  // The small pool inherits all its behaviour; being a type of its own lets the container hold it
  // beside the large one, with a different template.
  engine::BindTemplatePool<EquipmentCard::SmallPool>(container, "items/equipment_card_small", parent);
}

}  // namespace corvane::ui
