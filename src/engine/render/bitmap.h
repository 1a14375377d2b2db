#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/render/color.h"

namespace corvane::engine {

enum class PixelFormat : uint8_t {
  /// Four bytes a pixel, straight alpha.
  Rgba,
  /// Four bytes a pixel, the colour already multiplied by alpha (as colour glyphs come).
  PremultipliedRgba,
  /// One byte a pixel: how much of it is covered. Draws as white, so that the vertex colour shows.
  Coverage,
};

constexpr int BytesPerPixel(PixelFormat format) {
  return format == PixelFormat::Coverage ? 1 : 4;
}

/// Pixels in memory, the top row first and without padding. A plain value, usable on any thread.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  PixelFormat Format = PixelFormat::Rgba;
  std::vector<uint8_t> Pixels;

  Bitmap() = default;
  /// All zero: transparent.
  Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

  /// Decodes PNG or JPEG. The error is a sentence.
  static std::expected<Bitmap, std::string> Decode(std::span<const uint8_t> bytes);
  /// The error names the file.
  static std::expected<Bitmap, std::string> Load(const std::filesystem::path& file);

  std::vector<uint8_t> EncodePng() const;
  /// Makes the file's folder when it is missing.
  std::expected<void, std::string> SavePng(const std::filesystem::path& file) const;

  /// Scaled to this size: each new pixel is the average of the old ones that it covers, or the one that it lies in.
  Bitmap Resized(int width, int height) const;

  /// `y` counts from the top. Throws outside the bitmap.
  Color32 At(int x, int y) const;
};

}  // namespace corvane::engine
