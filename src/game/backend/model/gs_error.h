#pragma once

#include <optional>
#include <string>

#include "core/fields_fwd.h"

namespace corvane::backend {

/// Why a request failed. The player is shown the term "Errors/" followed by the code.
struct GSError {
  static void Describe(Fields<GSError>& f);

  struct Codes {
    static constexpr const char* InvalidClientVersion = "invalid-client-version";
    static constexpr const char* NoScriptData = "no-script-data";
    static constexpr const char* Maintenance = "maintenance";
    static constexpr const char* Message = "message";
    static constexpr const char* Unrecogized = "UNRECOGNISED";
    static constexpr const char* Locked = "LOCKED";
    static constexpr const char* Authentication = "authentication";
    static constexpr const char* Details = "DETAILS";
    static constexpr const char* ParseErrorFailed = "parse-error";
    static constexpr const char* Error = "error";
    static constexpr const char* Timeout = "timeout";
    static constexpr const char* ErrorMessage = "errorMessage";
    static constexpr const char* FeatureDisabled = "featureDisabled";
    static constexpr const char* InvalidPlayerAccount = "invalid-player-account";
    static constexpr const char* PlayerHasAccount = "player-already-has-account";
    static constexpr const char* InvalidDataSubmitted = "client-invalid-data-submitted";
    static constexpr const char* AuthResponseError = "authResponseError";
    static constexpr const char* RequestNotAuthorized = "Request not authorized";
  };

  std::string Code;
  std::string Message;

  bool operator==(const GSError&) const = default;
};

/// A line break, then the error's code and message, to follow the logged line of a failure with its cause; nothing
/// without an error.
std::string CauseOf(const std::optional<GSError>& error);

}  // namespace corvane::backend
