/*
 * Binds the game's script data to its JSON keys and turns a raw sign-in answer into a record. The
 * constructor stores the answer, checks that it has script data, and only then parses that data.
 */
#include "game/backend/model/authentication_response.h"

#include <utility>

#include "core/fields.h"
#include "core/log.h"

namespace corvane::backend {

void CustomAuthenticationResponse::Banned::Describe(Fields<Banned>& f) {
  // The flag goes by two key names, "isActive" and "status".
  f("isActive", &Banned::IsActive).Alias("status");
  f("expDate", &Banned::ExpDate);
}

// The fields marked `OmitEmpty` are those whose empty or 0 value stands for "any".
void CustomAuthenticationResponse::Describe(Fields<CustomAuthenticationResponse>& f) {
  f("androidVersion", &CustomAuthenticationResponse::AndroidVersion).OmitEmpty();
  f("iosVersion", &CustomAuthenticationResponse::IosVersion).OmitEmpty();
  f("locaVersion", &CustomAuthenticationResponse::LocaVersion);
  f("packageVersion", &CustomAuthenticationResponse::PackageVersion).OmitEmpty();
  f("metaList", &CustomAuthenticationResponse::MetaList);
  f("featureSettings", &CustomAuthenticationResponse::FeatureSettings);
  f("playerFlags", &CustomAuthenticationResponse::PlayerFlags);
  f("battlePassDetails", &CustomAuthenticationResponse::BattlePassDetails);
  f("IsChatBanned", &CustomAuthenticationResponse::IsChatBanned);
  f("IsChatShadowBanned", &CustomAuthenticationResponse::IsChatShadowBanned);
  f("IsLoginBanned", &CustomAuthenticationResponse::IsLoginBanned);
}

// The flag tests the member, not `answer`, which has been moved from by then. This relies on
// `AuthenticationResponse` being declared before `HadFatalException`.
KelmarAuthenticationResponse::KelmarAuthenticationResponse(std::optional<backend::AuthenticationResponse> answer)
    : AuthenticationResponse(std::move(answer)),
      HadFatalException(!AuthenticationResponse || AuthenticationResponse->ScriptData.is_null()) {
  if (HadFatalException) {
    Log::Error("The sign-in answer has no script data");
  } else if (auto custom = TryFromJson<backend::CustomAuthenticationResponse>(AuthenticationResponse->ScriptData)) {
    CustomAuthenticationResponse = *std::move(custom);
  } else {
    // `HadFatalException` stays false here, so callers must also test
    // `CustomAuthenticationResponse` before they use it.
    Log::Error("The sign-in answer cannot be read: {}", custom.error().what());
  }
}

}  // namespace corvane::backend
