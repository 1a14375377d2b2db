#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace corvane {

/// Pseudo-random numbers that depend on the seed alone, on every platform (xoshiro256**). A value: whoever needs a
/// sequence owns one. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0);

  /// A seed from the operating system, for the program's entry point to hand out.
  static std::uint64_t SystemSeed();

  std::uint64_t Next();
  /// From `min` up to, and not including, `max`; `min` if that range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  /// From 0 up to, and not including, 1.
  float Value();
  double NextDouble();
  bool Chance(double probability);
  /// From 0 up to, and not including, `count`. Throws `std::out_of_range` if that is 0.
  std::size_t Index(std::size_t count);
  /// Lower-case hexadecimal digits, for ids.
  std::string HexDigits(std::size_t count);

  /// An independent generator, so that one consumer's draws do not shift another's.
  Random Fork() { return Random(Next()); }

  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Index(std::size(list))];
  }

  template <class List>
  void Shuffle(List& list) {
    using std::swap;
    for (std::size_t left = std::size(list); left > 1; --left) swap(list[left - 1], list[Index(left)]);
  }

 private:
  std::array<std::uint64_t, 4> _state{};
};

}  // namespace corvane
