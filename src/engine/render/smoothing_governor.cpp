#include "engine/render/smoothing_governor.h"

#include <algorithm>

namespace corvane::engine {
namespace {

constexpr size_t FramesJudged = 9;

// In seconds. Where a step costs less than twice as much as the one below it, a step up is not followed by one down;
// where it was seen to cost more, it is taken only if it would fit.
constexpr double TooSlow = 0.029;
constexpr double RoomToSpare = 0.014;

}  // namespace

void SmoothingGovernor::Record(double seconds) {
  _recent.push_back(seconds);
  if (_recent.size() < FramesJudged) return;
  std::ranges::sort(_recent);
  const double median = _recent[FramesJudged / 2];
  _recent.clear();

  const auto now = size_t(_choice);
  if (_givenUpMedian > 0) {
    _costOverBelow[now + 1] = _givenUpMedian / std::max(median, 1e-6);
    _givenUpMedian = 0;
  }
  if (median > TooSlow && now > 0) {
    _givenUpMedian = median;
    _choice = Antialiasing(now - 1);
  } else if (median < RoomToSpare && now + 1 < Steps &&
             (_costOverBelow[now + 1] == 0 || median * _costOverBelow[now + 1] < TooSlow)) {
    _choice = Antialiasing(now + 1);
  }
}

}  // namespace corvane::engine
