#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/maths.h"

namespace corvane::engine {
namespace {

Bitmap PaintSoftDisc() {
  constexpr int Side = 64;
  constexpr float Radius = (Side - 1) / 2.f;
  Bitmap disc(Side, Side, PixelFormat::Coverage);
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      const float inside = Clamp01(1 - std::hypot(x - Radius, y - Radius) / Radius);
      disc.Pixels[y * Side + x] = Color32::ToByte(inside * inside * (3 - 2 * inside));
    }
  }
  return disc;
}

}  // namespace

Texture::Texture(Bitmap pixels, std::string name, TextureOptions options)
    : _pixels(std::move(pixels)), _name(std::move(name)), _options(options) {}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels, std::string name, TextureOptions options) {
  return std::make_shared<Texture>(std::move(pixels), std::move(name), options);
}

std::expected<std::shared_ptr<Texture>, std::string> Texture::Load(const std::filesystem::path& file,
                                                                   TextureOptions options) {
  auto pixels = Bitmap::Load(file);
  if (!pixels) return std::unexpected(pixels.error());
  return Create(std::move(*pixels), file.stem().string(), options);
}

const std::shared_ptr<Texture>& Texture::SoftDisc() {
  static const std::shared_ptr<Texture> disc = Create(PaintSoftDisc(), "SoftDisc");
  return disc;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
  const size_t pixelSize = BytesPerPixel(_pixels.Format);
  if (BytesPerPixel(patch.Format) != int(pixelSize) || x < 0 || y < 0 || x + patch.Width > Width() ||
      y + patch.Height > Height()) {
    throw std::invalid_argument("The patch does not fit the texture " + _name + ".");
  }
  if (patch.Pixels.empty()) return;

  const size_t rowSize = patch.Width * pixelSize;
  for (int row = 0; row < patch.Height; ++row) {
    std::copy_n(&patch.Pixels[row * rowSize], rowSize, &_pixels.Pixels[(size_t(y + row) * Width() + x) * pixelSize]);
  }
  const bool untouched = _changed.First == _changed.End;
  _changed = {untouched ? y : std::min(y, _changed.First), std::max(y + patch.Height, _changed.End)};
}

}  // namespace corvane::engine
