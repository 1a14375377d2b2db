#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/shared.h"
#include "engine/render/sprite.h"
#include "game/app/i_gs_initialize.h"
#include "game/backend/model/gs_error.h"
#include "game/crafting/model/costs.h"
#include "game/social/model/team_details.h"
#include "game/social/model/team_member_type.h"
#include "game/social/model/team_options.h"
#include "game/social/model/team_responses.h"

namespace corvane::social {

/// A team option with its flag, once start-up has loaded the flag.
struct TeamOption {
  Shared<TeamSettingsOptions> Document;
  engine::Sprite Flag;
};

/// The teams feature: its options, the creation price, and every team request. Each answer and each pushed message
/// about applications and membership arrives as one of the events below; a missing payload is empty.
class ITeamsController : public app::IGSInitialize {
 public:
  virtual const std::vector<TeamOption>* GetTeamRegionOptions() const = 0;
  virtual const std::vector<TeamOption>* GetTeamLanguageOptions() const = 0;
  /// Empty, with a log line, when there is none. Null before start-up.
  virtual std::string GetRegionLocaTermById(int id) const = 0;
  virtual std::string GetLanguageLocaTermById(int id) const = 0;
  virtual std::string GetTimezoneLocaTermByRegionId(int regionId) const = 0;
  virtual engine::Sprite GetFlagSpriteById(int id) const = 0;
  virtual const std::optional<crafting::CurrencyCost>& GetTeamCreationCost() const = 0;

  virtual void SearchTeams(const std::optional<TeamSearchParameters>& search) = 0;
  virtual void CreateNewTeam(const std::optional<TeamCreationData>& data) = 0;
  virtual void DisbandTeam(const std::string& teamId) = 0;
  virtual void GetTeamDetails(const std::string& teamId) = 0;
  virtual void UpdateTeam(const std::string& teamId, const std::optional<TeamCreationData>& data) = 0;
  virtual void JoinTeam(const std::string& teamId, const std::string& application) = 0;
  virtual void LeaveTeam(const std::string& teamId) = 0;
  virtual void AcceptNewTeamMember(const std::string& requestId, const std::string& teamId) = 0;
  virtual void DismissNewTeamMember(const std::string& requestId, const std::string& teamId) = 0;
  virtual void KickTeamMember(const std::string& teamId, const std::string& playerId) = 0;
  virtual void ChangeTeamMemberType(const std::string& teamId, const std::string& playerId, TeamMemberType type) = 0;
  virtual void WithdrawApplication(const std::string& teamId) = 0;

  Event<const NewTeamDetails&> OnNewTeamCreated;
  Event<const Shared<SearchTeamsResponse>&> OnTeamsReceived;
  Event<const Shared<DisbandTeamResponse>&> OnTeamDisbanded;
  Event<const Shared<GetTeamDetailsResponse>&> OnTeamDetailsReceived;
  Event<const Shared<UpdateTeamResponse>&> OnTeamUpdated;
  Event<const NewTeamDetails&> OnTeamJoined;
  /// Empty when the withdrawal failed.
  Event<const Shared<WithdrawJoinTeamResponse>&> OnTeamApplicationWithdrawn;
  Event<const std::optional<NewTeamDetails>&> OnTeamApplicationSent;
  Event<const Shared<TeamLeaveResponse>&> OnLeftTeam;
  Event<const Shared<AcceptNewTeamMemberResponse>&> OnNewMemberAccepted;
  Event<const Shared<DismissNewTeamMemberResponse>&> OnNewMemberDismissed;
  Event<const Shared<KickTeamMemberResponse>&> OnMemberKicked;
  Event<const Shared<ChangeTeamMemberTypeResponse>&> OnMemberStatusChanged;
  Event<const backend::GSError&> OnAnyKindOfTeamRelatedErrorHappened;
  Event<const TeamRequest&> OnTeamRequestReceived;
  Event<const TeamRequest&> OnTeamRequestAccepted;
  Event<const TeamRequest&> OnTeamRequestDeclined;
  Event<const TeamMemberUpdate&> OnTeamMemberUpdated;
};

}  // namespace corvane::social
