/*
 * Abstract contract for reading the inventory and the unique items.
 */
#pragma once

#include "game/backend/result.h"
#include "game/crafting/model/crafting_responses.h"
#include "game/items/model/item_responses.h"

namespace corvane::backend {

/// The inventory.
class IGS_EquipmentModule {
 public:
  virtual ~IGS_EquipmentModule() = default;

  virtual void GetInventory(OnSuccess<items::GetInventoryResponse> onSuccess, OnError onError) = 0;
  virtual Answer<items::GetInventoryResponse> GetInventoryAsync() = 0;
  // Unlike the inventory it has no awaitable form, so a caller that awaits has to bridge the
  // callbacks.
  virtual void GetUniqueItems(OnSuccess<crafting::GetUniqueItemsResponse> onSuccess, OnError onError) = 0;
};

}  // namespace corvane::backend
