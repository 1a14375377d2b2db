/*
 * Keeps the table of component classes, found by name or by C++ type, and runs their injection.
 * Register fills it, BasesOf works out on first request which registered classes a class derives
 * from, and IsA and Inject build on that answer.
 */
#include "engine/scene/component_type.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

namespace corvane::engine {
namespace {

struct Registry {
  // The other members hold pointers into this deque, which leaves its elements in place as it
  // grows at the end; a vector would move them.
  std::deque<ComponentType> Types;
  std::vector<const ComponentType*> All;
  std::unordered_map<std::string_view, const ComponentType*> ByName;
  std::unordered_map<std::type_index, const ComponentType*> ByClass;
  std::unordered_map<const ComponentType*, std::vector<const ComponentType*>> Bases;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

template <class Map, class Key>
const ComponentType* Lookup(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

// The answer is kept from the first request on, so a class registered after that would be missing
// from it. An abstract class has no Make and gets an empty list: IsA then holds for itself alone.
const std::vector<const ComponentType*>& BasesOf(const ComponentType& type) {
  const auto [entry, isNew] = TheRegistry().Bases.try_emplace(&type);
  if (isNew && type.Make) {
    // C++ tells a class's bases only of an instance.
    const Owned<Component> probe = type.Make();
    for (const ComponentType* other : TheRegistry().All) {
      if (other != &type && other->Matches(*probe)) entry->second.push_back(other);
    }
  }
  return entry->second;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
  return Lookup(TheRegistry().ByName, name);
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
  return Lookup(TheRegistry().ByClass, type);
}

std::span<const ComponentType* const> ComponentType::All() {
  return TheRegistry().All;
}

bool ComponentType::Register(ComponentType type) {
  Registry& registry = TheRegistry();
  const ComponentType& kept = registry.Types.emplace_back(std::move(type));
  if (!registry.ByName.emplace(kept.Name, &kept).second) {
    fmt::print(stderr, "Two components are registered as '{}'; name one with CORVANE_COMPONENT_AS\n", kept.Name);
    std::abort();
  }
  // Keeps the first entry if one class is registered under two names; both names still find their
  // own.
  registry.ByClass.emplace(*kept.Class, &kept);
  registry.All.push_back(&kept);
  return true;
}

bool ComponentType::IsA(const ComponentType& base) const {
  return this == &base || std::ranges::count(BasesOf(*this), &base) > 0;
}

void ComponentType::Inject(Component& component, Container& container) const {
  // Every service is filled before any Construct runs. A step that the class inherits runs once, as its own, after
  // those of its bases.
  for (Step ComponentType::* kind : {&ComponentType::Fill, &ComponentType::Construct}) {
    const Step& own = this->*kind;
    std::vector<std::type_index> taken;
    // If Derived inherits Construct from Base, &Derived::Construct has the type of a Base member,
    // so both identities are equal. Base's step is then skipped in the loop and runs once, as
    // Derived's own.
    if (own) taken.emplace_back(*own.Identity);
    for (const ComponentType* base : BasesOf(*this)) {
      const Step& inherited = base->*kind;
      if (!inherited || std::ranges::count(taken, std::type_index(*inherited.Identity)) > 0) continue;
      taken.emplace_back(*inherited.Identity);
      inherited.Run(component, container);
    }
    if (own) own.Run(component, container);
  }
}

}  // namespace corvane::engine
