#pragma once

#include "engine/engine_fwd.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// Beside a label: opens the link of its text that is tapped, while it is enabled. Only web addresses open.
///
///     <Label with="OpenHyperlinks" text='Read the &lt;link="https://…"&gt;notes&lt;/link&gt;.'/>
class OpenHyperlinks final : public engine::Component, public engine::IClickHandler {
 public:
  using Requires = engine::Components<engine::Label>;

  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  // A label takes the pointer only while its links can be tapped, and leaves it to what holds it otherwise.
  void OnEnable() override;
  void OnDisable() override;
  /// A tap beside the links belongs to the nearest control that holds the label, such as the bubble of a chat line.
  void PassToHolder(const engine::PointerEvent& event);
};

}  // namespace corvane::ui
