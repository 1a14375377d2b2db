#pragma once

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
/// window's size and the scene. It goes by the median of some frames, so that a hitch changes nothing.
class SmoothingGovernor {
 public:
  Antialiasing Choice() const { return _choice; }
  /// How long a frame took to draw with the present choice.
  void Record(double seconds);

 private:
  Antialiasing _choice = Antialiasing::Multisampling;
  std::vector<double> _recent;
};

}  // namespace corvane::engine
