/*
 * Turns the command line into a list of script lines, plays them against one Journey and returns
 * the exit code. RunJourney parses the options, LinesToPlay makes the lines, and Play runs them in
 * order and reports what fails. Options that leave nothing to play are thrown to the caller, while
 * a std::exception from a line becomes EXIT_FAILURE.
 */
#include "play/runner.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/command_line.h"
#include "play/extensions.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

void PrintCommands() {
  std::vector<Command> commands = Registered<Command>();
  // Commands register from static initialisers, whose order across source files is not fixed;
  // sorting keeps the list steady.
  std::ranges::sort(commands, {}, &Command::Name);
  for (const Command& command : commands) fmt::print("{}\n", command.Usage);
  for (const StartState& state : Registered<StartState>()) fmt::print("start state: {}\n", state.Name);
}

struct Monkey {
  int Inputs = 0;
  std::string StartState;
};

// A monkey run takes the place of both script and template. Otherwise the template comes first and
// the script plays on it; `--template shop/card` alone gives `template shop/card`, `wait 1` and
// `shot card`. The second argument of a Line says where it came from, for the reports of Play.
std::vector<Line> LinesToPlay(const std::filesystem::path& script, const std::string& shown, const Monkey& monkey) {
  std::vector<Line> lines;
  if (monkey.Inputs > 0) {
    if (!monkey.StartState.empty()) lines.emplace_back("start " + monkey.StartState, "--start");
    lines.emplace_back(fmt::format("monkey {}", monkey.Inputs), "--monkey");
    return lines;
  }
  const auto add = [&](const std::string& text) { lines.emplace_back(text, "--template"); };
  if (!shown.empty()) add("template " + shown);
  if (script.empty()) {
    add("wait 1");
    add("shot " + std::filesystem::path(shown).filename().string());
  } else {
    std::ranges::move(ReadScript(script), std::back_inserter(lines));
  }
  return lines;
}

/// Plays the lines in order. With keepGoing, a line that fails is reported and passed over, so that a script written
/// for one language or size still pictures the screens it passes in another; the run fails all the same.
int Play(Journey& journey, std::vector<Line> lines, const std::string& name, bool keepGoing) {
  std::string step;
  int passedOver = 0;
  try {
    for (Line& line : lines) {
      // Set before the line runs, so that both handlers can name the line that failed.
      step = fmt::format("{}: {}", line.Where(), line.ToString());
      try {
        journey.Run(line);
      } catch (const std::exception& error) {
        if (!keepGoing) throw;
        fmt::print(stderr, "PASSED OVER {}\n  {}\n", step, error.what());
        ++passedOver;
      }
    }
    // Exit() can fail too, and must not be blamed on the last line. Such a failure is not passed
    // over, even with keepGoing.
    step = name + ": at exit";
    journey.Exit();
    if (passedOver > 0) {
      fmt::print(stderr, "{}: {} lines failed and were passed over\n", name, passedOver);
      return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    const std::string verdict = fmt::format("FAILED {}\n  {}\n", step, error.what());
    // First, in case looking at a broken game fails too; and last, where it is seen.
    fmt::print(stderr, "{}", verdict);
    journey.ReportState(name + "-failure");
    fmt::print(stderr, "{}", verdict);
    return EXIT_FAILURE;
  }
}

}  // namespace

int RunJourney(int argc, char** argv) {
  JourneyOptions options;
  std::filesystem::path script;
  std::string shown;
  bool listsCommands = false;
  bool keepGoing = false;
  Monkey monkey;
  platform::CommandLine line("corvane-play", "Plays a script against the game, without a window.");
  line.Option("FILE", script, "The script; - reads the standard input");
  line.Option("--template", shown, "Show one template alone; without a script, save its picture");
  line.Option("--shots", options.Shots, "Where pictures go");
  line.Option("--saves", options.Saves, "Where saved launches are kept");
  line.Flag("--log", options.EchoLog, "Print the game's log");
  line.Flag("--commands", listsCommands, "List the script commands");
  line.Flag("--keep-going", keepGoing, "Report a failed line and go on, to picture a script in another language");
  line.Option("--monkey", monkey.Inputs, "In place of a script: so many random inputs, chosen by the seed");
  line.Option("--start", monkey.StartState, "With --monkey: the account state to start from");
  options.Launch.AddTo(line);
  // A value means that parsing has already settled the run, so nothing is played.
  if (const std::optional<int> exitCode = line.Parse(argc, argv)) return *exitCode;

  if (listsCommands) {
    PrintCommands();
    return EXIT_SUCCESS;
  }
  // LinesToPlay relies on this: with neither script nor monkey, it takes the picture's name from
  // the template.
  if (script.empty() && shown.empty() && monkey.Inputs <= 0)
    throw std::invalid_argument("Give a script, --template or --monkey; see --help");
  Journey journey(options);
  // `scripts/shop.txt` gives "shop", so a failure is reported under "shop-failure".
  const std::string name = monkey.Inputs > 0                 ? "monkey"
                           : script.empty() || script == "-" ? "journey"
                                                             : script.stem().string();
  return Play(journey, LinesToPlay(script, shown, monkey), name, keepGoing);
}

}  // namespace corvane::play
