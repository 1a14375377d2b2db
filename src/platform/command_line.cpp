/*
 * Wraps the CLI11 parser so that only this source needs the library's headers. Options are bound
 * to the caller's variables by reference, Parse fills them in, and its outcome becomes either
 * nothing or an exit code. RunProgram is the outer net for exceptions that leave a program's body.
 */
#include "platform/command_line.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace corvane::platform {
namespace {

constexpr int UsageExitCode = 2;

}  // namespace

// The library's constructor takes the description before the name, the reverse of CommandLine's
// own order.
struct CommandLine::Parser : CLI::App {
  using App::App;
};

CommandLine::CommandLine(std::string program, std::string description)
    : _parser(std::make_unique<Parser>(std::move(description), std::move(program))) {}

// Defined here, where Parser is complete, because the unique_ptr has to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(std::string name, bool& target, std::string help) {
  _parser->add_flag(name, target, help);
}

void CommandLine::Option(std::string name, std::string& target, std::string help) {
  _parser->add_option(name, target, help);
}

void CommandLine::Option(std::string name, std::filesystem::path& target, std::string help) {
  _parser->add_option(name, target, help);
}

void CommandLine::Option(std::string name, std::vector<std::string>& target, std::string help) {
  _parser->add_option(name, target, help);
}

void CommandLine::Option(std::string name, int& target, std::string help) {
  _parser->add_option(name, target, help);
}

void CommandLine::Option(std::string name, uint64_t& target, std::string help) {
  _parser->add_option(name, target, help);
}

void CommandLine::Option(std::string name, float& target, std::string help) {
  _parser->add_option(name, target, help);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
  try {
    _parser->parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success&) {
    fmt::print("{}", _parser->help());
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", _parser->get_name(), error.what());
    return UsageExitCode;
  }
}

// Only exceptions derived from std::exception are caught. The message starts with the bare program
// name: "/usr/bin/corvane" prints as "corvane".
int RunProgram(int (*body)(int, char**), int argc, char** argv) {
  try {
    return body(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace corvane::platform
