// At the end of each launch, the game's wallet and inventory must be the backend's.
#include "play/player_check.h"

#include <cstdio>
#include <map>

#include <fmt/ranges.h>

#include "core/codec.h"
#include "core/log.h"
#include "core/text.h"
#include "game/backend/account/i_character_controller.h"
#include "game/items/i_inventory_controller.h"
#include "platform/backend/backend_link.h"
#include "play/extensions.h"
#include "play/game_services.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

/// How long answers that are under way may take to arrive.
constexpr int MostFramesToAgree = 90;

/// Amounts by the name of a currency or of an item and its level.
using Holdings = std::map<std::string, std::int64_t>;

void AddWallet(Holdings& holdings, const backend::GSBalance& wallet) {
  for (const auto& [currency, amount] : wallet) holdings[ToLower(currency)] = amount;
}

void AddItems(Holdings& holdings, const std::vector<items::ItemData>& items) {
  for (const items::ItemData& item : items) {
    holdings[fmt::format("item {} at level {}", item.IdOrNone(), item.Level.value_or(1))] += item.Count.value_or(0);
  }
}

/// The wallet and inventory that the game holds, when a player is signed in.
std::optional<Holdings> GameHoldings(Journey& journey) {
  const auto character = FindService<backend::ICharacterController>();
  const bool isPlaying = character && character->Level() > 0 && journey.App().Platform().Link().IsAuthenticated();
  if (!isPlaying) return std::nullopt;
  Holdings game;
  AddWallet(game, character->Balances());
  if (const auto inventory = FindService<items::IInventoryController>()) AddItems(game, inventory->Inventory().Items);
  std::erase_if(game, [](const auto& holding) { return holding.second == 0; });
  return game;
}

std::vector<std::string> Differences(Journey& journey) {
  std::optional<Holdings> shown = GameHoldings(journey);
  if (!shown) return {};
  Holdings& game = *shown;

  const JsonObject stored = journey.RunOperation("inspect");
  Holdings backend;
  AddWallet(backend, FromJson<backend::GSBalance>(stored.at("wallet")));
  if (FindService<items::IInventoryController>())
    AddItems(backend, FromJson<std::vector<items::ItemData>>(stored.at("items")));

  for (const auto& [name, amount] : game) backend.try_emplace(name, 0);
  std::vector<std::string> differences;
  for (const auto& [name, amount] : backend) {
    if (game[name] != amount) differences.push_back(fmt::format("{} is {}, not {}", name, game[name], amount));
  }
  return differences;
}

void PrintHoldings(Journey& journey, Line&) {
  journey.Frames(0);
  for (int frame = 0; frame < MostFramesToAgree && !Differences(journey).empty(); ++frame) journey.Frames();
  fmt::print("Holdings: {}\n", DescribeHoldings(journey));
  std::fflush(stdout);
}

void CompareWithBackend(Journey& journey) {
  if (journey.App().Platform().HasRemoteBackend()) return;
  for (int frame = 0; frame < MostFramesToAgree; ++frame) {
    if (Differences(journey).empty()) return;
    journey.Frames();
  }
  // Logged rather than thrown, so that a script which changes the player behind the game's back can allow it.
  Log::Error("The player differs from the backend's: {}", fmt::join(Differences(journey), "; "));
}

const bool registered = Register({
    ExitCheck{&CompareWithBackend},
    Command{"holdings", "holdings", &PrintHoldings},
});

}  // namespace

std::string DescribeHoldings(Journey& journey) {
  const std::optional<Holdings> holdings = GameHoldings(journey);
  if (!holdings) return "none";
  std::vector<std::string> parts;
  for (const auto& [name, amount] : *holdings) parts.push_back(fmt::format("{} {}", name, amount));
  return fmt::format("{}", fmt::join(parts, ", "));
}
}  // namespace corvane::play
