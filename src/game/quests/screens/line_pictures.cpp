/*
 * Finds what the layout pairs with a quest line: its picture by a text id, its tutorial phase by
 * number.
 */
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
  // The first match wins, so a line listed twice shows its first picture. An unlisted line gives
  // an empty sprite, which callers can test for.
  const auto found = std::ranges::find(pictures, line, &LinePicture::Line);
  return found != pictures.end() ? found->Sprite : engine::Sprite();
}

void LinePhase::Describe(Fields<LinePhase>& f) {
  f("line", &LinePhase::Line).Required();
  f("state", &LinePhase::State).Required();
}

tutorial::ETutorialState PhaseOfLine(const std::vector<LinePhase>& phases, int line) {
  const auto found = std::ranges::find(phases, line, &LinePhase::Line);
  return found != phases.end() ? found->State : tutorial::ETutorialState::None;
}

}  // namespace corvane::quests
