#pragma once

#include <span>

#include "core/ref.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// Marks a canvas of the interface: the "GUI" canvas of the static scene, under which the local views live, carries
/// one, and the composition root binds it. Every live one is listed, for whatever must reach all the interface's
/// canvases at once. Main thread only.
class UiCanvas final : public engine::Component {
 public:
  /// In the order in which they woke.
  static std::span<const Ref<UiCanvas>> Canvases();

 private:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace corvane::ui
