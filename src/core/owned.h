#pragma once

#include <concepts>
#include <utility>

#include "core/object.h"
#include "core/ref.h"

namespace corvane {

namespace detail {
/// Retires the object and takes over its memory until `ReleaseRetiredObjects`.
void Discard(Object* object);

/// Frees the discarded objects that no coroutine pins. Returns whether any was freed.
bool ReleaseRetiredObjects();
}  // namespace detail

/// The one owner of an `Object`. Dropping it retires the object at once; the memory stays until the frame ends.
template <class T>
class Owned {
 public:
  Owned() = default;
  Owned(std::nullptr_t) {}
  Owned(Owned&& other) noexcept { Swap(other); }

  template <class U>
    requires(!std::same_as<U, T> && (std::same_as<T, Object> || std::convertible_to<U*, T*>))
  Owned(Owned<U>&& other) noexcept : _base(std::exchange(other._base, nullptr)) {
    U* object = std::exchange(other._object, nullptr);
    if constexpr (std::same_as<T, Object>) {
      _object = _base;
    } else {
      _object = object;
    }
  }

  /// For code that has erased the type: `object` is part of what `whole` owns.
  Owned(Owned<Object>&& whole, T* object) : _object(object), _base(std::exchange(whole._base, nullptr)) {
    whole._object = nullptr;
  }

  Owned& operator=(Owned other) noexcept {
    Swap(other);
    return *this;
  }
  ~Owned() { Reset(); }

  template <class... Args>
  static Owned Make(Args&&... args) {
    Owned owned;
    owned._base = owned._object = new T(std::forward<Args>(args)...);
    return owned;
  }

  void Reset() {
    _object = nullptr;
    if (_base) detail::Discard(std::exchange(_base, nullptr));
  }

  /// Gives up the object unretired, to an owner that will hand it to `detail::Discard` itself.
  [[nodiscard]] T* Release() {
    _base = nullptr;
    return std::exchange(_object, nullptr);
  }

  /// Unlike a `Ref`, the owner still reaches an object that it has retired.
  explicit operator bool() const { return _object != nullptr; }
  T* Get() const { return _object; }
  T* operator->() const {
    if (!_object) detail::ThrowMissing(TypeName<T>());
    return _object;
  }
  T& operator*() const { return *operator->(); }

  Ref<T> GetRef() const { return _base ? Ref<T>(_object, _base->GetLife()) : Ref<T>(); }

 private:
  template <class>
  friend class Owned;

  void Swap(Owned& other) noexcept {
    std::swap(_object, other._object);
    std::swap(_base, other._base);
  }

  T* _object = nullptr;
  Object* _base = nullptr;
};

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>::Make(std::forward<Args>(args)...);
}

}  // namespace corvane
