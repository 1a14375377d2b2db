/*
 * Declares the source calls as the concrete IGS_SourceModule, with opening offered by callback or
 * as an Answer.
 */
#pragma once

#include "game/backend/modules/i_source_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_Source final : public RequestModule, public IGS_SourceModule {
 public:
  using RequestModule::RequestModule;

  Answer<economy::GetSourceDetailsResponse> GetSourceDetails(std::int64_t sourceId) override;
  // Lacks the debug parameter of the Answer form. Both forms take the permission, and this one
  // names it because it hands it on.
  void OpenSource(items::TransactionRequestPermission permission, int sourceId, const std::string& currency,
                  unsigned amount, OnSuccess<economy::OpenSourceResponse> onSuccess, OnError onError) override;
  Answer<economy::OpenSourceResponse> OpenSource(items::TransactionRequestPermission, int sourceId,
                                                 const std::string& currency, unsigned amount, bool debug) override;
};

}  // namespace corvane::backend
