#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/event.h"
#include "core/shared.h"
#include "game/app/i_gs_initialize.h"
#include "game/backend/model/authentication_response.h"
#include "game/backend/model/gs_error.h"
#include "game/backend/model/player_account.h"
#include "game/backend/model/server_info.h"

namespace corvane::backend {

/// The player's account. `IsInitialized` holds while one is loaded; each load fires `Shared<PlayerAccount>`.
class IAccountManagementController : public app::IGSInitialize {
 public:
  using Ban = CustomAuthenticationResponse::Banned;

  virtual std::optional<Ban> ChatBan() const = 0;
  virtual std::optional<Ban> ChatShadowBan() const = 0;
  virtual std::optional<Ban> LoginBan() const = 0;

  /// Empty until it is loaded.
  virtual Shared<PlayerAccount> Account() const = 0;
  /// The servers, between `GetInstanceSegments` and `ClearInstanceSegments`.
  virtual const std::vector<ServerInfo>& Segments() const = 0;
  virtual const std::vector<BattlePassDetails>& BattlePasses() const = 0;

  /// The session rests on this device's account, which has no e-mail address.
  virtual bool UsingDeviceAuth() const = 0;
  virtual bool IsRegistered() const = 0;
  /// This account, or any before it on this device.
  virtual bool UserHasRegisteredAnAccount() const = 0;

  /// The device's push token, which the next account load registers.
  virtual const std::string& CurrentToken() const = 0;
  virtual void SetCurrentToken(std::string token) = 0;

  virtual void RegisterPlayer(const std::string& email, const std::string& password) = 0;
  /// The account load follows by itself.
  virtual void CreateAccount(Callback<void(GSError)> onError) = 0;
  virtual void ResetPassword(const std::string& email) = 0;

  /// Answered by `OnCharactersUpdated`.
  virtual void GetPlayersInstances() = 0;
  virtual void GetAccountDetails() = 0;
  virtual void ClearAccountDetails() = 0;
  /// Answered by `OnSegmentInfoLoaded`.
  virtual void GetInstanceSegments() = 0;
  virtual void ClearInstanceSegments() = 0;

  Event<const SegmentInfo&> OnSegmentInfoLoaded;
  Event<const std::vector<CharacterOverview>&> OnCharactersUpdated;
};

}  // namespace corvane::backend
