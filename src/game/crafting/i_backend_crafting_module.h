/*
 * Declares the requests that change items on the backend, each answered with its own response
 * type. Most actions come in two forms: one reports through a success and an error callback, the
 * other returns a `backend::Answer` with the same response. The spending actions also demand a
 * transaction permission from the caller, while the dismantling ones do not. Implementations are
 * used through this interface and may be destroyed through it.
 */
#pragma once

#include <vector>

#include "game/backend/result.h"
#include "game/crafting/model/crafting_responses.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/item_change_signal.h"

namespace corvane::crafting {

/// The events of levelling, upgrading, unlocking, crafting and dismantling.
class IBackendCraftingModule {
 public:
  virtual ~IBackendCraftingModule() = default;

  // The permission is a required argument in both forms, so a caller can't start an upgrade
  // without naming one.
  virtual void UpgradeEquipment(items::TransactionRequestPermission, const items::ItemData& item,
                                backend::OnSuccess<UpgradeEquipmentResponse> onSuccess, backend::OnError onError) = 0;
  virtual backend::Answer<UpgradeEquipmentResponse> UpgradeEquipment(items::TransactionRequestPermission,
                                                                     const items::ItemData& item) = 0;
  virtual void UpgradeUniqueItem(items::TransactionRequestPermission, const items::ItemData& item,
                                 backend::OnSuccess<UpgradeUniqueItemResponse> onSuccess, backend::OnError onError) = 0;
  virtual backend::Answer<UpgradeUniqueItemResponse> UpgradeUniqueItem(items::TransactionRequestPermission,
                                                                       const items::ItemData& item) = 0;
  virtual void UnlockUniqueItem(items::TransactionRequestPermission, const items::ItemData& item,
                                backend::OnSuccess<UnlockUniqueItemResponse> onSuccess, backend::OnError onError) = 0;
  virtual backend::Answer<UnlockUniqueItemResponse> UnlockUniqueItem(items::TransactionRequestPermission,
                                                                     const items::ItemData& item) = 0;
  virtual void CraftNewItem(items::TransactionRequestPermission, const items::ItemData& item,
                            backend::OnSuccess<CraftNewItemResponse> onSuccess, backend::OnError onError) = 0;
  // `item` names what is to be made. The response shares its layout with the upgrades, so the new
  // piece and the consumed items are read in the same way.
  virtual backend::Answer<CraftNewItemResponse> CraftNewItem(items::TransactionRequestPermission,
                                                             const items::ItemData& item) = 0;
  /// Both forms hold the click block in place of the blocker.
  virtual void LevelItem(items::TransactionRequestPermission permission, const items::ItemData& item, int level,
                         backend::OnSuccess<LevelItemResponse> onSuccess, backend::OnError onError) = 0;
  virtual backend::Answer<LevelItemResponse> LevelItem(items::TransactionRequestPermission, const items::ItemData& item,
                                                       int level) = 0;
  // A single stack has only the callback form, and a list has only the `Answer` form below.
  virtual void DismantleItem(const items::ItemData& item, backend::OnSuccess<DismantleItemResponse> onSuccess,
                             backend::OnError onError) = 0;
  // One call covers the whole list and gives one combined response, not one for each stack.
  // `IDismantlingService::MaxDismantle` states the most stacks for a request; this signature does
  // not enforce it.
  virtual backend::Answer<BulkDismantleResponse> DismantleItems(const std::vector<items::ItemData>& stacks) = 0;
};

}  // namespace corvane::crafting
