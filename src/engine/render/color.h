#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::engine {

/// A colour in the screen's own (sRGB) space with straight alpha. Channels are 0..1, and may pass 1 for a glow.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow, Cyan, Magenta;

  /// From 0xRRGGBB.
  static constexpr Color FromRgb(uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
  }
  /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or an HTML colour name.
  static std::optional<Color> Parse(std::string_view text);

  /// "RRGGBB" and "RRGGBBAA", without the "#".
  std::string ToHexRgb() const;
  std::string ToHexRgba() const;

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
  constexpr Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
  constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
  constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 1, 0, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1, 1};

/// A colour as vertices and bitmaps store it: a byte a channel.
struct Color32 {
  uint8_t R = 255;
  uint8_t G = 255;
  uint8_t B = 255;
  uint8_t A = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : R(r), G(g), B(b), A(a) {}
  constexpr Color32(const Color& c) : R(ToByte(c.R)), G(ToByte(c.G)), B(ToByte(c.B)), A(ToByte(c.A)) {}

  constexpr Color ToColor() const { return {R / 255.f, G / 255.f, B / 255.f, A / 255.f}; }
  constexpr bool operator==(const Color32&) const = default;

  static constexpr uint8_t ToByte(float value) {
    // Only for values between 0 and 1, where adding a half rounds to nearest.
    return value >= 1 ? 255 : value > 0 ? uint8_t(value * 255 + 0.5f) : 0;  // NOLINT(bugprone-incorrect-roundings)
  }
};

}  // namespace corvane::engine
