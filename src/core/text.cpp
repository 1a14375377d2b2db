/*
 * Reads and changes UTF-8 text and parses values from it. `NextCodePoint` decodes one character
 * and moves an offset, `AppendUtf8` encodes one, and counting, trimming, case mapping and word
 * splitting build on them. Malformed input is no error there: decoding yields a
 * `ReplacementCharacter` and goes on. `Split`, `Join` and `ReplaceAll` work on bytes instead. The
 * parsers trim first, then demand that all the rest is the value.
 */
#include "core/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace corvane {
namespace {

constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t FirstNonAscii = 0x80;

bool IsScalarValue(char32_t codePoint) {
  return codePoint <= LastCodePoint && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

std::size_t Utf16Units(char32_t codePoint) {
  return codePoint >= FirstSupplementary ? 2 : 1;
}

/// Capitals from `First` to `Last`, every `Stride`th, whose small letters lie `Distance` further on.
struct CaseRange {
  char32_t First;
  char32_t Last;
  int Distance;
  char32_t Stride = 1;

  // With a stride of 2, capitals and small letters alternate: in the range from U+0100, U+0102 is
  // a capital and U+0101 is not.
  bool HasCapital(char32_t c) const { return c >= First && c <= Last && (c - First) % Stride == 0; }
};

// Gaps keep out what has no pair here, such as the multiplication sign U+00D7 between Ö and Ø. Ÿ
// goes down instead of up, from 376 to 255.
constexpr auto CaseRanges = std::to_array<CaseRange>({
    {U'A', U'Z', 32},   {U'À', U'Ö', 32},   {U'Ø', U'Þ', 32},   {U'Ā', U'Į', 1, 2}, {U'Ĳ', U'Ķ', 1, 2},
    {U'Ĺ', U'Ň', 1, 2}, {U'Ŋ', U'Ŷ', 1, 2}, {U'Ÿ', U'Ÿ', -121}, {U'Ź', U'Ž', 1, 2}, {U'Ș', U'Ț', 1, 2},
    {U'Ά', U'Ά', 38},   {U'Έ', U'Ί', 37},   {U'Ό', U'Ό', 64},   {U'Ύ', U'Ώ', 63},   {U'Α', U'Ρ', 32},
    {U'Σ', U'Ϋ', 32},   {U'Ѐ', U'Џ', 80},   {U'А', U'Я', 32},   {U'Ґ', U'Ҿ', 1, 2}, {U'Ḁ', U'Ẕ', 1, 2},
    {U'Ạ', U'Ỿ', 1, 2},
});

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  for (std::size_t offset = 0; offset < text.size();) AppendUtf8(mapped, map(NextCodePoint(text, offset)));
  return mapped;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string_view digits = trimmed;
  // `from_chars` takes no plus sign, so one is dropped. In "+-5" it stays, which makes the parse
  // fail rather than give -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  Number number{};
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number);  // NOLINT(bugprone-suspicious-stringview-data-usage)
  // Rejects numbers out of range, trailing text as in "12px", and the "inf" and "nan" that
  // `from_chars` accepts for floating-point types.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

// Needs `offset` to lie inside the text. It moves past a whole well-formed sequence, but by only
// one byte for a malformed one, so the next call looks at the following byte afresh.
char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < FirstNonAscii) return lead;

  const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || lead > 0xF4 || text.size() - offset < following) return ReplacementCharacter;
  // The longer the sequence, the fewer bits its lead byte carries. For E2 82 AC the mask 0x0F
  // leaves 2, and two rounds of six bits give 0x82, then 0x20AC.
  char32_t codePoint = lead & (0x3Fu >> following);
  for (const char c : text.substr(offset, following)) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) return ReplacementCharacter;
    codePoint = codePoint << 6 | (byte & 0x3Fu);
  }
  constexpr std::array<char32_t, 4> Smallest = {0, FirstNonAscii, 0x800, FirstSupplementary};
  // Also rejects a value spelled with more bytes than it needs: C1 81 would decode to 0x41, below
  // the smallest value for two bytes.
  if (codePoint < Smallest[following] || !IsScalarValue(codePoint)) return ReplacementCharacter;
  offset += following;
  return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (!IsScalarValue(codePoint)) codePoint = ReplacementCharacter;
  const std::size_t following = codePoint < FirstNonAscii        ? 0
                                : codePoint < 0x800              ? 1
                                : codePoint < FirstSupplementary ? 2
                                                                 : 3;
  constexpr std::array<char32_t, 4> Leads = {0x00, 0xC0, 0xE0, 0xF0};
  // For é, U+00E9, one byte follows: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
  text += static_cast<char>(Leads[following] | codePoint >> (6 * following));
  for (std::size_t left = following; left-- > 0;) text += static_cast<char>(0x80 | (codePoint >> (6 * left) & 0x3F));
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string decoded;
  for (std::size_t offset = 0; offset < text.size();) decoded += NextCodePoint(text, offset);
  return decoded;
}

