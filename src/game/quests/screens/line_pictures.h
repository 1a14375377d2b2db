#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fields_fwd.h"
#include "engine/render/sprite.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::quests {

/// The picture of a quest line, by the id that its terms go by: `<pictures><item line="51" sprite="..."/></pictures>`.
struct LinePicture {
  static void Describe(Fields<LinePicture>& f);

  std::string Line;
  engine::Sprite Sprite;
};

/// The picture of that line; none when it has no picture.
engine::Sprite PictureOfLine(const std::vector<LinePicture>& pictures, std::string_view line);

/// The phase of the tutorial that a quest line belongs to: `<tutorialLines><item line="50" state="HomeQuests"/>`.
struct LinePhase {
  static void Describe(Fields<LinePhase>& f);

  int Line = 0;
  tutorial::ETutorialState State = tutorial::ETutorialState::None;
};

/// The phase of that line; None for a line of no phase.
tutorial::ETutorialState PhaseOfLine(const std::vector<LinePhase>& phases, int line);

}  // namespace corvane::quests
