/*
 * Finds the binding that answers a request, makes or reuses its instance, and runs the lifecycle
 * of the services. A request goes through Locate, which asks Match in this container and then up
 * the parents; the container that holds the match calls Provide, whose source may come back for
 * further dependencies. A binding caches its instance, but ownership goes to _owned, so dropping a
 * binding does not end what it made. Start fills the lists that Tick and Dispose work through.
 */
#include "core/container.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log.h"
#include "core/scope_exit.h"

namespace corvane {

using detail::Binding;
using detail::Contract;
using detail::Request;

namespace {

// The result points into binding.Contracts, so it must not be kept across a change to that vector.
const Contract* ContractOf(const Binding& binding, TypeId type) {
  const auto found = std::ranges::find(binding.Contracts, type, &Contract::Type);
  return found == binding.Contracts.end() ? nullptr : &*found;
}

std::string Describe(const Request& request) {
  std::string text(request.Contract.Name());
  if (!request.Id.empty()) text += fmt::format(" with the id '{}'", request.Id);
  if (request.Consumer) text += fmt::format(", which {} needs", request.Consumer->Name());
  return text;
}

}  // namespace

void* detail::ResolveLazily(const Ref<Container>& container, TypeId contract, bool required, Life& life) {
  // An optional lookup on a container that is gone yields null and leaves `life` untouched.
  if (!container && !required) return nullptr;
  const auto found = container->Locate({.Contract = contract, .Required = required});
  life = found.Whole.GetLife();
  return found.AsContract;
}

Container::Container(Ref<Container> parent) : _parent(std::move(parent)) {}

Container::~Container() {
  Retire();
  // The later a service was made, the more of the others it may refer to.
  while (!_owned.empty()) _owned.pop_back();
}

void Container::OnRetired() {
  for (std::size_t i = _owned.size(); i-- > 0;) _owned[i]->Retire();
}

Binding& Container::Add(Contract contract, std::function<detail::Product(Container&)> source) {
  // Each binding is allocated on its own, so the returned reference stays valid while _bindings
  // grows.
  return *_bindings.emplace_back(Share(Binding{contract.Type, {contract}, std::move(source)}));
}

void Container::Remove(TypeId contract, std::string_view id) {
  for (const auto& binding : _bindings) {
    if (binding->Id == id)
      std::erase_if(binding->Contracts, [&](const Contract& known) { return known.Type == contract; });
  }
  // A binding may serve several contracts, so it goes only when its last one has been removed.
  std::erase_if(_bindings, [](const auto& binding) { return binding->Contracts.empty(); });
}

void Container::UnbindAll() {
  _bindings.clear();
}

std::vector<Contract> Container::Contracts() const {
  std::vector<Contract> contracts;
  for (const auto& binding : _bindings) {
    for (const Contract& contract : binding->Contracts) {
      if (std::ranges::find(contracts, contract.Type, &Contract::Type) == contracts.end())
        contracts.push_back(contract);
    }
  }
  return contracts;
}

// A binding made for the request's consumer beats a general one, in whichever order they were
// added. Two of the same rank are ambiguous, but a better match found later clears that: general,
// general, specific gives the specific one.
Shared<Binding> Container::Match(const Request& request) const {
  Shared<Binding> best;
  bool ambiguous = false;
  for (const auto& binding : _bindings) {
    if (!ContractOf(*binding, request.Contract) || binding->Id != request.Id) continue;
    if (binding->Consumer && binding->Consumer != request.Consumer) continue;
    if (!best || (binding->Consumer && !best->Consumer)) {
      best = binding;
      ambiguous = false;
    } else if (binding->Consumer == best->Consumer) {
      ambiguous = true;
    }
  }
  if (ambiguous) throw ContainerError("several bindings answer " + Describe(request));
  return best;
}

Container::Found Container::Locate(const Request& request, bool transfer) {
  for (Container* container = this; container; container = container->_parent.Get()) {
    // The nearest match wins, and the container that holds it makes the instance. A parent's
    // service therefore gets its dependencies from the parent, never from the child that asked.
    if (const auto binding = container->Match(request)) return container->Provide(*binding, request.Contract, transfer);
  }
  // Checked after the bindings, so an explicit binding of Container takes precedence.
  if (request.Contract == TypeId::Of<Container>()) return {this, this};
  if (request.Required) throw ContainerError("nothing is bound to " + Describe(request));
  return {};
}

std::vector<Container::Found> Container::FindAll(TypeId contract, bool withParents) {
  std::vector<Found> all;
  for (Container* container = this; container; container = withParents ? container->_parent.Get() : nullptr) {
    // Iterates over a copy because a source run by Provide may add or remove bindings. Ids and
    // consumers are not looked at here.
    for (const auto& binding : std::vector(container->_bindings)) {
      if (ContractOf(*binding, contract)) all.push_back(container->Provide(*binding, contract, false));
    }
  }
  return all;
}

Container::Found Container::Provide(Binding& binding, TypeId contract, bool transfer) {
  // An instance that is not transient stays cached for others, so it cannot be handed over to one
  // caller.
  if (transfer && !binding.IsTransient) {
    throw ContainerError(fmt::format("{} is asked for as Owned, but is not transient", binding.Type.Name()));
  }

  Found found{.Whole = binding.Instance};
  if (!found.Whole.GetLife().IsSet()) {
    if (binding.IsBeingMade) throw ContainerError(fmt::format("a circular dependency on {}", binding.Type.Name()));
    binding.IsBeingMade = true;
    // Also clears the flag when the source throws, so a later request can try again instead of
    // reporting a circle.
    const ScopeExit made([&] { binding.IsBeingMade = false; });

    detail::Product product;
    try {
      product = binding.Source(*this);
    } catch (const ContainerError& error) {
      // Each level of nested making adds its own line, so the message leads from the innermost
      // failure out to the service first asked for.
      throw ContainerError(fmt::format("{}\n  while making {}", error.what(), binding.Type.Name()));
    }
    found.Whole = product.Instance;
    if (!binding.IsTransient) binding.Instance = product.Instance;
    if (transfer) {
      found.Ownership = std::move(product.Ownership);
    } else if (product.Ownership) {
      // Whatever the source resolved was stored before this point, so dependencies sit ahead of
      // their dependents in _owned.
      _owned.push_back(std::move(product.Ownership));
    }
  }
  if (!found.Whole) detail::ThrowMissing(binding.Type.Name());
  // The contract pointer can differ from the Object pointer under multiple inheritance, hence the
  // cast. `contract` must be one of the binding's own.
  found.AsContract = ContractOf(binding, contract)->Cast(*found.Whole);
  return found;
}

Container& Container::CreateSubContainer() {
  return *_children.emplace_back(Adopt(MakeOwned<Container>(this)));
}

void Container::ResolveEagerBindings() {
  _installing = false;
  for (const auto& binding : std::vector(_bindings)) {
    // Cached instances are reused, so calling this before Start makes nothing twice.
    if (binding->IsEager && !binding->IsTransient) Provide(*binding, binding->Contracts.front().Type, false);
  }
}

void Container::Start() {
  ResolveEagerBindings();
  // All three lists are built before the first Initialize, so services bound during initialisation
  // are not in them. Parents are left out.
  const auto initializables = Typed<IInitializable>(FindAll(TypeId::Of<IInitializable>(), false));
  _tickables = Typed<ITickable>(FindAll(TypeId::Of<ITickable>(), false));
  _disposables = Typed<IDisposable>(FindAll(TypeId::Of<IDisposable>(), false));
  for (const auto& service : initializables) {
    if (service) service->Initialize();
  }
}

void Container::Tick() {
  // Works on copies, since a service may call Dispose or add a sub-container while it is ticked.
  for (const auto& service : std::vector(_tickables)) {
    if (service) Log::Guard([&] { service->Tick(); });
  }
  for (const auto& child : std::vector(_children)) {
    if (child) child->Tick();
  }
}

void Container::Dispose() {
  _tickables.clear();
  for (const auto& child : std::vector(_children)) {
    if (child) child->Dispose();
  }
  // The list is emptied before the first call, so a repeated or nested Dispose finds nothing left
  // to do.
  for (const auto& service : std::exchange(_disposables, {})) {
    if (service) Log::Guard([&] { service->Dispose(); });
  }
}

}  // namespace corvane
