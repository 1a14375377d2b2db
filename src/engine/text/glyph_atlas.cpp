/*
 * Caches each glyph under its request. One that is not yet known is rasterised, given a place on a
 * shelf of the sheet for its pixel format, and written there. Shelves fill sideways and stack one
 * after another; when a page has no room left, its sheet moves on to a new one.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace corvane::engine {
namespace {

constexpr int PageSize = 1024;
constexpr int MostPages = 4;
constexpr int Rim = 1;
// Shelf heights are multiples of this, so glyphs of nearly one height share a shelf: 17 and 19
// both go to 20.
constexpr int ShelfStep = 4;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
  static GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphRequest& request) {
  if (const auto found = _entries.find(request); found != _entries.end()) return found->second;
  // Packs before it touches the map, since a new page may clear the map.
  Entry entry = Pack(FontFace::Get(request.Face).Rasterise(request));
  return _entries[request] = std::move(entry);
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& glyph) {
  const glm::ivec2 size = glm::ivec2(glyph.Image.Width, glyph.Image.Height) + 2 * Rim;
  // The empty entry is cached as well, so a blank is rasterised once.
  if (glyph.Image.Pixels.empty() || std::max(size.x, size.y) > PageSize) return {};
  const PixelFormat format = glyph.Image.Format;
  Sheet& sheet = format == PixelFormat::Coverage ? _coverage : _colour;
  const glm::ivec2 at = Allocate(sheet, size, format);
  sheet.Page->Write(at.x + Rim, at.y + Rim, glyph.Image);
  return {.Picture = {.Page = sheet.Page, .Region = Rect::FromMinMax(at, at + size)},
          .Corner = {glyph.Bearing.x - Rim, glyph.Bearing.y + Rim - size.y}};
}

glm::ivec2 GlyphAtlas::Allocate(Sheet& sheet, glm::ivec2 size, PixelFormat format) {
  const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
  for (Shelf& shelf : sheet.Shelves)
    if (shelf.Height == height && shelf.Used + size.x <= PageSize)
      return {std::exchange(shelf.Used, shelf.Used + size.x), shelf.Top};

  int top = sheet.Shelves.empty() ? 0 : sheet.Shelves.back().Top + sheet.Shelves.back().Height;
  if (!sheet.Page || top + height > PageSize) {
    StartPage(sheet, format);
    top = 0;
  }
  sheet.Shelves.push_back({top, height, size.x});
  return {0, top};
}

void GlyphAtlas::StartPage(Sheet& sheet, PixelFormat format) {
  // The count covers both sheets. A fifth page drops every entry, and the count restarts at the
  // page made below.
  if (++_pageCount > MostPages) {
    _entries.clear();
    // Both formats start anew: the meshes keep the pages that they show.
    (&sheet == &_coverage ? _colour : _coverage) = {};
    _pageCount = 1;
  }
  sheet = {.Page = Texture::Create(Bitmap(PageSize, PageSize, format), "Glyphs")};
}

}  // namespace corvane::engine
