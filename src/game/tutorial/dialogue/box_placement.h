// Where the tutorial's compact box slides to, so that it leaves in sight what the screen under it shows.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/rect.h"

namespace corvane::tutorial {

/// What the screen under the box shows, in pixels: what a line needs the player to see (the objects marked
/// `KeptInSight`), and the rest of what the player reads there (labels, icons, small pictures).
struct ScreenReading {
  std::vector<engine::Rect> Marked;
  std::vector<engine::Rect> Read;
};

/// How much of each a box covers, in square pixels. Less of what is marked is better, whatever else it covers.
struct Coverage {
  float Marked = 0;
  float Read = 0;

  float Total() const { return Marked + Read; }
  bool IsNone() const { return Total() <= 0; }
  bool IsBetterThan(const Coverage& other) const {
    return Marked != other.Marked ? Marked < other.Marked : Read < other.Read;
  }
};

Coverage CoverageOf(const engine::Rect& box, const ScreenReading& reading);

/// The room that the box may slide in.
struct BoxRoom {
  /// The screen's size, in pixels.
  glm::vec2 Screen{0};
  /// Pixels to a canvas unit.
  float Unit = 1;
};

struct BoxSlide {
  /// From the box's place, in canvas units.
  glm::vec2 Slide{0};
  Coverage Covered;
};

/// The nearest slide of a box from `home` that covers least: along its row as far as the screen's sides, and at each
/// step along it up or down by at most half its height, within the screen's top and bottom. The box stays home
/// where a slide would uncover only a little of what it reads there, but not where it would uncover some of what is
/// marked.
BoxSlide FindBoxSlide(const engine::Rect& home, const ScreenReading& reading, const BoxRoom& room);

}  // namespace corvane::tutorial
