// Helpers for UTF-8 text. Invalid bytes never throw: each reads as one replacement character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Decodes the character that starts at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t codePoint);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
bool IsValidUtf8(std::string_view text);

std::size_t CodePointCount(std::string_view text);
/// The length in UTF-16 units, in which the backend states its limits on names and messages.
std::size_t Utf16Length(std::string_view text);
/// The longest start of the text that has at most `units` UTF-16 units and splits no character.
std::string TruncateUtf16(std::string_view text, std::size_t units);

bool IsWhiteSpace(char32_t codePoint);
/// Empty, or white space only.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);

/// Case is known for the Latin, Greek and Cyrillic letters, one character for one, and the same in every language.
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Keeps empty pieces: "a,,b" has three, "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a decimal number, with an optional sign and surrounding white space. Never infinite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace corvane
