/*
 * Hands RunGame and the command line to RunProgram, whose result is the exit code.
 */
#include "launch/application.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  return corvane::platform::RunProgram(&corvane::launch::RunGame, argc, argv);
}
