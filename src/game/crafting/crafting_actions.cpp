/*
 * Carries out the crafting requests that change what the player owns: levelling, upgrading and
 * crafting. Each public entry point starts a coroutine and returns nothing, so the outcome reaches
 * the caller through the callbacks alone. Levelling and upgrading first store an edited squad,
 * since the backend has to recognise the piece, then send the request and apply the answer
 * locally. Inventory changes and signals go out before the caller's success callback runs.
 */
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "game/crafting/crafting_service.h"
#include "game/crafting/i_backend_crafting_module.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/item_signals.h"
#include "game/items/model/item_change_signal.h"
#include "game/ui/click_block.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::crafting {
namespace {

using items::ItemData;

// The result is a loss whatever sign the input has: 5 and -5 both become -5, and a missing count
// becomes 0.
ItemData AsLoss(ItemData spent) {
  spent.Count = -std::abs(spent.Count.value_or(0));
  return spent;
}

}  // namespace

void CraftingService::LevelItem(Permission permission, const ItemData& item, int targetLevel,
                                backend::OnSuccess<LevelItemResponse> callback, OnFailure onFailure) {
  // A call made while another levelling is being stored or sent is dropped, and neither of its
  // callbacks runs.
  if (_isLevelling) return;
  Level(permission, _catalogue.Complete(item), targetLevel, std::move(callback), std::move(onFailure)).Forget();
}

void CraftingService::UpgradeItem(Permission permission, const ItemData& item,
                                  backend::OnSuccess<UpgradeUniqueItemResponse> callback, OnFailure onFailure) {
  UpgradeUnique(permission, _catalogue.Complete(item), std::move(callback), std::move(onFailure)).Forget();
}

void CraftingService::UpgradeEquipment(Permission permission, const ItemData& item,
                                       backend::OnSuccess<UpgradeEquipmentResponse> callback, OnFailure onFailure) {
  UpgradePiece(permission, _catalogue.Complete(item), std::move(callback), std::move(onFailure)).Forget();
}

void CraftingService::CraftNewItem(Permission permission, const ItemData& item,
                                   backend::OnSuccess<CraftNewItemResponse> callback, OnFailure onFailure) {
  // The click block wraps the whole coroutine, callbacks included, whereas UpgradePiece wraps only
  // its request. The squad is not stored first, because the item does not exist yet and cannot be
  // fitted.
  ui::ClickBlock::SetBlockAsync(Craft(permission, item, std::move(callback), std::move(onFailure))).Forget();
}

Async<std::optional<ItemData>> CraftingService::StoreEditedSquad(ItemData item) {
  if (!_squads.IsSquadModified()) co_return item;

  const Shared<guards::Squad> squad = _squads.Squad();
  const auto wearer =
      std::ranges::find_if(squad->Units, [&](const auto& unit) { return (*unit)[item.Category()] == item; });
  // The place is noted before the wait because the item may no longer equal its slot once the ids
  // have changed. When no unit wears the item, the position equals the number of units, and the
  // range check below fails.
  const auto position = static_cast<std::size_t>(wearer - squad->Units.begin());

  const Completion<bool> stored;
  _squads.SubmitTemplateSquad(squad, {this, [stored](bool succeeded) { stored.Resolve(succeeded); }});
  if (!co_await stored.Task()) {
    _bus.Fire(ui::NoticePopupSignal::Failure("Errors/squadSaveFailed"));
    co_return std::nullopt;
  }

  // Storing gives the fittings their lasting ids.
  if (item.IsEquipped() && position < squad->Units.size()) {
    // The slot is taken only if it still holds the same Id, so a fitting swapped during the wait
    // does not replace the requested item.
    if (const auto& slot = (*squad->Units[position])[item.Category()]; slot && slot->Id == item.Id) co_return slot;
  }
  co_return item;
}

void CraftingService::Fail(const backend::GSError& error, const OnFailure& onFailure) {
  _bus.Fire(ui::NoticePopupSignal::FromError(error));
  onFailure();
}

