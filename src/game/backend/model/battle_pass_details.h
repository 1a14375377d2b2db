#pragma once

#include <optional>
#include <string>

#include "core/fields_fwd.h"

namespace corvane::backend {

struct BattlePassPurchaseDetails {
  static void Describe(Fields<BattlePassPurchaseDetails>& f);

  int ProductID = 0;
};

/// The player's standing on a paid track of the login calendar.
struct BattlePassDetails {
  static void Describe(Fields<BattlePassDetails>& f);

  std::string PassType;
  bool HasBattlePass = false;
  std::string ExpiryDate;
  int Days = 0;
  std::optional<BattlePassPurchaseDetails> PurchaseDetails;
};

}  // namespace corvane::backend
