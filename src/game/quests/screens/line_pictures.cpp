#include "game/quests/screens/line_pictures.h"

#include <algorithm>

#include "core/fields.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::quests {

void LinePicture::Describe(Fields<LinePicture>& f) {
  f("line", &LinePicture::Line);
  f("sprite", &LinePicture::Sprite);
}

engine::Sprite PictureOfLine(const std::vector<LinePicture>& pictures, std::string_view line) {
  const auto found = std::ranges::find(pictures, line, &LinePicture::Line);
  return found != pictures.end() ? found->Sprite : engine::Sprite();
}

}  // namespace corvane::quests
