/*
 * Scrolls content by changing its anchored position; the offset is not stored but read back from
 * where the content lies. Drags move it at once through ScrollPhysics::Resist, while the wheel and
 * timed ScrollTo calls set up a glide. LateUpdate settles layout, lets Move advance the glide or
 * the coasting, and then lets Report compare the figures with the last ones. Scrollbars and
 * listeners therefore hear of a change in LateUpdate, not from the call that made it.
 */
#include "engine/ui/scroll_view.h"

#include "core/time.h"
#include "engine/animation/ease.h"
#include "engine/scene/component_type.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/mask.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {
namespace {

constexpr float WheelStep = 96;
constexpr float WheelSeconds = 0.15f;
constexpr float VelocitySmoothing = 15;  // Per second.
constexpr float RacingSpeed = 200;
constexpr float SmallestHandle = 0.08f;
/// Content that exceeds its viewport by less is taken to fit.
constexpr float LeastRange = 0.01f;
/// The way the content moves as the offset grows.
constexpr glm::vec2 Forwards{-1, 1};

// Vertical positions run from 1 at the top, so they are flipped; the function is its own inverse
// and serves both ways.
float FromStart(Axis axis, float normalized) {
  return axis == Horizontal ? normalized : 1 - normalized;
}

}  // namespace

CORVANE_COMPONENT(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& f) {
  f("viewport", &ScrollView::_viewport);
  f("content", &ScrollView::_content);
  f.Setter("horizontal", [](ScrollView& view, bool scrolls) { view._scrolls = {scrolls, !scrolls}; });
  f.Setter("bothWays", [](ScrollView& view, bool both) {
    // Has to run after the setter above, which switches one axis off; false leaves that choice as
    // it is.
    if (both) view._scrolls = {true, true};
  });
  f("movement", &ScrollView::_movement);
  f("inertia", &ScrollView::_inertia);
  f.Setter("horizontalScrollbar", [](ScrollView& view, Ref<Scrollbar> bar) { view._scrollbars[Horizontal] = bar; });
  f.Setter("verticalScrollbar", [](ScrollView& view, Ref<Scrollbar> bar) { view._scrollbars[Vertical] = bar; });
  f("onValueChanged", &ScrollView::OnValueChanged);
}

void ScrollView::Awake() {
  GetRect().SetCatchesPointer(true);
  Viewport().Node().GetOrAddComponent<Mask>();
  for (const Axis axis : {Horizontal, Vertical}) {
    if (!_scrollbars[axis]) continue;
    _scrollbars[axis]->OnValueChanged += {this, [this, axis](float value) {
                                            // ShowOnScrollbar sets the value too, and that must
                                            // not stop the movement it is showing.
                                            if (_showingOnScrollbar) return;
                                            StopMovement();
                                            SetNormalizedPosition(axis, value);
                                          }};
  }
}

void ScrollView::OnEnable() {
  // Forgetting both makes the next LateUpdate settle layout and compare against blank figures, so
  // that bars and listeners catch up after time away.
  _reported = {};
  _settledAtMarks.reset();
}

void ScrollView::OnDisable() {
  _dragging = false;
  // A glide cut short is sent on to its target, which is passed by value, so ScrollTo can clear
  // the glide it came from.
  if (_glide) ScrollTo(_glide->To);
  StopMovement();
}

RectTransform& ScrollView::Viewport() const {
  return _viewport ? *_viewport : GetRect();
}

Ref<RectTransform> ScrollView::Content() const {
  const auto children = Viewport().Node().Children();
  return _content || children.empty() ? _content : RectTransform::Of(children.front());
}

void ScrollView::SetContent(Ref<RectTransform> content) {
  _content = std::move(content);
  StopMovement();
}

glm::vec2 ScrollView::Range() const {
  const Ref<RectTransform> content = Content();
  const glm::vec2 excess =
      content ? content->Size() * glm::vec2(content->LocalScale()) - Viewport().Size() : glm::vec2(0);
  // The step gives 0 below LeastRange, so content of 400 in a viewport of 500 has a range of 0,
  // not -100.
  return excess * glm::step(LeastRange, excess);
}

