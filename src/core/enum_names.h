// The names of an `enum class`, both ways. Nothing has to be declared: the enumerators with values from -1 to 127 are
// found by the compiler.
//
//   EnumName(Rarity::Epic)      "Epic"
//   ParseEnum<Rarity>("epic")   Rarity::Epic
//
// An enumeration with other values, or whose outside names differ from its enumerators, lists them itself, by a
// function in its own namespace:
//
//   std::span<const EnumEntry> EnumNamesOf(Currency);   // returns a static array of {"credits", Currency::Soft}, ...
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvane {

template <class E>
concept Enumeration = std::is_scoped_enum_v<E>;

struct EnumEntry {
  template <class E>
  constexpr EnumEntry(std::string_view name, E value) : Name(name), Value(static_cast<std::int64_t>(value)) {}

  std::string_view Name;
  std::int64_t Value;
};

namespace detail {

inline constexpr int FirstProbedValue = -1;
inline constexpr int ProbedValueCount = 129;

/// One instantiation an enumeration: the compiler spells each value as its enumerator, or as a cast if it has none.
template <auto... Values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellEnumerators(std::integer_sequence<int, Offsets...>) {
  return SpellValues<static_cast<E>(FirstProbedValue + Offsets)...>();
}

std::vector<EnumEntry> ParseEnumerators(std::string_view spelling, std::int64_t firstValue);
const EnumEntry* FindEnumEntry(std::span<const EnumEntry> entries, std::int64_t value);
const EnumEntry* FindEnumEntry(std::span<const EnumEntry> entries, std::string_view name);

}  // namespace detail

/// Every name of `E` with its value.
template <Enumeration E>
std::span<const EnumEntry> EnumEntries() {
  if constexpr (requires { EnumNamesOf(E{}); }) {
    return EnumNamesOf(E{});
  } else {
    static const std::vector<EnumEntry> entries = detail::ParseEnumerators(
        detail::SpellEnumerators<E>(std::make_integer_sequence<int, detail::ProbedValueCount>()),
        static_cast<std::int64_t>(static_cast<E>(detail::FirstProbedValue)));
    return entries;
  }
}

template <Enumeration E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumEntry& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.Value));
  return values;
}

template <Enumeration E>
bool IsEnumMember(E value) {
  return detail::FindEnumEntry(EnumEntries<E>(), static_cast<std::int64_t>(value)) != nullptr;
}

/// The value's name, or its number as text when it has none.
template <Enumeration E>
std::string EnumName(E value) {
  const auto number = static_cast<std::int64_t>(value);
  const EnumEntry* entry = detail::FindEnumEntry(EnumEntries<E>(), number);
  return entry ? std::string(entry->Name) : std::to_string(number);
}

/// The member of that exact name, else of that name in another case. Numbers are not names.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name) {
  const EnumEntry* entry = detail::FindEnumEntry(EnumEntries<E>(), name);
  return entry ? std::optional(static_cast<E>(entry->Value)) : std::nullopt;
}

}  // namespace corvane
