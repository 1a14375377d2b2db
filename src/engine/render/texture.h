#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "core/codec_fwd.h"
#include "core/memory_use.h"
#include "engine/render/bitmap.h"

namespace corvane::engine {

struct TextureOptions {
  /// Tiles outside 0..1 instead of stretching the edge.
  bool Repeat = false;
  /// For a picture that is drawn much smaller than it is.
  bool Mipmaps = false;
};

/// A picture that can be drawn, shared by whatever shows it. It needs no graphics context: the GpuDevice copies it when
/// it is first drawn, and lets the copy go when the last holder does. It may be made on a worker, and belongs to the
/// main thread from then on.
///
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right, like the rows of a Bitmap.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// The rows First..End-1.
  struct Rows {
    int First = 0;
    int End = 0;
  };

  static std::shared_ptr<Texture> Create(Bitmap pixels, std::string name = {}, TextureOptions options = {});
  /// A PNG or JPEG is decoded now. An uncompressed PAM stays in its file, and takes memory only on the GPU once drawn.
  static std::expected<std::shared_ptr<Texture>, std::string> Load(const std::filesystem::path& file,
                                                                   TextureOptions options = {});
  /// A white disc that fades smoothly to its rim: glows, sparks, shadows. Its middle column suits a beam.
  static const std::shared_ptr<Texture>& SoftDisc();
  /// A picture of the catalogue's "textures" folder, which repeats and has mipmaps: a surface's tiled detail. Logs
  /// the error and gives null when there is none.
  static std::shared_ptr<const Texture> Named(std::string_view key);

  Texture(Bitmap pixels, std::string name, TextureOptions options);

  const std::string& Name() const { return _name; }
  int Width() const { return _pixels.Width; }
  int Height() const { return _pixels.Height; }
  glm::vec2 Size() const { return {_pixels.Width, _pixels.Height}; }
  PixelFormat Format() const { return _pixels.Format; }
  /// Without any pixels for a picture that stays in its file.
  const Bitmap& Pixels() const { return _pixels; }
  /// Fills `target` with whole rows, from row `first` on. Throws when the picture's file can no longer be read.
  void ReadRows(int first, std::span<uint8_t> target) const;
  const TextureOptions& Options() const { return _options; }

  /// Copies `patch` to (x, y) from the top left: a new glyph, a video frame. It must fit, and have the same format.
  void Write(int x, int y, const Bitmap& patch);

  /// How many times any texture has been written to: a picture that shows one may have changed when this has.
  static uint64_t WriteCount() { return writeCount; }
  /// For the GpuDevice: the rows written since the last call.
  Rows TakeChangedRows() const { return std::exchange(_changed, {}); }

 private:
  static std::expected<std::shared_ptr<Texture>, std::string> OpenPam(const std::filesystem::path& file,
                                                                      TextureOptions options);

  Bitmap _pixels;
  HeldBytes _held;
  std::filesystem::path _file;
  std::streamoff _fileOffset = 0;
  std::string _name;
  TextureOptions _options;
  mutable Rows _changed;
  static inline uint64_t writeCount = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace corvane::engine

/// By its key in the catalogue's "textures" folder.
template <>
struct corvane::Codec<corvane::engine::TexturePtr> {
  static void Read(engine::TexturePtr& picture, const Json& json, ReadContext& context);
  static Json Write(const engine::TexturePtr& picture);
};
