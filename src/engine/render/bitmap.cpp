/*
 * Decodes, encodes, scales and reads pixels held in memory. Decoding checks the signature and the
 * stated size before it unpacks anything, and yields four bytes a pixel. Expected failures of
 * input and files come back as error texts, while wrong arguments to `Resized` and `At` throw.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/render/read_file.h"

namespace corvane::engine {
namespace {

// Pictures also come from the web, where a few bytes may claim to be gigabytes.
constexpr int MaxSide = 8192;

// Compares just the first two bytes, which keeps out the other formats that stb_image could read.
// Damage further on is left to the decoder.
bool IsPngOrJpeg(std::span<const uint8_t> bytes) {
  return bytes.size() > 2 && ((bytes[0] == 0x89 && bytes[1] == 'P') || (bytes[0] == 0xFF && bytes[1] == 0xD8));
}

}  // namespace

// Negative sides become 0. `Pixels` is sized from the members, not the arguments, so it must stay
// declared after them.
Bitmap::Bitmap(int width, int height, PixelFormat format)
    : Width(std::max(width, 0)),
      Height(std::max(height, 0)),
      Format(format),
      Pixels(size_t(Width) * Height * BytesPerPixel(format)) {}

std::expected<Bitmap, std::string> Bitmap::Decode(std::span<const uint8_t> bytes) {
  int width = 0;
  int height = 0;
  // stb_image takes the length as an `int`, hence the upper limit. This call reads the dimensions
  // without unpacking the pixels.
  if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX ||
      !stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, nullptr)) {
    return std::unexpected("This is no PNG or JPEG picture.");
  }
  // Must precede the full decoding, which allocates memory by these dimensions. At the limit, a
  // picture takes 8192 x 8192 x 4 bytes, or 256 MiB.
  if (width > MaxSide || height > MaxSide) {
    return std::unexpected(fmt::format("A picture of {}x{} pixels is too large.", width, height));
  }
  // Four channels are requested whatever the file holds, so the result matches the size of the
  // RGBA bitmap below.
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
  // A stride of 0 means rows without padding. A bitmap without pixels yields an empty result,
  // which `SavePng` reports as a failure.
  if (!Pixels.empty()) stbi_write_png_to_func(append, &png, Width, Height, BytesPerPixel(Format), Pixels.data(), 0);
  return png;
}

std::expected<void, std::string> Bitmap::SavePng(const std::filesystem::path& file) const {
  std::error_code reportedByTheWrite;
  // The error code keeps this from throwing. If the folder could not be made, opening the file
  // fails and the check below reports it.
  std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
  const std::vector<uint8_t> png = EncodePng();
  std::ofstream stream(file, std::ios::binary);
  // Flushing brings write errors to light before the stream is tested.
  stream.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size())).flush();
  if (png.empty() || !stream) return std::unexpected(fmt::format("{}: The picture cannot be written.", file.string()));
  return {};
}

Bitmap Bitmap::Resized(int width, int height) const {
  if (width <= 0 || height <= 0) throw std::invalid_argument("A bitmap needs a width and a height.");
  Bitmap resized(width, height, Format);
  // Without old pixels there is nothing to average, so the new bitmap stays zero.
  if (Width == 0 || Height == 0) return resized;
  const int channels = BytesPerPixel(Format);
  // The old pixels from first to last, at least one, that the new pixel at `at` of `count` covers.
  const auto span = [](int at, int count, int old) {
    // Shrinking 5 pixels to 2 gives the ranges 0..2 and 2..5, end excluded: no gap and no overlap.
    // The product is taken in 64 bits so that it cannot overflow.
    const int first = int(int64_t(at) * old / count);
    // Enlarging 2 pixels to 4 would leave new pixel 0 the empty range 0..0; the minimum of one
    // makes it 0..1 and avoids a division by zero.
    const int last = std::max(first + 1, int(int64_t(at + 1) * old / count));
    return std::pair{first, last};
  };
  for (int y = 0; y < height; ++y) {
    const auto [top, bottom] = span(y, height, Height);
    for (int x = 0; x < width; ++x) {
      const auto [left, right] = span(x, width, Width);
      std::array<uint32_t, 4> sums{};
      for (int row = top; row < bottom; ++row) {
        const uint8_t* pixel = &Pixels[(size_t(row) * Width + left) * channels];
        for (int column = left; column < right; ++column, pixel += channels) {
          for (int channel = 0; channel < channels; ++channel) sums[channel] += pixel[channel];
        }
      }
      // Half of this is added before dividing, to round to the nearest: a sum of 7 over 2 pixels
      // gives 4, not 3.
      const uint32_t covered = uint32_t((bottom - top) * (right - left));
      uint8_t* out = &resized.Pixels[(size_t(y) * width + x) * channels];
      for (int channel = 0; channel < channels; ++channel)
        out[channel] = uint8_t((sums[channel] + covered / 2) / covered);
    }
  }
  return resized;
}

Color32 Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) throw std::out_of_range("The pixel lies outside the bitmap.");
  const uint8_t* pixel = &Pixels[(size_t(y) * Width + x) * BytesPerPixel(Format)];
  // Coverage becomes the alpha of a white pixel, the way such a bitmap is drawn.
  if (Format == PixelFormat::Coverage) return {255, 255, 255, pixel[0]};
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace corvane::engine
