/*
 * Runs two things against fakes for the item catalogue and the squad: the pool that lends guard
 * objects, and the hangar that puts them on show. The hangar fixture extends the pool fixture, so
 * the hangar, its arena platform and the test itself borrow from one pool and can take guards from
 * one another. What is on show is read back as the item ids of the active guard objects below the
 * hangar. A hangar has to be filled, through Initialize or Populate, before its cells, its taps or
 * its platform are tried.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/bindings.h"
#include "engine/text/localization.h"
#include "game/app/shell_fixture.h"
#include "game/battle/playback/guard_object.h"
#include "game/guards/guard_loading_service.h"
#include "game/guards/hangar/guard_click_handler.h"
#include "game/guards/hangar/hangar_arena_platform.h"
#include "game/guards/hangar/hangar_controller.h"
#include "game/guards/hangar/hangar_signals.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/item_signals.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "support/test_project.h"

namespace corvane::guards {
namespace {

using battle::GuardObject;
using items::GSItem;
using items::ItemData;
using Use = GuardObject::Setup;

// These ids double as positions in FakeCatalogue::Items, because GetItem indexes the list with the
// id. They have to stay consecutive from 0 and in the order of that list.
constexpr int Sentinel = 0;
constexpr int BetterSentinel = 1;
constexpr int Heron = 2;
constexpr int Unknown = 3;

struct FakeCatalogue final : Object, items::IGameItemService {
  bool IsInitialized() const override { return true; }
  const std::vector<GSItem>& GameItems() const override { return Items; }
  // A missing id throws from value() and one outside 0 to 3 throws from at(), so a wrong id breaks
  // the test instead of passing as some default item.
  GSItem GetItem(std::optional<std::int64_t> id) override { return Items.at(static_cast<std::size_t>(id.value())); }
  std::string GetItemName(const ItemData&) override { return {}; }
  std::string GetItemTag(const ItemData&) override { return {}; }
  std::string GetItemDescription(const ItemData&) override { return {}; }
  std::string GetItemCategory(const ItemData&) override { return {}; }
  std::vector<ItemData> CombineItemsAndShards(const std::vector<ItemData>&) override { return {}; }
  PilotPositions GetPilotPositions(const std::vector<items::PilotIdGridIdData>&) override { return {}; }

  // The first two items share a model, which lets the tests tell a change of item from a change of
  // model. The last names a model for which no guard can be made.
  std::vector<GSItem> Items{{.ItemID = Sentinel, .ModelID = "guard_sentinel"},
                            {.ItemID = BetterSentinel, .ModelID = "guard_sentinel"},
                            {.ItemID = Heron, .ModelID = "guard_heron"},
                            {.ItemID = Unknown, .ModelID = "guard_unknown"}};
};

struct FakeSquads final : Object, ISquadController {
  using Record = Shared<guards::Squad>;

  // The record is shared, not copied: what a test changes through Template is what the next caller
  // of Squad() gets.
  Record Squad() const override { return Template; }
  Record TutorialSquad() override { return Template; }
  int MaxUnitsPerSquad() const override { return 4; }
  bool IsSquadModified() const override { return false; }
  void SetSquadModified(bool) override {}
  void SubmitBattleSquad(Record, Callback<void(bool)>) override {}
  void SubmitTemplateSquad(Record, Callback<void(bool)>, Callback<void(Record)>) override {}
  bool FillSquadsItemData(const Record&) override { return true; }

  Record Template = Share(guards::Squad{.Units = {Share(Unit{.Index = 0, .Guard = ItemData{.Id = Sentinel}}),
                                                  Share(Unit{.Index = 1, .Guard = ItemData{.Id = Heron}})}});
};

struct GuardPoolTest : testing::Test {
  // Runs before the members of a derived fixture are made, so HangarTest builds its hangar on a
  // pool that is already initialized.
  GuardPoolTest() { Pool.Initialize(); }

  Ref<GuardObject> Get(int id, Use use = Use::Battle) {
    return Project.Await(Pool.Get(ItemData{.Id = id}, use)).As<GuardObject>();
  }

  // Has to stay the first member: the references below are bound, in order of declaration, to
  // objects that it provides.
  test::TestProject Project;
  FakeCatalogue& Catalogue = Project.Provide<FakeCatalogue, items::IGameItemService>();
  GuardLoadingService& Pool = Project.Provide<GuardLoadingService>();
};

// The lookups use at(1), so a guard without an entry for shot position 1 throws rather than
// yielding an empty one. An item whose model is unknown gives a null guard, not a failure.
TEST_F(GuardPoolTest, AGuardComesWithItsPointsAndShots) {
  const Ref<GuardObject> guard = Get(Heron);
  EXPECT_TRUE(guard->GameObjectToTarget && guard->Overhead);
  EXPECT_TRUE(guard->StandardAttackSpawnPositions.at(1) && guard->SpecialAttackSpawnPositions.at(1));
  EXPECT_THAT(guard->SpecialShotIDs, testing::ElementsAre(21, 22, 23));
  EXPECT_FALSE(Get(Unknown));
}

// Leaves as many traces on the guard as it can, a death, a push and a faded tint, parks it, and
// borrows it again for another use. Each trace has to be gone on the second loan.
TEST_F(GuardPoolTest, AFallenGuardIsLentAgainAsNew) {
  const Ref<GuardObject> guard = Get(Sentinel, Use::Equipment);
  // Not awaited, so that the push and the fade below overlap with it; the two seconds afterwards
  // give them time to play out.
  guard->Destroyed().Forget();
  guard->StartRoutine(guard->ApplyForce({0, 0, -1}, 0.2f));
  guard->Renderer->GetMaterial().Tint.A = 0;
  Project.Seconds(2);
  Pool.CacheAllActive();

  // Asks for the other item of the same model: the parked object has to be reused, yet carry the
  // new item's id.
  ASSERT_EQ(Get(BetterSentinel), guard);
  Project.Frames();
  EXPECT_EQ(guard->ItemData.ItemID, BetterSentinel);
  EXPECT_EQ(guard->Animator->CurrentState().Name, "idle");
  EXPECT_EQ(guard->Model->Position(), glm::vec3(0));
  EXPECT_EQ(guard->Renderer->GetMaterial().Tint.A, 1);
  EXPECT_FALSE(guard->GetComponent<GuardClickHandler>());
}

TEST_F(GuardPoolTest, ABatchNeverRepeatsAGuardAndTakesAShownOneOnlyWhenAllowed) {
  const Ref<GuardObject> shown = Get(Sentinel);
  const std::vector<ItemData> twins{{.Id = Sentinel}, {.Id = Sentinel}};

  // With true only parked guards may be lent. None is parked here, so the pool has to come up with
  // two new ones and leave the shown one alone.
  const auto parkedOnly = Project.Await(Pool.Get(twins, Use::Battle, true));
  EXPECT_THAT(parkedOnly, testing::Not(testing::Contains(shown)));
  EXPECT_NE(parkedOnly[0], parkedOnly[1]);
  // With false guards in use may be taken too. The shown one comes first and then parkedOnly[0],
  // since one batch may not hold the same object twice.
  EXPECT_THAT(Project.Await(Pool.Get(twins, Use::Battle, false)), testing::ElementsAre(shown, parkedOnly[0]));

  // Clearing destroys only what is parked: the reference to the guard just handed back turns null,
  // while parkedOnly[0], still on loan, survives.
  Pool.CacheActive(shown);
  Pool.ClearAllCached();
  EXPECT_FALSE(shown);
  EXPECT_TRUE(parkedOnly[0]);
}

struct HangarTest : GuardPoolTest {
  HangarController& BuildHangar(std::string_view attributes = "") {
    // A test may build a second hangar in the same project, but the cell factory is bound only on
    // the first call.
    if (!std::exchange(CellsBound, true)) {
      engine::BindTemplateFactory<HangarCell::Factory>(Project.Services(), "hangar/cell");
    }
    return *Project
                .Build(fmt::format(R"(<HangarController id="hangar" {}><Object id="cells"/>
                            <HangarArenaPlatform id="arenaPlatform" hangar="hangar" active="false">
                              <Object id="platform"/>
                            </HangarArenaPlatform>
                          </HangarController>)",
                                   attributes))
                .GetComponent<HangarController>();
  }

  /// The item ids of the guards that are in view.
  std::vector<int> Shown() const {
    // Inactive objects are skipped by default, so guards that are hidden do not count as shown.
    std::vector<int> ids;
    for (const auto& guard : Hangar.GetComponentsInChildren<GuardObject>()) ids.push_back(*guard->ItemData.ItemID);
    return ids;
  }

  // Has to be declared before Hangar, whose initializer calls BuildHangar and so reads and sets
  // this flag. The two fakes also come first, so that they are provided by the time the hangar is
  // built.
  bool CellsBound = false;
  test::FakeTutorial& Tutorial = Project.Provide<test::FakeTutorial, tutorial::IFTUEController>();
  FakeSquads& Squads = Project.Provide<FakeSquads, ISquadController>();
  HangarController& Hangar = BuildHangar();
};

TEST_F(HangarTest, ShowsOneCellAtATimeAndFollowsAnUpgrade) {
  Project.Await(Hangar.Initialize(Squads.Template->Units));
  EXPECT_EQ(Shown(), std::vector{Sentinel});
  Hangar.AssignPositionedHangarCells(1);
  EXPECT_EQ(Shown(), std::vector{Heron});
  // Position 3 lies past the two units and shows the first guard. It is no plain remainder by the
  // number of units, as 3 % 2 = 1 would give Heron.
  Hangar.AssignPositionedHangarCells(3);
  EXPECT_EQ(Shown(), std::vector{Sentinel});

  // The hangar was given these same shared units, so changing the id in place and firing the
  // signal is enough; no new list is passed.
  Squads.Template->Units[0]->Guard->Id = BetterSentinel;
  Project.Bus().Fire(UpdateHangarGuardsSignal{});
  EXPECT_EQ(Shown(), std::vector{BetterSentinel});
}

TEST_F(HangarTest, ASceneThatNeedsARestartAsksToQuitAtEveryPopulating) {
  std::vector<ui::NoticePopupSignal> notices;
  Project.Bus().Subscribe<ui::NoticePopupSignal>(
      {&Squads, [&](const ui::NoticePopupSignal& n) { notices.push_back(n); }});
  Project.Await(Hangar.Initialize(Squads.Template->Units));
  EXPECT_TRUE(notices.empty());

  HangarController& outdated = BuildHangar(R"(needsRestart="true")");
  Project.Await(outdated.Initialize(Squads.Template->Units));
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].Message, engine::Localize("Notices/outdatedVersionAndroid"));
  ASSERT_TRUE(notices[0].ButtonCenterData);
  EXPECT_EQ(notices[0].ButtonCenterData->LocalizedTextIdentifier, ui::ButtonTextId::Ok);
  EXPECT_TRUE(notices[0].NoDisposeClose && notices[0].NoDisposeButtonCenter);
  // Initialize has already populated once and raised the first notice, so this second populating
  // brings the count to 2.
  outdated.Populate({});
  EXPECT_EQ(notices.size(), 2u);
}

TEST_F(HangarTest, LeavesAloneAGuardThatAnotherScreenHasTaken) {
  Hangar.Populate({});
  // Parks the hangar's guards behind its back, so that the next loan hands one of them to the test
  // while the hangar may still refer to it. Cleanup must not switch that one off.
  Pool.CacheAllActive();
  const Ref<GuardObject> taken = Get(Sentinel);
  Hangar.Cleanup();
  EXPECT_TRUE(taken->Node().ActiveInHierarchy());
  EXPECT_FALSE(Hangar.IsHangarPopulated());
}

TEST_F(HangarTest, ATapSelectsTheGuardUnlessItIsADragOrInTheTutorial) {
  Hangar.Populate({});
  const test::Heard<items::ItemSelectedSignal> selections(Project.Bus());
  // Presses at the origin, releases the given distance away and tells whether a selection was
  // sent. A distance of 49 is still a tap and 50 is a drag, so the limit itself is excluded. The
  // last call does not move at all, which leaves the tutorial as the only reason for refusing.
  const auto selects = [&](float travel) {
    const std::size_t before = selections.All.size();
    const auto handler = Hangar.GetComponentInChildren<GuardClickHandler>();
    handler->OnPointerDown({});
    handler->OnPointerUp({.Position = {travel, 0}});
    return selections.All.size() > before;
  };
  EXPECT_TRUE(selects(49));
  EXPECT_FALSE(selects(50));
  Tutorial.InProgress = true;
  EXPECT_FALSE(selects(0));
}

TEST_F(HangarTest, TheArenaPlatformTakesTheStageAndGivesItBack) {
  Hangar.Populate({});
  auto& platform = dynamic_cast<HangarArenaPlatform&>(*Hangar.ArenaPlatform());
  Project.Await(platform.InitializeAsync({Sentinel, BetterSentinel, Heron}, Heron));
  EXPECT_EQ(Shown(), std::vector{Heron});
  // Heron gives way to BetterSentinel, but the switch to Sentinel keeps the object on stage
  // because the model is the same, so the id shown stays that of BetterSentinel.
  platform.SwitchToGuard(BetterSentinel);
  platform.SwitchToGuard(Sentinel);
  EXPECT_EQ(Shown(), std::vector{BetterSentinel}) << "the same model stays";
  platform.Disable();
  EXPECT_EQ(Shown(), std::vector{Sentinel});
}

TEST_F(HangarTest, TheArenaPlatformBuildsTheShownGuardAtOnceAndTheOthersOneAFrame) {
  Hangar.Populate({});
  auto& platform = dynamic_cast<HangarArenaPlatform&>(*Hangar.ArenaPlatform());
  // Counts hidden guards as well, unlike Shown(), to reveal how many the platform has built so
  // far.
  const auto held = [&] { return platform.GetComponentsInChildren<GuardObject>(engine::Inactive::Include).size(); };
  Project.Await(platform.InitializeAsync({Sentinel, Heron, BetterSentinel, Unknown}, Heron));
  EXPECT_EQ(Shown(), std::vector{Heron});
  EXPECT_EQ(held(), 1U);

  platform.SwitchToGuard(BetterSentinel);
  EXPECT_EQ(Shown(), std::vector{BetterSentinel}) << "one still waiting its turn is built when it is asked for";
  EXPECT_EQ(held(), 2U);
  // Of the four items Heron and BetterSentinel are built by now. The frames add Sentinel, which
  // makes 3, and Unknown yields nothing.
  Project.Frames(3);
  EXPECT_EQ(held(), 3U) << "the last, of a model that does not exist, is left out";
  EXPECT_EQ(Shown(), std::vector{BetterSentinel});

  platform.Disable();
  // Heron is shown although it is not in this list, and the two listed guards are still due when
  // the next call replaces the list. Only Sentinel, shown by that call, may remain after three
  // frames.
  Project.Await(platform.InitializeAsync({Sentinel, BetterSentinel}, Heron));
  Project.Await(platform.InitializeAsync({}, Sentinel));
  Project.Frames(3);
  EXPECT_EQ(held(), 1U) << "a new list drops what was still due of the old one";
  EXPECT_EQ(Shown(), std::vector{Sentinel});
}

}  // namespace
}  // namespace corvane::guards
