#pragma once

#include <memory>

#include "core/object.h"

namespace corvane::engine {

/// A subsystem's shared state and its place in the frame. The Engine owns one of each registered class, for as long as
/// it lives (a restart of the game leaves them alone), and destroys them in the reverse order of their making.
///
///   class TweenSystem : public System { void OnAnimate() override; };
///   CORVANE_SYSTEM(TweenSystem, 0);        // in the .cpp; within a phase, a lower order runs first
///   GetSystem<TweenSystem>().Add(...);     // from anywhere, also from another system's constructor
///
/// A frame: OnInput, components' FixedUpdate, Start and Update, the scheduler's update, OnAnimate, components'
/// LateUpdate, the scheduler's late update, OnLayout, OnDraw, OnFrameEnd, deferred destruction.
class System : public Object {
 public:
  virtual void OnInput() {}
  virtual void OnAnimate() {}
  virtual void OnLayout() {}
  /// Headless, only frames of which a picture is wanted are drawn: keep no other work here.
  virtual void OnDraw() {}
  virtual void OnFrameEnd() {}
};

namespace detail {

/// A registered system class. `Instance` is set while the engine holds one.
struct SystemSlot {
  System* (*Make)() = nullptr;
  int Order = 0;
  System* Instance = nullptr;
};

template <class T>
inline SystemSlot SlotOf;

bool RegisterSystem(SystemSlot& slot, System* (*make)(), int order);
System& MakeSystem(SystemSlot& slot);

// For the Engine.
void StartSystems();
void RunSystems(void (System::*phase)());
void StopSystems();

}  // namespace detail

/// Throws when no Engine exists.
template <class T>
T& GetSystem() {
  detail::SystemSlot& slot = detail::SlotOf<T>;
  return static_cast<T&>(slot.Instance ? *slot.Instance : detail::MakeSystem(slot));
}

/// Null when the system does not exist: for destructors, which may run while the engine shuts down.
template <class T>
T* FindSystem() {
  return static_cast<T*>(detail::SlotOf<T>.Instance);
}

}  // namespace corvane::engine

#define CORVANE_SYSTEM(Type, order)                                                                  \
  [[maybe_unused]] static const bool Type##IsRegistered = ::corvane::engine::detail::RegisterSystem( \
      ::corvane::engine::detail::SlotOf<Type>, []() -> ::corvane::engine::System* { return new Type; }, order)
