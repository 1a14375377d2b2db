// The commands that fire the interface kit's requests, as any area would.
#include <fmt/format.h>

#include "core/signal_bus.h"
#include "game/backend/backend_signals.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "game/ui/popups/toaster_signal.h"
#include "play/extensions.h"
#include "play/game_services.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

using ui::NoticePopupSignal;

void Accepted() {
  Log::Info("Journey: accepted");
}

void Declined() {
  Log::Info("Journey: declined");
}

// The first word picks the signal, and each kind then takes what it needs from the rest, so a text
// of several words has to be quoted. The layout kind takes the whole rest instead, since JSON may
// be spread over several words.
void Notice(Journey&, Line& line) {
  const Ref<SignalBus> bus = FindService<SignalBus>();
  const std::string kind = line.Word();
  if (kind == "info") return bus->Fire(NoticePopupSignal::Info(line.Text()));
  if (kind == "error") return bus->Fire(backend::UnhandledErrorSignal{{line.Text()}});
  if (kind == "layout") return bus->Fire(NoticePopupSignal::FromLayout(line.Rest(), &Declined, {}, &Accepted));
  if (kind != "confirm") throw JourneyFailure(fmt::format("There is no notice '{}'", kind));

  NoticePopupSignal notice = NoticePopupSignal::Confirm({}, line.Text(), &Accepted, &Declined);
  // With notice confirm "Sell it?" typing SELL, the first text reads "Type SELL to go on." Without
  // the keyword the field data stays as Confirm set it.
  if (line.Accept("typing")) {
    const std::string word = line.Text();
    notice.ConfirmationFieldData = {fmt::format("Type {} to go on.", word), word, word};
  }
  bus->Fire(notice);
}

void Toast(Journey&, Line& line) {
  // Accept compares the word with its quotes on, so toast "error" shows that text as a plain
  // toast.
  const bool isError = line.Accept("error");
  FindService<SignalBus>()->Fire(ui::ToasterSignal{line.Text(), isError});
}

void Step(Journey&, Line& line) {
  const Ref<SignalBus> bus = FindService<SignalBus>();
  const std::string name = line.Text();
  // The name is captured by value, because the callback may run after Step has returned.
  bus->Fire(ui::HeaderBackstepSignal{name, {bus, [name] { Log::Info("Journey: back at {}", name); }}});
}

const bool registered = Register({
    Command{"notice", "notice info TEXT | error CODE | confirm TEXT [typing WORD] | layout JSON", &Notice},
    Command{"toast", "toast [error] TEXT", &Toast},
    Command{"step", "step NAME", &Step},
    Command{"busy", "busy",
            [](Journey&, Line&) { FindService<SignalBus>()->Fire(ui::BlockerSignal{ui::BlockerSource::Backend}); }},
});

}  // namespace
}  // namespace corvane::play
