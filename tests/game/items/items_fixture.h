#pragma once

#include <map>

#include "../app/shell_fixture.h"
#include "../backend/backend_fixture.h"
#include "core/codec.h"
#include "core/fields.h"
#include "game/app/analytics/analytics_controller.h"
#include "game/app/i_feature_controller.h"
#include "game/app/version_information.h"
#include "game/backend/account/character_controller.h"
#include "game/backend/account/transaction_controller.h"
#include "game/backend/model/character_data.h"
#include "game/backend/modules/i_equipment_module.h"
#include "game/backend/modules/i_squad_module.h"
#include "game/crafting/i_backend_crafting_module.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/data/localization/localization_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/guards/model/unit.h"
#include "game/items/game_item_service.h"
#include "game/items/inventory_controller.h"
#include "game/items/model/item_collections.h"
#include "game/items/stat_service.h"
#include "support/synced_documents.h"

namespace corvane::test {

/// Every feature open, or every one shut, and none that a level up opens.
template <bool Open>
struct FixedFeatures final : Object, app::IFeatureController {
  bool FeatureActive(std::string_view) const override { return Open; }
  // The reference argument is left untouched, so a caller sees whatever value it passed in.
  bool FeatureActive(std::string_view, int&) const override { return Open; }
  bool FeatureActive(const platform::BackendRequest&) const override { return Open; }
  int GetLevelForNextFeatureUnlock(int) const override { return -1; }
  bool IsFeatureUnlockedOnLevelUp(int) const override { return false; }
};
using OpenFeatures = FixedFeatures<true>;
using ClosedFeatures = FixedFeatures<false>;

/// An analytics player with nothing to tell.
struct SilentAnalyticsPlayer final : Object, app::IAnalyticsPlayer {
  Facts Read() override { return {}; }
  void SetPushToken(const std::string&) override {}
};

/// The item services over a scripted backend and a small catalogue.
class ItemsFixture : public BackendFixtureIn<TestEngine>, public items::IInventoryModifier {
 protected:
  // The values are the itemID numbers of the catalogue below, from Pilot = 1 to GuardNextStar =
  // 11. A name inserted in the middle would shift the later ones away from their JSON entries, so
  // new items belong at the end.
  enum Id { Pilot = 1, Guard, Weapon, Armour, Core, Sensor, Shard, OtherGuard, FineWeapon, Oddity, GuardNextStar };

