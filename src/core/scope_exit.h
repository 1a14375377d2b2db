#pragma once

#include <utility>

#include "core/log.h"

namespace corvane {

/// Runs an action when the scope is left, also by an exception or a cancelled wait:
/// `const ScopeExit release([this] { _busy = false; });`
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : _action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { Log::Guard(_action); }

 private:
  Action _action;
};

}  // namespace corvane
