#pragma once

#include <string_view>

#include "platform/platform_fwd.h"

namespace corvane::quests {

/// The player's choice between the quest lines as a list, the default, and as a map over the list. It is kept in the
/// preferences, and the quest screen opens on it; a button of each form switches to the other.
struct QuestLinesForm {
  static constexpr std::string_view PreferenceKey = "quest_lines_map";
  static constexpr std::string_view MapOverlay = "quests/quest_map";

  static bool IsMapChosen(const platform::Preferences& preferences);
  static void Choose(platform::Preferences& preferences, bool map);
};

}  // namespace corvane::quests
