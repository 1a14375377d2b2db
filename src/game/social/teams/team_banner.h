#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/social/model/team_details.h"

namespace corvane::social {

class ITeamsController;
class TeamsView;

/// A team's banner: on its page and as a search result. Its name, tag and region are the players' or the options'.
class TeamBanner final : public engine::Component {
 public:
  static void Describe(Fields<TeamBanner>& f);

  void SetData(TeamsView& view, const TeamSearchResult& team);
  void SetData(TeamsView& view, const TeamDetails& details, bool showSearchIcon);
  void OnApplicationSent() { _alreadyAppliedIndicator->SetActive(true); }
  void OnApplicationWithdrawn() { _alreadyAppliedIndicator->SetActive(false); }
  void Show() { SetActive(true); }
  void Hide();
  void Clear();
  const std::string& TeamId() const { return _teamDetails.TeamID; }

 private:
  void OnBannerClicked();

  Ref<ITeamsController> _teamsController;
  Ref<TeamsView> _view;
  TeamDetails _teamDetails;

  Ref<engine::Label> _teamNameText;
  Ref<engine::Label> _teamTagsText;
  Ref<engine::Label> _teamMemberCountText;
  Ref<engine::LocalizedText> _teamRegionText;
  Ref<engine::Label> _teamLanguageText;
  Ref<engine::Label> _teamPowerText;
  /// A banner names no rank of its own: these are only ever cleared.
  Ref<engine::Label> _teamRankText;
  Ref<engine::Image> _teamRankIconImage;
  Ref<engine::SceneObject> _lockIcon;
  Ref<engine::SceneObject> _borders;
  Ref<engine::Image> _teamFlagImage;
  Ref<engine::SceneObject> _alreadyAppliedIndicator;
  Ref<engine::SceneObject> _searchIcon;

 public:
  using Services = engine::Injected<&TeamBanner::_teamsController>;
};

}  // namespace corvane::social
