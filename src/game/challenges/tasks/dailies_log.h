#pragma once

#include <utility>

#include "core/log.h"

namespace corvane::challenges {

/// The dailies' plain and warning lines, written only in builds that ask for them with LOG_DAILIES; their errors
/// are always written.
struct DailiesLog {
  template <class... Args>
  static void Info([[maybe_unused]] fmt::format_string<Args...> format, [[maybe_unused]] Args&&... args) {
#ifdef LOG_DAILIES
    Log::Info(format, std::forward<Args>(args)...);
#endif
  }
  template <class... Args>
  static void Warning([[maybe_unused]] fmt::format_string<Args...> format, [[maybe_unused]] Args&&... args) {
#ifdef LOG_DAILIES
    Log::Warning(format, std::forward<Args>(args)...);
#endif
  }
};

}  // namespace corvane::challenges
