/*
 * Maps the JSON keys of the account answers to the fields of their records. The backend client
 * reads an answer through these descriptions, so a key must match the backend's spelling exactly,
 * whatever the member is called.
 */
#include "game/backend/model/account_responses.h"

#include "core/fields.h"

namespace corvane::backend {

void CreateAccountResponse::Describe(Fields<CreateAccountResponse>& f) {
  // Adds the fields that the answers have in common; each description here starts with it.
  f.Base<GSResponse>();
  f("response", &CreateAccountResponse::Response);
  f("featureSettings", &CreateAccountResponse::FeatureSettings);
}

void ResetPasswordResponse::Describe(Fields<ResetPasswordResponse>& f) {
  f.Base<GSResponse>();
  f("success", &ResetPasswordResponse::Success);
}

void GetAccountDetailsResponse::Describe(Fields<GetAccountDetailsResponse>& f) {
  f.Base<GSResponse>();
  f("playerAccount", &GetAccountDetailsResponse::PlayerAccount);
}

void GetPlayerInstancesResponse::Describe(Fields<GetPlayerInstancesResponse>& f) {
  f.Base<GSResponse>();
  f("playerInstances", &GetPlayerInstancesResponse::PlayerInstances);
}

void GetInstanceSegmentsResponse::Describe(Fields<GetInstanceSegmentsResponse>& f) {
  f.Base<GSResponse>();
  // These keys mix underscores and capitals, and the first differs from its member's name, so
  // renaming a member must not touch the key.
  f("instance_segments", &GetInstanceSegmentsResponse::Segments);
  f("instance_metaData", &GetInstanceSegmentsResponse::MetaData);
}

void CreateCharacterResponse::Describe(Fields<CreateCharacterResponse>& f) {
  f.Base<GSResponse>();
  f("response", &CreateCharacterResponse::Response);
}

void SetPlayerNameResponse::Describe(Fields<SetPlayerNameResponse>& f) {
  f.Base<GSResponse>();
  // This key is hyphenated, unlike its neighbours, and fills the Updated flag rather than a name.
  f("username-updated", &SetPlayerNameResponse::Updated);
  f("userName", &SetPlayerNameResponse::UserName);
  f("displayName", &SetPlayerNameResponse::DisplayName);
  f("characterName", &SetPlayerNameResponse::CharacterName);
}

void GetCharacterDataResponse::Describe(Fields<GetCharacterDataResponse>& f) {
  f.Base<GSResponse>();
  f("characterData", &GetCharacterDataResponse::CharacterData);
  // The key shortens the unit to "secs"; the value is stored as it comes, with no conversion.
  f("secsToInstanceReset", &GetCharacterDataResponse::SecondsToInstanceReset);
}

void GetBalanceResponse::Describe(Fields<GetBalanceResponse>& f) {
  f.Base<GSResponse>();
  f("balance", &GetBalanceResponse::Balance);
}

void GetSettingsResponse::Describe(Fields<GetSettingsResponse>& f) {
  f.Base<GSResponse>();
  f("accountSettings", &GetSettingsResponse::AccountSettings);
}

void SetSettingsResponse::Describe(Fields<SetSettingsResponse>& f) {
  f.Base<GSResponse>();
  f("response", &SetSettingsResponse::Response);
}

}  // namespace corvane::backend
