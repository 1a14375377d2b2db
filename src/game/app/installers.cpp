/*
 * Gathers the areas' install functions while static objects are being initialised, and hands them
 * out as one sorted list for the composition root to run.
 */
#include "game/app/installers.h"

#include <map>

#include "core/container.h"
#include "core/enum_names.h"
#include "game/app/views/local_view_template.h"

namespace corvane::app {
namespace {

auto& Registry() {
  // Built on first use, since registrations come from static initialisers in other source files,
  // whose order the language does not fix.
  static std::multimap<std::pair<InstallOrder, std::string_view>, InstallFunction> installers;
  return installers;
}

}  // namespace

bool RegisterInstaller(InstallOrder order, const char* file, InstallFunction install) {
  Registry().emplace(std::pair(order, std::string_view(file)), install);
  return true;
}

std::vector<InstallFunction> RegisteredInstallers() {
  std::vector<InstallFunction> installers;
  for (const auto& [place, install] : Registry()) installers.push_back(install);
  return installers;
}

void BindLocalView(Container& container, States state, engine::Template source) {
  container.Bind<LocalViewTemplate>(std::move(source)).WithId(EnumName(state));
}

}  // namespace corvane::app
