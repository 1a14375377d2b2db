#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input/handlers.h"
#include "engine/input/input.h"
#include "engine/scene/system.h"

namespace corvane::engine {

/// Something that pointers can hit: the canvases, a camera's colliders.
class IHitSource {
 public:
  /// Appends what lies under the screen point, the frontmost first.
  virtual void CollectHits(glm::vec2 point, std::vector<PointerHit>& hits) = 0;

 protected:
  ~IHitSource() = default;
};

/// Turns the window's raw input into presses, clicks, drags and keys for the components under the pointer or in focus
/// (engine/input/handlers.h). Owned by the engine: `GetSystem<EventSystem>()`.
class EventSystem final : public System {
 public:
  /// The order of the interface among hit sources. A higher order is in front.
  static constexpr int InterfaceOrder = 1000;

  /// Delivers one event now, as if the window had reported it.
  void Handle(const InputEvent& event);
  /// Presses, releases and clicks an object without a hit test. False if nothing there takes clicks.
  bool Click(SceneObject& target);

  /// While off, nothing is delivered; presses under way end without a click.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  /// Everything under a screen point, the frontmost first.
  std::vector<PointerHit> HitAll(glm::vec2 point);
  PointerHit HitFirst(glm::vec2 point);
  /// The latest event of a pointer; none if it has had none.
  std::optional<PointerEvent> LastPointerEvent(int pointerId) const;

  /// The object that hears keys.
  Ref<SceneObject> Selected() const { return _selected; }
  /// None clears the selection.
  void Select(Ref<SceneObject> object);

  const Input& Polled() const { return _input; }
  /// The source is dropped when its owner is destroyed.
  void AddHitSource(Object& owner, IHitSource& source, int order);

  void OnInput() override;

 private:
  struct Pointer {
    PointerEvent Event;
    bool IsDown = false;
    std::vector<Ref<SceneObject>> Hovered;
    Ref<SceneObject> Origin;  ///< What the press hit.
    Ref<SceneObject> Pressed;
    Ref<SceneObject> Clickable;
    Ref<SceneObject> Dragged;
    double PressTime = 0;
  };

  struct Source {
    Ref<Object> Owner;
    IHitSource* Hits = nullptr;
    int Order = 0;
  };

  Pointer& Track(int id, glm::vec2 position);
  void Hover(Pointer& pointer, Ref<SceneObject> target);
  void Press(Pointer& pointer);
  void Move(Pointer& pointer);
  void BeginDrag(Pointer& pointer);
  void Release(Pointer& pointer, bool mayClick);
  void ReleaseAll();
  void Scroll(const InputEvent& event);
  bool OfferKey(const InputEvent& event);
  bool IsWithinReach(const SceneObject& selected);

  Input _input;
  std::map<int, Pointer> _pointers;
  std::vector<Source> _sources;
  Ref<SceneObject> _selected;
  /// Where the press was that made the selection; none if code made it.
  std::optional<glm::vec2> _selectedAt;
  bool _enabled = true;
};

}  // namespace corvane::engine
