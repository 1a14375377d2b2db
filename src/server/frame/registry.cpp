/*
 * Collects the areas that source files declare and builds the tables of handlers and hooks from
 * them. The declarations run while static variables are initialised, so a Registry must be
 * constructed after that to see them all. Requests then only read it, through Find and RunHooks.
 */
#include "server/frame/registry.h"

#include <algorithm>
#include <stdexcept>

namespace corvane::server {
namespace {

std::multimap<std::string_view, Registry::Area>& DeclaredAreas() {
  // A local static exists from its first use, so areas can be declared in whatever order the files
  // are initialised.
  static std::multimap<std::string_view, Registry::Area> areas;
  return areas;
}

}  // namespace

bool Registry::Declare(std::string_view name, Area area) {
  DeclaredAreas().emplace(name, area);
  return true;
}

Registry::Registry(std::span<const std::string> areas) {
  for (const auto& [name, area] : DeclaredAreas()) {
    if (areas.empty() || std::ranges::find(areas, name) != areas.end()) area(*this);
  }
}

void Registry::Add(Kind kind, std::string_view name, Handler handler) {
  if (!_handlers.emplace(std::pair(kind, std::string(name)), handler).second) {
    throw std::logic_error("Two handlers are registered for " + std::string(name));
  }
}

void Registry::AddHook(TypeId type, int order, Hook hook) {
  _hooks[type].emplace(order, std::move(hook));
}

const Registry::Handler* Registry::Find(Kind kind, const std::string& name) const {
  const auto found = _handlers.find({kind, name});
  return found != _handlers.end() ? &found->second : nullptr;
}

std::vector<std::string> Registry::Names(Kind kind) const {
  std::vector<std::string> names;
  for (const auto& [key, handler] : _handlers) {
    if (key.first == kind) names.push_back(key.second);
  }
  return names;
}

// The pointer must point at an object of exactly the type given, because the hook casts it back
// unchecked.
void Registry::RunHooks(TypeId type, Request& request, const void* what) const {
  const auto hooks = _hooks.find(type);
  if (hooks == _hooks.end()) return;
  for (const auto& [order, hook] : hooks->second) hook(request, what);
}

}  // namespace corvane::server
