#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/shared.h"
#include "game/backend/model/level_requirements.h"

namespace corvane::backend {

/// The figures of the experience bar, from the documents of "LevelRequirements". One that needs a missing document
/// is 0.
class LevelTable {
 public:
  explicit LevelTable(std::vector<Shared<LevelRequirements>> documents) : _documents(std::move(documents)) {}

  /// The total experience at which the level is reached, as its document says.
  std::optional<std::int64_t> Required(int level) const;
  /// The total experience at which a character's level began.
  std::int64_t StartOf(int level) const;
  /// How much experience the level spans.
  std::int64_t SpanOf(int level, int maxLevel) const;
  /// How much the level before it did.
  std::int64_t SpanBefore(int level, int maxLevel) const;

 private:
  std::int64_t Between(int fromLevel, int toLevel) const;

  std::vector<Shared<LevelRequirements>> _documents;
};

}  // namespace corvane::backend
