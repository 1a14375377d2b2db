// `monkey N`: a careless player's N inputs, chosen by the run's seed. Taps on whatever answers a pointer, drags,
// wheel turns, typing, the back key and taps on nothing in particular, with a little time between them. The log watch
// turns any error or exception into a failure; the monkey adds that, every so often, the back key must lead from
// wherever it has got to back to the lounge, once the commander is named if the name popup asks for it and the level-up
// taken if a battle's outcome offers only that, confirming when the back key asks whether to leave and going on to the
// result when it pauses a replay. It leaves the developer's tools of a development build alone, as a player would have
// none. At the end it names the screens it saw, and the views laid over them.
//
// Now and then the backend is updated while the monkey plays: it asks for a newer game, or for newer packages, and the
// player starts the game again, meets the screen that says so, and updates (the backend goes back to serving this
// game) before the next start.
//
// `monkey N telling` prints each wallet and inventory that the game comes to show, for a check after the process is
// killed. `monkey N faulty` also delays and loses answers and cuts the connection now and then; the way home is then
// tried on a restored connection, logged errors are no failure until the run ends with every answer in.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/enum_names.h"
#include "core/random.h"
#include "engine/automation/gestures.h"
#include "engine/automation/screen_reader.h"
#include "engine/input/event_system.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/app/i_view_controller.h"
#include "game/ui/popups/popup_manager.h"
#include "platform/backend/backend_link.h"
#include "play/extensions.h"
#include "play/game_services.h"
#include "play/journey.h"
#include "play/player_check.h"
#include "play/script.h"
#include "server/server.h"

