/*
 * Defines the records into which answers about accounts, characters and settings are read. Each
 * derives from GSResponse, which lets the backend client pass them through post-processing as one
 * type and cast them back for the caller. Those with fields of their own declare a Describe that
 * lists them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/app/model/account_settings.h"
#include "game/backend/model/character_data.h"
#include "game/backend/model/character_overview.h"
#include "game/backend/model/feature_settings.h"
#include "game/backend/model/gs_balance.h"
#include "game/backend/model/gs_response.h"
#include "game/backend/model/player_account.h"
#include "game/backend/model/server_info.h"

namespace corvane::backend {

// The answers about the account, its characters and its settings.

struct CreateAccountResponse : GSResponse {
  static void Describe(Fields<CreateAccountResponse>& f);

  std::string Response;
  // The member has the same name as its type, so the type is qualified with backend::. The same
  // holds for PlayerAccount and CharacterData below.
  std::optional<backend::FeatureSettings> FeatureSettings;
};

// Adds no fields, but remains a type of its own, so callbacks and error reports can tell the
// answers apart.
struct RegisterPlayerResponse : GSResponse {};
struct PasswordResetResponse : GSResponse {};

struct ResetPasswordResponse : GSResponse {
  static void Describe(Fields<ResetPasswordResponse>& f);

  // Text, not a flag: a caller has to look at the string, since it does not convert to bool.
  std::string Success;
};

struct GetAccountDetailsResponse : GSResponse {
  static void Describe(Fields<GetAccountDetailsResponse>& f);

  // Starts out null, so check it before use.
  Shared<backend::PlayerAccount> PlayerAccount;
};

struct GetPlayerInstancesResponse : GSResponse {
  static void Describe(Fields<GetPlayerInstancesResponse>& f);

  std::vector<CharacterOverview> PlayerInstances;
};

struct SetActiveInstanceResponse : GSResponse {};

struct GetInstanceSegmentsResponse : GSResponse {
  static void Describe(Fields<GetInstanceSegmentsResponse>& f);

  // Two separate lists; nothing in this record ties their lengths or order together.
  std::vector<ServerInfo> Segments;
  std::vector<ServerMetaInfo> MetaData;
};

struct CreateCharacterResponse : GSResponse {
  static void Describe(Fields<CreateCharacterResponse>& f);

  std::string Response;
};

struct DeleteCharacterResponse : GSResponse {};

struct SetPlayerNameResponse : GSResponse {
  static void Describe(Fields<SetPlayerNameResponse>& f);

  bool Updated = false;
  std::string UserName;
  std::string DisplayName;
  std::string CharacterName;
};

struct GetCharacterDataResponse : GSResponse {
  static void Describe(Fields<GetCharacterDataResponse>& f);

  Shared<backend::CharacterData> CharacterData;
  // Starts at 0, so a zero alone does not show that the backend sent a value.
  std::int64_t SecondsToInstanceReset = 0;
};

struct GetBalanceResponse : GSResponse {
  static void Describe(Fields<GetBalanceResponse>& f);

  // Optional, so that a missing balance can be told from an empty one.
  std::optional<GSBalance> Balance;
};

struct GetSettingsResponse : GSResponse {
  static void Describe(Fields<GetSettingsResponse>& f);

  std::optional<app::AccountSettings> AccountSettings;
};

struct SetSettingsResponse : GSResponse {
  static void Describe(Fields<SetSettingsResponse>& f);

  std::string Response;
};

}  // namespace corvane::backend
