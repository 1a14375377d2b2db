/*
 * Checks three parts of the formation screen: a bar whose fills, level and colour follow an item's
 * stats, a popup background sized from its root, and a tile's look after it is hidden and shown.
 * Each test builds its own project and a small scene from markup, so no state passes between
 * tests. Where a look changes over time, the test must run the project's clock before it reads the
 * result.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/battle/flow/formation/formation_kelmar_charge_bar.h"
#include "game/battle/flow/formation/tile.h"
#include "game/battle/flow/formation/unit_details_popup.h"
#include "support/test_project.h"

namespace corvane::battle {
namespace {

TEST(FormationKelmarChargeBarTest, EachFillIsBarWidthForEveryTenOfItsStatAndTheChargeSetsTheLevelAndColour) {
  test::TestProject project;
  engine::SceneObject& bar = project.Build(R"(
    <Canvas><Row id="bar" with="FormationKelmarChargeBar" blueColor="#0000ff" purpleColor="#800080" orangeColor="#ffa500">
      <Shape id="kelmarFillImage"/><Shape id="kelmarChargeFillImage"/><Label id="kelmarLevelText"/>
    </Row></Canvas>)");
  // Build returns the canvas here, so the component is reached through the row's id.
  FormationKelmarChargeBar& charge = *bar.FindDescendant("bar")->GetComponent<FormationKelmarChargeBar>();
  const auto fill = [&](const char* name) { return bar.FindDescendant(name)->GetComponent<engine::Image>(); };
  struct Case {
    float Kelmar;
    float Kcharge;
    int Level;
    engine::Color Color;
  };
  // The upper end of a level belongs to it: 200 is still level 2 and 201 is level 3, while 100.5
  // has already left level 1.
  for (const Case& c : {Case{100, 20, 1, {0, 0, 1}}, Case{100.5f, 0, 2, {128 / 255.f, 0, 128 / 255.f}},
                        Case{200, 35, 2, {128 / 255.f, 0, 128 / 255.f}}, Case{201, 44, 3, {1, 165 / 255.f, 0}}}) {
    SCOPED_TRACE(c.Kelmar);
    items::ItemStats stats;
    stats.Kelmar = c.Kelmar;
    stats.Kcharge = c.Kcharge;
    // One bar serves all the cases, so each call must replace what the last one left: the charge
    // fill goes from 20 back to 0 in the second case.
    charge.SetData(stats);
    // The width follows the stat without rounding to whole tens: 100.5 gives 7.85 * 10.05, about
    // 78.89.
    EXPECT_NEAR(fill("kelmarFillImage")->GetRect().Width(), 7.85f * c.Kelmar / 10, 1e-3);
    EXPECT_NEAR(fill("kelmarChargeFillImage")->GetRect().Width(), 7.85f * c.Kcharge / 10, 1e-3);
    EXPECT_EQ(fill("kelmarFillImage")->GetRect().Height(), 64);
    // Red and green are enough to tell the three colours apart.
    EXPECT_NEAR(fill("kelmarFillImage")->GetColor().R, c.Color.R, 1e-2);
    EXPECT_NEAR(fill("kelmarFillImage")->GetColor().G, c.Color.G, 1e-2);
    EXPECT_EQ(FormationKelmarChargeBar::LevelOf(c.Kelmar), c.Level);
    EXPECT_EQ(bar.FindDescendant("kelmarLevelText")->GetComponent<engine::Label>()->GetColor(),
              fill("kelmarFillImage")->GetColor());
  }
}

// The unit popup's background spans the interface root but for its offset at the top and bottom. Its least height of
// 750 would reach past a root of the smallest screen, 720 high, so a shorter root gives all of its own height instead.
TEST(UnitPopupBackgroundHeightSetterTest, TheBackgroundSpansTheRootLessItsOffsetsAndStaysOnTheScreen) {
  struct Case {
    float Root;
    float Height;
  };
  // The height drops where the offsets begin to count: a root of 749 gives 749, but 750 gives 750
  // - 2 * 20 = 710.
  for (const Case c : {Case{720, 720}, Case{749, 749}, Case{750, 710}, Case{960, 920}}) {
    SCOPED_TRACE(c.Root);
    EXPECT_EQ(UnitPopupBackgroundHeightSetter::HeightFor(c.Root, 20), c.Height);
  }

  test::TestProject project;
  engine::SceneObject& canvas = project.Build("<Canvas/>");
  project.Frames();
  // No frame runs between this build and the checks, so the height of 300 must already be replaced
  // when Build returns.
  const Ref<engine::RectTransform> frame =
      project.Build(R"(<Object size="960 300" with="UnitPopupBackgroundHeightSetter" offset="20"/>)", canvas)
          .GetComponent<engine::RectTransform>();
  EXPECT_EQ(frame->Height(), 720) << "the root of a 1280 by 720 screen";
  EXPECT_EQ(frame->Width(), 960);
}

// A tile shown again forgets the look it had: it fades clear, and stays inactive until the grid sets its state.
TEST(TileTest, ATileThatShowsAgainFadesClearAndIsInactive) {
  test::TestProject project;
  Tile& tile = *project.Build(R"(<Include template="battle/_tile"/>)").GetComponent<Tile>();
  const auto tint = [&] {
    return tile.Node().FindDescendant("indicator")->GetComponent<engine::SpriteRenderer>()->Tint;
  };
  tile.ChangeState(Tile::Valid | Tile::Placement);
  project.Seconds(0.5);
  ASSERT_EQ(tint().A, 1);

  tile.SetActive(false);
  tile.SetActive(true);
  // The state is reset at once, before any time passes; only the tint needs the half second below.
  EXPECT_EQ(tile.CurrentState(), Tile::Inactive);
  project.Seconds(0.5);
  EXPECT_EQ(tint().A, 0);
  // These are the same flags as before the tile was hidden, so they must not count as already
  // shown.
  tile.ChangeState(Tile::Valid | Tile::Placement);
  project.Seconds(0.5);
  EXPECT_EQ(tint().A, 1) << "the grid's next state shows again";
}

}  // namespace
}  // namespace corvane::battle
