#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/binding.h"
#include "core/dependency.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "core/owned.h"
#include "core/ref.h"
#include "core/shared.h"

namespace corvane {

/// A missing, ambiguous or circular binding.
class ContainerError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

struct Request {
  TypeId Contract;
  std::string_view Id;
  std::optional<TypeId> Consumer;
  bool Required = true;
};

/// How a parameter of one of the kinds in core/dependency.h is filled.
template <class Parameter>
struct Dependency;

template <class T>
concept PassedByValue = requires { &Dependency<std::remove_cv_t<T>>::Resolve; };

template <class Pointer>
struct MemberOf;
template <class Member, class Class>
struct MemberOf<Member Class::*> {
  using Type = Member;
};

template <class T>
struct BoundValue final : Object {
  explicit BoundValue(Shared<T> value) : Value(std::move(value)) {}
  Shared<T> Value;
};

}  // namespace detail

/// Makes the services, hands them their dependencies, and owns them. Main thread only.
///
///     container.Bind<ShopController>().As<IShopController, IDisposable>().NonLazy();
///     container.Start();
///     Ref<IShopController> shop = container.Resolve<IShopController>();
///
/// A service takes what it needs as the parameters of its one constructor, a component as those of `Construct` or
/// as the members it names (`Fill`);
/// core/dependency.h lists the kinds. What a container lacks it asks its parent for. Its services all end together,
/// so one may keep a plain reference to another; anything else keeps a `Ref`.
class Container final : public Object {
 public:
  explicit Container(Ref<Container> parent = {});
  ~Container() override;

  /// Binds a class that the container constructs, with `leading` as the first arguments.
  template <class T, class... Leading>
  Binder<T> Bind(Leading... leading) {
    return BindMethod<T>([leading...](Container& container) { return container.Instantiate<T>(leading...); });
  }

  /// Binds what `make(Container&)` returns: an `Owned<T>` for the container to keep, or a `Ref<T>` to what another
  /// owns.
  template <class T, class Make>
  Binder<T> BindMethod(Make make) {
    return Binder<T>(Add(detail::Contract::Of<T>(), std::move(make)));
  }

  /// Binds an object that another owns.
  template <class T>
  Binder<T> BindInstance(Ref<T> instance) {
    return BindMethod<T>([instance](Container&) { return instance; });
  }
  template <class T>
    requires std::is_polymorphic_v<T>
  Binder<T> BindInstance(T& instance) {
    return BindInstance(Ref<T>(instance));
  }

  /// Binds a record, which is asked for as `Shared<T>`.
  template <class T>
  Binder<detail::BoundValue<T>> BindValue(Shared<T> value) {
    return Bind<detail::BoundValue<T>>(std::move(value));
  }

  /// Binds a `Factory` whose `Create(args...)` calls `make(container, args...)`.
  template <class F, class Make>
  Binder<F> BindFactory(Make make) {
    return BindMethod<F>([make](Container& container) { return MakeOwned<F>(container.MakerOf<F>(make)); });
  }

  /// Binds a `Pool` whose objects come from `make(container)`.
  template <class P, class Make>
  Binder<P> BindPool(Make make, std::size_t initialSize = 0) {
    return BindMethod<P>([make, initialSize](Container& container) {
      Owned<P> pool = container.Instantiate<P>();
      pool->SetMaker(container.MakerOf<P>(make));
      pool->Reserve(initialSize);
      return pool;
    });
  }

  /// Removes every binding. What was made stays alive until the container ends.
  void UnbindAll();
  template <class T>
  void Unbind(std::string_view id = {}) {
    Remove(TypeId::Of<T>(), id);
  }

  template <class T>
  Ref<T> Resolve(std::string_view id = {}) {
    return Find<T>({.Contract = TypeId::Of<T>(), .Id = id});
  }
  /// Empty when nothing is bound.
  template <class T>
  Ref<T> TryResolve(std::string_view id = {}) {
    return Find<T>({.Contract = TypeId::Of<T>(), .Id = id, .Required = false});
  }
  /// Every binding of the contract: this container's, then its parents'.
  template <class T>
  std::vector<Ref<T>> ResolveAll() {
    return Typed<T>(FindAll(TypeId::Of<T>(), true));
  }
  /// A parameter of any kind, for code that cannot take it by injection: `Get<Owned<KelmarTimer>>()`.
  template <detail::PassedByValue Parameter>
  Parameter Get() {
    return detail::Dependency<Parameter>::Resolve(*this, {});
  }

