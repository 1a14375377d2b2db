/*
 * Lets a leader or officer change one member's rank or remove them from the team. SetData stores
 * the member and sets the buttons by both players' ranks; a choice then hides the panel and fires
 * a confirmation popup. Confirming calls the teams view, and cancelling shows the panel again.
 * SetView must run before SetData, which needs the page.
 */
#include "game/social/teams/team_member_edit_panel.h"

#include "core/log.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "game/backend/account/i_character_controller.h"
#include "game/social/model/team_member_type.h"
#include "game/social/teams/team_page_panel.h"
#include "game/social/teams/team_player_panel.h"
#include "game/social/teams/teams_view.h"
#include "game/ui/button_style.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::social {
namespace {

constexpr Logger EditLog("TeamMemberEditPanel: ");

}  // namespace

CORVANE_COMPONENT(TeamMemberEditPanel);

void TeamMemberEditPanel::Describe(Fields<TeamMemberEditPanel>& f) {
  f("playerPanel", &TeamMemberEditPanel::_playerPanel).Required();
  f("leaderButton", &TeamMemberEditPanel::_leaderButton).Required();
  f("officerButton", &TeamMemberEditPanel::_officerButton).Required();
  f("memberButton", &TeamMemberEditPanel::_memberButton).Required();
  f("kickButton", &TeamMemberEditPanel::_kickButton).Required();
  f.Operation("MakeLeader", &TeamMemberEditPanel::OnLeader);
  f.Operation("MakeOfficer", &TeamMemberEditPanel::OnOfficer);
  f.Operation("MakeMember", &TeamMemberEditPanel::OnMember);
  f.Operation("Kick", &TeamMemberEditPanel::OnKick);
  f.Operation("Close", &TeamMemberEditPanel::Hide);
  f.Operation("Dismiss", &TeamMemberEditPanel::Hide);
}

void TeamMemberEditPanel::SetData(const TeamMember& member) {
  // Stored before SetButtons runs, because that method dereferences the optional without a check.
  _teamMember = member;
  _playerPanel->SetData(member, *_teamPage, true);
  SetButtons();
  Show();
}

// Decides by the player's own role and the member's rank. A leader may use all buttons on anyone
// but a leader. Any other player may act on plain members only, and cannot hand over leadership.
void TeamMemberEditPanel::SetButtons() {
  const TeamMemberType rank = _teamMember->TeamMemberType();
  const bool leader = _teamPage->AmITeamLeader();
  const auto all = {_leaderButton, _officerButton, _memberButton, _kickButton};
  if (leader && rank == TeamMemberType::Leader) {
    EditLog.Info("I am team leader and editing myself => that should not be possible!!");
    for (const auto& button : all) button->SetInteractable(false);
  } else if (leader) {
    for (const auto& button : all) button->SetInteractable(true);
  } else if (rank != TeamMemberType::Member) {
    for (const auto& button : all) button->SetInteractable(false);
  } else {
    _leaderButton->SetInteractable(false);
    // The button for the member's present rank is enabled too; OnRank ignores a press on it.
    for (const auto& button : {_officerButton, _memberButton, _kickButton}) button->SetInteractable(true);
  }
  // The style marks the present rank, independent of which buttons can be pressed. With None, no
  // button is marked.
  _leaderButton->ChangeStyle(ui::ButtonStyle::Named(rank == TeamMemberType::Leader ? "selected" : "plain"));
  _officerButton->ChangeStyle(ui::ButtonStyle::Named(rank == TeamMemberType::Officer ? "selected" : "plain"));
  _memberButton->ChangeStyle(ui::ButtonStyle::Named(rank == TeamMemberType::Member ? "selected" : "plain"));
  if (rank == TeamMemberType::None) EditLog.Info("Team member has no type {}", EnumName(rank));
}

// Builds the confirmation text, or returns an empty string when a translation or one of its
// placeholders is missing.
std::string TeamMemberEditPanel::RankMessage(TeamMemberType type) const {
  // Ranks are compared by enum number: going from 1 to 2 reads as a demotion, from 2 to 1 as a
  // promotion. Reordering TeamMemberType would swap the texts.
  const bool demotes = static_cast<int>(_teamMember->TeamMemberType()) < static_cast<int>(type);
  const std::string text = engine::Localize(demotes ? "Interface/Teams/edit_demote" : "Interface/Teams/edit_promote");
  const std::string role = engine::Localize(TermOf(type));
  if (text.empty()) return EditLog.Info("Error in role change translation"), "";
  if (role.empty()) return EditLog.Info("Error in new role translation"), "";
  // Checked before replacing, so a translation that lost a placeholder cannot ask for confirmation
  // without naming the player or the new role.
  if (!text.contains("{PLAYER_NAME}") || !text.contains("{NEW_ROLE}"))
    return EditLog.Info("Error in new role translation (MISSING PARAMS)"), "";
  return ReplaceAll(ReplaceAll(text, "{PLAYER_NAME}", engine::Verbatim(_teamMember->TrimmedName())), "{NEW_ROLE}",
                    ToUpper(role));
}

// Asks before changing a rank; without a member, or with the rank they already have, nothing
// happens.
void TeamMemberEditPanel::OnRank(TeamMemberType type) {
  if (!_teamMember || type == _teamMember->TeamMemberType()) return;
  Hide();
  // The confirm callback holds its own copy, so a later SetData cannot redirect the change to
  // another member. Hide must leave _teamMember set, as it is read here and shown again on Cancel.
  const TeamMember member = *_teamMember;
  _view->Signals().Fire(ui::NoticePopupSignal::TwoButtons(
      "Interface/Teams/app_confirmation", RankMessage(type),
      ui::NoticeButtonData{.LocalizedTextIdentifier = ui::ButtonTextId::Cancel,
                           .OnClick = {this, [this] { Show(); }},
                           .Background = ui::BackgroundColorType::Red},
      ui::NoticeButtonData{.LocalizedTextIdentifier = ui::ButtonTextId::Confirm,
                           .OnClick = {this, [this, member, type] { _view->ChangeTeamMemberRole(&member, type); }},
                           .Background = ui::BackgroundColorType::Green,
                           .CheckConnectivity = true}));
}

// Follows the same path as OnRank: hide, copy the member, then ask. Here the popup gets one more
// callback, which also shows the panel again.
void TeamMemberEditPanel::OnKick() {
  if (!_teamMember) return;
  Hide();
  const TeamMember member = *_teamMember;
  _view->Signals().Fire(ui::NoticePopupSignal::TwoButtons(
      "Interface/Teams/app_confirmation",
      ReplaceAll(engine::Localize("Interface/Teams/edit_remove"), "{PLAYER_NAME}",
                 engine::Verbatim(member.TrimmedName())),
      ui::NoticeButtonData{.LocalizedTextIdentifier = ui::ButtonTextId::Cancel,
                           .OnClick = {this, [this] { Show(); }},
                           .Background = ui::BackgroundColorType::Red},
      ui::NoticeButtonData{.LocalizedTextIdentifier = ui::ButtonTextId::Confirm,
                           .OnClick = {this, [this, member] { _view->KickTeamMember(&member); }},
                           .Background = ui::BackgroundColorType::Green,
                           .CheckConnectivity = true},
      {this, [this] { Show(); }}));
}

// The view carries out the confirmed changes and fires the popups; the page answers whether the
// player leads the team.
void TeamMemberEditPanel::SetView(TeamsView& view, TeamPagePanel& page) {
  _view = view;
  _teamPage = page;
}

}  // namespace corvane::social