namespace corvane::play {
namespace {

using namespace engine;

constexpr int InputsBetweenWayHome = 400;
/// How often the backend is updated and asks for a newer game; the first comes halfway through the first such stretch.
constexpr int InputsBetweenUpdates = 3000;
/// How often a long run says how far it has got, so that one that is stopped still tells its size.
constexpr int InputsBetweenProgress = 2000;
constexpr int BackKeysForTheWayHome = 12;
/// Presses that close a popup do not count against the way home: the requests of a popup kind queue up unmerged, so
/// a burst of failed requests leaves one notice each. A popup that keeps coming back still ends the way at this many
/// presses beyond the others.
constexpr int PopupsClosedOnTheWayHome = 24;
constexpr double SecondsForAScreen = 1.5;
/// From a new start to the lounge, a sign-in and the account's load included.
constexpr double SecondsToReachTheLounge = 60;
/// At most how long a faulty network holds an answer back, and for how many inputs it stays cut.
constexpr int LongestDelayMilliseconds = 30'000;
constexpr int LongestCutInputs = 60;
/// Long enough for a restored connection to open again, for a delayed answer to stop holding back the line and for the
/// answers under way to time out.
constexpr double SecondsForTheNetworkToReturn = LongestDelayMilliseconds / 1000.0 + 20;
/// A little more than the longest time limit of a request, so that every answer or time-out is in.
constexpr double SecondsToSettle = 70;
constexpr std::array Words{"Marlowe", "a", "1234", "<b>bold</b>", "x y z", "مرحبا", "\U0001F600", ""};

enum class Act { Control, Drag, Wheel, Back, Type, Anywhere };

Act Choose(Random& random) {
  const float roll = random.Value();
  if (roll < 0.6f) return Act::Control;
  if (roll < 0.7f) return Act::Drag;
  if (roll < 0.78f) return Act::Wheel;
  if (roll < 0.86f) return Act::Back;
  if (roll < 0.93f) return Act::Type;
  return Act::Anywhere;
}

glm::vec2 AnyPoint(Random& random) {
  return glm::vec2(random.Value(), random.Value()) * glm::vec2(Window::ScreenSize());
}

/// The developer's tools are left alone: a player has none, and they open screens out of turn.
constexpr std::string_view DeveloperTools = "DebugPanel";

bool IsDevelopersTool(const ScreenReader& screen, const SceneObject& object) {
  return std::ranges::any_of(screen.Find(DeveloperTools),
                             [&](const Ref<SceneObject>& tools) { return tools && object.IsWithin(*tools); });
}

/// Anywhere on the screen but on the developer's tools, which never cover more than a corner.
glm::vec2 AnyPlayersPoint(Random& random) {
  const ScreenReader screen;
  glm::vec2 point = AnyPoint(random);
  for (int tries = 0; tries < 100; ++tries, point = AnyPoint(random)) {
    const Ref<SceneObject> hit = GetSystem<EventSystem>().HitFirst(point).Target;
    if (!hit || !IsDevelopersTool(screen, *hit)) break;
  }
  return point;
}

/// A reachable point of a usable control on the screen, or anywhere when there is none.
glm::vec2 AnyControl(Random& random) {
  const ScreenReader screen;
  std::vector<glm::vec2> points;
  for (const Ref<SceneObject>& control : screen.Controls()) {
    if (!ScreenReader::IsUsable(*control) || IsDevelopersTool(screen, *control)) continue;
    if (const auto point = screen.ReachablePoint(*control)) points.push_back(*point);
  }
  return points.empty() ? AnyPlayersPoint(random) : random.Pick(points);
}

Async<> Provoke(Random& random) {
  switch (Choose(random)) {
    case Act::Control: return Gestures::Tap(AnyControl(random), random.Chance(0.05) ? 1.2 : 0);
    case Act::Drag: {
      const glm::vec2 from = random.Chance(0.5) ? AnyControl(random) : AnyPlayersPoint(random);
      return Gestures::Drag(from, AnyPoint(random), random.Chance(0.3));
    }
    case Act::Wheel: return Gestures::TurnWheel(AnyPoint(random), {0, static_cast<float>(random.Range(-4, 5))});
    case Act::Back: return Gestures::PressKey({.Code = Key::Escape});
    case Act::Type:
      if (!Window::Current()->IsTextInputActive()) return Gestures::Tap(AnyControl(random));
      return Gestures::TypeText(random.Pick(Words));
    case Act::Anywhere: return Gestures::Tap(AnyPlayersPoint(random));
  }
  return {};
}

app::States CurrentScreen() {
  const Ref<app::IViewController> screens = FindService<app::IViewController>();
  return screens ? screens->CurrentState() : app::States::None;
}

/// The game quits after a reset of its data, say, or when a notice that asks for a new start is closed; a player then
/// starts it again.
bool RelaunchIfQuit(Journey& journey, int& launches) {
  if (!journey.App().GetEngine().IsQuitting()) return false;
  journey.Exit();
  ++launches;
  journey.Frames();
  return true;
}

/// The name popup takes no back key, on any screen that it stays over: the commander must be named first. A player
/// would clear what they had typed there, type a name and confirm it.
void NameTheCommanderIfAsked(Journey& journey, int input) {
  const ScreenReader screen;
  const auto field = screen.Find("SetNamePopup/inputField");
  const auto submit = screen.Find("SetNamePopup/submit");
  if (field.empty() || submit.empty()) return;
  const auto fieldPoint = screen.ReachablePoint(*field.front());
  const auto submitPoint = screen.ReachablePoint(*submit.front());
  if (!fieldPoint || !submitPoint) return;
  journey.Await(Gestures::Tap(*fieldPoint));
  journey.Await(Gestures::PressKey({.Code = Key::A, .Control = true}));
  journey.Await(Gestures::PressKey({.Code = Key::Backspace}));
  journey.Await(Gestures::TypeText(fmt::format("Cmdr{}", input)));
  journey.Await(Gestures::Tap(*submitPoint));
  journey.Seconds(SecondsForAScreen);
}

/// Where a player would tap the named control, if it is on screen and can be used.
std::optional<glm::vec2> UsablePoint(const ScreenReader& screen, std::string_view name) {
  const auto found = screen.Find(name);
  if (found.empty() || !ScreenReader::IsUsable(*found.front())) return std::nullopt;
  return screen.ReachablePoint(*found.front());
}

/// Some screens take no back key and have one way on, which a player presses: after a battle that levels the
/// commander up, the outcome's level-up button; on a screen that says the packages are out of date, its exit.
void TakeTheOnlyWayOn(Journey& journey) {
  for (const char* name : {"outcome_popup/levelUpButton", "outOfDate/exit"}) {
    const auto point = UsablePoint(ScreenReader(), name);
    if (!point) continue;
    journey.Await(Gestures::Tap(*point));
    journey.Seconds(SecondsForAScreen);
  }
}

/// The answer on screen that leaves: the positive one of a two-answer question, such as the confirmation of a retreat,
/// or the way to the result from the pause of a replay.
std::optional<glm::vec2> PositiveAnswer() {
  const ScreenReader screen;
  for (const char* name : {"NoticePopup/NoticeButtons/right", "pausePanel/toResult"}) {
    if (const auto point = UsablePoint(screen, name)) return point;
  }
  return std::nullopt;
}

/// The back key may first ask whether the player means to leave, as it does from a reserved battle, or pause a replay;
/// a player who means to leave confirms, or goes on to the result. Only a question that this very press raised is
/// answered: one that was there before belongs to whatever the monkey did, and a screen that asks again after each
/// confirmation still keeps the player.
void ConfirmLeavingIfAsked(Journey& journey, bool wasAsking) {
  if (wasAsking) return;
  const auto answer = PositiveAnswer();
  if (!answer) return;
  journey.Await(Gestures::Tap(*answer));
  journey.Seconds(SecondsForAScreen);
}

/// The popups on screen, each as it stands.
std::vector<Ref<SceneObject>> OpenPopups() {
  std::vector<Ref<SceneObject>> open;
  if (const Ref<SceneObject> parent = FindService<SceneObject>(ui::PopupParentId)) {
    for (SceneObject* popup : parent->Children()) open.emplace_back(popup);
  }
  return open;
}

bool AnyClosed(const std::vector<Ref<SceneObject>>& popups) {
  return std::ranges::any_of(popups, [](const Ref<SceneObject>& popup) { return !popup; });
}

void WaitForTheLounge(Journey& journey) {
  journey.WaitUntilSolved(
      [] {
        if (CurrentScreen() == app::States::Lounge) return std::string();
        return fmt::format("After a new start, the game stays on {}", EnumName(CurrentScreen()));
      },
      SecondsToReachTheLounge);
}

/// The backend asks for a newer game (or, every other time, newer packages) from the next sign-in on, and the player
/// starts the game again: the game must lead to the screen that says so. Then the player updates, which here means
/// that the backend serves this game again from the next start, and the run goes on from the screen that asks to
/// quit. An outside backend is left alone.
void MeetAnUpdate(Journey& journey, int update, int& launches, std::set<std::string>& visited) {
  journey.Exit();
  ++launches;
  server::Server* server = journey.App().ConnectBackend();
  if (!server) return journey.Frames();
  const server::LeastVersions served = server->Least();
  server::LeastVersions newer = served;
  const bool packages = update % 2 == 1;
  if (packages) {
    newer.Packages = std::numeric_limits<int>::max();
  } else {
    newer.Client = "999.0.0.0";
  }
  server->SetLeastVersions(newer);
  journey.Frames();
  const app::States expected = packages ? app::States::UpdatePackages : app::States::UpdateClient;
  journey.WaitUntilSolved(
      [&] {
        if (CurrentScreen() == expected) return std::string();
        return fmt::format("A backend that asks for newer {} leaves the game on {}, not {}",
                           packages ? "packages" : "games", EnumName(CurrentScreen()), EnumName(expected));
      },
      SecondsToReachTheLounge);
  visited.insert(std::string(EnumName(expected)));
  server->SetLeastVersions(served);
}

/// The back key, pressed as often as a player would bear, must bring them home from any screen, once it has closed
/// the popups over it.
void FindTheWayHome(Journey& journey, int input, int& launches) {
  const app::States start = CurrentScreen();
  int steps = 0;
  int closed = 0;
  while (steps < BackKeysForTheWayHome && closed < PopupsClosedOnTheWayHome) {
    if (CurrentScreen() == app::States::Lounge) return;
    NameTheCommanderIfAsked(journey, input);
    TakeTheOnlyWayOn(journey);
    if (RelaunchIfQuit(journey, launches)) {
      WaitForTheLounge(journey);
      return;
    }
    const bool wasAsking = PositiveAnswer().has_value();
    const std::vector<Ref<SceneObject>> popups = OpenPopups();
    journey.Await(Gestures::PressKey({.Code = Key::Escape}));
    journey.Seconds(SecondsForAScreen);
    ++(AnyClosed(popups) ? closed : steps);
    ConfirmLeavingIfAsked(journey, wasAsking);
    // A new start must lead home by itself; the back key on its first screen would only quit again.
    if (RelaunchIfQuit(journey, launches)) {
      WaitForTheLounge(journey);
      return;
    }
  }
  if (CurrentScreen() == app::States::Lounge) return;
  throw JourneyFailure(
      fmt::format("After input {}, the back key does not lead from {} to the lounge (it stays on {}, after {} presses "
                  "that closed a popup and {} that did not)",
                  input, EnumName(start), EnumName(CurrentScreen()), closed, steps));
}

/// Answers delayed and lost, and a connection cut, each now and then; each fault is the next answer's, whatever it is.
class FaultyNetwork {
 public:
  explicit FaultyNetwork(Journey& journey) : _journey(journey) {}

