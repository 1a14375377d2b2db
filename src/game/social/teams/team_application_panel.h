#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::social {

class ITeamsController;

/// Over a closed team's page: the player writes an application and sends it.
class TeamApplicationPanel final : public engine::Component {
 public:
  static void Describe(Fields<TeamApplicationPanel>& f);
  void Construct(Ref<ITeamsController> teams) { _teamsController = std::move(teams); }

  void Show(const std::string& teamId);
  void Hide();

 private:
  void Send();

  Ref<ITeamsController> _teamsController;
  Ref<engine::InputField> _messageInputField;
  std::string _teamId;
};

}  // namespace corvane::social
