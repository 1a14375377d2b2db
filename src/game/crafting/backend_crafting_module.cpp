/*
 * Sends crafting operations to the backend: upgrades, unlocks, crafting, levelling and
 * dismantling. Small helpers turn an item into a named event with its attributes, and the methods
 * send that request, either with success and error callbacks or as an Answer to await. The
 * callback forms of LevelItem and DismantleItem reuse the awaitable path and pass its result on
 * through Deliver. Operations that need a TransactionRequestPermission take it as a parameter but
 * do not put it in the request.
 */
#include "game/crafting/backend_crafting_module.h"

#include "core/text.h"
#include "game/backend/backend_controller.h"
#include "game/items/model/item_data.h"
#include "game/ui/click_block.h"

namespace corvane::crafting {
namespace {

using Request = platform::BackendRequest;

// Builds the request without sending it. A missing id is written as -1 and a missing level as 1; a
// blank equipment id is left out of the attributes altogether.
Request UpgradeOfEquipment(const items::ItemData& item) {
  JsonObject attributes{{"itemID", item.Id.value_or(-1)}, {"level", item.Level.value_or(1)}};
  if (!IsBlank(item.EquipmentId)) attributes["equipmentID"] = item.EquipmentId;
  return Request::LogEvent("UPGRADE_EQUIPMENT", std::move(attributes));
}

Request UpgradeOfUnique(const items::ItemData& item) {
  return Request::LogEvent("UPGRADE_UNIQUE_ITEM", {{"itemID", item.Id.value_or(-1)}});
}
Request Unlock(const items::ItemData& item) {
  return Request::LogEvent("UNLOCK_UNIQUE_ITEM", {{"itemID", item.Id.value_or(-1)}});
}
// The id goes under newItemID here, not under itemID as in the upgrade and unlock requests.
Request Craft(const items::ItemData& item) {
  return Request::LogEvent("CRAFT_NEW_ITEM", {{"newItemID", item.Id.value_or(-1)}});
}

/// A fitting that the backend does not know yet is named by its item and level.
Request Level(const items::ItemData& item, int level) {
  JsonObject attributes;
  // An id such as temp5 is treated like a blank one. Taking such a fitting from level 3 to 4 sends
  // itemData with level 3, and newLevel 4.
  if (IsBlank(item.EquipmentId) || item.EquipmentId.starts_with("temp")) {
    attributes["itemData"] = JsonObject{{"itemID", ToJson(item.Id)}, {"level", ToJson(item.Level)}};
  } else {
    attributes["equipmentID"] = item.EquipmentId;
  }
  attributes["newLevel"] = level;
  return Request::LogEvent("LEVEL_ITEM", std::move(attributes));
}

// Answers with invalid data when the item has no id, so nothing reaches the backend. The request
// is already built by then, which is why the builders must cope with a missing id.
template <class Record>
backend::Answer<Record> SendAbout(backend::BackendController& client, const items::ItemData& item, Request request) {
  return item.Id ? client.SendRequestAsync<Record>(std::move(request)) : backend::InvalidData<Record>();
}

}  // namespace

// The permission is unnamed because only its presence matters: a caller cannot make the call
// without having one to pass.
void BackendCraftingModule::UpgradeEquipment(items::TransactionRequestPermission, const items::ItemData& item,
                                             backend::OnSuccess<UpgradeEquipmentResponse> onSuccess,
                                             backend::OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), UpgradeOfEquipment(item));
}

backend::Answer<UpgradeEquipmentResponse> BackendCraftingModule::UpgradeEquipment(items::TransactionRequestPermission,
                                                                                  const items::ItemData& item) {
  return SendAbout<UpgradeEquipmentResponse>(_backend, item, UpgradeOfEquipment(item));
}

void BackendCraftingModule::UpgradeUniqueItem(items::TransactionRequestPermission, const items::ItemData& item,
                                              backend::OnSuccess<UpgradeUniqueItemResponse> onSuccess,
                                              backend::OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), UpgradeOfUnique(item));
}

backend::Answer<UpgradeUniqueItemResponse> BackendCraftingModule::UpgradeUniqueItem(items::TransactionRequestPermission,
                                                                                    const items::ItemData& item) {
  return SendAbout<UpgradeUniqueItemResponse>(_backend, item, UpgradeOfUnique(item));
}

void BackendCraftingModule::UnlockUniqueItem(items::TransactionRequestPermission, const items::ItemData& item,
                                             backend::OnSuccess<UnlockUniqueItemResponse> onSuccess,
                                             backend::OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Unlock(item));
}

backend::Answer<UnlockUniqueItemResponse> BackendCraftingModule::UnlockUniqueItem(items::TransactionRequestPermission,
                                                                                  const items::ItemData& item) {
  return SendAbout<UnlockUniqueItemResponse>(_backend, item, Unlock(item));
}

void BackendCraftingModule::CraftNewItem(items::TransactionRequestPermission, const items::ItemData& item,
                                         backend::OnSuccess<CraftNewItemResponse> onSuccess, backend::OnError onError) {
  // Ends before a request is built, with the error given to onError directly, within this call.
  if (!item.Id) return onError(backend::GSError{backend::GSError::Codes::InvalidDataSubmitted});
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Craft(item));
}

backend::Answer<CraftNewItemResponse> BackendCraftingModule::CraftNewItem(items::TransactionRequestPermission,
                                                                          const items::ItemData& item) {
  return SendAbout<CraftNewItemResponse>(_backend, item, Craft(item));
}

void BackendCraftingModule::LevelItem(items::TransactionRequestPermission permission, const items::ItemData& item,
                                      int level, backend::OnSuccess<LevelItemResponse> onSuccess,
                                      backend::OnError onError) {
  // Goes through the awaitable overload, so the click block covers callers with callbacks too.
  backend::Deliver(LevelItem(permission, item, level), std::move(onSuccess), std::move(onError)).Forget();
}

backend::Answer<LevelItemResponse> BackendCraftingModule::LevelItem(items::TransactionRequestPermission,
                                                                    const items::ItemData& item, int level) {
  // No button of the game reacts until the backend has answered.
  return ui::ClickBlock::SetBlockAsync(_backend.SendRequestAsync<LevelItemResponse>(Level(item, level)));
}

void BackendCraftingModule::DismantleItem(const items::ItemData& item,
                                          backend::OnSuccess<DismantleItemResponse> onSuccess,
                                          backend::OnError onError) {
  // One item is dismantled as a list of one, so both methods share the same request and defaults.
  backend::Deliver(DismantleItems({item}), std::move(onSuccess), std::move(onError)).Forget();
}

backend::Answer<BulkDismantleResponse> BackendCraftingModule::DismantleItems(
    const std::vector<items::ItemData>& stacks) {
  // An empty list is refused here, without a request.
  if (stacks.empty()) return backend::InvalidData<BulkDismantleResponse>();
  std::vector<items::ItemDataRaw> list;
  list.reserve(stacks.size());
  // Fills in what a stack leaves out: one with id 12 and neither level nor count is sent as id 12,
  // level 1, count 1, and a missing id is sent as 0.
  for (const items::ItemData& item : stacks)
    list.push_back({item.Id.value_or(0), item.Level.value_or(1), item.Count.value_or(1)});
  return _backend.SendRequestAsync<BulkDismantleResponse>(
      Request::LogEvent("BULK_DISMANTLE", {{"itemList", ToJson(list)}}));
}

}  // namespace corvane::crafting
