/*
 * Asks the backend for the details of a source and opens sources. The callback form of OpenSource
 * runs through the Answer form, so the event is built in one place.
 */
#include "game/backend/modules/source_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {

Answer<economy::GetSourceDetailsResponse> BackendController_Source::GetSourceDetails(std::int64_t sourceId) {
  // From -1 upwards the id is sent, so -1, 0 and 7 all appear as sourceID. From -2 downwards the
  // event goes out with no attributes.
  return _backend.SendRequestAsync<economy::GetSourceDetailsResponse>(
      Request::LogEvent("GET_SOURCE_DETAILS", sourceId >= -1 ? JsonObject{{"sourceID", sourceId}} : JsonObject()));
}

void BackendController_Source::OpenSource(items::TransactionRequestPermission permission, int sourceId,
                                          const std::string& currency, unsigned amount,
                                          OnSuccess<economy::OpenSourceResponse> onSuccess, OnError onError) {
  // Callers of this form cannot ask for debug data, as false is fixed here.
  Deliver(OpenSource(permission, sourceId, currency, amount, false), std::move(onSuccess), std::move(onError)).Forget();
}

Answer<economy::OpenSourceResponse> BackendController_Source::OpenSource(items::TransactionRequestPermission,
                                                                         int sourceId, const std::string& currency,
                                                                         unsigned amount, bool debug) {
  // The count is widened to 64 bits, so a large unsigned value such as 4000000000 stays positive.
  return _backend.SendRequestAsync<economy::OpenSourceResponse>(
      Request::LogEvent("OPEN_SOURCE", {{"includeDebug", Flag(debug)},
                                        {"sourceID", sourceId},
                                        {"currencyType", currency},
                                        {"count", std::int64_t{amount}}}));
}

}  // namespace corvane::backend
