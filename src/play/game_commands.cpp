// The commands that reach into the running game: its screens and its player.
#include <fmt/format.h>

#include "core/container.h"
#include "core/enum_names.h"
#include "game/app/base_view.h"
#include "game/app/control.h"
#include "game/app/views/scene_view_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/model/gs_response.h"
#include "game/backend/opponent_squad_cache.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/click_block.h"
#include "play/extensions.h"
#include "play/game_services.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

using app::SceneViewController;
using app::States;

// Takes one word from the line. An unknown name fails at once, instead of as a wait for a screen
// that cannot come.
States ReadState(Line& line) {
  const std::string name = line.Word();
  const std::optional<States> state = ParseEnum<States>(name);
  if (!state) throw JourneyFailure(fmt::format("There is no screen '{}'", name));
  return *state;
}

/// The screen that is loaded and has faded in, or `None`.
States SettledScreen() {
  const Ref<SceneViewController> views = FindService<SceneViewController>();
  const Ref<app::BaseView> view = views && !views->IsChanging() ? views->CurrentView() : nullptr;
  // Completed loading is asked only of views that load by requests; for the others the end of the
  // transition is enough.
  if (!view || view->IsTransitioning || (view->LoadingUsesRequests && !view->IsLoadingCompleted)) return States::None;
  return view->State;
}

// The text returned by each poll is the reason for still waiting, and an empty one ends the wait.
void WaitForScreen(Journey& journey, States wanted) {
  journey.WaitUntilSolved([wanted] {
    const States shown = SettledScreen();
    return shown == wanted ? "" : fmt::format("the screen is {}, not {}", EnumName(shown), EnumName(wanted));
  });
}

void WaitForAccount(Journey& journey) {
  journey.WaitUntilSolved([] {
    const States shown = SettledScreen();
    // `None` counts as not loaded, so a change of screen holds the wait up too, even long after
    // the login.
    const bool isBeforeLounge = shown == States::None || shown == States::Authentication || shown == States::Login ||
                                shown == States::AccountLoadData;
    return isBeforeLounge ? fmt::format("the account is not loaded: the screen is {}", EnumName(shown)) : "";
  });
}

/// Where a launch must lead: the lounge, or whichever screen the tutorial has resumed on.
void Arrive(Journey& journey, Line&) {
  // The account has its own wait first, so a slow login does not use up the limit of the second
  // one.
  WaitForAccount(journey);
  journey.WaitUntilSolved(
      [] {
        const States shown = SettledScreen();
        if (shown == States::Lounge) return std::string();
        // Looked up afresh on each poll, because it is empty while the game restarts.
        const auto tutorial = FindService<tutorial::IFTUEController>();
        // The tutorial may resume on nearly any screen, but a battle's loading screen is only
        // passed through, so it does not count as an arrival.
        if (tutorial && tutorial->TutorialIsInProgress() && shown != States::None && shown != States::BattleLoadingData)
          return std::string();
        return fmt::format("the screen is {}, neither the lounge nor the tutorial's", EnumName(shown));
      },
      60);
}

void GoTo(Journey& journey, Line& line) {
  const States state = ReadState(line);
  WaitForAccount(journey);
  FindService<SceneViewController>()->ChangeView({.State = state, .Force = true});
  // Both task states are shown by the Challenges screen: after `goto Tasks` the settled state is
  // Challenges, and a wait for Tasks would run out.
  WaitForScreen(journey, state == States::Tasks || state == States::GeneralTasks ? States::Challenges : state);
}

/// Sends as the game sends its events, so that the answer's wallet, rewards and level-up are applied.
template <class Record = backend::GSResponse>
backend::Answer<Record> Request(Journey& journey, std::string_view event, JsonObject arguments) {
  // Waiting here covers every command that sends, so none of them reaches the backend before the
  // account is loaded.
  WaitForAccount(journey);
  return FindService<backend::BackendController>()->SendRequestAsync<Record>(
      platform::BackendRequest::LogEvent(event, std::move(arguments)));
}

