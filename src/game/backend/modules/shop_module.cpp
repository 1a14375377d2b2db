/*
 * Starts purchases and fetches the product list through the backend controller.
 */
#include "game/backend/modules/shop_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {
namespace {

// The protocol names phones only; a desktop counts as this one.
constexpr const char* Platform = "android";

}  // namespace

// The product id is sent as a number, and the permission is not read. showBlocker fills the last
// argument of SendRequest, the place where SetAccountSettings passes false to keep the screen
// free, so here the caller decides.
void BackendController_Shop::InitiatePurchase(items::TransactionRequestPermission, int productId, bool showBlocker,
                                              OnSuccess<economy::InitiatePurchaseResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("INITIATE_PURCHASE", {{"productID", productId}, {"platform", Platform}}),
                       showBlocker);
}

Answer<economy::GetProductListResponse> BackendController_Shop::GetProductList() {
  return _backend.SendRequestAsync<economy::GetProductListResponse>(Request::LogEvent("GET_PRODUCT_LIST"));
}

}  // namespace corvane::backend
