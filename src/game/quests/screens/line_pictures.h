#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fields_fwd.h"
#include "engine/render/sprite.h"

namespace corvane::quests {

/// The picture of a quest line, by the id that its terms go by: `<pictures><item line="51" sprite="..."/></pictures>`.
struct LinePicture {
  static void Describe(Fields<LinePicture>& f);

  std::string Line;
  engine::Sprite Sprite;
};

/// The picture of that line; none when it has no picture.
engine::Sprite PictureOfLine(const std::vector<LinePicture>& pictures, std::string_view line);

}  // namespace corvane::quests
