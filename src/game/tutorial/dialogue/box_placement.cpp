#include "game/tutorial/dialogue/box_placement.h"

#include <algorithm>

namespace corvane::tutorial {
namespace {

/// The box slides at this step, keeps this far from the screen's sides, and slides only for this share less of what
/// it reads covered.
constexpr float SlideStep = 24;
constexpr float Edge = 16;
constexpr float SlideGain = 0.25f;

float Covered(const engine::Rect& box, const std::vector<engine::Rect>& areas) {
  float covered = 0;
  for (const engine::Rect& area : areas) {
    if (!box.Overlaps(area)) continue;
    const engine::Rect common = box.Intersection(area);
    covered += common.Width * common.Height;
  }
  return covered;
}

engine::Rect Moved(const engine::Rect& box, glm::vec2 by) {
  return {box.X + by.x, box.Y + by.y, box.Width, box.Height};
}

/// From the place outwards, both ways, at a step, and last to the very edge of the room on each side: a step short of
/// it may be all that a box needs to clear what stands beside it.
std::vector<float> AlongRow(float least, float most) {
  std::vector<float> slides{0};
  if (least > 0 || most < 0) return slides;
  const auto add = [&](float slide) {
    if (std::ranges::find(slides, slide) == slides.end()) slides.push_back(slide);
  };
  for (float step = SlideStep; step < std::max(most, -least) + SlideStep; step += SlideStep) {
    add(std::min(step, most));
    add(std::max(-step, least));
  }
  return slides;
}

}  // namespace

Coverage CoverageOf(const engine::Rect& box, const ScreenReading& reading) {
  return {.Marked = Covered(box, reading.Marked), .Read = Covered(box, reading.Read)};
}

BoxSlide FindBoxSlide(const engine::Rect& home, const ScreenReading& reading, const BoxRoom& room) {
  const float unit = room.Unit;
  const float edge = Edge * unit;
  const std::vector<float> along = AlongRow((edge - home.X) / unit, (room.Screen.x - edge - home.XMax()) / unit);
  std::vector<float> across{0};
  for (float step = SlideStep; step <= home.Height / unit / 2; step += SlideStep)
    across.insert(across.end(), {-step, step});
  // A slide across the row keeps the box within the screen's top and bottom.
  const auto fits = [&](const engine::Rect& moved) { return moved.Y >= edge && moved.YMax() <= room.Screen.y - edge; };

  const BoxSlide atHome{.Covered = CoverageOf(home, reading)};
  BoxSlide best = atHome;
  // The first place that covers nothing is the nearest such place, and so the choice.
  for (auto x = along.begin(); x != along.end() && !best.Covered.IsNone(); ++x) {
    for (auto y = across.begin(); y != across.end() && !best.Covered.IsNone(); ++y) {
      const glm::vec2 slide{*x, *y};
      const engine::Rect moved = Moved(home, slide * unit);
      if (slide == glm::vec2(0) || (slide.y != 0 && !fits(moved))) continue;
      const Coverage covered = CoverageOf(moved, reading);
      if (covered.IsBetterThan(best.Covered)) best = {slide, covered};
    }
  }
  // A small gain is not worth leaving the place written for the line, unless it uncovers what must be seen.
  if (best.Covered.Marked == atHome.Covered.Marked && best.Covered.Read > atHome.Covered.Read * (1 - SlideGain))
    return atHome;
  return best;
}

}  // namespace corvane::tutorial
