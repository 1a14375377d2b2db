#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/app/version_information.h"

namespace corvane::app {
namespace {

/// Writes the build's version into its label.
class ShowVersion final : public engine::Component {
 public:
  using Requires = engine::Components<engine::Label>;

 private:
  void Awake() override {
    const VersionInformation version = VersionInformation::Load();
    GetComponent<engine::Label>()->SetText(fmt::format("v.{} - {}", version.ToStringLong(), version.Branch));
  }
};

/// Writes the stamp of the terms as they were last imported, for a report to tell which texts the player had.
class ShowLocaVersion final : public engine::Component {
 public:
  using Requires = engine::Components<engine::Label>;

 private:
  void OnEnable() override {
    const auto sources = engine::Localization::Get().Sources();
    GetComponent<engine::Label>()->SetText(sources.empty() ? "" : sources.front()->Version());
  }
};

}  // namespace

CORVANE_COMPONENT(ShowVersion);
CORVANE_COMPONENT(ShowLocaVersion);

}  // namespace corvane::app