std::string ToUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t codePoint : text) AppendUtf8(encoded, codePoint);
  return encoded;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    // A replacement character that the text itself contains takes more than one byte; a decoding
    // failure moves by exactly one.
    if (NextCodePoint(text, offset) == ReplacementCharacter && offset == start + 1) return false;
  }
  return true;
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) NextCodePoint(text, offset);
  return count;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t offset = 0; offset < text.size();) units += Utf16Units(NextCodePoint(text, offset));
  return units;
}

std::string TruncateUtf16(std::string_view text, std::size_t units) {
  std::size_t kept = 0;
  // `kept` moves on only after a character has fitted, so no surrogate pair is cut: with a limit
  // of 2, an "a" followed by a two-unit character needs 3 and leaves "a".
  for (std::size_t offset = 0, used = 0; offset < text.size(); kept = offset) {
    used += Utf16Units(NextCodePoint(text, offset));
    if (used > units) break;
  }
  return std::string(text.substr(0, kept));
}

bool IsWhiteSpace(char32_t codePoint) {
  constexpr std::u32string_view Others = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return (codePoint >= U'\t' && codePoint <= U'\r') || (codePoint >= U'\u2000' && codePoint <= U'\u200A') ||
         Others.contains(codePoint);
}

bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

std::string Trim(std::string_view text) {
  // Both start at the end, so blank text yields an empty string.
  std::size_t first = text.size();
  std::size_t last = text.size();
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    if (IsWhiteSpace(NextCodePoint(text, offset))) continue;
    first = std::min(first, start);
    last = offset;
  }
  return std::string(text.substr(first, last - first));
}

char32_t ToLower(char32_t codePoint) {
  if (codePoint < FirstNonAscii) return codePoint >= U'A' && codePoint <= U'Z' ? codePoint + (U'a' - U'A') : codePoint;
  for (const CaseRange& range : CaseRanges) {
    if (range.HasCapital(codePoint)) return codePoint + static_cast<char32_t>(range.Distance);
  }
  return codePoint;
}

char32_t ToUpper(char32_t codePoint) {
  // The ranges cannot find the final sigma: 32 below it lies U+03A2, which the table leaves out.
  if (codePoint == U'ς') return U'Σ';
  for (const CaseRange& range : CaseRanges) {
    // For a code point smaller than the distance, the subtraction wraps to a huge value, which
    // lies in no range.
    const char32_t capital = codePoint - static_cast<char32_t>(range.Distance);
    if (range.HasCapital(capital)) return capital;
  }
  return codePoint;
}

std::string ToLower(std::string_view text) {
  return MapCodePoints(text, ToLower);
}

std::string ToUpper(std::string_view text) {
  return MapCodePoints(text, ToUpper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  // Both cases of every letter known here have the same length in bytes.
  if (left.size() != right.size()) return false;
  for (std::size_t l = 0, r = 0; l < left.size();) {
    // Equal offsets after each character also keep `r` within `right`, whose size is the same.
    if (ToLower(NextCodePoint(left, l)) != ToLower(NextCodePoint(right, r)) || l != r) return false;
  }
  return true;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  return ToLower(text).contains(ToLower(part));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece means that empty text gives one empty string, and "a,,b" split at
  // commas gives three pieces.
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  bool inWord = false;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t codePoint = NextCodePoint(text, offset);
    // A new word opens only on the step from white space to something else, so runs of spaces give
    // no empty words.
    const bool wasInWord = std::exchange(inWord, !IsWhiteSpace(codePoint));
    if (inWord) AppendUtf8(wasInWord ? words.back() : words.emplace_back(), codePoint);
  }
  return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would be found at 0 forever, so it leaves the text unchanged. Inserted text is
  // not searched again: replacing "aa" by "b" in "aaa" gives "ba".
  for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
    replaced.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return replaced.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  // Accepts " True ", but neither "1" nor "yes".
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace corvane
