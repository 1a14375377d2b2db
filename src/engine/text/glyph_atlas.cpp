#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace corvane::engine {
namespace {

constexpr int PageSize = 1024;
constexpr int MostPages = 4;
constexpr int Rim = 1;
constexpr int ShelfStep = 4;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
  static GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphRequest& request) {
  if (const auto found = _entries.find(request); found != _entries.end()) return found->second;
  Entry entry = Pack(FontFace::Get(request.Face).Rasterise(request));
  return _entries[request] = std::move(entry);
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& glyph) {
  const glm::ivec2 size = glm::ivec2(glyph.Image.Width, glyph.Image.Height) + 2 * Rim;
  if (glyph.Image.Pixels.empty() || std::max(size.x, size.y) > PageSize) return {};
  const glm::ivec2 at = Allocate(size);
  _page->Write(at.x + Rim, at.y + Rim, glyph.Image);
  return {.Picture = {.Page = _page, .Region = Rect::FromMinMax(at, at + size)},
          .Corner = {glyph.Bearing.x - Rim, glyph.Bearing.y + Rim - size.y}};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
  const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
  for (Shelf& shelf : _shelves)
    if (shelf.Height == height && shelf.Used + size.x <= PageSize)
      return {std::exchange(shelf.Used, shelf.Used + size.x), shelf.Top};

  int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
  if (!_page || top + height > PageSize) {
    StartPage();
    top = 0;
  }
  _shelves.push_back({top, height, size.x});
  return {0, top};
}

void GlyphAtlas::StartPage() {
  if (++_pageCount > MostPages) {
    _entries.clear();
    _pageCount = 1;
  }
  _page = Texture::Create(Bitmap(PageSize, PageSize), "Glyphs");
  _shelves.clear();
}

}  // namespace corvane::engine
