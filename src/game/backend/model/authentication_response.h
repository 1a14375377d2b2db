#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/json.h"
#include "core/ordered_map.h"
#include "game/backend/model/battle_pass_details.h"
#include "game/backend/model/feature_settings.h"
#include "game/data/model/sync_status.h"

namespace corvane::backend {

class GsPlayerFlags : public OrderedMap<std::string, bool> {
 public:
  static constexpr const char* AccountCreatedKey = "accountCreated";
  static constexpr const char* UserNameSetKey = "userNameSet";
  static constexpr const char* IsRegisteredKey = "isPlayerRegistered";

  using OrderedMap::OrderedMap;

  bool AccountCreated() const { return ValueOr(AccountCreatedKey); }
  bool UserNameSet() const { return ValueOr(UserNameSetKey); }
  bool IsRegistered() const { return ValueOr(IsRegisteredKey); }
};

/// The game's part of a sign-in answer: its script data.
struct CustomAuthenticationResponse {
  static void Describe(Fields<CustomAuthenticationResponse>& f);

  struct Banned {
    static void Describe(Fields<Banned>& f);

    bool IsActive = false;
    /// In Unix milliseconds.
    std::int64_t ExpDate = 0;
  };

  /// The oldest game version that the backend serves, on each store; empty for any.
  std::string AndroidVersion;
  std::string IosVersion;
  int LocaVersion = 0;
  /// The asset packages that a game must hold; 0 for any.
  int PackageVersion = 0;
  std::optional<data::MetaList> MetaList;
  std::optional<backend::FeatureSettings> FeatureSettings;
  std::optional<GsPlayerFlags> PlayerFlags;
  std::vector<backend::BattlePassDetails> BattlePassDetails;
  Banned IsChatBanned;
  Banned IsChatShadowBanned;
  Banned IsLoginBanned;
};

/// The service's own part of a sign-in answer.
struct AuthenticationResponse {
  std::string UserId;
  std::string DisplayName;
  /// Null when the answer has none.
  Json ScriptData;
};

/// A sign-in answer with its script data read. Held as `Shared`: bans and flags change during the session.
struct KelmarAuthenticationResponse {
  explicit KelmarAuthenticationResponse(std::optional<backend::AuthenticationResponse> answer);

  std::optional<backend::AuthenticationResponse> AuthenticationResponse;
  /// Absent when it could not be read.
  std::optional<backend::CustomAuthenticationResponse> CustomAuthenticationResponse;
  /// There is no answer, or it has no script data.
  bool HadFatalException = false;
};

}  // namespace corvane::backend
