#include "engine/text/inline_sprites.h"

#include <set>

#include "core/log.h"
#include "core/statics.h"
#include "engine/assets/resources.h"
#include "engine/render/atlas.h"

namespace corvane::engine {
namespace {

struct InlineSheet {
  InlineSheet() {
    const auto file = Resources::Find("atlases/Emoji.json");
    if (!file) return;
    if (auto loaded = Atlas::Load(*file))
      Sprites = std::move(*loaded);
    else
      Log::Error("{}", loaded.error());
  }

  Atlas Sprites;
  std::set<std::string> Missing;
};

Static<InlineSheet, Lifespan::UntilExit> sheet;

}  // namespace

Sprite FindInlineSprite(std::string_view name) {
  Sprite sprite = sheet->Sprites.Find(name);
  if (!sprite && sheet->Missing.emplace(name).second) Log::Error("Missing sprite: Emoji[{}]", name);
  return sprite;
}

}  // namespace corvane::engine