  ItemsFixture() {
    // baseStatsID and statsModifierIDs point to statsStructureID in two separate documents, so id
    // 1 means different figures in each. The weapon (3) takes base structure 1, while the pilot
    // (1) takes modifier structure 1. Item 10 has nothing but an id and a category, which gives
    // tests an entry with its optional figures absent. Guards 8, 2 and 11 share a category and
    // have 1, 2 and 3 stars.
    sync.Put<items::GameItemsCollection>(R"([
      {"itemID": 1, "categoryID": 1, "starRating": 1, "powerModifier": 0.1, "statsModifierIDs": [1],
       "gridRestrictions": ["FIRSTROW"]},
      {"itemID": 2, "categoryID": 2, "starRating": 2, "powerModifier": 0.2, "statsModifierIDs": [2]},
      {"itemID": 3, "categoryID": 3, "starRating": 3, "basePower": 100, "powerLevelIncrease": 0.5, "baseStatsID": 1},
      {"itemID": 4, "categoryID": 4, "starRating": 1, "basePower": 50, "powerLevelIncrease": 0, "baseStatsID": 2},
      {"itemID": 5, "categoryID": 5, "starRating": 1, "basePower": 0, "powerLevelIncrease": 0, "baseStatsID": 2},
      {"itemID": 6, "categoryID": 6, "starRating": 1, "basePower": 0, "powerLevelIncrease": 0, "baseStatsID": 2},
      {"itemID": 7, "categoryID": 9, "starRating": 1},
      {"itemID": 8, "categoryID": 2, "starRating": 1, "statsModifierIDs": [2]},
      {"itemID": 9, "categoryID": 3, "starRating": 4, "basePower": 1, "powerLevelIncrease": 0, "baseStatsID": 1},
      {"itemID": 10, "categoryID": 3},
      {"itemID": 11, "categoryID": 2, "starRating": 3, "statsModifierIDs": [2]}])");
    sync.Put<items::BaseStatsStructuresCache>(
        R"([{"statsStructureID": 1, "kinetic": 40}, {"statsStructureID": 2, "health": 100}])");
    // Modifiers are fractions where base stats are whole amounts: structure 1 touches kinetic
    // alone, structure 2 both kinetic and health.
    sync.Put<items::StatsModifiersCache>(R"([{"statsStructureID": 1, "kinetic": 0.25, "isStatsModifier": true},
      {"statsStructureID": 2, "kinetic": 0.5, "health": 0.5, "isStatsModifier": true}])");
    container->BindInstance<data::ICloudSyncController>(sync);
    container->BindValue(MakeShared<app::VersionInformation>());
    container->Bind<data::LocalizationController>().As<data::ILocalizationController>();
    container->Bind<items::GameItemService>().As<items::IGameItemService, IInitializable>();
    container->Bind<items::StatService>().As<items::IStatService>();
    container->Bind<items::InventoryController>().As<items::IInventoryController>();
    // Bindings that a derived fixture adds come after this call, since its constructor body runs
    // later; whatever they need at start-up has to be called by hand.
    container->Start();
    // The fixture itself is the modifier being passed. This has to follow the bindings, because
    // Inventory() resolves the controller from the container.
    Inventory().Subscribe(*this);
  }

  /// The player's own services that the game's controllers lean on: the character, its transactions, analytics, and
  /// the fixture's tutorial.
  void BindPlayerServices() {
    // The constructor does not call this, so a test that needs these services must do so itself. A
    // fixture can also bind them its own way, for instance to reach CharacterController under its
    // concrete type.
    container->Bind<SilentAnalyticsPlayer>().As<app::IAnalyticsPlayer>();
    container->Bind<app::AnalyticsController>().As<app::IAnalyticsController>();
    container->Bind<backend::CharacterController>().As<backend::ICharacterController>();
    container->Bind<backend::TransactionController>().As<backend::ITransactionController>();
    container->BindInstance<tutorial::IFTUEController>(tutorial);
  }

  /// A unit of the catalogue's guard, with its pilot and its four items, all unlocked.
  static Shared<guards::Unit> FullyEquippedUnit(int index) {
    // Sets the id and the unlocked flag and nothing more. Level, count and catalogue data stay
    // unset until a test fills them, for example through Complete.
    const auto item = [](int id) { return items::ItemData{.Id = id, .Unlocked = true}; };
    return Share(guards::Unit{.Index = index,
                              .Guard = item(Guard),
                              .Pilot = item(Pilot),
                              .Weapon = item(Weapon),
                              .Armor = item(Armour),
                              .Core = item(Core),
                              .Sensor = item(Sensor)});
  }

  items::IInventoryController& Inventory() { return Get<items::IInventoryController>(); }
  items::IGameItemService& Catalogue() { return Get<items::IGameItemService>(); }
  // Nothing is returned or stored here; the character reaches the services as a signal on the bus.
  void LoadCharacter(std::string_view json) { bus.Fire(FromJsonText<Shared<backend::CharacterData>>(json)); }
  /// Loads a character that holds that inventory and nothing else.
  void LoadInventory(std::string_view json) {
    const auto character = MakeShared<backend::CharacterData>();
    // The JSON is the inventory object itself, such as {"basic_items": [...]}, and not a character
    // wrapped around it.
    character->InventoryData = FromJsonText<items::InventoryData>(json);
    bus.Fire(character);
  }

  /// Lets the request go out, answers it, and lets the answer arrive.
  void AnswerLast(std::string_view scriptData) {
    // Must come before the index is taken: a request still waiting for its frame would not be in
    // the list, and an older one would be answered instead. At least one request has to exist, or
    // size() - 1 wraps around.
    Frames();
    backend->Answer(backend->Requests.size() - 1, scriptData);
    Frames();
  }

  // Bound by instance in the constructor, so a document that a test puts in later goes to the same
  // object that the services read.
  SyncedDocuments sync;
  FakeTutorial tutorial;
};

}  // namespace corvane::test
