#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane::engine {

/// How the edges of models are smoothed, from the cheapest to the best.
enum class Antialiasing : uint8_t {
  None,
  /// A filter over the finished picture.
  Filter,
  Multisampling,
};

/// Finds the best smoothing that a software driver can afford at 30 frames a second, which depends on the machine, the
/// window's size and the scene. It goes by the median of some frames, so that a hitch changes nothing. A step that
/// proved too slow is taken again only where what it was seen to cost over the step below would fit.
class SmoothingGovernor {
 public:
  Antialiasing Choice() const { return _choice; }
  /// How long a frame took to draw with the present choice.
  void Record(double seconds);

 private:
  static constexpr size_t Steps = size_t(Antialiasing::Multisampling) + 1;

  Antialiasing _choice = Antialiasing::Multisampling;
  std::vector<double> _recent;
  /// For each step, how many times as long as the step below it its frames took when it was last given up; 0 where
  /// it has not been.
  std::array<double, Steps> _costOverBelow{};
  /// The median of the step just given up, until the step below it has been judged.
  double _givenUpMedian = 0;
};

}  // namespace corvane::engine
