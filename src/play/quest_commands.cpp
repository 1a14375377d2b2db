/*
 * Adds two script commands that reach the quest service and the signal bus directly, without going
 * through the game's screens.
 */
#include "core/codec.h"
#include "core/signal_bus.h"
#include "game/quests/service/i_quest_service.h"
#include "game/tutorial/dialogue/dialogue_signals.h"
#include "play/extensions.h"
#include "play/game_services.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

void RunQuests(Journey&, Line& line) {
  // Forget() lets the task run on, so the command returns without its result.
  FindService<quests::IQuestService>()->InitiateChallengeContinous(static_cast<int>(line.Number()), {}).Forget();
}

void Dialogue(Journey&, Line& line) {
  // Taken off first, so that Rest() holds the JSON alone.
  const bool useFull = line.Accept("full");
  const auto lines = FromJson<std::vector<tutorial::DialoguePayload>>(ParseJson(line.Rest()));
  FindService<SignalBus>()->Fire(tutorial::DialoguePopupSignal{lines, useFull});
}

const bool registered = Register({
    Command{"run-quests", "run-quests LINE", &RunQuests},
    Command{"dialogue", "dialogue [full] [JSON lines]", &Dialogue},
});

}  // namespace
}  // namespace corvane::play
