#pragma once

#include <string>

namespace corvane::app {

/// An error that the client met by itself; the code is the sender's own.
struct ReportAnalyticsClientErrorSignal {
  std::string Code;
  std::string Message;
};

/// The prompt to rate the game has appeared (`None`) or was answered.
struct ReviewPopupSignal {
  enum class EState { None, Rated, Later, Never };

  EState ActionTaken = EState::None;
  int Level = 0;
};

}  // namespace corvane::app
