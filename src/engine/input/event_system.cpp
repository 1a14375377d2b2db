/*
 * Turns the frame's input events into calls on scene components. Handle first offers keys to the
 * selected object, then updates _input, then passes pointer events through Track, which refreshes
 * position, hit and hover before Press, Move or Release acts. Per pointer, a press records who may
 * get the press, the click and the drag, and later events use that record. Handlers can call back
 * into this class, so fields are changed or copied before a call goes out.
 */
#include "engine/input/event_system.h"

#include "core/log.h"
#include "core/time.h"
#include "engine/render/window.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace corvane::engine {
namespace {

using Kind = InputEvent::Kind;

/// How far a press must travel to become a drag, as a part of the screen's height.
constexpr float DragThreshold = 10.0f / 720;
constexpr double DoubleClickSeconds = 0.35;

// Null for a missing, inactive or disabled component as well as for one that is no such handler,
// so callers need just one check.
template <class Handler>
Handler* Listening(Component* component) {
  return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The nearest object, from `start` upwards, with a handler that `accepts`.
template <class Handler>
Ref<SceneObject> Nearest(const Ref<SceneObject>& start, const std::predicate<Handler&> auto& accepts) {
  for (SceneObject* object = start.Get(); object; object = object->GetParent()) {
    for (Component* component : object->AllComponents()) {
      if (Handler* handler = Listening<Handler>(component); handler && accepts(*handler)) return object;
    }
  }
  return {};
}

template <class Handler>
Ref<SceneObject> Nearest(const Ref<SceneObject>& start) {
  return Nearest<Handler>(start, [](Handler&) { return true; });
}

/// Handlers may destroy or disable anything, each other included, and an exception in one does not stop the rest.
template <class Handler>
void ForEachHandler(const Ref<SceneObject>& target, const auto& action) {
  if (!target) return;
  // GetComponents gives a list of handles, so a component destroyed by an earlier handler reads as
  // null and is skipped.
  for (const Ref<Component>& component : target->GetComponents<Component>()) {
    if (Handler* handler = Listening<Handler>(component.Get())) Log::Guard([&] { action(*handler); });
  }
}

template <class Handler, class... Parameters>
void Send(const Ref<SceneObject>& target, void (Handler::*method)(Parameters...), const auto&... arguments) {
  ForEachHandler<Handler>(target, [&](Handler& handler) { (handler.*method)(arguments...); });
}

// On a screen 720 pixels high the threshold is 10 pixels, on one 1440 high it is 20.
bool IsBeyondThreshold(glm::vec2 from, glm::vec2 to) {
  return glm::distance(from, to) >= DragThreshold * Window::ScreenSize().y;
}

}  // namespace

CORVANE_SYSTEM(EventSystem, 0);

void EventSystem::OnInput() {
  _input.BeginFrame();
  for (const InputEvent& event : Engine::Current().InputEvents()) Handle(event);
}

void EventSystem::Handle(const InputEvent& event) {
  // A key that the interface takes is not applied to _input, so code that polls input does not act
  // on it too.
  if (_enabled && event.Type == Kind::KeyDown && OfferKey(event)) return;
  _input.Apply(event);
  // While disabled, _input is still kept up to date; only the handlers go without.
  if (!_enabled) return;
  switch (event.Type) {
    case Kind::PointerDown: Press(Track(event.PointerId, event.Position)); break;
    case Kind::PointerMove: Move(Track(event.PointerId, event.Position)); break;
    case Kind::PointerUp: Release(Track(event.PointerId, event.Position), true); break;
    case Kind::PointerLeave: Hover(_pointers[LeftMousePointer], {}); break;
    case Kind::Wheel: Scroll(event); break;
    case Kind::Text: Send(Selected(), &IFocusHandler::OnText, event.Text); break;
    case Kind::FocusLost: ReleaseAll(); break;
    default: break;
  }
}

void EventSystem::SetEnabled(bool enabled) {
  // Acts only on the change from enabled to disabled, so that no press, drag or hover is left
  // open.
  if (std::exchange(_enabled, enabled) && !enabled) ReleaseAll();
}

void EventSystem::AddHitSource(Object& owner, IHitSource& source, int order) {
  // Drops sources whose owner is gone, and an earlier entry of this source, so that adding it
  // again moves it.
  std::erase_if(_sources, [&](const Source& known) { return !known.Owner || known.Hits == &source; });
  // Keeps the highest order first and the newest first among equals: with 10, 5, 5 known, another
  // 5 goes right after the 10.
  const auto behind = std::ranges::find_if(_sources, [order](const Source& known) { return known.Order <= order; });
  _sources.insert(behind, {owner, &source, order});
}

std::vector<PointerHit> EventSystem::HitAll(glm::vec2 point) {
  std::vector<PointerHit> hits;
  // Goes over a copy, so that a source added during the collecting does not break the loop.
  for (const Source& source : std::vector(_sources)) {
    if (source.Owner) source.Hits->CollectHits(point, hits);
  }
  return hits;
}

PointerHit EventSystem::HitFirst(glm::vec2 point) {
  // The first hit counts as the front one, so a source has to append its hits from front to back.
  const auto hits = HitAll(point);
  return hits.empty() ? PointerHit{} : hits.front();
}

std::optional<PointerEvent> EventSystem::LastPointerEvent(int pointerId) const {
  const auto found = _pointers.find(pointerId);
  return found == _pointers.end() ? std::nullopt : std::optional(found->second.Event);
}

void EventSystem::Select(Ref<SceneObject> object) {
  if (object == _selected) return;
  _selectedAt.reset();
  // The new selection is in place before OnDeselect runs. If that handler selects something else,
  // the check below keeps OnSelect from reaching an object that is no longer selected.
  Send(std::exchange(_selected, object), &IFocusHandler::OnDeselect);
  if (object == _selected) Send(object, &IFocusHandler::OnSelect);
}

// Clicks without a pointer: nothing is hit-tested and no pointer's state changes, so it works on
// covered objects too.
bool EventSystem::Click(SceneObject& target) {
  const Ref<SceneObject> clickable = Nearest<IClickHandler>(target);
  const glm::vec2 position(target.GetTransform().Position());
  const PointerEvent event{.Position = position, .PressPosition = position, .ClickCount = 1, .Hit = {target}};
  // Noted before the calls, since a handler may destroy the object.
  const bool found(clickable);
  Send(clickable, &IPressHandler::OnPointerDown, event);
  Send(clickable, &IPressHandler::OnPointerUp, event);
  Send(clickable, &IClickHandler::OnPointerClick, event);
  return found;
}

EventSystem::Pointer& EventSystem::Track(int id, glm::vec2 position) {
  Pointer& pointer = _pointers[id];
  PointerEvent& event = pointer.Event;
  event.PointerId = id;
  // From (100, 50) to (130, 50) the delta is (30, 0), and the new position is stored in the same
  // step.
  event.Delta = position - std::exchange(event.Position, position);
  event.Hit = HitFirst(position);
  if (event.IsPrimary()) Hover(pointer, event.Hit.Target);
  return pointer;
}

// Compares the old chain of ancestors with the new one and tells only those that differ. Moving
// between two children of one panel sends the panel nothing.
void EventSystem::Hover(Pointer& pointer, Ref<SceneObject> target) {
  std::vector<Ref<SceneObject>> now;
  for (SceneObject* object = target.Get(); object; object = object->GetParent()) now.emplace_back(object);
  const auto before = std::exchange(pointer.Hovered, now);
  for (const auto& object : before) {
    if (std::ranges::find(now, object) == now.end()) Send(object, &IHoverHandler::OnPointerExit, pointer.Event);
  }
  for (const auto& object : now) {
    if (std::ranges::find(before, object) == before.end()) Send(object, &IHoverHandler::OnPointerEnter, pointer.Event);
  }
}

void EventSystem::Press(Pointer& pointer) {
  // A second press without a release between ends the first one, without a click.
  if (pointer.IsDown) Release(pointer, false);
  PointerEvent& event = pointer.Event;
  const double now = Time::UnscaledElapsed();
  // Compares with the previous press, so this has to come before PressPosition is overwritten.
  // Presses in one place at 0, 0.3 and 0.6 seconds count 1, 2 and 3; one at 1.0 starts again at 1.
  const bool repeated = now - std::exchange(pointer.PressTime, now) < DoubleClickSeconds &&
                        !IsBeyondThreshold(event.PressPosition, event.Position);
  event.ClickCount = repeated ? event.ClickCount + 1 : 1;
  event.PressPosition = event.Position;
  event.Delta = {};

  const Ref<SceneObject> target = event.Hit.Target;
  pointer.IsDown = true;
  pointer.Origin = target;
  pointer.Pressed = Nearest<IPressHandler>(target, [](IPressHandler& handler) { return handler.TakesPresses(); });
  pointer.Clickable = Nearest<IClickHandler>(target);
  // A press on a control that is no button, a slider say, is not a click on the card that it lies in.
  if (pointer.Pressed && pointer.Clickable && !pointer.Clickable->IsWithin(*pointer.Pressed)) pointer.Clickable = {};
  // A racing drag handler at or above the target keeps the press from the controls: none is
  // pressed or clicked, though OnPotentialDrag still goes out.
  if (Nearest<IDragHandler>(target, [](IDragHandler& handler) { return handler.IsRacing(); })) {
    pointer.Pressed = pointer.Clickable = {};
  }

  // Done before OnPointerDown, so that a handler which selects itself there is not deselected
  // again.
  if (Nearest<IFocusHandler>(target) != _selected) Select({});
  Send(Ref(pointer.Pressed), &IPressHandler::OnPointerDown, event);
  // Remembers where the selected object was pressed, for IsWithinReach to test later.
  if (_selected && _selected == pointer.Pressed) _selectedAt = event.Position;
  for (SceneObject* object = target.Get(); object; object = object->GetParent()) {
    Send(object, &IDragHandler::OnPotentialDrag, event);
  }
}

void EventSystem::Move(Pointer& pointer) {
  const PointerEvent& event = pointer.Event;
  if (!pointer.IsDown) return;
  // While no handler accepts the drag, IsDragging stays false and each further move beyond the
  // threshold asks again.
  if (!event.IsDragging && IsBeyondThreshold(event.PressPosition, event.Position)) BeginDrag(pointer);
  Send(Ref(pointer.Dragged), &IDragHandler::OnDrag, event);
}

void EventSystem::BeginDrag(Pointer& pointer) {
  PointerEvent& event = pointer.Event;
  // Searches from where the press began, not from what lies under the pointer now.
  const auto dragged =
      Nearest<IDragHandler>(pointer.Origin, [&](IDragHandler& handler) { return handler.AcceptsDrag(event); });
  // An object follows one pointer at a time; a second finger on it starts no drag.
  const auto holds = [&](const auto& entry) { return entry.second.Dragged == dragged; };
  if (!dragged || std::ranges::any_of(_pointers, holds)) return;
  pointer.Dragged = dragged;
  pointer.Clickable = {};
  event.IsDragging = true;
  Send(dragged, &IDragHandler::OnBeginDrag, event);
  // The pressed object is let go early when something else takes the drag, a list around a button
  // say. With Clickable emptied above, the release will not click it.
  if (pointer.Pressed != dragged) Send(std::exchange(pointer.Pressed, {}), &IPressHandler::OnPointerUp, event);
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
  PointerEvent& event = pointer.Event;
  pointer.IsDown = false;
  const auto clickable = std::exchange(pointer.Clickable, {});
  // Settled before OnPointerUp, whose handlers may move or destroy things. The release must be
  // over the clickable object or something within it.
  const bool clicks = mayClick && clickable && event.Hit.Target && event.Hit.Target->IsWithin(*clickable);
  // Emptying each field as it is sent keeps a handler that causes another release from ending the
  // same press twice.
  Send(std::exchange(pointer.Pressed, {}), &IPressHandler::OnPointerUp, event);
  if (clicks) Send(clickable, &IClickHandler::OnPointerClick, event);
  Send(std::exchange(pointer.Dragged, {}), &IDragHandler::OnEndDrag, event);
  // Reset after OnEndDrag, whose handlers still see the event as dragging.
  event.IsDragging = false;
  // A lifted finger is over nothing.
  if (event.PointerId >= 0 || !mayClick) Hover(pointer, {});
}

void EventSystem::ReleaseAll() {
  // For a pointer that is not down the recorded targets are empty, so just its hover ends.
  for (auto& [id, pointer] : _pointers) Release(pointer, false);
}

void EventSystem::Scroll(const InputEvent& input) {
  // A copy, so that the scroll amount does not stay in the pointer's own event.
  PointerEvent event = Track(LeftMousePointer, input.Position).Event;
  event.Scroll = input.Scroll;
  Send(Nearest<IScrollHandler>(event.Hit.Target), &IScrollHandler::OnScroll, event);
}

bool EventSystem::OfferKey(const InputEvent& event) {
  const Ref<SceneObject> selected = _selected;
  bool taken = false;
  // What the selected object leaves goes on to the controls around it: an open list takes Escape and the arrows
  // while one of its rows, or the cover that closes it, holds the focus.
  for (Ref<SceneObject> node = selected; node && !taken;) {
    // Calling OnKey before looking at `taken` gives the key to every listening handler on this
    // object, even after one has taken it.
    ForEachHandler<IFocusHandler>(node, [&](IFocusHandler& handler) { taken = handler.OnKey(event) || taken; });
    node = node ? Ref<SceneObject>(node->GetParent()) : Ref<SceneObject>();
  }
  if (taken || event.Code != Key::Enter || event.IsRepeat || !selected) return taken;
  // A button keeps the focus after a popup has covered it or its screen has been parked.
  if (IsWithinReach(*selected)) Send(selected, &IFocusHandler::OnSubmit);
  // Enter goes on to _input even when it has submitted something.
  return false;
}

bool EventSystem::IsWithinReach(const SceneObject& selected) {
  // Without a pressed point, as when code made the selection, there is nothing to test and Enter
  // is let through. Otherwise that point must still hit the object or something within it.
  if (!_selectedAt) return true;
  const Ref<SceneObject> hit = HitFirst(*_selectedAt).Target;
  return hit && hit->IsWithin(selected);
}

}  // namespace corvane::engine
