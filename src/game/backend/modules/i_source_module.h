/*
 * Abstract contract for reading and opening sources; reading is awaitable only, while opening has
 * both forms.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/backend/result.h"
#include "game/economy/model/source_responses.h"
#include "game/items/model/costs_data.h"

namespace corvane::backend {

/// The sources.
class IGS_SourceModule {
 public:
  virtual ~IGS_SourceModule() = default;

  /// -1 asks for all of them.
  virtual Answer<economy::GetSourceDetailsResponse> GetSourceDetails(std::int64_t sourceId) = 0;
  /// Without the blocker, like the awaitable form.
  virtual void OpenSource(items::TransactionRequestPermission permission, int sourceId, const std::string& currency,
                          unsigned amount, OnSuccess<economy::OpenSourceResponse> onSuccess, OnError onError) = 0;
  // Also takes a debug flag, which the callback form lacks. The amount is unsigned in both: with a
  // 32-bit unsigned, passing -1 asks for 4294967295.
  virtual Answer<economy::OpenSourceResponse> OpenSource(items::TransactionRequestPermission, int sourceId,
                                                         const std::string& currency, unsigned amount, bool debug) = 0;
};

}  // namespace corvane::backend
