#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "game/battle/playback/i_guard_parts.h"

namespace corvane::guards {

/// Hands a tap on a guard to the hangar cell that it stands in. Added to guards that are lent for equipping.
class GuardClickHandler final : public engine::Component,
                                public engine::IPressHandler,
                                public battle::IGuardAttachment {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  glm::vec2 _pressPosition{0};
};

}  // namespace corvane::guards
