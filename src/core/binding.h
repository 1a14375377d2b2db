#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/owned.h"
#include "core/ref.h"
#include "core/type_id.h"

namespace corvane {

class Container;

namespace detail {

/// A type under which a binding can be asked for.
struct Contract {
  TypeId Type;
  void* (*Cast)(Object&);
  /// Throws a null pointer to the type: catching it is the only test for a base class that needs no instance.
  void (*ThrowPointer)();

  template <class T>
  static Contract Of() {
    return {TypeId::Of<T>(), [](Object& object) -> void* { return &dynamic_cast<T&>(object); },
            [] { throw static_cast<T*>(nullptr); }};
  }
};

/// What a binding's source gives: an object, and its ownership unless someone else has that.
struct Product {
  Product() = default;
  template <class T>
  Product(Owned<T> owned) : Ownership(std::move(owned)), Instance(Ownership.GetRef()) {}
  template <class T>
  Product(const Ref<T>& ref) : Instance(const_cast<Object&>(ObjectOf(*ref))) {}

  Owned<Object> Ownership;
  Ref<Object> Instance;
};

struct Binding {
  TypeId Type;
  std::vector<Contract> Contracts;
  std::function<Product(Container&)> Source;
  std::string Id;
  std::optional<TypeId> Consumer;
  bool IsTransient = false;
  bool IsEager = false;
  bool IsBeingMade = false;
  Ref<Object> Instance;
};

}  // namespace detail

/// Refines a binding while it is being installed. Unrefined, it is one instance under its own type, made at first use.
template <class T>
class Binder {
 public:
  explicit Binder(detail::Binding& binding) : _binding(binding) {}

  /// The contracts, in place of the type itself. List the type too to keep it.
  template <class... Contracts>
  Binder& As() {
    static_assert((std::derived_from<T, Contracts> && ...), "a class is bound only as what it implements");
    _binding.Contracts = {detail::Contract::Of<Contracts>()...};
    return *this;
  }

  /// Made when the container starts.
  Binder& NonLazy() {
    _binding.IsEager = true;
    return *this;
  }

  /// A new instance for every injection.
  Binder& AsTransient() {
    _binding.IsTransient = true;
    return *this;
  }

  Binder& WithId(std::string id) {
    _binding.Id = std::move(id);
    return *this;
  }

  /// For this one class only, which prefers it to an unconditional binding.
  template <class Consumer>
  Binder& WhenInjectedInto() {
    _binding.Consumer = TypeId::Of<Consumer>();
    return *this;
  }

 private:
  detail::Binding& _binding;
};

}  // namespace corvane
