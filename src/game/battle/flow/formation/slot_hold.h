#pragma once

#include "core/event.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace corvane::battle {

/// Calls `onHeld` in every frame in which a pointer is down on its interface object.
class SlotHold final : public engine::Component, public engine::IPressHandler {
 public:
  static void Describe(Fields<SlotHold>& f);

  void OnPointerDown(const engine::PointerEvent&) override { _isHolding = true; }
  void OnPointerUp(const engine::PointerEvent&) override { _isHolding = false; }

 private:
  void Update() override;
  void OnDisable() override { _isHolding = false; }

  Event<> _onHeld;
  bool _isHolding = false;
};

}  // namespace corvane::battle
