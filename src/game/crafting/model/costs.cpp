/*
 * Maps price entries to their data fields, with the "type" value deciding whether an entry becomes
 * a `CurrencyCost` or an `ItemCost`.
 */
#include "game/crafting/model/costs.h"

#include "core/enum_names.h"
#include "core/fields.h"

namespace corvane::crafting {

void Costs::Describe(Fields<Costs>& f) {
  f.SubtypeTag("type");
  f.Subtype<CurrencyCost>(CurrencyCost::Tag);
  f.Subtype<ItemCost>(ItemCost::Tag);
}

void CurrencyCost::Describe(Fields<CurrencyCost>& f) {
  f.Base<Costs>();
  f("currencyType", &CurrencyCost::CurrencyType);
  // The member can't be called `Amount`, since that is the virtual accessor for both kinds.
  f("amount", &CurrencyCost::CurrencyAmount);
}

void ItemCost::Describe(Fields<ItemCost>& f) {
  f.Base<Costs>();
  f("itemID", &ItemCost::ItemID);
  f("itemCount", &ItemCost::ItemCount);
}

std::optional<items::Currencies> CurrencyCost::Currency() const {
  return ParseEnum<items::Currencies>(CurrencyType);
}

}  // namespace corvane::crafting
