/*
 * Declares the inventory calls over RequestModule, which supplies the constructor and the
 * controller.
 */
#pragma once

#include "game/backend/modules/i_equipment_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_Equipment final : public RequestModule, public IGS_EquipmentModule {
 public:
  using RequestModule::RequestModule;

  void GetInventory(OnSuccess<items::GetInventoryResponse> onSuccess, OnError onError) override;
  Answer<items::GetInventoryResponse> GetInventoryAsync() override;
  // Callback form only, and without filter parameters, since the implementation fixes them itself.
  void GetUniqueItems(OnSuccess<crafting::GetUniqueItemsResponse> onSuccess, OnError onError) override;
};

}  // namespace corvane::backend