Async<> CraftingService::Level(Permission permission, ItemData item, int targetLevel,
                               backend::OnSuccess<LevelItemResponse> callback, OnFailure onFailure) {
  // Both results are declared outside the block because they are read after the levelling flag has
  // been cleared.
  std::optional<ItemData> piece;
  backend::GSResponseAsync<LevelItemResponse> answer;
  {
    _isLevelling = true;
    // The flag is cleared on every way out of this block, exceptions included, and before either
    // callback runs. A callback can therefore start the next levelling straight away.
    const ScopeExit reopen([this] { _isLevelling = false; });
    piece = co_await StoreEditedSquad(std::move(item));
    if (piece) answer = co_await _module.LevelItem(permission, *piece, targetLevel);
  }
  // Three cases end here: the squad was not stored, so no request was sent and the answer is still
  // empty; the backend returned an error; or it returned no data. Only the first has shown a
  // notice by now.
  if (answer.Error || !answer.Data) {
    // The backend knows the item at another level than this client does.
    if (answer.Error && answer.Error->Code == LevelItemResponse::Error::ErrorItemCurrentLevel) _inventory.Reload();
    co_return onFailure();
  }
  ApplyLevelling(*piece, answer.Data->UpgradeDetails);
  callback(answer.Data);
}

Async<> CraftingService::UpgradeUnique(Permission permission, ItemData item,
                                       backend::OnSuccess<UpgradeUniqueItemResponse> callback, OnFailure onFailure) {
  const std::optional<ItemData> piece = co_await StoreEditedSquad(std::move(item));
  if (!piece) co_return onFailure();
  // The lambda captures copies of the piece and the callback, because this coroutine ends once the
  // request is handed over and its locals are gone when the answer arrives.
  const auto onUpgraded = [this, piece, callback](Shared<UpgradeUniqueItemResponse> response) {
    ApplyUpgrade(*piece, response->CraftingDetails);
    callback(response);
  };
  _module.UpgradeUniqueItem(permission, *piece, {this, onUpgraded},
                            {this, [this, onFailure](const backend::GSError& error) { Fail(error, onFailure); }});
}

Async<> CraftingService::UpgradePiece(Permission permission, ItemData item,
                                      backend::OnSuccess<UpgradeEquipmentResponse> callback, OnFailure onFailure) {
  const std::optional<ItemData> piece = co_await StoreEditedSquad(std::move(item));
  if (!piece) co_return onFailure();
  const auto answer = co_await ui::ClickBlock::SetBlockAsync(_module.UpgradeEquipment(permission, *piece));
  if (answer.Error) co_return Fail(*answer.Error, onFailure);
  if (!answer.Data) co_return onFailure();
  ApplyUpgrade(*piece, answer.Data->CraftingDetails);
  callback(answer.Data);
}

Async<> CraftingService::Craft(Permission permission, ItemData item, backend::OnSuccess<CraftNewItemResponse> callback,
                               OnFailure onFailure) {
  const auto answer = co_await _module.CraftNewItem(permission, item);
  if (answer.Error) co_return Fail(*answer.Error, onFailure);
  ItemData& crafted = answer.Data->CraftingDetails->NewItemData;
  crafted.GameItemData = _catalogue.GetItem(crafted);
  ReportNewItem({}, answer.Data->CraftingDetails);
  callback(answer.Data);
}

