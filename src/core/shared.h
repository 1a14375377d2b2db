#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "core/object.h"
#include "core/type_id.h"

namespace corvane {

/// A record with an identity, which several holders read and change: a unit, a wallet, a synced document.
/// A shared pointer that throws `MissingObject` when used empty. Equality is identity.
template <class T>
class Shared {
 public:
  using Element = T;

  Shared() = default;
  Shared(std::nullptr_t) {}
  explicit Shared(std::shared_ptr<T> value) : _value(std::move(value)) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Shared(const Shared<U>& other) : _value(other.Pointer()) {}

  explicit operator bool() const { return _value != nullptr; }
  T* Get() const { return _value.get(); }
  T* operator->() const {
    if (!_value) detail::ThrowMissing(TypeName<T>());
    return _value.get();
  }
  T& operator*() const { return *operator->(); }

  /// The same record as one of its subtypes; empty when it is not one.
  template <class U>
  Shared<U> As() const {
    return Shared<U>(std::dynamic_pointer_cast<U>(_value));
  }

  void Reset() { _value.reset(); }
  const std::shared_ptr<T>& Pointer() const { return _value; }

  bool operator==(const Shared&) const = default;

 private:
  std::shared_ptr<T> _value;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// Gives a value an identity: `Share(ItemData{...})`.
template <class T>
Shared<T> Share(T value) {
  return MakeShared<T>(std::move(value));
}

}  // namespace corvane

template <class T>
struct std::hash<corvane::Shared<T>> {
  std::size_t operator()(const corvane::Shared<T>& shared) const { return std::hash<T*>()(shared.Get()); }
};
