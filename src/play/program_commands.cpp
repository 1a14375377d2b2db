/*
 * Adds the script commands that handle a launch as a whole: they start it from a prepared or saved
 * account, end it, move its time, and change its window, language and backend. A command reads its
 * arguments from the Line from left to right and acts through the Journey; a refusal is thrown as
 * JourneyFailure. Save and StartSaved are a pair: one writes the folder and journey.json that the
 * other reads back.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <fmt/format.h>
#include <malloc.h>

#include "core/text.h"
#include "core/time.h"
#include "engine/automation/preview.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/localization.h"
#include "game/app/welcome_message.h"
#include "game/challenges/calendar/calendar_viewed_date.h"
#include "platform/backend/backend_link.h"
#include "play/extensions.h"
#include "play/journey.h"
#include "server/server.h"

namespace corvane::play {
namespace {

using namespace engine;

void StartSaved(Journey& journey, Line& line);

// `saved` is taken before the registered states are searched, so a start state of that name would
// never be reached. For `start saved evening`, StartSaved reads `evening` as the next word.
void Start(Journey& journey, Line& line) {
  const std::string name = line.Word();
  if (name == "saved") return StartSaved(journey, line);
  const std::vector<StartState> states = Registered<StartState>();
  const auto state = std::ranges::find(states, name, &StartState::Name);
  if (state == states.end())
    throw JourneyFailure(fmt::format("There is no start state '{}'; --commands lists them", name));
  if (journey.HasGameStarted()) throw JourneyFailure("The game has already started");
  state->Build(journey);
}

// The operation runs before the preferences are written, because the calendar's key is made from
// the playerID in its answer.
void Prepare(Journey& journey, std::string_view state) {
  const JsonObject account = journey.RunOperation("prepare", {{"state", state}});
  // A device with an account has been welcomed already, and has shown today's calendar.
  platform::Preferences& preferences = journey.App().Platform().Preferences;
  preferences.SetInt(app::WelcomeMessage::ShownVersionKey, std::numeric_limits<int>::max());
  preferences.SetString(challenges::CalendarViewedDateKey(account.at("playerID").as_string()),
                        challenges::CalendarViewedDate(Time::Now()));
}

/// What a saved launch needs besides its data: the seed of the next launch, so that ids do not repeat, and the time
/// that its records have reached.
constexpr std::string_view SavedJourneyFile = "journey.json";

// With no dot or slash in the name, the result is a direct child of SavesFolder. Save deletes this
// folder with all that it holds, so a name such as `..` must not get through. Nor can a name clash
// with the `.partial` folder that Save makes beside it.
std::filesystem::path SavedFolder(Journey& journey, const std::string& name) {
  // An empty name needs its own test: find_first_not_of finds nothing wrong in it, and the path
  // would be that of all the saves.
  if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") != std::string::npos)
    throw JourneyFailure("A saved launch is named with lower-case letters, digits, - and _");
  return journey.SavesFolder() / name;
}

/// Ends the launch and keeps a copy of its data, for `start saved` to take up where it ended.
void Save(Journey& journey, Line& line) {
  const std::filesystem::path folder = SavedFolder(journey, line.Word());
  // Checked before Exit(), so that a refusal does not end the launch.
  if (!journey.Options().Platform.ServerUrl.empty()) throw JourneyFailure("Only the embedded backend's data is saved");
  // The launch ends first, so that the game is not writing to the data folder while it is copied.
  journey.Exit();
  // A rename cannot put a folder in place of one that holds files, so an earlier save of this name
  // goes first.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder.parent_path());
  // A copy beside it and a rename: a journey that starts from it while this one saves never sees half of it.
  const std::filesystem::path partial = folder.string() + ".partial";
  // Files left by a save that broke off would make the copy fail, as it is given no option for
  // existing ones.
  std::filesystem::remove_all(partial);
  std::filesystem::copy(journey.Options().Platform.DataFolder, partial, std::filesystem::copy_options::recursive);
  // The stream is a temporary, so the file is closed at the end of this statement, before the
  // rename.
  std::ofstream(partial / SavedJourneyFile)
      << WriteJson(JsonObject{{"seed", journey.Options().Seed}, {"seconds", journey.Elapsed()}});
  std::filesystem::rename(partial, folder);
}

// Nothing is copied until the name, the state of the launch and the syntax of journey.json have
// passed, so a refusal on any of these leaves the data folder as it was.
void StartSaved(Journey& journey, Line& line) {
  const std::filesystem::path folder = SavedFolder(journey, line.Word());
  if (journey.HasLaunched()) throw JourneyFailure("A saved launch is started from before anything else");
  if (!std::filesystem::is_regular_file(folder / SavedJourneyFile))
    throw JourneyFailure(
        fmt::format("Nothing is saved as {}: a journey that ends with 'save' makes it", folder.string()));
  std::ifstream file(folder / SavedJourneyFile);
  const auto saved = TryParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
  if (!saved || !saved->is_object()) throw JourneyFailure(fmt::format("{} is damaged", folder.string()));
  const std::filesystem::path data = journey.Options().Platform.DataFolder;
  // Where both folders have a file the saved one wins; a file that only the data folder has stays.
  std::filesystem::copy(folder, data,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(data / SavedJourneyFile);
  const JsonObject& state = saved->as_object();
  journey.Options().Seed = state.at("seed").to_number<std::uint64_t>();
  // A launch saved at 5400 seconds is taken up by a jump of 5400, so that its records do not lie
  // in the future.
  journey.Jump(state.at("seconds").to_number<double>());
}

// The jump comes after the exit, so the time passes while the game is closed.
void Relaunch(Journey& journey, Line& line) {
  journey.Exit();
  if (line.Accept("after")) journey.Jump(line.Duration());
}

void LaunchWithoutGame(Journey& journey) {
  if (!journey.HasGameStarted()) journey.SkipGame();
  journey.App();
}

void ShowTemplate(Journey& journey, Line& line) {
  LaunchWithoutGame(journey);
  PreviewTemplate(line.Text());
  journey.Frames();
}

void ShowScene(Journey& journey, Line& line) {
  LaunchWithoutGame(journey);
  // As the game's --scene does: a scene may bring a backend client of its own.
  journey.App().ConnectBackend();
  Scenes().LoadNow(line.Text(), journey.HasGameStarted() ? LoadMode::Additive : LoadMode::Single);
  journey.Frames();
}

// The option is written last: a size that ParseScreenSize refuses by throwing does not reach it.
void Resize(Journey& journey, Line& line) {
  const std::string size = line.Word();
  journey.App().GetEngine().GetWindow().Resize(launch::ParseScreenSize(size));
  journey.Options().Size = size;
}

void SetLanguage(Journey& journey, Line& line) {
  journey.Options().Language = line.Word();
  journey.App();
  if (!Localization::Get().SetLanguage(journey.Options().Language)) throw JourneyFailure("There is no such language");
}

template <InputEvent::Kind Kind>
void PostEvent(Journey& journey, Line&) {
  journey.App().GetEngine().GetWindow().Post({.Type = Kind});
  journey.Frames();
}

// Nothing is thrown here: the exception is only made and handed to the log. Its text is allowed
// beforehand, so that the watched log does not hold it against the journey.
void Raise(Journey& journey, Line& line) {
  const std::string text = line.Text();
  journey.Frames(0);
  journey.WatchedLog().Allow(text);
  Log::Exception(std::make_exception_ptr(std::runtime_error(text)));
}

void RunOperation(Journey& journey, Line& line) {
  const std::string name = line.Word();
  journey.RunOperation(name, line.Arguments());
}

platform::BackendLink& Link(Journey& journey) {
  journey.App().ConnectBackend();
  return journey.App().Platform().Link();
}

// The event is read in a statement of its own, because C++ does not fix the order in which
// arguments are evaluated. A duration of 0.25 seconds becomes 250 ms.
void DelayAnswer(Journey& journey, Line& line) {
  const std::string event = line.Word();
  Link(journey).DelayNextAnswer(
      event, std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(line.Duration())));
}

/// Has the embedded backend name the oldest game that it serves, from the next sign-in on.
void SetLeastVersion(Journey& journey, Line& line) {
  server::Server* server = journey.App().ConnectBackend();
  if (!server) throw JourneyFailure("Versions are set on the embedded backend");
  // Changed as a copy and put back whole, so that setting the client keeps the package number set
  // earlier, and the other way round.
  server::LeastVersions least = server->Least();
  if (line.Accept("client")) {
    least.Client = line.Word();
  } else if (line.Accept("package")) {
    least.Packages = static_cast<int>(line.Number());
  } else {
    throw JourneyFailure("Write 'least-version client 1.0.0.1' or 'least-version package 3'");
  }
  server->SetLeastVersions(std::move(least));
}

/// Prints the resident memory of this process, for the leak check of soak.sh.
void PrintResidentMemory(Journey& journey, Line&) {
  journey.Frames(0);
  std::ifstream status("/proc/self/status");
  for (std::string entry; std::getline(status, entry);) {
    if (!entry.starts_with("VmRSS:")) continue;
    // An entry such as "VmRSS:   51200 kB" is printed as "51200 kB".
    fmt::print("Resident memory: {}\n", Trim(entry.substr(entry.find(':') + 1)));
    // What the allocator holds for live blocks, apart from the freed pages that it keeps for later: a leak grows
    // this figure, while the resident one also moves with how the heap happens to be cut up.
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and counted in hblkhd, not in uordblks, so both are
    // needed. With 3145728 and 1048576 bytes this prints 4096 kB.
    fmt::print("Heap in use: {} kB\n", (heap.uordblks + heap.hblkhd) / 1024);
    std::fflush(stdout);
    return;
  }
  throw JourneyFailure("This system does not say how much memory the process takes");
}

// Initialising this constant is what registers the commands, before any script is read. The name
// of each start state here is also passed to the "prepare" operation, which has to know it.
const bool registered = Register({
    StartState{"new", [](Journey& journey) { Prepare(journey, "new"); }},
    StartState{"past-tutorial", [](Journey& journey) { Prepare(journey, "past-tutorial"); }},
    StartState{"rich", [](Journey& journey) { Prepare(journey, "rich"); }},
    StartState{"level-cap", [](Journey& journey) { Prepare(journey, "level-cap"); }},
    Command{"start", "start STATE | start saved NAME", &Start},
    Command{"relaunch", "relaunch [after DURATION]", &Relaunch},
    Command{"save", "save NAME", &Save},
    Command{"jump", "jump DURATION", [](Journey& journey, Line& line) { journey.Jump(line.Duration()); }},
    Command{"template", "template NAME", &ShowTemplate},
    Command{"scene", "scene NAME", &ShowScene},
    Command{"size", "size WxH", &Resize},
    Command{"language", "language CODE", &SetLanguage},
    Command{"pause", "pause", &PostEvent<InputEvent::Kind::Paused>},
    Command{"resume", "resume", &PostEvent<InputEvent::Kind::Resumed>},
    Command{"allow", "allow \"TEXT\"", [](Journey& journey, Line& line) { journey.WatchedLog().Allow(line.Text()); }},
    Command{"raise", "raise \"TEXT\"", &Raise},
    Command{"operation", "operation NAME [JSON]", &RunOperation},
    Command{"delay", "delay EVENT DURATION", &DelayAnswer},
    Command{"drop", "drop EVENT", [](Journey& journey, Line& line) { Link(journey).DropNextAnswer(line.Word()); }},
    Command{"least-version", "least-version client VERSION | package NUMBER", &SetLeastVersion},
    Command{"offline", "offline", [](Journey& journey, Line&) { Link(journey).SetOffline(true); }},
    Command{"online", "online", [](Journey& journey, Line&) { Link(journey).SetOffline(false); }},
    Command{"resident", "resident", &PrintResidentMemory},
});

}  // namespace
}  // namespace corvane::play
