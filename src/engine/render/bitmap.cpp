#include "engine/render/bitmap.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/render/read_file.h"

namespace corvane::engine {
namespace {

// Pictures also come from the web, where a few bytes may claim to be gigabytes.
constexpr int MaxSide = 8192;

bool IsPngOrJpeg(std::span<const uint8_t> bytes) {
  return bytes.size() > 2 && ((bytes[0] == 0x89 && bytes[1] == 'P') || (bytes[0] == 0xFF && bytes[1] == 0xD8));
}

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format)
    : Width(std::max(width, 0)),
      Height(std::max(height, 0)),
      Format(format),
      Pixels(size_t(Width) * Height * BytesPerPixel(format)) {}

std::expected<Bitmap, std::string> Bitmap::Decode(std::span<const uint8_t> bytes) {
  int width = 0;
  int height = 0;
  if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX ||
      !stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, nullptr)) {
    return std::unexpected("This is no PNG or JPEG picture.");
  }
  if (width > MaxSide || height > MaxSide) {
    return std::unexpected(fmt::format("A picture of {}x{} pixels is too large.", width, height));
  }
  const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, nullptr, STBI_rgb_alpha),
      stbi_image_free);
  if (!pixels) return std::unexpected("The picture is damaged.");

  Bitmap bitmap(width, height);
  std::copy_n(pixels.get(), bitmap.Pixels.size(), bitmap.Pixels.data());
  return bitmap;
}

std::expected<Bitmap, std::string> Bitmap::Load(const std::filesystem::path& file) {
  return DecodeFile(file, Decode);
}

std::vector<uint8_t> Bitmap::EncodePng() const {
  std::vector<uint8_t> png;
  const auto append = [](void* target, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(target);
    bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  if (!Pixels.empty()) stbi_write_png_to_func(append, &png, Width, Height, BytesPerPixel(Format), Pixels.data(), 0);
  return png;
}

std::expected<void, std::string> Bitmap::SavePng(const std::filesystem::path& file) const {
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
  const std::vector<uint8_t> png = EncodePng();
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size())).flush();
  if (png.empty() || !stream) return std::unexpected(fmt::format("{}: The picture cannot be written.", file.string()));
  return {};
}

Color32 Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) throw std::out_of_range("The pixel lies outside the bitmap.");
  const uint8_t* pixel = &Pixels[(size_t(y) * Width + x) * BytesPerPixel(Format)];
  if (Format == PixelFormat::Coverage) return {255, 255, 255, pixel[0]};
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace corvane::engine
