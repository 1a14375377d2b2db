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
