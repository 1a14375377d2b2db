#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/object.h"
#include "core/ref.h"
#include "core/type_id.h"

namespace corvane {

template <class Signature>
class Callback;

/// The only callable that is ever stored. It is skipped once its owner is destroyed.
///
///     {this, &Shop::OnBought}            an owner and one of its methods
///     {this, [this, id] { Show(id); }}   an owner and a lambda, which may capture the owner and values
///     [] { Restart(); }                  a lambda without captures, or a function
///
/// The target may leave out all of the arguments, and a `Callback<void(...)>` ignores its result, so a coroutine
/// method is a valid target. Calling an empty or skipped callback does nothing and gives a default result.
template <class R, class... Args>
class Callback<R(Args...)> {
  template <class F, class... Bound>
  static constexpr bool Accepts =
      std::is_invocable_r_v<R, F&, Bound..., Args...> || std::is_invocable_r_v<R, F&, Bound...>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires((std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>) && Accepts<F>)
  Callback(F function) : _target(std::make_shared<Function<F>>(std::move(function))) {}

  template <class Owner, class F>
    requires(!std::is_member_function_pointer_v<F> && Accepts<F>)
  Callback(Owner* owner, F function)
      : _owner(detail::ObjectOf(*owner).GetLife()), _target(std::make_shared<Function<F>>(std::move(function))) {}

  template <class Owner, class M>
    requires(std::is_member_function_pointer_v<M> && Accepts<M, Owner*>)
  Callback(Owner* owner, M method)
      : _owner(detail::ObjectOf(*owner).GetLife()), _target(std::make_shared<Method<Owner, M>>(owner, method)) {}

  template <class Owner, class F>
  Callback(const Ref<Owner>& owner, F function) : Callback(&*owner, std::move(function)) {}

  /// Whether a call would do anything.
  explicit operator bool() const { return _target && !_owner.HasEnded(); }

  R operator()(Args... args) const {
    if (!*this) return R();
    const auto target = _target;  // The target may overwrite this callback.
    return target->Call(std::forward<Args>(args)...);
  }

  bool IsOwnedBy(const Object& owner) const { return _owner == owner.GetLife(); }

  /// Method callbacks are equal by owner and method; any other equals only its own copies.
  bool operator==(const Callback& other) const {
    if (_target == other._target) return true;
    return _target && other._target && _owner == other._owner && _target->Equals(*other._target);
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual R Call(Args&&... args) = 0;
    virtual bool Equals(const Target&) const { return false; }
  };

  template <class F, class... All>
  static R Invoke(F& function, All&&... all) {
    if constexpr (std::is_void_v<R>) {
      static_cast<void>(std::invoke(function, std::forward<All>(all)...));
    } else {
      return std::invoke(function, std::forward<All>(all)...);
    }
  }

  template <class F>
  struct Function final : Target {
    explicit Function(F function) : Value(std::move(function)) {}
    R Call([[maybe_unused]] Args&&... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return Invoke(Value, std::forward<Args>(args)...);
      } else {
        return Invoke(Value);
      }
    }
    F Value;
  };

  template <class Owner, class M>
  struct Method final : Target {
    Method(Owner* self, M method) : Self(self), Value(method) {}
    R Call([[maybe_unused]] Args&&... args) override {
      if constexpr (std::is_invocable_v<M, Owner*, Args...>) {
        return Invoke(Value, Self, std::forward<Args>(args)...);
      } else {
        return Invoke(Value, Self);
      }
    }
    bool Equals(const Target& other) const override {
      const auto* method = dynamic_cast<const Method*>(&other);
      return method && method->Value == Value;
    }
    Owner* Self;
    M Value;
  };

  detail::Life _owner;
  std::shared_ptr<Target> _target;
};

}  // namespace corvane
