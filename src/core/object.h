#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace corvane {

/// Thrown when an empty `Ref`, `Owned` or `Shared` is used. It ends in the restart notice, not in a crash.
class MissingObject : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

[[noreturn]] void ThrowMissing(std::string_view typeName);

/// What is left of an object for those who watch it. It outlives the object as long as anyone does.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : _state(other._state) {
    if (_state) ++_state->Watchers;
  }
  Life(Life&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~Life() {
    if (_state && --_state->Watchers == 0) delete _state;
  }

  static Life Begin() {
    Life life;
    life._state = new State;
    return life;
  }
  void End() const { _state->Alive = false; }

  bool IsAlive() const { return _state && _state->Alive; }
  bool HasEnded() const { return _state && !_state->Alive; }
  bool IsSet() const { return _state != nullptr; }

  /// A pinned object's memory is not released. Each unfinished member coroutine holds one pin.
  void Pin() const { ++_state->Pins; }
  void Unpin() const { --_state->Pins; }
  bool IsPinned() const { return _state->Pins > 0; }

  const void* Identity() const { return _state; }
  bool operator==(const Life&) const = default;

 private:
  struct State {
    int Watchers = 1;
    int Pins = 0;
    bool Alive = true;
  };
  State* _state = nullptr;
};

}  // namespace detail

/// The base of everything with an identity and an end: services, scene objects, components, timers.
///
/// An object has exactly one owner, which holds it in an `Owned<T>`; everyone else holds a `Ref<T>`. Its end has two
/// stages: `Retire` marks it, and its memory goes at the end of the frame, so that code further up the stack can
/// finish. Interfaces do not derive from `Object`; the class that implements them does. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return _life.IsAlive(); }

  /// For the owner: from here on references read false, callbacks are skipped and member coroutines are cancelled.
  void Retire();

  const detail::Life& GetLife() const { return _life; }

  /// How many objects are allocated; what is left at exit has leaked.
  static std::size_t AllocatedCount();

 protected:
  /// Runs once, right after the object was marked. An owner of other objects retires them here.
  virtual void OnRetired() {}

 private:
  detail::Life _life = detail::Life::Begin();
};

namespace detail {

/// The `Object` behind a pointer to a class or to one of its interfaces.
template <class T>
const Object& ObjectOf(const T& instance) {
  if constexpr (std::derived_from<T, Object>) {
    return instance;  // NOLINT(bugprone-return-const-ref-from-parameter): callers hold the instance
  } else {
    static_assert(std::is_polymorphic_v<T>, "only an Object, or an interface of one, can be referred to");
    return dynamic_cast<const Object&>(instance);
  }
}

}  // namespace detail
}  // namespace corvane
