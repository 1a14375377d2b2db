/*
 * Checks the helpers of the development scenes: one pure function run over a table of typed
 * fields, and several components run inside small scenes built from markup. The scene tests share
 * a fixture whose project builds the objects, advances frames and awaits tasks. Each of them
 * builds or starts its subject first, then acts through the public methods and reads the result
 * from the scene, the timeline or the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/timeline.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/dropdown.h"
#include "game/devtools/look_dev_helpers.h"
#include "game/devtools/testing_components.h"
#include "support/log_capture.h"
#include "support/test_project.h"

namespace corvane::devtools {
namespace {

using ::testing::HasSubstr;

// Fills in just the id and the pair of category and stars that the fields are matched against; the
// other members keep their defaults.
items::GSItem Item(int id, items::ItemCategory category, int stars) {
  items::GSItem item;
  item.ItemID = id;
  item.CategoryID = static_cast<int>(category);
  item.StarRating = stars;
  return item;
}

TEST(DismantlingTestList, TakesTheFirstItemOfEachTypedPairWithItsCount) {
  const std::vector<items::GSItem> catalogue{
      Item(301, items::ItemCategory::Weapon, 1), Item(512, items::ItemCategory::Core, 2),
      Item(513, items::ItemCategory::Core, 2), Item(611, items::ItemCategory::Sensor, 1)};
  struct Case {
    const char* name;
    std::size_t field;
    const char* typed;
    std::vector<int> ids;
  };
  // Fields run weapons, armour, cores, sensors, each from 1 to 4 stars: 2-star cores are field 9.
  const std::vector<Case> cases{
      {"nothing typed", 0, "", {}},
      {"a number for 2-star cores", 9, "3", {512}},
      {"a word", 9, "three", {}},
      {"a number and a word", 9, "3x", {}},
      {"a pair without an item", 4, "2", {}},
      {"the first field", 0, "7", {301}},
  };
  // Field 9 is 2 * 4 + 1: two categories of four fields come before the cores, and one more step
  // leads to 2 stars. Items 512 and 513 both fit it, yet only 512 is listed, with the count 3.
  // Field 4 is 1-star armour, which the catalogue does not hold.
  for (const Case& c : cases) {
    std::array<std::string, 16> counts;
    // The other fifteen fields stay empty and must add nothing to the list.
    counts[c.field] = c.typed;
    const std::vector<items::ItemData> list = DismantlingTestList(counts, catalogue);
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const items::ItemData& entry : list) ids.push_back(entry.Id.value_or(0));
    EXPECT_EQ(ids, c.ids) << c.name;
    // The guard also keeps std::stoi away from "three", which would make it throw.
    if (!list.empty()) {
      EXPECT_EQ(list[0].Count, std::stoi(c.typed)) << c.name;
      EXPECT_FALSE(list[0].Level) << c.name;
    }
  }
}

class DevScenesTest : public ::testing::Test {
 protected:
  test::TestProject Project;
};

TEST_F(DevScenesTest, TheTaskExampleWaitsForTheFirstOfTheTasksLeftUntilNoneIsLeft) {
  test::LogCapture log;
  // The example runs to its end before the log is read, so the lines are complete and in their
  // final order.
  Project.Await(RunTaskExample(5));
  std::vector<std::string> lines;
  for (const std::string& text : log.Texts(LogType::Log)) {
    // Other messages are left out, since the checks below find their lines by position.
    if (text.find(" waiting for ") != std::string::npos || text.find(" Sleep task ") != std::string::npos) {
      lines.push_back(text);
    }
  }
  ASSERT_EQ(lines.size(), 10u);
  for (int left = 5; left >= 1; --left) {
    // Each round logs two lines, a wait and then a finished task: 5 left gives index 0, 4 left
    // gives 2, and 1 left gives 8.
    const std::size_t wait = static_cast<std::size_t>(5 - left) * 2;
    EXPECT_THAT(lines[wait], HasSubstr(fmt::format(" waiting for {} tasks...", left)));
    EXPECT_THAT(lines[wait + 1], HasSubstr(" Sleep task "));
    EXPECT_THAT(lines[wait + 1], HasSubstr(" done"));
  }
}

TEST_F(DevScenesTest, TwoPressesForNewSquadsLeaveExactlyTwoSquadsOfTheSquadSize) {
  engine::SceneObject& field = Project.Build(R"(
    <Object with="BattleScene_LookDev_Helper" playerSlotHolder="player" enemySlotHolder="enemy" squadSize="2"
            guards="devtools/look/no_guard">
      <Object id="player"><Object><Object/></Object><Object><Object/></Object><Object><Object/></Object></Object>
      <Object id="enemy"><Object><Object/></Object><Object><Object/></Object></Object>
    </Object>)");
  Project.Frames();
  BattleScene_LookDev_Helper& helper = *field.GetComponent<BattleScene_LookDev_Helper>();
  helper.CreateRandomSquads_Button();
  // No frame runs between the presses, so the second one has to replace guards that were made in
  // the same frame.
  helper.CreateRandomSquads_Button();
  Project.Frames();
  int guards = 0;
  for (const std::string side : {"player", "enemy"}) {
    for (engine::SceneObject* const row : field.Find(side)->Children()) {
      // Each row holds one slot as its first child, and a guard is a child of that slot. More than
      // one child would mean that the first press left its guard behind.
      const engine::SceneObject& slot = row->Child(0);
      EXPECT_LE(slot.ChildCount(), 1) << side;
      guards += slot.ChildCount();
      if (slot.ChildCount() == 1) EXPECT_EQ(slot.Child(0).Name(), "No Guard(Clone)");
    }
  }
  // Two sides with a squad size of 2 make 4, although the player side has three rows; its third
  // slot stays empty.
  EXPECT_EQ(guards, 4);
  EXPECT_EQ(helper.PlayerSquad().size(), 2u);
  EXPECT_EQ(helper.EnemySquad().size(), 2u);
}

TEST_F(DevScenesTest, TheChargeSwapperShowsTheTemplateOfTheLevelAndNothingAtZero) {
  engine::SceneObject& root = Project.Build(R"(
    <Object>
      <Select id="level" options="0 1 2"/>
      <Object id="charge" position="1 2 3" with="KelmarChargeSwapper" levelDropdown="level"
              charges="devtools/look/no_guard devtools/look/charge_1"/>
    </Object>)");
  Project.Frames();
  KelmarChargeSwapper& swapper = *root.Find("charge")->GetComponent<KelmarChargeSwapper>();
  engine::Dropdown& level = *root.Find("level")->GetComponent<engine::Dropdown>();

  swapper.KelmarChargeSwap();
  EXPECT_FALSE(swapper.Shown());

  // Level 2 takes the second of the two templates, so the levels count from 1 and 0 is free to
  // mean no effect.
  level.SetValueWithoutNotify(2);
  swapper.KelmarChargeSwap();
  ASSERT_TRUE(swapper.Shown());
  EXPECT_EQ(swapper.Shown()->Name(), "Charge 1(Clone)");
  // The effect appears at the position of the object that carries the swapper.
  EXPECT_EQ(swapper.Shown()->GetTransform().Position(), glm::vec3(1, 2, 3));

  // This reference is taken before the swap to 0, so that it can show afterwards that the object
  // itself was destroyed and not merely forgotten by the swapper.
  const Ref<engine::SceneObject> first = swapper.Shown();
  level.SetValueWithoutNotify(0);
  swapper.KelmarChargeSwap();
  Project.Frames();
  EXPECT_FALSE(swapper.Shown());
  EXPECT_FALSE(first) << "the level's effect is gone";
}

TEST_F(DevScenesTest, TheJumpPointsSpreadOverTheTimelineEachATenthOfASecondEarly) {
  engine::SceneObject& root = Project.Build(R"(
    <Object>
      <Timeline id="track" duration="12" playOnEnable="true"/>
      <SliderBar id="position"/>
      <SliderBar id="speed" max="2"/>
      <Select id="jump" options="Jump 1 2 3 4 5"/>
      <Object id="scrub" with="timelineTimeSlider" timeline="track" positionSlider="position" speedSlider="speed"
              jumpDropdown="jump"/>
    </Object>)");
  Project.Frames();
  timelineTimeSlider& scrub = *root.Find("scrub")->GetComponent<timelineTimeSlider>();
  engine::Timeline& track = *root.Find("track")->GetComponent<engine::Timeline>();
  engine::Dropdown& jump = *root.Find("jump")->GetComponent<engine::Dropdown>();
  // The timeline is set to play on enable, yet the speed slider, left at its start, holds it at 0.
  EXPECT_EQ(track.Speed, 0);

  jump.SetValueWithoutNotify(3);
  scrub.JumpToTrackPoint();
  // The five points lie 12 / 4 = 3 seconds apart, from 0 to 12. Point 3 is therefore at 6 seconds,
  // and the jump lands at 5.9.
  EXPECT_NEAR(track.CurrentTime(), 12.0 / 4 * 2 - 0.1, 1e-4);
  jump.SetValueWithoutNotify(5);
  scrub.JumpToTrackPoint();
  EXPECT_NEAR(track.CurrentTime(), 12 - 0.1, 1e-4);
  // Three more frames would move a running track past the tolerance of 1e-4.
  Project.Frames(3);
  EXPECT_NEAR(track.CurrentTime(), 12 - 0.1, 1e-4) << "a jump stops the track";
}

}  // namespace
}  // namespace corvane::devtools
