/*
 * Starts RunStandalone through RunProgram and exits with what that returns.
 */
#include "platform/command_line.h"
#include "server/standalone.h"

int main(int argc, char** argv) {
  return corvane::platform::RunProgram(&corvane::server::RunStandalone, argc, argv);
}
