/*
 * Draws one team's summary and reports clicks on it to the teams view. Search results are first
 * converted to TeamDetails, so both kinds of input are drawn by the same code. The details are
 * kept after drawing, because a click needs the team id and TeamId() exposes it. Region terms and
 * flags come from the teams controller, which must be set before SetData.
 */
#include "game/social/teams/team_banner.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "game/data/localization/localization_helper.h"
#include "game/social/teams/i_teams_controller.h"
#include "game/social/teams/teams_view.h"

namespace corvane::social {
namespace {

constexpr Logger BannerLog("TeamBanner: ");

}  // namespace

CORVANE_COMPONENT(TeamBanner);

void TeamBanner::Describe(Fields<TeamBanner>& f) {
  f("teamNameText", &TeamBanner::_teamNameText).Required();
  f("teamTagsText", &TeamBanner::_teamTagsText).Required();
  f("teamMemberCountText", &TeamBanner::_teamMemberCountText).Required();
  f("teamRegionText", &TeamBanner::_teamRegionText).Required();
  f("teamLanguageText", &TeamBanner::_teamLanguageText).Required();
  f("teamPowerText", &TeamBanner::_teamPowerText).Required();
  f("teamRankText", &TeamBanner::_teamRankText).Required();
  f("teamRankIconImage", &TeamBanner::_teamRankIconImage).Required();
  f("lockIcon", &TeamBanner::_lockIcon).Required();
  f("borders", &TeamBanner::_borders).Required();
  f("teamFlagImage", &TeamBanner::_teamFlagImage).Required();
  f("alreadyAppliedIndicator", &TeamBanner::_alreadyAppliedIndicator).Required();
  f("searchIcon", &TeamBanner::_searchIcon).Required();
  f.Operation("OnBannerClicked", &TeamBanner::OnBannerClicked);
}

// Copies the result's fields into a TeamDetails and hands over to the other overload, with the
// search icon off.
void TeamBanner::SetData(TeamsView& view, const TeamSearchResult& team) {
  TeamDetails details{.TeamName = team.TeamName,
                      .RegionID = team.RegionId,
                      .LanguageID = team.LanguageId,
                      .Tag = team.Tag,
                      .IsOpen = team.IsOpen,
                      .TeamID = team.TeamID,
                      .Level = static_cast<float>(team.Level),
                      .PowerLevel = team.PowerLevel,
                      .MaxMembers = static_cast<float>(team.MaxMembers),
                      .MemberCount = static_cast<float>(team.MemberCount)};
  SetData(view, details, false);
}

void TeamBanner::SetData(TeamsView& view, const TeamDetails& details, bool showSearchIcon) {
  _view = view;
  _teamDetails = details;
  const std::string timezone = _teamsController->GetTimezoneLocaTermByRegionId(details.RegionID);
  if (timezone.empty()) {
    BannerLog.Warning("No time zone for region {}", details.RegionID);
    // Without a term the raw id is shown instead, so region 7 reads "7". The term is cleared
    // first, then the number is written straight to the label.
    _teamRegionText->SetTerm("").GetLabel().SetText(std::to_string(details.RegionID));
  } else {
    _teamRegionText->SetTerm(timezone);
  }
  // The language shows through the flag alone.
  _teamLanguageText->SetText("");
  _teamNameText->SetText(details.TeamName);
  _teamTagsText->SetText("[" + details.Tag + "]");
  _teamMemberCountText->SetText(fmt::format("{}/{}", details.MemberCount, details.MaxMembers));
  _teamPowerText->SetText(data::LocalizationHelper::FormatStatsNumber(static_cast<float>(details.PowerLevel)));
  _searchIcon->SetActive(showSearchIcon);
  _lockIcon->SetActive(!details.IsOpen);
  const engine::Sprite flag = _teamsController->GetFlagSpriteById(details.LanguageID);
  if (!flag) BannerLog.Info("Flag is not found for id: {}", details.LanguageID);
  // The image is switched off when there is no flag, so a banner that is filled again does not
  // keep showing the previous team's flag.
  _teamFlagImage->Node().SetActive(static_cast<bool>(flag));
  if (flag) _teamFlagImage->SetSprite(flag);
  _alreadyAppliedIndicator->SetActive(details.AlreadyApplied);
  // IsInTeam is asked first, so a player without a team never matches by id. The player's own team
  // moves ahead of its siblings and gets the borders.
  const bool own = view.IsInTeam() && details.TeamID == view.OwnTeamId();
  if (own) Node().SetAsFirstSibling();
  _borders->SetActive(own);
  Show();
}

// Empties the stored details and the texts but keeps the view. Flag, lock, borders and indicators
// stay as they are until the next SetData sets them again.
void TeamBanner::Clear() {
  _teamDetails = {};
  _teamRankText->SetText("");
  _teamRankIconImage->SetSprite({});
  _teamPowerText->SetText("");
  _teamRegionText->SetTerm("").GetLabel().SetText("");
  _teamMemberCountText->SetText("");
  _teamTagsText->SetText("");
  _teamNameText->SetText("");
}

void TeamBanner::Hide() {
  Clear();
  SetActive(false);
}

// Both checks can apply: there is no view before the first SetData, and no team id after Clear.
void TeamBanner::OnBannerClicked() {
  if (!_view) return BannerLog.Info("_view is null!");
  if (_teamDetails.TeamID.empty()) return BannerLog.Info("TeamDetails is null!");
  _view->OnTeamBannerButtonClick(_teamDetails.TeamID);
}

}  // namespace corvane::social
