/*
 * Opens a font file twice: with HarfBuzz, to find and place glyphs, and with FreeType, to draw
 * them. Shape turns text into glyph numbers with positions in ems; such a number in a GlyphRequest
 * lets Rasterise return its pixels. Outlines become coverage, while a colour font's stored
 * pictures are scaled to size. A face reuses one HarfBuzz buffer and changes FreeType's size and
 * transform as it draws, so calls on the same face must not overlap.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <algorithm>
#include <array>
#include <cmath>

#include <hb-ot.h>
#include <hb.h>

#include "core/log.h"
#include "platform/folders.h"

namespace corvane::engine {
namespace {

constexpr auto FaceCount = static_cast<std::size_t>(FaceId::Count);

// In the order of FaceId; cmake/Fonts.cmake puts them in place.
constexpr std::array<std::string_view, FaceCount> FaceFiles = {
    "Play-Regular.ttf",   "Play-Bold.ttf",       "Inter-Regular.otf",  "Inter-Medium.otf",
    "Inter-SemiBold.otf", "Inter-Bold.otf",      "DejaVuSansMono.ttf", "materialdesignicons-webfont.ttf",
    "DejaVuSans.ttf",     "DejaVuSans-Bold.ttf", "NotoColorEmoji.ttf"};

constexpr float SubPixels = 64;  // FreeType's 26.6 fixed point.
constexpr FT_Fixed FixedOne = 0x10000;
// The sideways shift for each unit of height: a point 10 pixels above the baseline moves 2 pixels
// to the right.
constexpr FT_Fixed Slant = FixedOne / 5;
constexpr float DefaultCapHeight = 0.7f;
constexpr int Channels = 4;

// Optional ligatures would leave the caret no place between their letters, and turn a player's "->" into an arrow.
constexpr std::array<hb_feature_t, 2> Features = {{
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

// Lets a unique_ptr free a C library's handle. A null handle is never passed to Release, so one
// that failed to open needs no special case.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

GlyphBitmap CopyCoverage(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  Bitmap image(static_cast<int>(source.width), static_cast<int>(source.rows), PixelFormat::Coverage);
  // Row by row, because FreeType's pitch, the distance between rows, may differ from the width.
  for (int y = 0; y < image.Height; ++y)
    std::copy_n(source.buffer + std::ptrdiff_t{y} * source.pitch, image.Width, &image.Pixels[size_t(y) * image.Width]);
  return {std::move(image), {glyph.left, glyph.top}};
}

// The mean of a block of premultiplied BGRA pixels, as straight RGBA.
glm::vec4 Average(const FT_Bitmap& source, glm::ivec2 from, glm::ivec2 to) {
  glm::vec4 sum{0};
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const unsigned char* pixel = source.buffer + std::ptrdiff_t{y} * source.pitch + std::ptrdiff_t{x} * Channels;
      sum += glm::vec4(pixel[2], pixel[1], pixel[0], pixel[3]);
    }
  }
  if (sum.a == 0) return sum;
  const auto area = static_cast<float>((to.x - from.x) * (to.y - from.y));
  // Dividing by the summed alpha undoes the premultiplication, so clear pixels thin the result
  // without darkening it. One opaque red pixel beside a clear one sums to (255, 0, 0, 255) and
  // gives red 255 with alpha 127.5.
  return {glm::min(glm::vec3(sum) * 255.0f / sum.a, 255.0f), sum.a / area};
}

// A colour font holds its pictures in one size only.
GlyphBitmap RasterisePicture(FT_Face face, const GlyphRequest& request) {
  // Selects the first stored size. The request's Shift, Outline and Slanted have no effect on
  // pictures.
  if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, request.Glyph, FT_LOAD_COLOR) != 0) return {};
  const FT_Bitmap& source = face->glyph->bitmap;
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) return {};

  // With a y_ppem of 128, a request for 32 pixels scales by 0.25, so a picture 136 pixels wide
  // comes out 34 wide.
  const float scale = request.Size / face->size->metrics.y_ppem;
  const glm::ivec2 full{source.width, source.rows};
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(full) * scale)), 1);
  GlyphBitmap result{Bitmap(size.x, size.y),
                     glm::round(glm::vec2(face->glyph->bitmap_left, face->glyph->bitmap_top) * scale)};
  auto out = result.Image.Pixels.begin();
  for (glm::ivec2 at{0}; at.y < size.y; ++at.y) {
    for (at.x = 0; at.x < size.x; ++at.x) {
      // Each target pixel averages its own block of the source: from 136 columns to 34, column 1
      // covers 4 to 7. When enlarging, a block can round to nothing, as column 0 does from 10 to
      // 20, so it is widened to at least one pixel.
      const glm::ivec2 from = at * full / size;
      const glm::vec4 pixel = Average(source, from, glm::max((at + 1) * full / size, from + 1));
      for (int channel = 0; channel < Channels; ++channel) *out++ = static_cast<std::uint8_t>(pixel[channel]);
    }
  }
  return result;
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, std::lround(pixels * SubPixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Takes the outer border, which fills to the whole shape grown by the radius rather than a ring.
  // The old glyph is freed and the pointer replaced.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap RasteriseOutline(FT_Face face, const GlyphRequest& request) {
  FT_Matrix slant{FixedOne, request.Slanted ? Slant : 0, 0, FixedOne};
  FT_Vector shift{std::lround(request.Shift * SubPixels), 0};
  // The transform stays set on the face, so it is written for every request; otherwise a slanted
  // glyph would leave the next one slanted too.
  FT_Set_Transform(face, &slant, &shift);
  // Light hinting sharpens the horizontal edges of letters and leaves their widths alone. It would distort pictures.
  const FT_Int32 hinting = request.Face == FaceId::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(face, 0, std::lround(request.Size * SubPixels), 0, 0) != 0 ||
      FT_Load_Glyph(face, request.Glyph, hinting | FT_LOAD_NO_BITMAP) != 0 || FT_Get_Glyph(face->glyph, &glyph) != 0)
    return {};

  if (request.Outline > 0) Grow(face->glyph->library, glyph, request.Outline);
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
  // Ownership is taken only now because growing and rendering both replace the pointer. If
  // rendering fails, the outline glyph is still there to be freed. The cast below is valid only
  // for a rendered glyph, and the pixels are copied before the owner lets go.
  const Handle<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
  return drawn ? CopyCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace

// Members are destroyed in reverse order, so Face is closed before the Library it belongs to. Keep
// Library first.
struct FontFace::Handles {
  Handle<FT_LibraryRec_, FT_Done_FreeType> Library;
  Handle<FT_FaceRec, FT_Done_Face> Face;
  Handle<hb_font_t, hb_font_destroy> Shaper;
  Handle<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
  float UnitsPerEm = 1;
  float CapHeight = DefaultCapHeight;
};

FontFace& FontFace::Get(FaceId id) {
  static std::array<std::unique_ptr<FontFace>, FaceCount> faces;
  const auto index = static_cast<std::size_t>(id);
  // Passing FaceId::Count makes at() throw, since it is one past the last index.
  if (!faces.at(index)) faces[index] = std::make_unique<FontFace>(Folder() / FaceFiles[index]);
  return *faces[index];
}

std::filesystem::path FontFace::Folder() {
  return platform::PackagedDataFolder() / "baked/fonts";
}

FontFace::FontFace(const std::filesystem::path& file) : _handles(std::make_unique<Handles>()) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0)
    Log::Error("{}: not a readable font", file.string());
  _handles->Library.reset(library);
  // Stays null when the file could not be opened, which Rasterise checks before drawing.
  _handles->Face.reset(face);

  // The local blob and face may go at the end of the constructor, as the HarfBuzz font holds its
  // own references. No scale is set, so its measurements are in font units: an advance of 1024 at
  // 2048 units per em is 0.5 em.
  const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
  const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  _handles->Shaper.reset(hb_font_create(tables.get()));
  _handles->UnitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));

  // The top of the H above the baseline serves as the cap height. Without an H or its extents the
  // default stays. GlyphOf needs the Shaper, so this comes after it is set.
  hb_glyph_extents_t capital{};
  if (const auto glyph = GlyphOf(U'H'); glyph && hb_font_get_glyph_extents(_handles->Shaper.get(), glyph, &capital))
    _handles->CapHeight = static_cast<float>(capital.y_bearing) / _handles->UnitsPerEm;
}

// Defined here because destroying the unique_ptr needs the complete Handles type.
FontFace::~FontFace() = default;

std::uint32_t FontFace::GlyphOf(char32_t character) const {
  hb_codepoint_t glyph = 0;
  hb_font_get_nominal_glyph(_handles->Shaper.get(), character, &glyph);
  return glyph;
}

float FontFace::CapHeight() const {
  return _handles->CapHeight;
}

std::vector<ShapedGlyph> FontFace::Shape(std::span<const char32_t> text, std::size_t begin, std::size_t end,
                                         bool rightToLeft) const {
  hb_buffer_t* buffer = _handles->Buffer.get();
  hb_buffer_clear_contents(buffer);
  // Passes the whole text and marks out the run, so that letters at its ends can join according to
  // their neighbours. Clusters therefore index the whole text: a run that begins at 5 has clusters
  // from 5 up, not from 0.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(begin), static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Fills in only what is still unset, here the script and language, so the direction above is
  // kept.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(_handles->Shaper.get(), buffer, Features.data(), Features.size());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = _handles->UnitsPerEm;
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i)
    glyphs[i] = {infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / em,
                 glm::vec2(positions[i].x_offset, positions[i].y_offset) / em};
  return glyphs;
}

GlyphBitmap FontFace::Rasterise(const GlyphRequest& request) {
  FT_Face face = _handles->Face.get();
  if (!face) return {};
  return FT_IS_SCALABLE(face) ? RasteriseOutline(face, request) : RasterisePicture(face, request);
}

}  // namespace corvane::engine
