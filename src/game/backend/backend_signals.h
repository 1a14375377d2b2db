#pragma once

#include <string>

#include "core/shared.h"
#include "game/backend/model/gs_error.h"

namespace corvane::backend {

struct GSResponse;

/// Every record that was read from an answer, before its caller sees it. Known as `GSRequestPostProcess::Signal`.
struct PostProcessSignal {
  Shared<GSResponse> Response;
};

/// A request failed and its caller gave no error callback; the notice popup shows the error with an Ok button.
struct UnhandledErrorSignal {
  GSError Error;
};

/// A request's answer was lost: it never came, or came only from the backend's store. What the request changed may be
/// shown wrong until it is fetched anew.
struct AnswerLostSignal {
  std::string EventKey;
};

struct ReportAnalyticsGSErrorSignal {
  std::string Code;
  std::string Message;
  std::string ResponseType;
};

struct ReportAnalyticsGSTimingSignal {
  std::string RequestName;
  double DurationMilliseconds = 0;
};

}  // namespace corvane::backend
