#include "engine/render/smoothing_governor.h"

#include <algorithm>

namespace corvane::engine {
namespace {

constexpr size_t FramesJudged = 9;

// In seconds. A step costs less than twice as much as the one below it, so a step up is not followed by one down.
constexpr double TooSlow = 0.029;
constexpr double RoomToSpare = 0.014;

}  // namespace

void SmoothingGovernor::Record(double seconds) {
  _recent.push_back(seconds);
  if (_recent.size() < FramesJudged) return;
  std::ranges::sort(_recent);
  const double median = _recent[FramesJudged / 2];
  _recent.clear();

  const int step = median > TooSlow ? -1 : median < RoomToSpare ? 1 : 0;
  _choice = Antialiasing(std::clamp(int(_choice) + step, int(Antialiasing::None), int(Antialiasing::Multisampling)));
}

}  // namespace corvane::engine
