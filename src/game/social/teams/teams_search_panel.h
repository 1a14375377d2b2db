#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/social/model/team_options.h"
#include "game/social/model/team_responses.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

class TeamBanner;
class TeamsView;

/// The team search: a text, a filter of region, language and three switches, the results as banners, and the button
/// that founds a team.
class TeamsSearchPanel final : public engine::Component {
 public:
  static constexpr std::size_t TeamBannerPoolSize = 30;
  static constexpr float FilterArrowFlipSeconds = 0.15f;

  static void Describe(Fields<TeamsSearchPanel>& f);
  void SetView(TeamsView& view);

  /// Without an answer while the search is under way.
  void Show(const Shared<SearchTeamsResponse>& answer);
  void Hide();

 private:
  void Awake() override;
  void OnTeamsReceived(const SearchTeamsResponse& answer);
  void Search();
  void ToggleFilter();
  void HideFilter();
  void SetFilterArrowScale(float scale);
  void CreateTeam();
  void SetCreateButtonState();
  Ref<TeamBanner> FreeBanner();

  Ref<TeamsView> _view;
  Ref<ui::KelmarButton> _createTeamButton;
  Ref<ui::KelmarButton> _filterButton;
  /// Points down while the filter is closed and up while it is open.
  Ref<engine::SceneObject> _filterButtonIcon;
  Ref<engine::SceneObject> _teamBannersContainer;
  Ref<engine::InputField> _searchInputField;
  engine::Template _bannerTemplate;
  /// Slides down from under the search row, over the results.
  Ref<ui::HideablePanel> _filterPanel;
  Ref<ui::KelmarDropdown> _regionSelect;
  Ref<ui::KelmarDropdown> _languageSelect;
  Ref<engine::Toggle> _showFullTeamsToggle;
  Ref<engine::Toggle> _showOnlyPublicTeamsToggle;
  Ref<engine::Toggle> _showRecommendedTeamsToggle;
  std::vector<Ref<TeamBanner>> _teamBannerPool;
};

}  // namespace corvane::social
