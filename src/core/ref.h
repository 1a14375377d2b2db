#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "core/object.h"
#include "core/type_id.h"

namespace corvane {

/// How anything but its owner holds an `Object`, by its class or by an interface.
///
/// It owns nothing, reads false once the object is destroyed, and throws `MissingObject` when used then. `T` may be
/// a forward declaration wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _life(object ? detail::ObjectOf(*object).GetLife() : detail::Life{}) {}
  Ref(T& object) : Ref(&object) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _object(other.Get()), _life(other.GetLife()) {}

  /// For code that has erased the type: `object` is part of the object whose life is given.
  Ref(T* object, detail::Life life) : _object(object), _life(std::move(life)) {}

  explicit operator bool() const { return _life.IsAlive(); }

  /// The object, or null. For use within one expression or scope; never store the pointer.
  T* Get() const { return _life.IsAlive() ? _object : nullptr; }

  T* operator->() const {
    if (!_life.IsAlive()) detail::ThrowMissing(TypeName<T>());
    return _object;
  }
  T& operator*() const { return *operator->(); }

  /// The same object as another class or interface; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    U* cast = dynamic_cast<U*>(Get());
    return cast ? Ref<U>(cast, _life) : Ref<U>();
  }

  void Reset() { *this = Ref(); }
  const detail::Life& GetLife() const { return _life; }

  /// Two references are equal when they were made from the same object, even after its end.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _life == other.GetLife();
  }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  T* _object = nullptr;
  detail::Life _life;
};

}  // namespace corvane

template <class T>
struct std::hash<corvane::Ref<T>> {
  std::size_t operator()(const corvane::Ref<T>& ref) const {
    return std::hash<const void*>()(ref.GetLife().Identity());
  }
};
