/*
 * Reads the build's version from the settings asset and formats it as text. `Describe` ties the
 * asset's field names to the members, and `Load` returns a filled value.
 */
#include "game/app/version_information.h"

#include <fmt/format.h>

#include "engine/scene/settings.h"

namespace corvane::app {

void VersionInformation::Describe(Fields<VersionInformation>& f) {
  // These names must match those in the asset.
  f("major", &VersionInformation::Major);
  f("minor", &VersionInformation::Minor);
  f("revision", &VersionInformation::Revision);
  f("build", &VersionInformation::Build);
  f("title", &VersionInformation::Title);
  f("company", &VersionInformation::Company);
  f("branch", &VersionInformation::Branch);
  f("date", &VersionInformation::Date);
  f("commitHash", &VersionInformation::CommitHash);
}

VersionInformation VersionInformation::Load() {
  return engine::LoadSettings<VersionInformation>("settings/VersionInformation");
}

std::string VersionInformation::ToString() const {
  return fmt::format("{}.{}.{}", Major, Minor, Revision);
}

// Builds on `ToString`, so a change to the short form changes this one too. The client version
// check parses this text.
std::string VersionInformation::ToStringLong() const {
  return fmt::format("{}.{}", ToString(), Build);
}

}  // namespace corvane::app
