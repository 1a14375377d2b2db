#include "core/enum_names.h"

#include <algorithm>

#include "core/text.h"

namespace corvane::detail {

std::vector<EnumEntry> ParseEnumerators(std::string_view spelling, std::int64_t firstValue) {
  // The spelling ends in "[Values = <(game::Side)-1, game::Side::Left, game::Side::Right, (game::Side)2, ...>]".
  constexpr std::string_view Opening = "= <";
  constexpr std::string_view Separator = ", ";
  spelling.remove_prefix(spelling.find(Opening) + Opening.size());
  spelling = spelling.substr(0, spelling.rfind('>'));

  std::vector<EnumEntry> entries;
  for (int offset = 0; offset < ProbedValueCount; ++offset) {
    const std::string_view item = spelling.substr(0, spelling.find(Separator));
    spelling.remove_prefix(std::min(spelling.size(), item.size() + Separator.size()));

    const std::size_t nameStart = item.find_last_of(":)");
    if (nameStart == std::string_view::npos || item[nameStart] != ':') continue;
    // The first value, -1, wraps round for an unsigned enumeration.
    entries.emplace_back(item.substr(nameStart + 1), offset == 0 ? firstValue : FirstProbedValue + offset);
  }
  return entries;
}

const EnumEntry* FindEnumEntry(std::span<const EnumEntry> entries, std::int64_t value) {
  const auto entry = std::ranges::find(entries, value, &EnumEntry::Value);
  return entry == entries.end() ? nullptr : &*entry;
}

const EnumEntry* FindEnumEntry(std::span<const EnumEntry> entries, std::string_view name) {
  auto entry = std::ranges::find(entries, name, &EnumEntry::Name);
  if (entry == entries.end()) {
    entry = std::ranges::find_if(entries, [name](const EnumEntry& e) { return EqualsIgnoreCase(e.Name, name); });
  }
  return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace corvane::detail
