/*
 * Turns one item, or one empty slot, into a card and answers taps on it. SetItem is the entry
 * point: it stores the context, host and completed item, fills the tile and then settles parent,
 * size, wearer and dragging, each step reading what earlier ones stored. While enabled, the card
 * listens on the signal bus and moves its own highlight as items are selected. Taps go back out as
 * signals chosen by context, so a card does not call its neighbours directly. Dispose undoes what
 * must not linger when the pool takes the card back.
 */
#include "game/ui/cards/item_card.h"

#include <algorithm>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_extension.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/item_popup_signals.h"
#include "game/items/model/chain_stars.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/animation/ui_animation_sequencer.h"
#include "game/ui/cards/item_card_drag_dummy.h"
#include "game/ui/cards/item_card_index_circle.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::ui {
namespace {

/// During the tutorial the guard's card in this slot stays where it is.
constexpr std::string_view GuardSlotName = "Guard Container";

/// The large popup is what a card in the popup already is, and a reward's card opens the small one.
bool ShowsInformationButton(ItemCard::ContextType context) {
  return context != ItemCard::ContextType::ItemInfoPopup && context != ItemCard::ContextType::RewardPanel;
}

}  // namespace

CORVANE_COMPONENT(ItemCard);

void ItemCard::Describe(Fields<ItemCard>& f) {
  f("tile", &ItemCard::_tile).Required();
  f("details", &ItemCard::_details).Required();
  f("namePanel", &ItemCard::_namePanel).Required();
  f("itemName", &ItemCard::_itemName).Required();
  f("informationButton", &ItemCard::_informationButton).Required();
  f("showAnimationGroup", &ItemCard::_showAnimationGroup).Required();
  f("levelUpAnimationGroup", &ItemCard::_levelUpAnimationGroup).Required();
  f("emptySlot", &ItemCard::_emptySlot).Required();
  f("highlight", &ItemCard::_highlight).Required();
  f("shardHighlight", &ItemCard::_shardHighlight).Required();
  f("lockedPanel", &ItemCard::_lockedPanel).Required();
  f("wearer", &ItemCard::_wearer).Required();
  f("dragHandler", &ItemCard::_dragHandler).Required();
  f("ghost", &ItemCard::_ghost).Required();
  f("defaultSize", &ItemCard::_defaultSize).Required();
  // The stat fields may be left out. The list is then empty, FitStats clamps its count to 0, and a
  // row keeps its default height.
  f("stats", &ItemCard::_stats);
  f("statRowHeight", &ItemCard::_statRowHeight);
  f("statsPadding", &ItemCard::_statsPadding);
  f("tileInset", &ItemCard::_tileInset);
  f("onTutorialHighlightChanged", &ItemCard::OnTutorialHighlightChanged);
  f.Operation("OnClicked", &ItemCard::OnClicked);
  f.Operation("OnInformationButtonClicked", &ItemCard::OnInformationButtonClicked);
}

void ItemCard::OnEnable() {
  _bus->Subscribe(this, &ItemCard::OnItemSelected);
  // The signal type is spelled out because OnCategoryChanged takes no argument it could be deduced
  // from.
  _bus->Subscribe<items::ItemCategoryChangeSignal>({this, &ItemCard::OnCategoryChanged});
}

void ItemCard::OnDisable() {
  if (_bus) _bus->UnsubscribeAll(*this);
}

// Each enabled card hears each selection and compares it with its own item, so selecting one card
// also takes the border off the one selected before.
void ItemCard::OnItemSelected(const items::ItemSelectedSignal& signal) {
  ToggleHighlightBorder(_item == signal.ItemData);
}
void ItemCard::OnCategoryChanged() {
  ToggleHighlightBorder(false);
}

void ItemCard::SetItem(const CreationParams& params) {
  _context = params.Context;
  _host = params.EquipmentView;
  // An item without an id counts as no item, so from here on a filled _item implies an id, which
  // ShowItem dereferences without a check.
  const bool hasItem = params.ItemData && params.ItemData->Id;
  _item = hasItem ? std::optional(_catalogue->Complete(*params.ItemData)) : std::nullopt;

  // A reused card may still be in the middle of an animation, so both groups are stopped and put
  // in their end state before new content goes in.
  for (const auto& group : {_showAnimationGroup, _levelUpAnimationGroup}) {
    group->StopAnimations();
    group->SetToFinalState();
  }
  ToggleHighlightBorder(false);
  _namePanel->SetActive(hasItem);
  _emptySlot->SetActive(!hasItem && params.CurrentItemCategory);
  if (hasItem) {
    ShowItem(params);
  } else {
    ShowEmptySlot(params.CurrentItemCategory);
  }
  // Comes after ShowItem and ShowEmptySlot, so that a picture handed in has the last word.
  if (params.Icon) _tile->SetPicture(Async<engine::Sprite>::Completed(params.Icon));
  if (params.Parent) SetParent(params.Parent);
  // Reads _item and _context, so both must be set by now.
  SetTiled(params.IsTiled);
  ShowWearer(params.IsEquipped);
  // Comes after SetParent, because the tutorial check looks at the name of the parent the card has
  // ended up in.
  SetUpDragging(params);
}