glm::vec2 ScrollView::Offset() const {
  const Ref<RectTransform> content = Content();
  if (!content) return glm::vec2(0);
  const Rect view = Viewport().LocalRect();
  const Rect box = content->RectIn(Viewport());
  // Content that is smaller than the viewport rests where its pivot puts it.
  const glm::vec2 rest =
      glm::max(view.Size() - box.Size(), 0.0f) * glm::vec2(content->Pivot().x, 1 - content->Pivot().y);
  // Content whose top is 300 above the viewport's has a vertical offset of 300. Content of 300 in
  // a viewport of 500 with a centred pivot stands 100 below the top, and its rest of 200 * 0.5
  // brings that to 0.
  return glm::vec2(view.X - box.X, box.YMax() - view.YMax()) + rest;
}

void ScrollView::SetOffset(Axis axis, float offset) {
  const Ref<RectTransform> content = Content();
  // A non-finite offset is dropped, as it would stay in the position and spoil each later
  // difference. The content is moved by a difference so that its anchors need not be known.
  if (!content || !std::isfinite(offset)) return;
  glm::vec2 step(0);
  step[axis] = offset - Offset()[axis];
  if (std::abs(step[axis]) > LeastRange) content->SetAnchoredPosition(content->AnchoredPosition() + step * Forwards);
}

glm::vec2 ScrollView::NormalizedPosition() const {
  const glm::vec2 offset = Offset(), range = Range();
  const auto along = [&](Axis axis) { return FromStart(axis, range[axis] > 0 ? offset[axis] / range[axis] : 0); };
  return {along(Horizontal), along(Vertical)};
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  GetRect().RebuildLayout();
  // The glide ends on both axes, but the other axis keeps its velocity.
  _glide.reset();
  _velocity[axis] = 0;
  SetOffset(axis, FromStart(axis, position) * Range()[axis]);
}

void ScrollView::ScrollTo(glm::vec2 offset, float seconds) {
  GetRect().RebuildLayout();
  StopMovement();
  const glm::vec2 from = Offset();
  const glm::vec2 range = Range();
  glm::vec2 to = from;
  for (const Axis axis : {Horizontal, Vertical}) {
    if (_scrolls[axis] || range[axis] > 0) to[axis] = std::clamp(offset[axis], 0.0f, range[axis]);
  }
  // A glide is advanced by LateUpdate, so an inactive view jumps instead.
  if (seconds > 0 && IsActiveAndEnabled()) {
    _glide = Glide{from, to, seconds};
    return;
  }
  for (const Axis axis : {Horizontal, Vertical}) SetOffset(axis, to[axis]);
}

void ScrollView::CenterOn(const RectTransform& target, float seconds) {
  GetRect().RebuildLayout();
  ScrollTo(Offset() + (Viewport().LocalRect().Center() - target.RectIn(Viewport()).Center()) * Forwards, seconds);
}

void ScrollView::StopMovement() {
  _velocity = {};
  _glide.reset();
}

ScrollPhysics ScrollView::PhysicsAlong(Axis axis) const {
  return {_movement, Range()[axis], Viewport().Size()[axis]};
}

bool ScrollView::IsRacing() const {
  return glm::length(_velocity) > RacingSpeed;
}

