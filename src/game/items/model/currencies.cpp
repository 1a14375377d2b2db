/*
 * Derives wallet keys from the enum names, so renaming a member changes its key.
 */
#include "game/items/model/currencies.h"

#include "core/enum_names.h"
#include "core/text.h"

namespace corvane::items {

std::string WalletKey(Currencies currency) {
  return ToLower(EnumName(currency));
}

}  // namespace corvane::items
