#pragma once

#include <algorithm>

#include "game/challenges/model/task.h"
#include "game/data/localization/localization_extension.h"

namespace corvane::challenges {

/// Writes "2/5" into a text of the term "Parameter/Fraction", and returns that share.
inline float BindProgress(engine::LocalizedText& text, const Task& task) {
  const auto requirement = std::max<std::int64_t>(task.Requirement, 1);
  const auto progress = std::clamp<std::int64_t>(task.Progress, 0, requirement);
  data::BindFraction(text, static_cast<int>(progress), static_cast<int>(requirement));
  return static_cast<float>(progress) / static_cast<float>(requirement);
}

}  // namespace corvane::challenges