void ScrollView::OnPotentialDrag(const PointerEvent& event) {
  if (event.IsPrimary()) StopMovement();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) {
  const glm::vec2 way = glm::abs(event.Position - event.PressPosition);
  if (_scrolls[way.x > way.y ? Horizontal : Vertical]) return true;
  // A drag across the grain is still this view's, unless one further out has a use for it.
  const SceneObject* parent = Node().GetParent();
  return !parent || !parent->GetComponentInParent<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!event.IsPrimary() || !IsActiveAndEnabled()) return;
  StopMovement();
  _dragging = true;
  // The event's own movement is taken off, so that the first step of the drag counts too.
  _dragStartPoint = Viewport().ScreenToLocal(event.Position - event.Delta);
  _dragStartOffset = _lastDragOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging || !event.IsPrimary()) return;
  // Worked out from the start of the drag, not step by step: Resist has to see the whole pull, or
  // it would act on offsets that it has already reduced.
  const glm::vec2 wanted = _dragStartOffset + (Viewport().ScreenToLocal(event.Position) - _dragStartPoint) * Forwards;
  for (const Axis axis : {Horizontal, Vertical}) {
    if (_scrolls[axis]) SetOffset(axis, PhysicsAlong(axis).Resist(wanted[axis]));
  }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  // The velocity gathered in Move is kept, and Coast takes over from it.
  if (event.IsPrimary()) _dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (_dragging) return;
  const glm::vec2 notches(event.Scroll.x, -event.Scroll.y);
  // A wheel has one axis, and serves whichever one the view has.
  const glm::vec2 step = _scrolls[Horizontal] && _scrolls[Vertical]
                             ? notches
                             : glm::vec2(_scrolls[Horizontal], _scrolls[Vertical]) * (notches.x + notches.y);
  // Counting from the glide's target lets quick notches add up: from 0, a second one aims at 192
  // even if the first has come only to 50.
  ScrollTo((_glide ? _glide->To : Offset()) + step * WheelStep, WheelSeconds);
}

void ScrollView::LateUpdate() {
  if (!Content()) return;
  // Nothing is known about the range until the content has its size. The tree is climbed only when layout somewhere
  // has been marked since it was last found settled: a screen that is away costs little while the battle plays.
  if (_settledAtMarks != LayoutMarks()) {
    // A pass that marked nothing has left nothing pending.
    const std::uint64_t before = LayoutMarks();
    GetRect().RebuildLayout();
    // If the pass marked more, the empty value differs from any count, and the next frame settles
    // again.
    _settledAtMarks = LayoutMarks() == before ? std::optional(before) : std::nullopt;
  }
  // Comparing the reading also catches content or a viewport that was moved or resized from
  // outside.
  if (!_dragging && !_glide && _velocity == glm::vec2(0) && _settled && Read() == _reported) return;
  // Move divides by the time during a drag, so a frame of no length is passed over.
  if (Time::UnscaledDelta() > 0) Move(Time::UnscaledDelta());
  Report();
}

void ScrollView::Move(float seconds) {
  glm::vec2 offset = Offset();
  _settled = false;
  if (_dragging) {
    const glm::vec2 speed = (offset - std::exchange(_lastDragOffset, offset)) / seconds;
    if (_inertia) _velocity = Lerp(_velocity, speed, seconds * VelocitySmoothing);
    return;
  }
  if (_glide) {
    _glide->Elapsed += seconds;
    offset = glm::mix(_glide->From, _glide->To, Evaluate(Ease::OutQuad, _glide->Elapsed / _glide->Seconds));
    if (_glide->Elapsed >= _glide->Seconds) _glide.reset();
  } else {
    for (const Axis axis : {Horizontal, Vertical}) {
      if (_scrolls[axis])
        PhysicsAlong(axis).Coast(offset[axis], _velocity[axis], seconds);
      else
        _velocity[axis] = 0;
    }
    _settled = _velocity == glm::vec2(0);
  }
  for (const Axis axis : {Horizontal, Vertical}) SetOffset(axis, offset[axis]);
}

ScrollView::Reading ScrollView::Read() const {
  return {Offset(), Range(), Viewport().Size()};
}

void ScrollView::Report() {
  const Reading reading = Read();
  // Stored before the bars are updated, as ShowOnScrollbar reads it.
  if (std::exchange(_reported, reading) == reading) return;
  ShowOnScrollbar(Horizontal);
  ShowOnScrollbar(Vertical);
  OnValueChanged(NormalizedPosition());
}

void ScrollView::ShowOnScrollbar(Axis axis) {
  const Ref<Scrollbar>& bar = _scrollbars[axis];
  if (!bar) return;
  const float view = _reported.ViewSize[axis], range = _reported.Range[axis];
  bar->SetActive(range > 0);
  if (range <= 0) return;
  // A view of 400 with a range of 9600 would give a handle of 0.04, which is raised to 0.08.
  bar->SetSize(std::max(view / (view + range), SmallestHandle));
  _showingOnScrollbar = true;
  bar->SetValue(NormalizedPosition()[axis]);
  _showingOnScrollbar = false;
}

}  // namespace corvane::engine
