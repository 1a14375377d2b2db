#pragma once

#include <optional>
#include <string>

#include "game/app/model/states.h"

namespace corvane::app {

/// The switch of the developer console, and the log's trail of button clicks.
class ILogController {
 public:
  virtual ~ILogController() = default;

  /// Whether the stored preference asks for the console; a missing key reads as no.
  virtual bool ShowDebugConsole() const = 0;
  /// Stores the preference and shows or hides the console.
  virtual void SetShowDebugConsole(bool show) = 0;
  virtual void ReportButtonClick(const std::string& id, States view, const std::optional<std::string>& context,
                                 bool clickable) = 0;
};

}  // namespace corvane::app
