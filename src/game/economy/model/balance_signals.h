#pragma once

#include <optional>
#include <vector>

#include "game/backend/model/gs_balance.h"
#include "game/items/model/reward.h"

namespace corvane::economy {

/// An answer changed the wallet.
struct BalanceTransactionSignal {
  std::optional<backend::GSBalance> AfterBalance;
  std::optional<backend::GSBalance> BeforeBalance;
  std::optional<backend::GSBalance> DeltaBalance;
};

/// The character has a new wallet.
struct BalanceUpdatedSignal {
  backend::GSBalance Balance;
};

/// Currencies were granted, for the labels that count up.
struct IncrementBalanceTransactionSignal {
  std::vector<items::CurrencyReward> Rewards;
  bool IsLevelUp = false;
};

}  // namespace corvane::economy
