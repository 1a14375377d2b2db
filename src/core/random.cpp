/*
 * Draws numbers from four words of state. After seeding, `Next` alone advances them and the other
 * draws build on it, so one extra draw shifts all later results.
 */
#include "core/random.h"

#include <bit>
#include <random>

namespace corvane {

Random::Random(std::uint64_t seed) {
  // SplitMix64 spreads the seed, so that neighbouring seeds give unrelated sequences.
  for (std::uint64_t& word : _state) {
    word = seed += 0x9E3779B97F4A7C15;
    word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
    word = (word ^ word >> 27) * 0x94D049BB133111EB;
    word ^= word >> 31;
  }
}

std::uint64_t Random::SystemSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

std::uint64_t Random::Next() {
  const std::uint64_t result = std::rotl(_state[1] * 5, 7) * 9;
  const std::uint64_t shifted = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= shifted;
  _state[3] = std::rotl(_state[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first because `max - min` can overflow an int: from -2147483648 to 2147483647 the
  // count is 4294967295.
  const auto count = static_cast<std::size_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Index(count)));
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

float Random::Value() {
  // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
  return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

double Random::NextDouble() {
  return static_cast<double>(Next() >> 11) * 0x1p-53;
}

bool Random::Chance(double probability) {
  // At 0 this never holds and at 1 it always does, yet a number is drawn either way.
  return NextDouble() < probability;
}

std::size_t Random::Index(std::size_t count) {
  if (count == 0) throw std::out_of_range("There is nothing to pick from");
  // Draws below the threshold would favour the small results.
  const std::uint64_t threshold = -std::uint64_t{count} % count;
  // For a count of 6 the threshold is 2^64 mod 6 = 4: draws 0 to 3 are repeated, leaving a
  // multiple of 6.
  std::uint64_t draw = Next();
  while (draw < threshold) draw = Next();
  return static_cast<std::size_t>(draw % count);
}

std::string Random::HexDigits(std::size_t count) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text(count, '0');
  for (char& digit : text) digit = Pick(Digits);
  return text;
}

}  // namespace corvane
