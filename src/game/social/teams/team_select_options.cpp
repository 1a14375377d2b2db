// The region and language options of the teams' dropdowns: <OptionList with="TeamRegionSelectOptions"/>.
#include "core/log.h"
#include "engine/scene/component_type.h"
#include "game/social/teams/i_teams_controller.h"
#include "game/ui/controls/kelmar_dropdown.h"

namespace corvane::social {
namespace {

// Null and empty are kept apart: a null list warns and gives no value, an empty one gives an empty
// vector. The controller's lists are null until InitializeAsync first fills them.
std::optional<std::vector<ui::DropdownOption>> DropdownOptionsOf(const std::vector<TeamOption>* options,
                                                                 std::string_view kind) {
  if (!options) {
    Log::Warning("No options found for team {}!", kind);
    return std::nullopt;
  }
  std::vector<ui::DropdownOption> shown;
  for (const TeamOption& option : *options) {
    // An OptionId of 3 becomes the dropdown value 3, under its LocaKey. A region's flag stays
    // empty, since the controller fetches flags for languages only.
    shown.push_back({static_cast<int>(option.Document->OptionId), option.Document->LocaKey, option.Flag});
  }
  return shown;
}

class TeamRegionSelectOptions final : public ui::KelmarDropdownOptions {
 public:
  std::optional<std::vector<ui::DropdownOption>> GetOptions() override {
    return DropdownOptionsOf(_teams->GetTeamRegionOptions(), "regions");
  }

 private:
  Ref<ITeamsController> _teams;

 public:
  using Services = engine::Injected<&TeamRegionSelectOptions::_teams>;
};

class TeamLanguageSelectOptions final : public ui::KelmarDropdownOptions {
 public:
  // Asks the controller on each call and keeps nothing, so flags that were still loading appear on
  // a later call.
  std::optional<std::vector<ui::DropdownOption>> GetOptions() override {
    return DropdownOptionsOf(_teams->GetTeamLanguageOptions(), "languages");
  }

 private:
  Ref<ITeamsController> _teams;

 public:
  using Services = engine::Injected<&TeamLanguageSelectOptions::_teams>;
};

}  // namespace

CORVANE_COMPONENT(TeamRegionSelectOptions);
CORVANE_COMPONENT(TeamLanguageSelectOptions);

}  // namespace corvane::social