void ItemCard::ShowItem(const CreationParams& params) {
  // Both flags describe the item as handed in and must be read before the swap below. Afterwards
  // _item may be the guard or pilot that the shard builds, and the shard count would no longer be
  // shown.
  const bool isGuardOrPilot = _item->GameItemData.IsPilotOrGuard();
  const bool isShard = _item->Category() == items::ItemCategory::Shard;
  // A shard is shown as its owner but keeps its own count: 12 shards of a guard give that guard's
  // item with Count 12, and the tile says 12. If no owner is found, the shard itself stays on the
  // card.
  if (auto owner =
          isShard ? ShardOwner(*_item->Id, _catalogue->GameItems(), _inventory->Inventory().Items) : std::nullopt) {
    owner->Count = _item->Count.value_or(0);
    _item = std::move(owner);
  }

  _tile->Show(*_item);
  // Cards show no stars: the frame's colour tells the quality.
  _tile->HideStars();
  _tile->ToggleShardMark(isShard);
  // The plain count, also for a single piece; a worn piece shows its wearer instead, and a guard or pilot is one.
  if (!params.IsEquipped && !isGuardOrPilot) {
    _tile->SetAmount(_item->Count ? std::to_string(*_item->Count) : std::string());
  }
  ShowItemName(*_itemName, *_catalogue, *_item);
}

void ItemCard::ShowEmptySlot(std::optional<items::ItemCategory> category) {
  // An empty slot is framed as the lowest quality.
  _tile->ShowEmpty(category, 1);
  if (category) data::BindItemCategory(*_emptySlot, static_cast<int>(*category));
}

void ItemCard::ShowWearer(bool isEquipped) {
  // The locked panel follows the flag alone, while the number also needs a unit that really wears
  // the item.
  _lockedPanel->SetActive(isEquipped);
  _wearer->SetActive(false);
  if (!isEquipped || !_item || !_item->IsEquipped()) return;
  for (const auto& unit : _squads->Squad()->Units) {
    const guards::Unit::Slot& slot = (*unit)[_item->Category()];
    // Compared by EquipmentId and not by Id, so that another piece of the same kind on another
    // unit does not pass for this one.
    if (!slot || slot->EquipmentId != _item->EquipmentId) continue;
    _wearer->SetActive(true);
    _wearer->SetIndex(unit->Index);
    _wearer->ChangeEquippedState(unit->GetEquippedState());
  }
}

void ItemCard::SetUpDragging(const CreationParams& params) {
  const auto handler = _dragHandler->GetComponent<IItemCardDragHandler>();
  // Dragging needs all three: a handler component, a host to report to, and a caller that asked
  // for it.
  const bool mayDrag = handler && _host && params.AddDragHandlerComponent;
  const engine::SceneObject* slot = Node().GetParent();
  const bool isPinned = mayDrag && _item && _item->Category() == items::ItemCategory::Guard &&
                        _tutorial->TutorialIsInProgress() && slot && slot->Name() == GuardSlotName;
  if (isPinned) Log::Error("diabled Draghandler");
  const bool canDrag = mayDrag && !isPinned;
  // Hidden at every set-up, also when dragging is refused, so that a ghost from earlier use does
  // not stay visible.
  _ghost->SetActive(false);
  _dragHandler->SetActive(canDrag);
  if (!canDrag) return;
  // An empty slot can still get a handler, which is then given no item; the ghost is left as it
  // was, hidden.
  if (_item) {
    _ghost->Setup(params.Icon ? Async<engine::Sprite>::Completed(params.Icon) : _assets->GetItemIcon(*_item),
                  _assets->GetQualityAssets(_item), *_item);
  }
  // The handler lies over the card, so taps reach OnClicked through this callback.
  handler->Initialize(params.IsDragEquipSetup, _item, _host, this, {this, &ItemCard::OnClicked}, _ghost);
}

void ItemCard::SetParent(const Ref<engine::SceneObject>& parent) {
  Node().SetParent(parent);
  engine::RectTransform& rect = *engine::RectTransform::Of(&Node());
  // Position and scale are reset after the move, so that nothing from the card's earlier place
  // shifts or shrinks it in the new one.
  rect.SetAnchoredPosition({});
  rect.SetLocalScale(glm::vec3(1));
}

