/*
 * Reads a term's raw text, passing the key to `Require` before the lookup and returning an empty
 * string if nothing is found.
 */
#include "game/data/localization/terms.h"

#include "engine/text/localization.h"

namespace corvane::data {

std::string ScriptLocalization::Get(std::string_view key) {
  auto& localization = engine::Localization::Get();
  localization.Require(key);
  return localization.Find(key).value_or("");
}

}  // namespace corvane::data
