/*
 * Loads a sheet of sprites from a JSON description and finds sprites in it by name. Loading
 * decodes the description into plain entries, loads the page textures, and then checks each entry
 * against its page before making a sprite of it. The first fault ends the load with an error, so
 * no partly filled atlas is returned.
 */
#include "engine/render/atlas.h"

#include "core/fields.h"
#include "core/ordered_map.h"
#include "engine/render/read_file.h"

namespace corvane::engine {
namespace {

// One sprite as the description states it. Its size is required; the other fields keep these
// defaults when absent.
struct SpriteEntry {
  int Page = 0;
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
  std::vector<float> Border{0, 0, 0, 0};
  float Scale = 1;

  static void Describe(Fields<SpriteEntry>& f) {
    f("page", &SpriteEntry::Page);
    f("x", &SpriteEntry::X);
    f("y", &SpriteEntry::Y);
    f("w", &SpriteEntry::Width).Required();
    f("h", &SpriteEntry::Height).Required();
    f("border", &SpriteEntry::Border);
    f("scale", &SpriteEntry::Scale);
  }
};

struct SheetEntry {
  std::vector<std::string> Pages;
  OrderedMap<std::string, SpriteEntry> Sprites;

  static void Describe(Fields<SheetEntry>& f) {
    f("pages", &SheetEntry::Pages).Required();
    f("sprites", &SheetEntry::Sprites).Required();
  }
};

}  // namespace

std::expected<Atlas, std::string> Atlas::Load(const std::filesystem::path& file) {
  return DecodeFile(file, [&](std::span<const uint8_t> text) -> std::expected<Atlas, std::string> {
    const auto sheet = FromJson<SheetEntry>(ParseJson({reinterpret_cast<const char*>(text.data()), text.size()}));
    std::vector<TexturePtr> pages;
    for (const std::string& name : sheet.Pages) {
      // Page names are relative to the folder of the description. Their order matters, as sprites
      // refer to pages by index.
      auto page = Texture::Load(file.parent_path() / name, {.Mipmaps = true});
      if (!page) return std::unexpected(page.error());
      pages.push_back(*page);
    }

    Atlas atlas;
    atlas._name = file.stem().string();
    for (const auto& [name, entry] : sheet.Sprites) {
      const Rect region{entry.X, entry.Y, entry.Width, entry.Height};
      // The cast turns a negative page into a huge number, so one comparison rejects both ends. It
      // must come before the page is indexed, just as the border's size is checked before its four
      // values are read. On a page 256 wide, a sprite at x = 200 with width 80 would end at 280
      // and is refused.
      if (size_t(entry.Page) >= pages.size() || !Rect::FromMinMax({0, 0}, pages[entry.Page]->Size()).Contains(region) ||
          entry.Border.size() != 4 || entry.Scale <= 0) {
        return std::unexpected("The sprite " + name + " does not fit its page.");
      }
      const Insets border{entry.Border[0], entry.Border[1], entry.Border[2], entry.Border[3]};
      atlas._sprites[name] = {name, pages[entry.Page], region, border, entry.Scale};
    }
    return atlas;
  });
}

Sprite Atlas::Find(std::string_view name) const {
  // The map's transparent comparison lets a `string_view` be looked up without making a string.
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? Sprite() : found->second;
}

}  // namespace corvane::engine
