#pragma once

#include <optional>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/social/model/team_details.h"

namespace corvane::social {

class TeamPagePanel;
class TeamPlayerPanel;

/// One entry of a team's applications: the applicant's row and the start of their text.
class TeamApplication final : public engine::Component {
 public:
  static void Describe(Fields<TeamApplication>& f);

  void SetData(TeamPagePanel& page, const TeamRequest& request);
  void Show() { SetActive(true); }
  void Hide();
  bool IsActive() const { return Node().ActiveSelf(); }
  const std::optional<TeamRequest>& Request() const { return _teamRequest; }

 private:
  Ref<TeamPlayerPanel> _teamPlayerPanel;
  Ref<engine::Label> _applicationMessageTextShort;
  std::optional<TeamRequest> _teamRequest;
};

}  // namespace corvane::social
