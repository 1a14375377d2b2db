#pragma once

#include "core/async.h"

namespace corvane::app {

/// After a restart, before the static scene is loaded again: waits until the restart has ended and the scenes it
/// leaves are gone, and then one frame more.
Async<> WaitForTheRestartToSettle();

}  // namespace corvane::app
