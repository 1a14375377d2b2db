// The commands that lead straight to the item screen and the item popups.
#include "core/enum_names.h"
#include "core/signal_bus.h"
#include "game/app/view_signals.h"
#include "game/items/item_popup_signals.h"
#include "game/items/model/item_category.h"
#include "play/extensions.h"
#include "play/game_services.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

void OpenItems(Journey& journey, Line& line) {
  const auto category = ParseEnum<items::ItemCategory>(line.Word());
  if (!category) throw JourneyFailure("That is no item category");
  // Zero frames still launch the program and start the game if that is due, so this comes before
  // the signal bus is looked up. The category is parsed earlier, so a wrong word fails before this
  // command launches anything.
  journey.Frames(0);
  FindService<SignalBus>()->Fire(app::ChangeViewSignal{app::States::Item, *category});
}

void OpenInfo(Journey& journey, Line& line) {
  const bool isShort = line.Accept("short");
  const items::ItemData item{.Id = static_cast<int>(line.Number()), .Level = 1, .Count = 1};
  journey.Frames(0);
  // The short popup returns before `dismantle` is read, so `item-info short 5 dismantle` shows the
  // popup and then fails in Journey::Run over the leftover word.
  if (isShort) return FindService<SignalBus>()->Fire(items::ItemShortInfoPopupSignal{item});
  FindService<SignalBus>()->Fire(items::ItemInfoPopupSignal{item, line.Accept("dismantle")});
}

const bool registered = Register({
    Command{"items", "items CATEGORY", &OpenItems},
    Command{"item-info", "item-info [short] ID [dismantle]", &OpenInfo},
});

}  // namespace
}  // namespace corvane::play
