#pragma once

namespace corvane::server {

/// The body of corvane-server: serves the backend on a socket until SIGTERM or SIGINT. Returns the exit code.
int RunStandalone(int argc, char** argv);

}  // namespace corvane::server
