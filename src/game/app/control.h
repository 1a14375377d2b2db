#pragma once

#include "core/cancellation.h"

/// The game repairs nothing in place: it tears down every service and scene, and starts again within the process.
namespace corvane::app::Control {

/// Cancelled from the start of a restart. An `Async` needs no token for that: the restart cancels every one.
CancellationToken Token();
/// From the request until the bootstrap scene is back.
bool IsRestarting();

/// Both return at once. A request during a restart, or while the services are installed, is logged and refused.
void Restart();
/// Also reports the restart to the crash service.
void RestartBecauseOfException();

/// Ends the program after this frame.
void Quit();

}  // namespace corvane::app::Control
