#pragma once

#include <optional>

#include "game/economy/model/salary.h"

namespace corvane::economy {

class ISalaryService {
 public:
  virtual ~ISalaryService() = default;

  /// The player's salary segment: -1 without segments, and their count for one that is not listed.
  virtual int Index() const = 0;
  /// A rank outside every segment, such as the 0 of an unranked player, belongs to the lowest.
  virtual std::optional<Clipsegment> GetRankSegment(int rank) const = 0;
  /// The index of the segment that holds the rank.
  virtual int IndexOfRank(int rank) const = 0;
};

}  // namespace corvane::economy
