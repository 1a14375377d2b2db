/*
 * Converts colours to and from text. Parsing takes hex digits after a "#" or a name from a fixed
 * table; formatting goes through Color32, which clamps channels to 0..1, so a glow above 1 is
 * written as FF.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace corvane::engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> HtmlColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

std::optional<Color> ParseHex(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  const size_t width = digits.size() > 4 ? 2 : 1;
  // Alpha stays 1 when the text has only three or six digits.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // The parse stops at the first character that is not a hex digit, so "1G" ends short and the
    // whole text is refused.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // A single digit is doubled: 8 * 0x11 is 0x88, so "#F80" reads as "#FF8800".
    channels[i] = float(width == 1 ? value * 0x11 : value) / 255;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  // Letter case in the given text is ignored. Taking it as unsigned char matters, as std::tolower
  // is undefined for negative values other than EOF.
  const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
  for (const auto& [name, rgb] : HtmlColors) {
    if (std::ranges::equal(text, name, sameLetter)) return FromRgb(rgb);
  }
  return std::nullopt;
}

std::string Color::ToHexRgb() const {
  const Color32 bytes = *this;
  return fmt::format("{:02X}{:02X}{:02X}", bytes.R, bytes.G, bytes.B);
}

std::string Color::ToHexRgba() const {
  return fmt::format("{}{:02X}", ToHexRgb(), Color32::ToByte(A));
}

}  // namespace corvane::engine
