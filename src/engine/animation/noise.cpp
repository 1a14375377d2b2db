/*
 * Makes repeatable noise without tables or state, by hashing whole-number grid points and blending
 * smoothly between neighbours.
 */
#include "engine/animation/noise.h"

#include <cmath>

namespace corvane::engine {
namespace {

/// A fixed value in 0..1 for each point of a whole-number grid.
float LatticeValue(int x, uint32_t y) {
  // The + 1 keeps point 0, 0 from hashing to 0, which the steps below would leave at 0.
  uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1u + (y + 1) * 0x85EBCA77u;
  bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
  bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

float Fade(float t) {
  return t * t * (3 - 2 * t);
}

float PlaneNoise(glm::vec2 position) {
  const glm::ivec2 cell(glm::floor(position));
  const glm::vec2 inside = glm::fract(position);
  const auto row = [&](int y) {
    const auto line = static_cast<uint32_t>(y);
    return std::lerp(LatticeValue(cell.x, line), LatticeValue(cell.x + 1, line), Fade(inside.x));
  };
  return std::lerp(row(cell.y), row(cell.y + 1), Fade(inside.y));
}

}  // namespace

float Noise(float position, uint32_t channel) {
  const int cell = static_cast<int>(std::floor(position));
  const float t = glm::fract(position);
  // Slopes lie in -2..2. The steepest case, 2 on the left and -2 on the right, meets at 1 halfway,
  // which bounds the noise.
  const auto slope = [channel](int at) { return LatticeValue(at, channel) * 4 - 2; };
  return std::lerp(slope(cell) * t, slope(cell + 1) * (t - 1), Fade(t));
}

glm::vec3 Noise3(float position, uint32_t channel) {
  // Takes up three channels in a row, so starts less than 3 apart share some of them.
  return {Noise(position, channel), Noise(position, channel + 1), Noise(position, channel + 2)};
}

float CloudNoise(glm::vec2 position) {
  // The weights add up to 7, which keeps the sum in 0..1.
  return (4 * PlaneNoise(position) + 2 * PlaneNoise(position * 2.1f) + PlaneNoise(position * 4.3f)) / 7;
}

}  // namespace corvane::engine
