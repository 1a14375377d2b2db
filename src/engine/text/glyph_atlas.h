#pragma once

#include <map>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/text/font_face.h"

namespace corvane::engine {

// Rasterised glyphs, packed into pages as they are first asked for: the glyphs of outline faces as coverage, a byte a
// pixel, and those of colour faces on pages of their own. Meshes keep their pages alive, so an atlas that has grown too
// big simply starts anew. Main thread only.
class GlyphAtlas {
 public:
  // A larger glyph is rasterised at this size and stretched.
  static constexpr float GreatestSize = 256;

  struct Entry {
    Sprite Picture;       // Empty for a blank. It has a clear rim, so that filtering cuts off nothing.
    glm::vec2 Corner{0};  // From the pen to the picture's bottom left, in pixels, y up.
  };

  // The one that all labels share. It outlasts a restart.
  static GlyphAtlas& Instance();

  // Valid until the next call.
  const Entry& Find(const GlyphRequest& request);

 private:
  struct Shelf {
    int Top = 0;
    int Height = 0;
    int Used = 0;
  };
  // The page that glyphs of one format are packed into.
  struct Sheet {
    std::shared_ptr<Texture> Page;
    std::vector<Shelf> Shelves;
  };

  Entry Pack(const GlyphBitmap& glyph);
  glm::ivec2 Allocate(Sheet& sheet, glm::ivec2 size, PixelFormat format);
  void StartPage(Sheet& sheet, PixelFormat format);

  std::map<GlyphRequest, Entry> _entries;
  Sheet _coverage;
  Sheet _colour;
  int _pageCount = 0;
};

}  // namespace corvane::engine
