/*
 * Decides whether a text is shaped like an e-mail address, by character checks alone. `IsEmail`
 * lowers the text, cuts it at the last @ and passes one half to `IsLocalPart` and the other to
 * `IsDomain`.
 */
#include "game/app/string_extensions.h"

#include <algorithm>

#include "core/text.h"

namespace corvane {
namespace {

constexpr std::size_t LongestTopLevelDomain = 24;
constexpr std::size_t AddressGroups = 4;

bool IsDigit(char letter) {
  return letter >= '0' && letter <= '9';
}

// Knows lower case only, and relies on `IsEmail` having lowered the text before any check.
bool IsLetterOrDigit(char letter) {
  return IsDigit(letter) || (letter >= 'a' && letter <= 'z');
}

/// Letters, digits and `others`, starting with a letter or a digit.
bool IsWord(std::string_view text, std::string_view others) {
  return !text.empty() && IsLetterOrDigit(text.front()) &&
         std::ranges::all_of(text, [&](char letter) { return IsLetterOrDigit(letter) || others.contains(letter); });
}

bool IsLocalPart(std::string_view text) {
  // A quoted part needs something between its quotes, and its closing quote must not follow a
  // backslash.
  if (text.starts_with('"'))
    return text.size() > 2 && text.ends_with('"') && !text.ends_with("\\\"") && !text.contains('\n');
  return IsWord(text, "_-!#$%&'*+/=?^{}|~`.") && IsLetterOrDigit(text.back()) && !text.contains("..");
}

bool IsAddressGroup(std::string_view text) {
  return !text.empty() && text.size() <= 3 && std::ranges::all_of(text, IsDigit);
}

bool IsDomain(std::string_view text) {
  if (text.starts_with('[') && text.ends_with(']')) {
    const auto groups = Split(text.substr(1, text.size() - 2), '.');
    return groups.size() == AddressGroups && std::ranges::all_of(groups, IsAddressGroup);
  }
  const auto labels = Split(text, '.');
  const std::string& last = labels.back();
  // At least two labels are needed: "example.com" passes, "example" does not. The last one is held
  // to stricter rules, so "example.c" fails on length.
  return labels.size() > 1 && std::ranges::all_of(labels, [](const auto& label) { return IsWord(label, "_-"); }) &&
         IsWord(last, "-") && IsLetterOrDigit(last.back()) && last.size() >= 2 && last.size() <= LongestTopLevelDomain;
}

}  // namespace

bool IsEmail(std::string_view email) {
  const std::string text = ToLower(email);
  // The last @ is the separator, since a quoted local part may hold one: "a@b"@example.com splits
  // before example.com.
  const std::size_t at = text.rfind('@');
  return at != std::string::npos && IsLocalPart(text.substr(0, at)) && IsDomain(text.substr(at + 1));
}

}  // namespace corvane
