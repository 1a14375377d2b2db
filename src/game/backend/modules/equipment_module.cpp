/*
 * Fetches the inventory and the unique items through the shared controller; both inventory forms
 * send the same event without parameters.
 */
#include "game/backend/modules/equipment_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {

void BackendController_Equipment::GetInventory(OnSuccess<items::GetInventoryResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_INVENTORY"));
}

Answer<items::GetInventoryResponse> BackendController_Equipment::GetInventoryAsync() {
  return _backend.SendRequestAsync<items::GetInventoryResponse>(Request::LogEvent("GET_INVENTORY"));
}

// The two filters are fixed, so a caller can't narrow the request. The locked flag is written as
// the text "true", not as a boolean.
void BackendController_Equipment::GetUniqueItems(OnSuccess<crafting::GetUniqueItemsResponse> onSuccess,
                                                 OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("GET_UNIQUE_ITEMS", {{"includeLocked", "true"}, {"type", "both"}}));
}

}  // namespace corvane::backend
