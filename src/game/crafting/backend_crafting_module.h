/*
 * Declares the crafting operations that are sent as backend requests, behind the
 * IBackendCraftingModule interface. Upgrading, unlocking, crafting and levelling each come in two
 * forms: one reports through a success or an error callback, the other returns a backend::Answer
 * that carries the same response type. Both forms take a TransactionRequestPermission, so a caller
 * must obtain one before it can make the call. The class declares no state of its own and inherits
 * its constructors from RequestModule.
 */
#pragma once

#include "game/backend/request_module.h"
#include "game/crafting/i_backend_crafting_module.h"

namespace corvane::crafting {

class BackendCraftingModule final : public backend::RequestModule, public IBackendCraftingModule {
 public:
  using RequestModule::RequestModule;

  void UpgradeEquipment(items::TransactionRequestPermission, const items::ItemData& item,
                        backend::OnSuccess<UpgradeEquipmentResponse> onSuccess, backend::OnError onError) override;
  backend::Answer<UpgradeEquipmentResponse> UpgradeEquipment(items::TransactionRequestPermission,
                                                             const items::ItemData& item) override;
  void UpgradeUniqueItem(items::TransactionRequestPermission, const items::ItemData& item,
                         backend::OnSuccess<UpgradeUniqueItemResponse> onSuccess, backend::OnError onError) override;
  backend::Answer<UpgradeUniqueItemResponse> UpgradeUniqueItem(items::TransactionRequestPermission,
                                                               const items::ItemData& item) override;
  void UnlockUniqueItem(items::TransactionRequestPermission, const items::ItemData& item,
                        backend::OnSuccess<UnlockUniqueItemResponse> onSuccess, backend::OnError onError) override;
  backend::Answer<UnlockUniqueItemResponse> UnlockUniqueItem(items::TransactionRequestPermission,
                                                             const items::ItemData& item) override;
  void CraftNewItem(items::TransactionRequestPermission, const items::ItemData& item,
                    backend::OnSuccess<CraftNewItemResponse> onSuccess, backend::OnError onError) override;
  backend::Answer<CraftNewItemResponse> CraftNewItem(items::TransactionRequestPermission,
                                                     const items::ItemData& item) override;
  void LevelItem(items::TransactionRequestPermission permission, const items::ItemData& item, int level,
                 backend::OnSuccess<LevelItemResponse> onSuccess, backend::OnError onError) override;
  backend::Answer<LevelItemResponse> LevelItem(items::TransactionRequestPermission, const items::ItemData& item,
                                               int level) override;
  // Takes no permission, unlike the operations above, and has a callback form only. Code that
  // wants an Answer goes through DismantleItems, even for a single stack.
  void DismantleItem(const items::ItemData& item, backend::OnSuccess<DismantleItemResponse> onSuccess,
                     backend::OnError onError) override;
  // Takes several stacks in one call and gives one BulkDismantleResponse for them together, not a
  // DismantleItemResponse per item.
  backend::Answer<BulkDismantleResponse> DismantleItems(const std::vector<items::ItemData>& stacks) override;
};

}  // namespace corvane::crafting
