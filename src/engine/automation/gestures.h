// A player's hands: input posted to the window over several frames, so that it takes the same way as real input.
// Points are screen pixels from the bottom left. Each task ends once its last event has been handled.
#pragma once

#include <string>

#include "core/async.h"
#include "engine/render/input_event.h"

namespace corvane::engine::Gestures {

Async<> Tap(glm::vec2 point, double holdSeconds = 0);
/// With `fling`, lets go while still moving.
Async<> Drag(glm::vec2 from, glm::vec2 to, bool fling = false);
/// The two halves of a drag.
Async<> Carry(glm::vec2 from, glm::vec2 to, bool fling = false);
Async<> LetGo();
/// Notches: y is positive away from the player.
Async<> TurnWheel(glm::vec2 point, glm::vec2 notches);
/// `press` gives the key and its modifiers.
Async<> PressKey(InputEvent press);
Async<> TypeText(std::string text);

}  // namespace corvane::engine::Gestures