  void Disturb(Random& random) {
    platform::BackendLink& link = _journey.App().Platform().Link();
    if (_cutInputs > 0) {
      --_cutInputs;
      if (_cutInputs == 0) Reconnect();
    }
    const float roll = random.Value();
    if (roll < 0.04f) {
      link.DelayNextAnswer(std::string(platform::BackendLink::AnyRequest),
                           std::chrono::milliseconds(random.Range(500, LongestDelayMilliseconds)));
      ++_delayed;
    } else if (roll < 0.06f) {
      link.DropNextAnswer(std::string(platform::BackendLink::AnyRequest));
      ++_dropped;
    } else if (roll < 0.075f && _cutInputs == 0) {
      link.SetOffline(true);
      _cutInputs = random.Range(3, LongestCutInputs);
      ++_cuts;
    }
  }

  /// Ends a cut; the faults that no answer has taken yet still wait for the next ones.
  void Reconnect() {
    _journey.App().Platform().Link().SetOffline(false);
    _cutInputs = 0;
  }

  /// A sound network: connected, and without the faults that are still waiting. Those pile up while the game asks
  /// nothing, and would otherwise fall on the answers of whatever the way home leads to, a new start's sign-in and
  /// account load among them, for longer than any player would wait.
  void Restore() {
    Reconnect();
    _journey.App().Platform().Link().ClearFaults();
  }