// Sends and lets frames pass until the answer is there. A refusal becomes a JourneyFailure with
// the backend's code, so callers see the data of accepted operations only.
template <class Record = backend::GSResponse>
Shared<Record> Send(Journey& journey, std::string_view operation, JsonObject arguments) {
  const auto answer = Request<Record>(journey, operation, std::move(arguments));
  // The answer is captured by reference, which holds because the wait ends before this function
  // returns.
  journey.WaitUntilSolved([&] { return answer.IsDone() ? "" : "there is no answer"; });
  if (const auto error = answer.Result().Error)
    throw JourneyFailure(fmt::format("The backend refused {}: {}", operation, error->Code));
  return answer.Result().Data;
}

// Drops any fraction towards zero: 2.9 gives 2.
int Whole(Line& line) {
  return static_cast<int>(line.Number());
}

// Braces evaluate from left to right, so the order of the entries is the order of the words.
// `grant item 12 3` gives three of item 12 at level 1, and a fourth word would set the level.
void Grant(Journey& journey, Line& line) {
  JsonObject reward;
  if (line.Accept("item")) {
    reward = {{"type", "item"},
              {"itemID", Whole(line)},
              {"itemCount", Whole(line)},
              {"level", line.AtEnd() ? 1 : Whole(line)}};
  } else {
    // Without `item`, the first word is the currency itself, passed on unchecked for the backend
    // to judge.
    reward = {{"type", "currency"}, {"currencyType", line.Word()}, {"amount", Whole(line)}};
  }
  // The operation takes a list of rewards, so the single one is wrapped in an array.
  Send(journey, "grant", {{"rewards", JsonArray{reward}}});
}

void SendOperation(Journey& journey, Line& line) {
  const std::string name = line.Word();
  Send(journey, name, line.Arguments());
}

// Unlike `send`, this lets go of the answer, so a refusal does not fail the line. It still waits
// for the account.
void RequestWithoutWaiting(Journey& journey, Line& line) {
  const std::string event = line.Word();
  Request(journey, event, line.Arguments()).Forget();
}

/// The game takes a sparring match for a daily challenge. They all have one id, so the last opponent is forgotten.
void Reserve(Journey& journey, Line& line) {
  const auto answer = Send<battle::AcceptChallengeResponse>(journey, "reserve", {{"opponent", line.Word()}});
  answer->ReservationData->ChallengeId = 0;
  answer->ReservationData->PreviousStars = 2;  // It awards none, so its outcome shows these.
  // Must come before the formation screen opens, or a cached answer under the shared id could show
  // the previous opponent.
  backend::GetOpponentBattleSquadResponseCache::Get() = {};
  // The reservation is set before the change of view, so that the formation screen finds it.
  FindService<battle::IBattleController>()->SetBattleReservationData(answer->ReservationData);
  FindService<SceneViewController>()->ChangeView({.State = States::Formation, .Force = true});
}

// An empty text lets gestures through. The input commands ask this gate on each poll while they
// wait for a target, so a tap is held back until both causes are gone.
std::string InputBlocker(Journey&) {
  if (app::Control::IsRestarting()) return "the game is restarting";
  return ui::ClickBlock::Block() ? "the click block is set" : "";
}

// The names must be unlike those of other files, as all registrations share one list. The gate
// goes into it too, and is found there by its type.
const bool registered = Register({
    Command{"screen", "screen STATE", [](Journey& journey, Line& line) { WaitForScreen(journey, ReadState(line)); }},
    Command{"goto", "goto STATE", &GoTo},
    Command{"arrive", "arrive", &Arrive},
    Command{"grant", "grant CURRENCY AMOUNT | grant item ID COUNT [LEVEL]", &Grant},
    Command{"level", "level N",
            [](Journey& journey, Line& line) { Send(journey, "raise-level", {{"level", Whole(line)}}); }},
    Command{"send", "send OPERATION [JSON]", &SendOperation},
    Command{"request", "request EVENT [JSON]", &RequestWithoutWaiting},
    Command{"reserve", "reserve SQUAD", &Reserve},
    InputGate{&InputBlocker},
});

}  // namespace
}  // namespace corvane::play
