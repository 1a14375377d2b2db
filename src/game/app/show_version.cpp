#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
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

}  // namespace

CORVANE_COMPONENT(ShowVersion);

}  // namespace corvane::app