  /// One instance for each contract of each binding of this container that is `Base` or derives from it, in binding
  /// order: a service bound under two such contracts is listed twice, and two services bound under one are both listed.
  template <class Base>
  std::vector<Ref<Base>> ResolveContractsOf() {
    std::vector<Ref<Base>> instances;
    for (const Shared<detail::Binding>& binding : std::vector(_bindings)) {
      if (!binding->Id.empty() || binding->Consumer) continue;
      for (const detail::Contract& contract : std::vector(binding->Contracts)) {
        try {
          contract.ThrowPointer();
        } catch (const Base*) {
          instances.push_back(Provide(*binding, contract.Type, false).Whole.template As<Base>());
        } catch (const void*) {  // NOLINT(bugprone-empty-catch): another contract
        }
      }
    }
    return instances;
  }

  /// Constructs a `T` for the caller to own, from `leading` and then from the bindings.
  template <class T, class... Leading>
  Owned<T> Instantiate(Leading&&... leading) {
    return InstantiateWith<T>(std::index_sequence<>(), std::forward<Leading>(leading)...);
  }

  /// Calls a method with its parameters taken from the bindings: `Call(card, &Card::Construct)`.
  template <class T, class Class, class R, class... Parameters>
  R Call(T& object, R (Class::*method)(Parameters...)) {
    return (object.*method)(Supply<Parameters>(TypeId::Of<T>())...);
  }

  /// Sets members from the bindings as `Call` fills parameters, one after another in the order given:
  /// `Fill<&Card::_wallet, &Card::_shop>(card)`.
  template <auto... Members, class T>
  void Fill(T& object) {
    ((object.*Members = Supply<typename detail::MemberOf<decltype(Members)>::Type>(TypeId::Of<T>())), ...);
  }

  /// Keeps an object for as long as the services live.
  template <class T>
  Ref<T> Adopt(Owned<T> object) {
    Ref<T> ref = object.GetRef();
    _owned.push_back(std::move(object));
    return ref;
  }

  /// A child that this container owns, and ticks and disposes with itself. The caller binds and starts it.
  Container& CreateSubContainer();
  Ref<Container> Parent() const { return _parent; }

  /// True from construction until `Start` or `ResolveEagerBindings`.
  bool IsInstalling() const { return _installing; }
  /// Makes the eager services. For a context that injects its components before the services are initialised.
  void ResolveEagerBindings();
  /// Makes the eager services and initialises each `IInitializable`.
  void Start();
  void Tick();
  /// Disposes each `IDisposable`, once. The services stay alive.
  void Dispose();

 protected:
  void OnRetired() override;

 private:
  template <class>
  friend struct detail::Dependency;
  friend void* detail::ResolveLazily(const Ref<Container>&, TypeId, bool, detail::Life&);

  struct Found {
    void* AsContract = nullptr;
    Ref<Object> Whole;
    Owned<Object> Ownership;
  };

  /// Stands in for a constructor parameter of `Consumer`, and turns into whatever that is.
  template <class Consumer>
  struct Argument {
    template <class T>
      requires(!detail::PassedByValue<T> && !std::same_as<std::remove_cv_t<T>, Consumer>)
    operator T&() const {
      return Source.Supply<T&>(TypeId::Of<Consumer>());
    }
    template <detail::PassedByValue T>
    operator T() const {
      return Source.Supply<T>(TypeId::Of<Consumer>());
    }
    Container& Source;
  };
  template <class Consumer, std::size_t>
  using ArgumentAt = Argument<Consumer>;

  static constexpr std::size_t MostDependencies = 32;

