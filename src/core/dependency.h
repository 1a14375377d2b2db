#pragma once

// The ways to ask the container for something, as a parameter of a constructor or of `Construct`, or as a member
// that a component has filled:
//
//   IShop&, Ref<IShop>           the one binding of that contract
//   Optional<IShop>              the same, or an empty reference
//   Named<Pool, "muzzle">        the binding with that id; OptionalNamed may be empty
//   Lazy<IShop>                  resolved at first use, which breaks a cycle
//   std::vector<Ref<IShop>>      every binding of the contract, in binding order
//   Owned<Timer>                 a new instance of a transient binding, owned by the receiver
//   Shared<Settings>             a record bound with `BindValue`
//   Container&, Ref<Container>   the container that is injecting

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/ref.h"

namespace corvane {

class Container;

/// A string literal as a template argument.
template <std::size_t Size>
struct Literal {
  constexpr Literal(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
  constexpr std::string_view View() const { return {Text, Size - 1}; }
  char Text[Size];
};

template <class T, Literal Id, bool Required>
class Qualified : public Ref<T> {
 public:
  Qualified() = default;
  explicit Qualified(Ref<T> ref) : Ref<T>(std::move(ref)) {}
};

template <class T>
using Optional = Qualified<T, "", false>;
template <class T, Literal Id>
using Named = Qualified<T, Id, true>;
template <class T, Literal Id>
using OptionalNamed = Qualified<T, Id, false>;

namespace detail {
void* ResolveLazily(const Ref<Container>& container, TypeId contract, bool required, Life& life);
}

template <class T>
class Lazy {
 public:
  Lazy() = default;
  explicit Lazy(Ref<Container> container) : _container(std::move(container)) {}
  /// Already resolved; for tests.
  explicit Lazy(T& instance) : _instance(instance) {}

  T* operator->() const { return Find(true).operator->(); }
  T& operator*() const { return *operator->(); }
  /// Empty when nothing is bound.
  Ref<T> TryGet() const { return Find(false); }

 private:
  const Ref<T>& Find(bool required) const {
    if (!_instance) {
      detail::Life life;
      void* instance = detail::ResolveLazily(_container, TypeId::Of<T>(), required, life);
      _instance = Ref<T>(static_cast<T*>(instance), std::move(life));
    }
    return _instance;
  }

  Ref<Container> _container;
  mutable Ref<T> _instance;
};

}  // namespace corvane
