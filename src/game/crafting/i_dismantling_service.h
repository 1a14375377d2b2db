#pragma once

#include <optional>
#include <vector>

#include "core/async.h"
#include "game/backend/model/gs_error.h"
#include "game/crafting/model/dismantle_estimate.h"
#include "game/items/model/item_data.h"

namespace corvane::crafting {

/// Turns surplus equipment into materials, and estimates the yield beforehand.
class IDismantlingService {
 public:
  /// The most stacks in one request.
  static constexpr int MaxDismantle = 20;

  virtual ~IDismantlingService() = default;

  /// Why a dismantle did not happen: the backend's error, or "client-invalid-data-submitted" for stacks that this
  /// client refuses to send. Empty when it happened.
  using Refusal = std::optional<backend::GSError>;

  /// Each entry's count is the pieces to take. It shows no message: on a refusal nothing has changed, and otherwise
  /// the caller empties its hopper. The yield arrives as cached rewards of the transaction controller.
  virtual Async<Refusal> Dismantle(std::vector<items::ItemData> stacks) = 0;
  virtual ResultsPreviewCalculation CalculateRewards(const std::vector<items::ItemData>& stacks) const = 0;
};

}  // namespace corvane::crafting