  template <class T, std::size_t... Index, class... Leading>
  Owned<T> InstantiateWith(std::index_sequence<Index...>, Leading&&... leading) {
    if constexpr (std::is_constructible_v<T, Leading..., ArgumentAt<T, Index>...>) {
      return MakeOwned<T>(std::forward<Leading>(leading)..., ArgumentAt<T, Index>{*this}...);
    } else if constexpr (sizeof...(Index) < MostDependencies) {
      return InstantiateWith<T>(std::make_index_sequence<sizeof...(Index) + 1>(), std::forward<Leading>(leading)...);
    } else {
      static_assert(false, "the class is abstract, or has no public constructor that takes dependencies");
    }
  }

  template <class Parameter>
  decltype(auto) Supply(TypeId consumer) {
    using Bare = std::remove_cvref_t<Parameter>;
    if constexpr (detail::PassedByValue<Bare>) {
      return detail::Dependency<Bare>::Resolve(*this, consumer);
    } else {
      static_assert(std::is_lvalue_reference_v<Parameter>, "see core/dependency.h for what can be injected");
      return *Find<Bare>({.Contract = TypeId::Of<Bare>(), .Consumer = consumer});
    }
  }

  template <class Target, class Make>
  typename Target::Maker MakerOf(Make make) {
    return {this,
            [this, make]<class... Args>(Args&&... args) -> std::invoke_result_t<const Make&, Container&, Args...> {
              return make(*this, std::forward<Args>(args)...);
            }};
  }

  template <class T>
  static Ref<T> Typed(const Found& found) {
    return Ref<T>(static_cast<T*>(found.AsContract), found.Whole.GetLife());
  }
  template <class T>
  static std::vector<Ref<T>> Typed(const std::vector<Found>& all) {
    std::vector<Ref<T>> instances;
    instances.reserve(all.size());
    for (const Found& found : all) instances.push_back(Typed<T>(found));
    return instances;
  }
  template <class T>
  Ref<T> Find(const detail::Request& request) {
    return Typed<T>(Locate(request));
  }

  detail::Binding& Add(detail::Contract contract, std::function<detail::Product(Container&)> source);
  void Remove(TypeId contract, std::string_view id);
  std::vector<detail::Contract> Contracts() const;

  /// With `transfer`, the ownership of a transient instance goes to the caller.
  Found Locate(const detail::Request& request, bool transfer = false);
  std::vector<Found> FindAll(TypeId contract, bool withParents);
  Shared<detail::Binding> Match(const detail::Request& request) const;
  Found Provide(detail::Binding& binding, TypeId contract, bool transfer);

  Ref<Container> _parent;
  std::vector<Shared<detail::Binding>> _bindings;
  std::vector<Owned<Object>> _owned;
  std::vector<Ref<Container>> _children;
  std::vector<Ref<ITickable>> _tickables;
  std::vector<Ref<IDisposable>> _disposables;
  bool _installing = true;
};

namespace detail {

using Consumer = std::optional<TypeId>;

template <class T>
struct Dependency<Ref<T>> {
  static Ref<T> Resolve(Container& container, Consumer consumer) {
    return container.Find<T>({.Contract = TypeId::Of<T>(), .Consumer = consumer});
  }
};

template <class T, Literal Id, bool Required>
struct Dependency<Qualified<T, Id, Required>> {
  static Qualified<T, Id, Required> Resolve(Container& container, Consumer consumer) {
    return Qualified<T, Id, Required>(container.Find<T>({TypeId::Of<T>(), Id.View(), consumer, Required}));
  }
};

template <class T>
struct Dependency<Lazy<T>> {
  static Lazy<T> Resolve(Container& container, Consumer) { return Lazy<T>(Ref<Container>(container)); }
};

template <class T>
struct Dependency<std::vector<Ref<T>>> {
  static std::vector<Ref<T>> Resolve(Container& container, Consumer) { return container.ResolveAll<T>(); }
};

template <class T>
struct Dependency<Owned<T>> {
  static Owned<T> Resolve(Container& container, Consumer consumer) {
    auto found = container.Locate({.Contract = TypeId::Of<T>(), .Consumer = consumer}, true);
    return Owned<T>(std::move(found.Ownership), static_cast<T*>(found.AsContract));
  }
};

template <class T>
struct Dependency<Shared<T>> {
  static Shared<T> Resolve(Container& container, Consumer consumer) {
    return Dependency<Ref<BoundValue<T>>>::Resolve(container, consumer)->Value;
  }
};

}  // namespace detail
}  // namespace corvane
