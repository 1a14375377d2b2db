/*
 * Puts a member's rank change and removal behind buttons: the three rank handlers all end in
 * OnRank, told apart only by the TeamMemberType they pass, while OnKick stands alone. The member
 * acted on is held as an optional.
 */
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/social/model/team_details.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

class TeamPagePanel;
class TeamPlayerPanel;
class TeamsView;

/// Over a team's page: a leader or officer changes a member's rank or removes the member, after a confirmation.
class TeamMemberEditPanel final : public engine::Component {
 public:
  static void Describe(Fields<TeamMemberEditPanel>& f);
  void SetView(TeamsView& view, TeamPagePanel& page);

  void SetData(const TeamMember& member);
  // Show and Hide switch activity and nothing else, so a hidden panel keeps its _teamMember.
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 private:
  void SetButtons();
  void OnRank(TeamMemberType type);
  void OnLeader() { OnRank(TeamMemberType::Leader); }
  void OnOfficer() { OnRank(TeamMemberType::Officer); }
  void OnMember() { OnRank(TeamMemberType::Member); }
  void OnKick();
  std::string RankMessage(TeamMemberType type) const;

  Ref<TeamsView> _view;
  Ref<TeamPagePanel> _teamPage;
  Ref<TeamPlayerPanel> _playerPanel;
  Ref<ui::KelmarButton> _leaderButton;
  Ref<ui::KelmarButton> _officerButton;
  Ref<ui::KelmarButton> _memberButton;
  Ref<ui::KelmarButton> _kickButton;
  // Empty from construction, so code that reads it must allow for no member.
  std::optional<TeamMember> _teamMember;
};

}  // namespace corvane::social
