#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane::platform {

/// A program's options. A name with dashes ("--data-dir") is an option, one without ("FILE") a positional argument.
/// The targets keep their values as defaults and must outlive Parse.
///
///   CommandLine line("corvane", "The game.");
///   line.Option("--data-dir", dataDir, "Where to keep saved data");
///   if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;
class CommandLine {
 public:
  CommandLine(std::string program, std::string description);
  ~CommandLine();

  void Flag(std::string name, bool& target, std::string help);
  void Option(std::string name, std::string& target, std::string help);
  void Option(std::string name, std::filesystem::path& target, std::string help);
  void Option(std::string name, std::vector<std::string>& target, std::string help);
  void Option(std::string name, int& target, std::string help);
  void Option(std::string name, uint64_t& target, std::string help);
  void Option(std::string name, float& target, std::string help);

  /// Nothing when the program should go on. Otherwise its exit code, after the help or one line of error is printed.
  [[nodiscard]] std::optional<int> Parse(int argc, const char* const* argv);

 private:
  struct Parser;
  std::unique_ptr<Parser> _parser;
};

/// Runs a program's body. An exception that leaves it becomes one line on standard error and a non-zero exit code.
[[nodiscard]] int RunProgram(int (*body)(int, char**), int argc, char** argv);

}  // namespace corvane::platform
