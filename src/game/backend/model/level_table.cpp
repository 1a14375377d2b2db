/*
 * Works out experience spans by subtracting the totals of two levels, each looked up by a linear
 * search of the documents. With totals of 100 at level 2 and 250 at level 3, SpanOf(2, 10) and
 * SpanBefore(3, 10) both give 150.
 */
#include "game/backend/model/level_table.h"

#include <algorithm>

namespace corvane::backend {
namespace {

/// The first level that takes experience to reach.
constexpr int SecondLevel = 2;

int ClampLevel(int level, int maxLevel) {
  // The lower bound is tested first, so the result is 2 for level 1 even if maxLevel is 1.
  return level < SecondLevel ? SecondLevel : std::min(level, maxLevel);
}

}  // namespace

std::optional<std::int64_t> LevelTable::Required(int level) const {
  const auto found = std::ranges::find_if(_documents, [=](const auto& document) { return document->Level == level; });
  return found == _documents.end() ? std::nullopt : std::optional((*found)->XpRequired);
}

std::int64_t LevelTable::StartOf(int level) const {
  return level < SecondLevel ? 0 : Required(level).value_or(0);
}

std::int64_t LevelTable::SpanOf(int level, int maxLevel) const {
  if (level == maxLevel) {
    for (const auto& document : _documents) {
      // The cap has no next level to subtract from, so its own row supplies both ends.
      if (const auto cap = document.As<MaxLevelRequirements>()) return cap->NextXpRequired - cap->XpRequired;
    }
    return 0;
  }
  const int next = ClampLevel(level + 1, maxLevel);
  return level < SecondLevel ? Required(next).value_or(0) : Between(level, next);
}

std::int64_t LevelTable::SpanBefore(int level, int maxLevel) const {
  // Level 1 starts at 0, so the total of level 2 is already the span.
  if (level <= SecondLevel) return Required(level).value_or(0);
  const int reached = ClampLevel(level, maxLevel);
  return Between(reached - 1, reached);
}

std::int64_t LevelTable::Between(int fromLevel, int toLevel) const {
  const auto from = Required(fromLevel);
  const auto to = Required(toLevel);
  return from && to ? *to - *from : 0;
}

}  // namespace corvane::backend
