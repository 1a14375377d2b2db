/*
 * Turns the figures of things in a line into final sizes, totalling them first and then settling
 * one entry at a time.
 */
#include "engine/ui/layout_size.h"

#include <algorithm>

namespace corvane::engine {

float ShareRoom(std::span<LayoutSize> sizes, float room) {
  LayoutSize total;
  for (const LayoutSize& size : sizes) {
    total.Min += size.Min;
    total.Preferred += size.Preferred;
    total.Flexible += size.Flexible;
  }
  const float slack = total.Preferred - total.Min;
  // Minimums of 10, preferred sizes of 30 and room for 20 give 0.5, halfway between.
  const float kept = slack > 0 ? glm::clamp((room - total.Min) / slack, 0.0f, 1.0f) : 1;
  const float bonus = total.Flexible > 0 ? std::max(room - total.Preferred, 0.0f) / total.Flexible : 0;
  for (LayoutSize& size : sizes) {
    size.Preferred = std::min(glm::mix(size.Min, size.Preferred, kept) + bonus * size.Flexible, size.Max);
    room -= size.Preferred;
  }
  return room;
}

}  // namespace corvane::engine
