/*
 * Gives UI tests a canvas to fill from XML, a mouse to move over it and boxes to compare. Show
 * builds the canvas and must come before anything is looked up, since lookups start from Root.
 * Tests count from the top left while the engine counts from the bottom, so points and boxes are
 * turned over on their way through.
 */
#pragma once

#include <ostream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/ui/canvas_system.h"
#include "support/test_engine.h"

namespace corvane::engine {

// GoogleTest finds this by the argument's namespace and prints a failed comparison of boxes with
// it.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.X << " " << rect.Y << " " << rect.Width << "x" << rect.Height;
}

/// A canvas of 1280x720 and a mouse. Points and boxes are counted from the top left, as templates count them.
class UiTest : public testing::Test {
 protected:
  void Show(std::string_view xml) {
    Root = Engine.Build(fmt::format("<Canvas>{}</Canvas>", xml));
    Engine.Frames();
  }

  template <class T = RectTransform>
  T& Get(std::string_view id) {
    // The id must exist and its object must carry a T, as neither is checked.
    return *Root->FindDescendant(id)->GetComponent<T>();
  }

  Rect Box(std::string_view id) {
    // Rounding lets tests compare boxes exactly. The upper edge is YMax, so a box that touches the
    // top of the screen gets 0.
    const Rect rect = Get(id).ScreenRect();
    return {std::round(rect.X), std::round(Window::ScreenSize().y - rect.YMax()), std::round(rect.Width),
            std::round(rect.Height)};
  }

  static glm::vec2 OnScreen(glm::vec2 point) { return {point.x, Window::ScreenSize().y - point.y}; }

  void Post(InputEvent event) {
    Engine.Engine.GetWindow().Post(std::move(event));
    Engine.Frames();
  }
  void Down(glm::vec2 at) { Post({.Type = InputEvent::Kind::PointerDown, .Position = OnScreen(at)}); }
  void Move(glm::vec2 to) { Post({.Type = InputEvent::Kind::PointerMove, .Position = OnScreen(to)}); }
  void Up(glm::vec2 at) { Post({.Type = InputEvent::Kind::PointerUp, .Position = OnScreen(at)}); }
  void Tap(glm::vec2 at) {
    Down(at);
    Up(at);
  }
  /// Leaves the button held.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 5) {
    Down(from);
    // More frames make the same way slower: 200 in 5 moves is 40 a move. The last move lands
    // exactly on the end point.
    for (int frame = 1; frame <= frames; ++frame) Move(glm::mix(from, to, float(frame) / frames));
  }

  std::string HitAt(glm::vec2 point) {
    const Ref<SceneObject> target = GetSystem<EventSystem>().HitFirst(OnScreen(point)).Target;
    return target ? target->Name() : "";
  }

  test::TestEngine Engine;
  Ref<SceneObject> Root;
};

}  // namespace corvane::engine
