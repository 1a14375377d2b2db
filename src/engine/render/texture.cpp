/*
 * Makes textures from pixels in memory, from decoded pictures, or from PAM files whose pixels stay
 * on disk. A texture of the last kind has a size but no pixels, and its non-empty _file tells it
 * apart: ReadRows goes to the file and Write refuses. Writes widen one range of changed rows until
 * TakeChangedRows empties it. The codec at the end reads a texture by its key and writes its name.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "core/codec.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/assets/catalogue.h"
#include "engine/render/maths.h"

namespace corvane::engine {
namespace {

// The radius is 31.5, so the centre lies between the four middle pixels, and the corners, beyond
// the radius, clamp to 0. The cubic is flat at both ends, which hides the rim: halfway out it
// gives 0.25 * 2 = 0.5.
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

// Load returns its error as a value; here it becomes the AssetError that Named catches.
std::shared_ptr<const void> ReadTiling(const std::filesystem::path& file) {
  auto texture = Texture::Load(file, {.Repeat = true, .Mipmaps = true});
  if (!texture) throw AssetError(texture.error());
  return std::move(*texture);
}

}  // namespace

// What a material names tiles across its surface, and is seen at every distance.
[[maybe_unused]] static const bool TextureLoaderIsRegistered =
    (detail::AssetKindOf<Texture> = {"textures", ".png", &ReadTiling}, true);

// The bytes are counted from _pixels, since the parameter has been moved from by then. This needs
// _pixels to be declared before _held.
Texture::Texture(Bitmap pixels, std::string name, TextureOptions options)
    : _pixels(std::move(pixels)),
      _held(Holding::TexturePixels, std::ssize(_pixels.Pixels)),
      _name(std::move(name)),
      _options(options) {}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels, std::string name, TextureOptions options) {
  return std::make_shared<Texture>(std::move(pixels), std::move(name), options);
}

std::expected<std::shared_ptr<Texture>, std::string> Texture::Load(const std::filesystem::path& file,
                                                                   TextureOptions options) {
  if (file.extension() == ".pam") return OpenPam(file, options);
  auto pixels = Bitmap::Load(file);
  if (!pixels) return std::unexpected(pixels.error());
  return Create(std::move(*pixels), file.stem().string(), options);
}

std::expected<std::shared_ptr<Texture>, std::string> Texture::OpenPam(const std::filesystem::path& file,
                                                                      TextureOptions options) {
  std::ifstream stream(file, std::ios::binary);
  std::map<std::string, int> header;
  // Lines that are not a key and a value are skipped. A value that is no number becomes 0: nobody
  // reads that of TUPLTYPE, but a size or depth of 0 is refused below.
  for (std::string line; std::getline(stream, line) && line != "ENDHDR";) {
    const auto words = SplitWords(line);
    if (words.size() == 2) header[words[0]] = ParseInt(words[1]).value_or(0);
  }

  Bitmap size;
  size.Width = header["WIDTH"];
  size.Height = header["HEIGHT"];
  // The line ENDHDR has just been consumed, so the pixels start here. A missing file or header end
  // leaves the stream failed, which the check below catches.
  const std::streamoff offset = stream.tellg();
  const std::streamoff bytes = stream.seekg(0, std::ios::end).tellg() - offset;
  // A picture of 3 by 2 needs 24 bytes after the header. The product is taken as a streamoff
  // because that of two ints could overflow.
  if (!stream || header["DEPTH"] != 4 || std::min(size.Width, size.Height) < 1 ||
      bytes / 4 != std::streamoff{size.Width} * size.Height) {
    return std::unexpected(file.string() + ": The picture is missing or damaged.");
  }

  auto texture = Create(std::move(size), file.stem().string(), options);
  texture->_file = file;
  texture->_fileOffset = offset;
  return texture;
}

// The target's size decides how many rows are read: at 100 pixels a row and 4 bytes a pixel, row 3
// starts at byte 1200, and 800 bytes take two rows. The caller keeps both within the picture.
void Texture::ReadRows(int first, std::span<uint8_t> target) const {
  const std::streamoff start = std::streamoff{first} * Width() * BytesPerPixel(Format());
  if (_file.empty()) {
    std::copy_n(_pixels.Pixels.begin() + start, target.size(), target.begin());
  } else if (std::ifstream stream(_file, std::ios::binary);
             !stream.seekg(_fileOffset + start).read(reinterpret_cast<char*>(target.data()), std::ssize(target))) {
    throw std::runtime_error(_file.string() + ": The picture can no longer be read.");
  }
}

const std::shared_ptr<Texture>& Texture::SoftDisc() {
  static const std::shared_ptr<Texture> disc = Create(PaintSoftDisc(), "SoftDisc");
  return disc;
}

std::shared_ptr<const Texture> Texture::Named(std::string_view key) {
  try {
    return Assets().LoadNow<Texture>(key);
  } catch (const AssetError& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

void Texture::Write(int x, int y, const Bitmap& patch) {
  const size_t pixelSize = BytesPerPixel(_pixels.Format);
  if (!_file.empty() || BytesPerPixel(patch.Format) != int(pixelSize) || x < 0 || y < 0 || x + patch.Width > Width() ||
      y + patch.Height > Height()) {
    throw std::invalid_argument("The patch does not fit the texture " + _name + ".");
  }
  // Leaves the count and the changed rows alone, and keeps the loop from indexing an empty buffer.
  if (patch.Pixels.empty()) return;
  ++writeCount;

  const size_t rowSize = patch.Width * pixelSize;
  for (int row = 0; row < patch.Height; ++row) {
    std::copy_n(&patch.Pixels[row * rowSize], rowSize, &_pixels.Pixels[(size_t(y + row) * Width() + x) * pixelSize]);
  }
  // An empty range must not be merged: four rows written at y = 10 would give 0..14 instead of
  // 10..14. A later patch of rows 2..5 widens that to 2..14, with the rows between included.
  const bool untouched = _changed.First == _changed.End;
  _changed = {untouched ? y : std::min(y, _changed.First), std::max(y + patch.Height, _changed.End)};
}

}  // namespace corvane::engine

void corvane::Codec<corvane::engine::TexturePtr>::Read(engine::TexturePtr& picture, const Json& json,
                                                       ReadContext& context) {
  // An empty key means no picture, and is not looked up or logged as an error.
  const auto key = FromJson<std::string>(json, context);
  picture = key.empty() ? nullptr : engine::Texture::Named(key);
}

corvane::Json corvane::Codec<corvane::engine::TexturePtr>::Write(const engine::TexturePtr& picture) {
  return picture ? Json(picture->Name()) : Json();
}
