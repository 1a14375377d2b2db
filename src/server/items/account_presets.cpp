// The units and items of a new character, and of the named states that tests and journeys start from.
#include "core/fields.h"
#include "server/frame/content.h"
#include "server/frame/happenings.h"
#include "server/frame/inventory.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/items/catalogue.h"
#include "server/items/squads.h"
#include "server/items/unique_items.h"

namespace corvane::server {
namespace {

/// A document of "AccountPresets".
struct AccountPreset {
  std::string State;
  std::vector<guards::Unit> Units;
  Player::Rewards Rewards;

  static void Describe(Fields<AccountPreset>& f) {
    f("state", &AccountPreset::State).Required();
    f("units", &AccountPreset::Units);
    f("rewards", &AccountPreset::Rewards);
  }
};

/// Adds what the units wear and the character lacks. A guard or pilot takes the place of its other star.
void Supply(const Catalogue& catalogue, Player& player, const Roster& wanted) {
  auto& inventory = player.State<Inventory>();
  for (const guards::Unit& unit : wanted.Units) {
    for (const auto category : UnitSlots) {
      if (!unit[category]) continue;
      const int itemId = unit[category]->Id.value();
      const int level = unit[category]->Level.value();
      if (const auto held = IsEquipment(category) ? std::nullopt : HeldStarOf(catalogue, player, itemId))
        inventory.Remove(*held, 1, 1);
      if (inventory.Count(itemId, level) < wanted.FittedCount(itemId, level)) inventory.Add(itemId, level, 1);
    }
  }
}

void ApplyPreset(Request& request, Player& player, AccountState state) {
  const auto* preset = request.GetContent().Find("AccountPresets", &AccountPreset::State, NameOf(state));
  if (preset == nullptr) return;
  Supply(Catalogue(request.GetContent()), player, {preset->Units});
  StoreUnits(request, player, preset->Units);
  player.Grant(preset->Rewards);
}

void EquipNewCharacter(Request& request, const CharacterCreated& created) {
  ApplyPreset(request, created.Who, AccountState::New);
}

void EquipState(Request& request, const AccountStateWanted& wanted) {
  if (wanted.State != AccountState::New) ApplyPreset(request, wanted.Who, wanted.State);
}

}  // namespace

CORVANE_SERVER_AREA("items", area) {
  // Before the other areas, which may look at the squad.
  constexpr int First = -10;
  area.On(&EquipNewCharacter, First);
  area.On(&EquipState, First);
}

}  // namespace corvane::server
