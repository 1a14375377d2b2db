/*
 * Collects the search text and filter into TeamSearchParameters, hands them to TeamsView and later
 * shows the answer as banners. The panel never calls the teams controller itself: the view sends
 * the request and calls Show twice, first with null while waiting and then with the answer.
 * Banners are kept in a pool and reused, and an inactive node marks a banner as free. SetView has
 * to come before Show, since the create button depends on the view's IsInTeam.
 */
#include "game/social/teams/teams_search_panel.h"

#include "core/log.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/social/teams/team_banner.h"
#include "game/social/teams/teams_view.h"
#include "game/ui/button_style.h"
#include "game/ui/controls/kelmar_dropdown.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/hideable_panel.h"
#include "game/ui/kelmar_button.h"

namespace corvane::social {
namespace {

constexpr Logger SearchLog("TeamsSearchPanel: ");

}  // namespace

CORVANE_COMPONENT(TeamsSearchPanel);

void TeamsSearchPanel::Describe(Fields<TeamsSearchPanel>& f) {
  f("createTeamButton", &TeamsSearchPanel::_createTeamButton).Required();
  f("filterButton", &TeamsSearchPanel::_filterButton).Required();
  f("filterButtonIcon", &TeamsSearchPanel::_filterButtonIcon).Required();
  f("teamBannersContainer", &TeamsSearchPanel::_teamBannersContainer).Required();
  f("searchInputField", &TeamsSearchPanel::_searchInputField).Required();
  f("bannerTemplate", &TeamsSearchPanel::_bannerTemplate).Required();
  f("filterPanel", &TeamsSearchPanel::_filterPanel).Required();
  f("regionSelect", &TeamsSearchPanel::_regionSelect).Required();
  f("languageSelect", &TeamsSearchPanel::_languageSelect).Required();
  f("showFullTeamsToggle", &TeamsSearchPanel::_showFullTeamsToggle).Required();
  f("showOnlyPublicTeamsToggle", &TeamsSearchPanel::_showOnlyPublicTeamsToggle).Required();
  f("showRecommendedTeamsToggle", &TeamsSearchPanel::_showRecommendedTeamsToggle).Required();
  f.Operation("Search", &TeamsSearchPanel::Search);
  f.Operation("ToggleFilter", &TeamsSearchPanel::ToggleFilter);
  f.Operation("CreateTeam", &TeamsSearchPanel::CreateTeam);
}

// The controls start from a default TeamSearchParameters, the same values the view sends for a
// plain search, so the filter agrees with the first results. The switches are set without
// notifying, so no change handler runs for it.
void TeamsSearchPanel::Awake() {
  const TeamSearchParameters defaults;
  _showFullTeamsToggle->SetOnWithoutNotify(defaults.ShowFullTeams);
  _showOnlyPublicTeamsToggle->SetOnWithoutNotify(defaults.ShowOnlyPublicTeams);
  _showRecommendedTeamsToggle->SetOnWithoutNotify(defaults.ShowRecommended);
  _regionSelect->SetCurrentSelection(defaults.RegionId);
  _languageSelect->SetCurrentSelection(defaults.LanguageId);
}

void TeamsSearchPanel::Show(const Shared<SearchTeamsResponse>& answer) {
  SetActive(true);
  SetCreateButtonState();
  // While the search is under way there is no answer, so neither the header's back step nor the
  // banners are set up yet.
  if (!answer) return;
  _view->Signals().Fire(
      ui::HeaderBackstepSignal{"Interface/Teams/lounge_header", {this, [this] {
                                                                   if (_view->IsCurrentScreen())
                                                                     return _view->SearchTeams(TeamSearchParameters{});
                                                                   // Reached when back is pressed from another screen.
                                                                   // The empty load data has no creation data, search
                                                                   // or team id, so TeamsView::OnLoad ends in a default
                                                                   // search instead of opening the player's own team.
                                                                   _view->Signals().Fire(app::ChangeViewSignal{
                                                                       app::States::Teams, TeamsViewOnLoadData{}});
                                                                 }}});
  OnTeamsReceived(*answer);
}

// Text, selections and switches are left alone, so they are still there when the panel is shown
// again.
void TeamsSearchPanel::Hide() {
  SetActive(false);
  HideFilter();
  SetFilterArrowScale(1);
  for (const auto& banner : _teamBannerPool) banner->Hide();
}

void TeamsSearchPanel::OnTeamsReceived(const SearchTeamsResponse& answer) {
  // Every banner is freed first. Otherwise FreeBanner would skip those still active, and new
  // results would be added after the old ones.
  for (const auto& banner : _teamBannerPool) banner->Hide();
  HideFilter();
  SetCreateButtonState();
  if (answer.TeamList.empty()) SearchLog.Warning("No teams found!");
  // FreeBanner goes by the active flag, so SetData has to activate its banner before the next
  // turn, or the same banner would be handed out again.
  for (const TeamSearchResult& team : answer.TeamList) FreeBanner()->SetData(*_view, team);
}

Ref<TeamBanner> TeamsSearchPanel::FreeBanner() {
  for (const auto& banner : _teamBannerPool) {
    if (!banner->Node().ActiveSelf()) return banner;
  }
  // The pool is made a banner at a time as results first need them; past its size it should not have to grow.
  const std::size_t before = _teamBannerPool.size();
  _teamBannerPool.push_back(engine::Instantiate<TeamBanner>(_bannerTemplate, _teamBannersContainer));
  // With a limit of 30, the 30th banner is made with 29 in the pool and passes quietly. A 31st
  // finds 30 there and logs 30 => 31, but is still returned, so no result is dropped.
  if (before < TeamBannerPoolSize) {
    _teamBannerPool.back()->Hide();
    return _teamBannerPool.back();
  }
  SearchLog.Error("Team banner pool is expanding! ({} => {}). This should not happen", before, _teamBannerPool.size());
  return _teamBannerPool.back();
}

void TeamsSearchPanel::Search() {
  HideFilter();
  // The filter closes, and its arrow points down again rather than vanishing for the rest of the visit.
  SetFilterArrowScale(1);
  // An empty text is only logged. The search still goes out and is narrowed by the filter alone.
  if (_searchInputField->Text().empty()) SearchLog.Warning("No search text");
  TeamSearchParameters search;
  search.SearchString = _searchInputField->Text();
  search.RegionId = _regionSelect->CurrentOptionId();
  search.LanguageId = _languageSelect->CurrentOptionId();
  search.ShowFullTeams = _showFullTeamsToggle->IsOn();
  search.ShowOnlyPublicTeams = _showOnlyPublicTeamsToggle->IsOn();
  search.ShowRecommended = _showRecommendedTeamsToggle->IsOn();
  for (const auto& banner : _teamBannerPool) banner->Hide();
  _view->SearchTeams(search);
}

void TeamsSearchPanel::ToggleFilter() {
  const bool open = !_filterPanel->IsVisible();
  // The two dropdowns are hidden separately from the panel, so an open list does not stay behind
  // when the filter closes.
  if (!open) {
    _regionSelect->Hide();
    _languageSelect->Hide();
  }
  _filterButton->ChangeStyle(ui::ButtonStyle::Named(open ? "selected" : "plain"));
  _filterPanel->Toggle();
  // A running flip is cancelled before the scale is read, so that two tweens do not drive the
  // arrow at once. From rest, a y scale of 1 becomes -1 on opening and 1 again on closing.
  engine::Tween::Cancel(_filterButtonIcon);
  const float flipped = -_filterButtonIcon->GetTransform().LocalScale().y;
  engine::Tween::Scale(_filterButtonIcon, {1, flipped, 1}, FilterArrowFlipSeconds);
}

void TeamsSearchPanel::SetFilterArrowScale(float scale) {
  engine::Tween::Cancel(_filterButtonIcon);
  _filterButtonIcon->GetTransform().SetLocalScale({1, scale, 1});
}

// The arrow is not touched here. Callers that need it pointing down also call
// SetFilterArrowScale(1), as Hide and Search do.
void TeamsSearchPanel::HideFilter() {
  _filterPanel->Hide();
  _regionSelect->Hide();
  _languageSelect->Hide();
  _filterButton->ChangeStyle(ui::ButtonStyle::Named("plain"));
}

void TeamsSearchPanel::CreateTeam() {
  HideFilter();
  _view->ShowCreateTeam();
}

void TeamsSearchPanel::SetCreateButtonState() {
  _createTeamButton->SetInteractable(!_view->IsInTeam());
}

void TeamsSearchPanel::SetView(TeamsView& view) {
  _view = view;
}

}  // namespace corvane::social
