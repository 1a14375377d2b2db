/*
 * Scrolls a bar frame by frame until an element's centre reaches that of a marker. Both public
 * tweens lead to Align, which keeps a single running routine, and Move does the waiting and the
 * scrolling.
 */
#include "game/ui/layout/container_screen_aligner.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/ui/scrollbar.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(ContainerScreenAligner);

void ContainerScreenAligner::Describe(Fields<ContainerScreenAligner>& f) {
  f("marker", &ContainerScreenAligner::_marker).Required();
  f("scrollbar", &ContainerScreenAligner::_scrollbar).Required();
  f("speed", &ContainerScreenAligner::_speed);
  f("delay", &ContainerScreenAligner::_delay);
}

void ContainerScreenAligner::AlignHorizontalTween(Ref<RectTransform> moving, Callback<void()> callback) {
  Align(Horizontal, std::move(moving), std::move(callback));
}

void ContainerScreenAligner::AlignVerticalTween(Ref<RectTransform> moving, Callback<void()> callback) {
  Align(Vertical, std::move(moving), std::move(callback));
}

void ContainerScreenAligner::Align(Axis axis, Ref<RectTransform> moving, Callback<void()> callback) {
  // One handle serves both axes, so a new move ends the one before it, whose callback is then not
  // called.
  _move.Stop();
  _move = StartRoutine(Move(axis, std::move(moving), std::move(callback)));
}

Routine ContainerScreenAligner::Move(Axis axis, Ref<RectTransform> moving, Callback<void()> callback) {
  co_await Delay(_delay);
  // Either may have gone during the delay; the routine then ends without the callback.
  if (!_marker || !moving) co_return;
  // Read once, after the delay, so the goal stays put even if the marker moves later.
  const float goal = _marker->ScreenRect().Center()[axis];
  // A horizontal list ends at 1 and moves its content leftwards; a vertical one ends at 0 and moves it upwards.
  const float limit = axis == Horizontal ? 1 : 0;
  const float way = axis == Horizontal ? 1 : -1;
  // With the marker at 400, an element at 700 on a horizontal list is 300 short and scrolls on;
  // one at 300 is already past, so the callback comes at once.
  while (moving && (moving->ScreenRect().Center()[axis] - goal) * way > 0) {
    _scrollbar->SetValue(_scrollbar->Value() + way * _speed * Time::Delta());
    // An element near the end of the list may never reach the marker; the callback still follows.
    if (Approximately(_scrollbar->Value(), limit)) break;
    co_await NextFrame();
  }
  callback();
}

}  // namespace corvane::ui
