#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/input_event.h"

union SDL_Event;

namespace corvane::engine {

/// Turns the system's events into InputEvents. Part of the Window.
class EventTranslator {
 public:
  /// The window's size in the desktop's points and in pixels, which differ on a dense screen.
  void SetSize(glm::ivec2 points, glm::ivec2 pixels);
  /// Nothing for an event that the game does not care about.
  std::optional<InputEvent> Translate(const SDL_Event& event);

 private:
  std::optional<InputEvent> Mouse(InputEvent::Kind kind, int button, glm::ivec2 point);
  InputEvent Finger(InputEvent::Kind kind, int64_t finger, glm::vec2 fraction);

  glm::vec2 _points{1};
  glm::vec2 _pixels{1};
  glm::vec2 _mouse{0};
  /// The system's id of each finger that is down, at the place of our id for it.
  std::vector<std::optional<int64_t>> _fingers;
};

}  // namespace corvane::engine
