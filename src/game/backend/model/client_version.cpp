/*
 * Parses a dotted version into four numbers that compare from left to right.
 */
#include "game/backend/model/client_version.h"

#include <string>
#include <vector>

#include "core/text.h"

namespace corvane::backend {

std::optional<ClientVersion> ClientVersion::Parse(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '.');
  ClientVersion version;
  // Checked before the loop so that `index` stays within `Parts`; "1.0.0" has three parts and
  // gives none.
  if (parts.size() != version.Parts.size()) return std::nullopt;
  for (size_t index = 0; index < parts.size(); ++index) {
    const std::optional<int> part = ParseInt(parts[index]);
    if (!part || *part < 0) return std::nullopt;
    version.Parts[index] = *part;
  }
  return version;
}

}  // namespace corvane::backend