void ItemCard::SetTiled(bool isTiled) {
  // Stored first because FitStats and ToggleHighlightBorder decide by it later.
  _isTiled = isTiled;
  _details->SetActive(!isTiled);
  // A tile is too small for the button: the panels that show tiles have one of their own.
  _informationButton->SetActive(_item && !isTiled && ShowsInformationButton(_context));
  engine::RectTransform& rect = *engine::RectTransform::Of(&Node());
  // With a default size of 300 by 100, a row is 300 by 100 and a tile 100 by 100.
  rect.SetWidth(isTiled ? _defaultSize.y : _defaultSize.x);
  rect.SetHeight(_defaultSize.y);

  // A tile is all picture, and keeps filling the card when a grid gives that another size.
  engine::RectTransform& tile = *engine::RectTransform::Of(&_tile->Node());
  if (isTiled) return tile.Stretch();
  // At the top, so that a row grown for its stats keeps a square picture.
  tile.SetAnchors({0, 1}, {0, 1});
  // Both offsets count from the top left corner. With a height of 100 and an inset of 5 they are
  // (5, -95) and (95, -5), a square of 90 by 90.
  tile.SetOffsets({_tileInset, _tileInset - _defaultSize.y}, {_defaultSize.y - _tileInset, -_tileInset});
}

// Call it after SetItem or SetTiled, since SetTiled puts the height back to the default. Counts
// outside the list are clamped: with three rectangles, 5 acts as 3 and -1 as 0.
void ItemCard::FitStats(int count) {
  count = std::clamp(count, 0, static_cast<int>(_stats.size()));
  for (int i = 0; i < std::ssize(_stats); ++i) _stats[i]->SetActive(i < count);
  // A tile keeps its square; the rectangles above have been switched all the same.
  if (_isTiled) return;
  // With a default height of 100, a row height of 20 and a padding of 10, three stats give 170.
  // Without stats the padding is dropped too.
  const float height = _defaultSize.y + (count > 0 ? static_cast<float>(count) * _statRowHeight + _statsPadding : 0);
  engine::RectTransform::Of(&Node())->SetHeight(height);
}

void ItemCard::ToggleLevel(bool enable) {
  _tile->ToggleLevel(enable);
}
void ItemCard::ToggleAmount(bool enable) {
  _tile->ToggleAmount(enable);
}
void ItemCard::ToggleHighlightBorder(bool enable) {
  // A tiled guard or pilot is framed as the tiles that gather shards are.
  const bool shardStyle = _isTiled && _item && _item->GameItemData.IsPilotOrGuard();
  // Both borders are set on each call, so at most one is lit, and switching off works even if the
  // item or layout has changed since it was lit.
  _highlight->SetActive(enable && !shardStyle);
  _shardHighlight->SetActive(enable && shardStyle);
}

void ItemCard::SetTutorialHighlight(bool enable) {
  _tutorialHighlight = enable;
  OnTutorialHighlightChanged(enable);
}

void ItemCard::Dispose() {
  ToggleHighlightBorder(false);
  // The check spares listeners a false for a card that was not highlighted.
  if (_tutorialHighlight) SetTutorialHighlight(false);
  _dragHandler->SetActive(false);
}

void ItemCard::OnClicked() {
  // A listener may hand this card another item.
  const bool wasHighlighted = _tutorialHighlight;
  // AnswerTap gets a reference to this copy and not to _item, which a listener could replace
  // between two signals. An empty card sends nothing here, but a highlighted one still reports its
  // tap.
  if (const std::optional<items::ItemData> item = _item) AnswerTap(*item);
  if (wasHighlighted) _bus->Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Highlighted_Button_Clicked});
}

void ItemCard::AnswerTap(const items::ItemData& item) {
  switch (_context) {
    case ContextType::UnitDetailsPanel:
      if (_host && (!_host->IsInventoryPanelVisible() || _host->CurrentItemCategory() != item.Category())) {
        // Must go out before the selection: a category change clears the border on each listening
        // card, so in the other order the new highlight would be lost at once.
        _bus->Fire(items::ItemCategoryChangeSignal{item.Category()});
      }
      return _bus->Fire(items::ItemSelectedSignal{item});
    case ContextType::InventoryPanel_List:
      // In the tutorial a tap selects nothing here, though OnClicked still reports it if the card
      // is highlighted.
      if (_tutorial->TutorialIsInProgress()) return;
      return _bus->Fire(items::ItemSelectedSignal{item});
    case ContextType::CollectionPanel:
    case ContextType::InventoryPanel_SelectedItem: return _bus->Fire(items::ItemSelectedSignal{item});
    case ContextType::RewardPanel: return _bus->Fire(items::ItemShortInfoPopupSignal{item});
    case ContextType::FormationView_UnitDetailsPopup:
    case ContextType::ItemInfoPopup: return;
  }
}

void ItemCard::OnInformationButtonClicked() {
  if (_item) _bus->Fire(items::ItemInfoPopupSignal{*_item});
}

}  // namespace corvane::ui
