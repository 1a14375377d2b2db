/*
 * Checks that an upgrade started on the item screen raises one loading report and ends it with one
 * matching report. The fixture collects every blocker signal on the bus, and Reports narrows these
 * to the ones sent by the screen. For each case the test starts an upgrade, lets the request go
 * out, answers it by hand and compares the whole sequence of reports.
 */
#include "game/items/screen/item_view.h"

#include <gmock/gmock.h>

#include "../guards/equipment_fixture.h"
#include "game/crafting/dismantling_service.h"
#include "game/ui/find/find_panel.h"

namespace corvane::items {
namespace {

using ui::BlockerSource;
using ui::BlockerStatus;

struct ItemViewTest : test::EquipmentFixture {
  ItemViewTest() {
    // These bindings come before the view is instantiated, because the view gets its dependencies
    // from the container at that moment.
    container->Bind<crafting::DismantlingService>().As<crafting::IDismantlingService>();
    container->Bind<ui::SharedFindPanel>(Canvas);
    View = engine::Instantiate<ItemView>("items/screen/item_view", Canvas, {.InjectFrom = *container});
  }

  /// The blocker reports of the screen, as "source status".
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    for (const ui::BlockerSignal& signal : blockers.All) {
      if (signal.Caller != "ItemView") continue;
      reports.push_back(fmt::format("{} {}", std::to_underlying(signal.Source), std::to_underlying(signal.Status)));
    }
    return reports;
  }

  // As a member it is listening before the constructor body builds the view, so signals sent
  // during construction are heard too.
  test::Heard<ui::BlockerSignal> blockers{bus};
  Ref<ItemView> View;
};

// The upgrade raises the device's blocker alone, so its end lowers that one and leaves a request's to its own end.
TEST_F(ItemViewTest, AnUpgradeLowersTheBlockerThatItRaised) {
  const auto report = [](BlockerStatus status) {
    return fmt::format("{} {}", std::to_underlying(BlockerSource::Device), std::to_underlying(status));
  };
  struct Case {
    Id item;
    std::string scriptData, errors;
    BlockerStatus end;
  };
  // An error answer fails, an answer with craftingDetails.newItem completes, and an empty object
  // fails although it carries no error. Each outcome is tried for a weapon and for a pilot.
  const std::vector<Case> cases{
      {Weapon, "", R"({"error": "notEnough"})", BlockerStatus::Failed},
      {Pilot, "", R"({"error": "notEnough"})", BlockerStatus::Failed},
      {Weapon, R"({"craftingDetails": {"newItem": {"itemID": 3, "level": 1, "itemCount": 1}}})", "",
       BlockerStatus::Complete},
      {Pilot, R"({"craftingDetails": {"newItem": {"itemID": 1, "itemCount": 1}}})", "", BlockerStatus::Complete},
      // An answer without the new item fails the upgrade.
      {Weapon, "{}", "", BlockerStatus::Failed},
      {Pilot, "{}", "", BlockerStatus::Failed},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(each.item), each.errors));
    // One listener and one view serve all the cases, so the reports of the previous case have to
    // be dropped first.
    blockers.All.clear();
    View->UpgradeItem(Catalogue().Complete(ItemData{.Id = each.item, .Level = 1, .Count = 1}),
                      TransactionRequestPermission::Create());
    // The request must have gone out before the next line, which takes the index of the newest
    // one; with no requests, size() - 1 would wrap around.
    Frames();
    backend->Answer(backend->Requests.size() - 1, each.scriptData, each.errors);
    Frames();
    // Leaves time for late reports. ElementsAre wants exactly two, so a repeated or delayed extra
    // one fails the case.
    loop.Seconds(5);
    EXPECT_THAT(Reports(), testing::ElementsAre(report(BlockerStatus::Loading), report(each.end)));
  }
}

}  // namespace
}  // namespace corvane::items