// Takes one piece off its old stack and adds it again at its new level. With 3 pieces at level 4
// and one raised to 5, the stack is reported with 2 left, and the deltas add 1 at level 5 and
// subtract the consumables.
void CraftingService::ApplyLevelling(const ItemData& old, const Shared<LevelItemDetails>& details) {
  // The text "null" is not an id. It is cleared in the shared details, which the change signal and
  // the caller's callback also receive.
  if (details->NewItemData.EquipmentId == "null") details->NewItemData.EquipmentId.clear();

  const auto& held = _inventory.Inventory().Items;
  // Id and level together identify a stack, since pieces of one Id at different levels are held
  // apart.
  const auto entry = std::ranges::find_if(held, [&](const ItemData& item) {
    return item.Id == details->OldItemData.Id && item.Level == details->OldItemData.Level;
  });
  ItemData stack = entry == held.end() ? ItemData{} : *entry;
  if (stack.Count) --*stack.Count;
  ItemData levelled = details->NewItemData;
  levelled.EquipmentId = old.EquipmentId;
  levelled.Count = 1;

  // The answer does not list the consumables that the backend has taken.
  std::vector<ItemData> deltas{levelled};
  // The cost is worked out again from the old level to the level the backend reports, so the old
  // item must be passed here, not the levelled one. Without a cost, only the new piece is in the
  // deltas.
  if (const auto cost = GetLevelingCost(old, levelled.Level.value_or(1))) {
    for (const ItemData& spent : cost->UpgradeDetails.Consumables) deltas.push_back(AsLoss(spent));
  }

  OnInventoryItemsChanged({stack});
  OnInventoryModified(deltas);
  _bus.Fire(ItemData::ChangeSignal{.LevelItemDetails = details});
  // The selection stays with what is left of the stack; a fitted piece, or the last one, is followed.
  const bool followsPiece = old.IsEquipped() || stack.Count.value_or(0) <= 0;
  _bus.Fire(items::ItemSelectedSignal{followsPiece ? _catalogue.Complete(levelled) : stack});
}

void CraftingService::ApplyUpgrade(ItemData old, const Shared<UpgradingItemDetails>& details) {
  // An answer without the new item changes nothing that the game holds; the caller tells of it.
  if (!details || !details->NewItemData.Id) return;
  // This is a reference into the shared answer, so the fields filled in here also reach the
  // signals and the caller's callback. The catalogue entry has to be set before the category and
  // the pilot or guard test are read below.
  ItemData& result = details->NewItemData;
  result.Unlocked = true;
  result.EquipmentId = old.EquipmentId;
  result.GameItemData = _catalogue.GetItem(result);

  ItemData fitted = result;
  // A slot holds a single piece, so the copy gets a count of 1 while the answer keeps its own.
  fitted.Count = 1;
  for (const auto& unit : _squads.Squad()->Units) {
    // Other pieces are matched by EquipmentId when the old one was equipped, and by full equality
    // when it was not. The loop does not stop at the first match.
    const guards::Unit::Slot& slot = (*unit)[fitted.Category()];
    if (!slot) continue;
    // A guard or pilot exists once, so it is the same one whatever id its fitting has by now.
    const bool isTheSame = fitted.GameItemData.IsPilotOrGuard() ? slot->Id == old.Id
                           : old.IsEquipped()                   ? slot->EquipmentId == old.EquipmentId
                                                                : *slot == old;
    if (isTheSame) unit->SetItemByCategory(fitted.Category(), fitted);
  }

  // One piece is consumed however many the stack held: an old count of 5 still gives a delta of
  // -1.
  old.Count = -1;
  ReportNewItem({std::move(old)}, details);
}

void CraftingService::ReportNewItem(std::vector<ItemData> deltas, const Shared<UpgradingItemDetails>& details) {
  // The count of 1 is set on the copy in the deltas; the answer's own item is left as it came.
  deltas.emplace_back(details->NewItemData).Count = 1;
  for (const ItemData& spent : details->ItemsData) deltas.push_back(AsLoss(spent));
  // The inventory change goes out ahead of the two signals, so their listeners are told of the
  // item after it has been reported as held.
  OnInventoryModified(deltas);
  _bus.Fire(ItemData::ChangeSignal{.UpgradeDetails = details});
  _bus.Fire(items::ItemSelectedSignal{details->NewItemData});
}

}  // namespace corvane::crafting
