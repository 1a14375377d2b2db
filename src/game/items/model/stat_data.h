#pragma once

#include <string>

namespace corvane::items {

/// How a row of a comparison reads: the right record against the left one, which is the candidate. So `LessThan` and
/// `Added` are gains.
enum class StatComparisonResult { Equal, GreaterThan, LessThan, Added, Removed, AddedButNegative, RemovedAndNegative };

/// What one stat row shows (also known as `Stat::Data`).
struct StatData {
  std::string Identifier;
  std::string Name;
  std::string TooltipMessage;
  float Value = 0;
  float DeltaValue = 0;
  /// The value is a fraction, shown as a percentage.
  bool IsModifier = false;
  StatComparisonResult Result = StatComparisonResult::Equal;
};

/// A widget that shows one stat.
class IStatDisplayer {
 public:
  virtual ~IStatDisplayer() = default;

  virtual void ChangeStat(const StatData& data) = 0;
  virtual void SetAsGain() = 0;
  virtual void SetAsLoss() = 0;
  virtual void SetAsAdded() = 0;
  virtual void SetAsRemoved() = 0;
  virtual void SetAsEqual() = 0;
};

}  // namespace corvane::items
