#pragma once

#include <string>

#include "game/backend/backend_fwd.h"

namespace corvane::ui {

/// The request for a short message strip: `bus.Fire(ToasterSignal{Localize("Teams/saved")})`. Known as
/// `Toaster::Signal`.
struct ToasterSignal {
  static ToasterSignal FromError(const backend::GSError& error);

  std::string Message;
  bool IsError = false;
};

}  // namespace corvane::ui
