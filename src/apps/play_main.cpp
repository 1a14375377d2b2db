/*
 * Starts RunJourney through RunProgram and exits with what that returns.
 */
#include "platform/command_line.h"
#include "play/runner.h"

int main(int argc, char** argv) {
  return corvane::platform::RunProgram(&corvane::play::RunJourney, argc, argv);
}