  std::string Summary() const { return fmt::format("{} answers delayed, {} lost, {} cuts", _delayed, _dropped, _cuts); }

 private:
  Journey& _journey;
  int _cutInputs = 0;
  int _delayed = 0;
  int _dropped = 0;
  int _cuts = 0;
};

/// Prints each wallet and inventory that the game comes to show, at once, so that a kill loses none of them.
void TellHoldings(Journey& journey, std::string& told) {
  std::string holdings = DescribeHoldings(journey);
  if (holdings == told) return;
  told = std::move(holdings);
  fmt::print("Shown: {}\n", told);
  std::fflush(stdout);
}

void Monkey(Journey& journey, Line& line) {
  const int inputs = static_cast<int>(line.Number());
  const bool telling = line.Accept("telling");
  const bool faulty = line.Accept("faulty");
  Random random(journey.Options().Seed);
  FaultyNetwork network(journey);
  // Under a faulty network the game logs its time-outs; what counts is that it comes back and agrees with the backend.
  if (faulty) journey.WatchedLog().AllowErrors(true);
  std::string told;
  std::set<std::string> visited;
  int launches = 1;
  const auto started = std::chrono::steady_clock::now();
  journey.Frames();
  for (int input = 1; input <= inputs; ++input) {
    try {
      if (faulty) network.Disturb(random);
      if (input % InputsBetweenUpdates == InputsBetweenUpdates / 2) {
        if (faulty) network.Restore();
        MeetAnUpdate(journey, input / InputsBetweenUpdates, launches, visited);
      }
      journey.Await(Provoke(random));
      journey.Seconds(random.Range(0.05f, 0.6f));
      if (telling) TellHoldings(journey, told);
      RelaunchIfQuit(journey, launches);
      visited.insert(std::string(EnumName(CurrentScreen())));
      // A view laid over the screen counts as a screen of its own.
      for (const Ref<SceneObject>& overlay : ScreenReader().Find("ViewOverlay")) visited.insert(overlay->Name());
      if (input % InputsBetweenWayHome == 0) {
        if (faulty) {
          network.Restore();
          journey.Seconds(SecondsForTheNetworkToReturn);
        }
        FindTheWayHome(journey, input, launches);
      }
      if (input % InputsBetweenProgress == 0) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
        fmt::print("monkey: {} inputs in {:.0f} s, {} launches\n", input, spent.count(), launches);
        std::fflush(stdout);
      }
    } catch (const JourneyFailure& failure) {
      throw JourneyFailure(fmt::format("At input {}: {}", input, failure.what()));
    }
  }
  if (faulty) {
    // The network is sound from here on, so that what the game fetches anew is not lost in turn.
    network.Restore();
    journey.Seconds(SecondsToSettle);
    journey.WatchedLog().AllowErrors(false);
  }
  fmt::print("monkey: {} inputs in {} launches, on {} screens: {}\n", inputs, launches, visited.size(),
             fmt::join(visited, ", "));
  if (faulty) fmt::print("monkey: {}\n", network.Summary());
}

const bool registered = Register({Command{"monkey", "monkey INPUTS [telling] [faulty]", &Monkey}});

}  // namespace
}  // namespace corvane::play
