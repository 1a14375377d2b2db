/*
 * Plain arithmetic on Width, Count and IndexSign that turns a swipe's position into an element, a
 * limited position and a snap time.
 */
#include "game/guards/model/carousel.h"

#include <algorithm>
#include <cmath>

namespace corvane::guards {

int Carousel::TargetIndex(float position) const {
  if (Width <= 0 || Count <= 0) return 0;
  // With a Width of 100, position 249 gives 2 and 250 gives 3.
  const int nearest = static_cast<int>((position * IndexSign + Width * 0.5f) / Width);
  return std::clamp(nearest, 0, Count - 1);
}

float Carousel::Clamp(float position, float overdrag) const {
  const float low = -overdrag * Width;
  const float high = Width * static_cast<float>(Count - 1) + overdrag * Width;
  // std::clamp needs ordered bounds, and an empty row without overdrag has its high end at -Width.
  return std::clamp(position, std::min(low, high), std::max(low, high));
}

float Carousel::SnapSeconds(float from, float to, float seconds) const {
  const float half = Width * 0.5f;
  const float distance = std::abs(to - from);
  // With a Width of 100, a move of 10 takes a fifth of `seconds`.
  if (half <= 0 || distance > half) return seconds;
  return seconds * distance / half;
}

}  // namespace corvane::guards
