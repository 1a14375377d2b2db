#pragma once

#include <optional>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/social/model/team_details.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

class TeamPagePanel;
class TeamPlayerPanel;

/// Over a team's page: an officer reads one application and accepts or declines it.
class TeamApplicationApprovalPanel final : public engine::Component {
 public:
  static void Describe(Fields<TeamApplicationApprovalPanel>& f);
  void SetView(TeamPagePanel& page);

  void Show(const TeamRequest& request, bool isFull);
  void Hide() { SetActive(false); }

 private:
  void Accept();
  void Decline();

  Ref<TeamPagePanel> _teamPage;
  Ref<TeamPlayerPanel> _playerPanel;
  Ref<engine::Label> _messageText;
  Ref<ui::KelmarButton> _acceptButton;
  std::optional<TeamRequest> _teamRequest;
};

}  // namespace corvane::social
