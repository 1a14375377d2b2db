#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/fields_fwd.h"
#include "game/items/model/currencies.h"

namespace corvane::crafting {

/// One entry of a price. A price is a list of `Shared<Costs>`; items/model/kelmar_extensions.h splits one by kind.
struct Costs {
  static void Describe(Fields<Costs>& f);

  virtual ~Costs() = default;

  virtual std::string_view Type() const { return {}; }
  virtual std::int64_t Amount() const { return 0; }
};

struct CurrencyCost final : Costs {
  static void Describe(Fields<CurrencyCost>& f);

  static constexpr std::string_view Tag = "currency";

  CurrencyCost() = default;
  CurrencyCost(std::string currencyType, std::int64_t amount)
      : CurrencyType(std::move(currencyType)), CurrencyAmount(amount) {}

  std::string_view Type() const override { return Tag; }
  std::int64_t Amount() const override { return CurrencyAmount; }
  /// The currency of that name, ignoring case; none for a name that no currency has.
  std::optional<items::Currencies> Currency() const;

  std::string CurrencyType;
  std::int64_t CurrencyAmount = 0;
};

struct ItemCost final : Costs {
  static void Describe(Fields<ItemCost>& f);

  static constexpr std::string_view Tag = "item";

  ItemCost() = default;
  ItemCost(int itemId, std::int64_t count) : ItemID(itemId), ItemCount(count) {}

  std::string_view Type() const override { return Tag; }
  std::int64_t Amount() const override { return ItemCount; }

  int ItemID = 0;
  std::int64_t ItemCount = 0;
};

}  // namespace corvane::crafting
