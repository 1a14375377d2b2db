#pragma once

#include "core/callback.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/axis.h"

namespace corvane::ui {

/// After a delay, scrolls a bar on (never back) until an element has reached a fixed marker on the screen.
class ContainerScreenAligner final : public engine::Component {
 public:
  static void Describe(Fields<ContainerScreenAligner>& f);

  void AlignHorizontalTween(Ref<engine::RectTransform> moving, Callback<void()> callback = {});
  void AlignVerticalTween(Ref<engine::RectTransform> moving, Callback<void()> callback = {});
  /// Stops without calling back.
  void Dispose() { _move.Stop(); }

 private:
  void Align(engine::Axis axis, Ref<engine::RectTransform> moving, Callback<void()> callback);
  Routine Move(engine::Axis axis, Ref<engine::RectTransform> moving, Callback<void()> callback);

  Ref<engine::RectTransform> _marker;
  Ref<engine::Scrollbar> _scrollbar;
  RoutineHandle _move;
  /// Lengths of the bar a second.
  float _speed = 300;
  float _delay = 0.5f;
};

}  // namespace corvane::ui
