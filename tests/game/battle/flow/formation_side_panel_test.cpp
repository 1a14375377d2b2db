#include "game/battle/flow/formation/formation_side_panel.h"

#include <deque>
#include <utility>

#include <gmock/gmock.h>

#include "../../items/items_fixture.h"
#include "engine/scene/bindings.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/app/view_signals.h"
#include "game/battle/flow/formation/formation_grid.h"
#include "game/battle/flow/formation/formation_panel_unit.h"
#include "game/battle/flow/formation/formation_pointer.h"
#include "game/battle/flow/formation/tile.h"
#include "game/battle/playback/guard_object.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/guards/i_squad_controller.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "small_grid.h"
#include "support/guard_loading_stub.h"
#include "support/silent_audio.h"

namespace corvane::battle {
namespace {

using guards::Unit;
using items::ItemData;
using testing::IsEmpty;

/// Makes a bare guard for every request, at once or when the test gives it, and parks none.
struct GuardFactory final : test::BareGuards {
  using BareGuards::Get;
  Async<Guard> Get(ItemData, Setup) override {
    Completion<Guard>& guard = Pending.emplace_back();
    if (!Slow) guard.Resolve(Make());
    return guard.Task();
  }

  /// Guards come only when the test gives them.
  bool Slow = false;
  std::deque<Completion<Guard>> Pending;
};

struct Squads final : Object, guards::ISquadController {
  Shared<guards::Squad> Squad() const override { return {}; }
  Shared<guards::Squad> TutorialSquad() override { return {}; }
  int MaxUnitsPerSquad() const override { return Max; }
  bool IsSquadModified() const override { return false; }
  void SetSquadModified(bool) override {}
  void SubmitBattleSquad(Shared<guards::Squad>, Callback<void(bool)>) override {}
  void SubmitTemplateSquad(Shared<guards::Squad>, Callback<void(bool)>,
                           Callback<void(Shared<guards::Squad>)>) override {}
  bool FillSquadsItemData(const Shared<guards::Squad>&) override { return true; }

  int Max = 4;
};

/// The side panel over a three by three grid, with the game's card template.
struct FormationSidePanelTest : test::ItemsFixture {
  FormationSidePanelTest() {
    BindPlayerServices();
    container->BindInstance<app::IAudioController>(audio);
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
    container->BindInstance<guards::IGuardLoadingService>(guards);
    container->BindInstance<guards::ISquadController>(squads);
    engine::BindTemplateFactory<FormationPanelUnit::Factory>(*container, "formation/unit_card");

    grid = test::MakeSmallGrid();
    grid->CalculatePositions({.RowCount = 3, .ColCount = 3});
    const Ref<engine::SceneObject> canvas = engine::InstantiateText(R"(
        <Canvas with="FormationPointer" sidePanel="panel" scrollView="scroll">
          <Row id="panel" with="FormationSidePanel" cards="cards" guardsPlacedBackgroundImage="counter"
               guardsPlacedTitleText="title" guardsPlacedCountText="placed" emptyHint="hint"
               redSprite="cardDanger" blueSprite="cardAccent" redColor="#ff0000" blueColor="#0000ff">
            <Row id="cards"/><Shape id="counter"/><Label id="title"/><Label id="placed"/><Object id="hint"/>
          </Row>
          <ScrollRow id="scroll" at="tl" size="1"/>
        </Canvas>)",
                                                                    {}, {.InjectFrom = Ref<Container>(*container)});
    panel = canvas->FindDescendant("panel")->GetComponent<FormationSidePanel>();
    pointer = canvas->GetComponent<FormationPointer>();
  }

  /// Moves the pointer one frame, as the formation screen follows it.
  void Point(engine::InputEvent::Kind kind, glm::vec2 at) {
    loop.Engine.GetWindow().Post({.Type = kind, .Position = at});
    Pass(0);
    pointer->Process(true);
  }
  /// Presses on the card, moves by `by` over four frames and lets go: the cards that the release tapped.
  std::vector<Ref<FormationPanelUnit>> DragFrom(const FormationPanelUnit& card, glm::vec2 by) {
    std::vector<Ref<FormationPanelUnit>> tapped;
    pointer->OnClicked += {pointer, [&](const FormationPointer::Hits& hits) { tapped.push_back(hits.Card); }};
    const glm::vec2 from = card.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    Point(engine::InputEvent::Kind::PointerDown, from);
    for (int frame = 1; frame <= 4; ++frame) Point(engine::InputEvent::Kind::PointerMove, from + by * (frame / 4.f));
    Point(engine::InputEvent::Kind::PointerUp, from + by);
    pointer->OnClicked.Clear();
    return tapped;
  }

  /// A unit with all six items; placed, it stands on the first tile that its pilot allows.
  Shared<Unit> FullUnit(int index, bool placed) {
    Shared<Unit> unit = FullyEquippedUnit(index);
    if (placed) {
      const auto allowed = Catalogue().GetPilotPositions({{.PilotID = Pilot, .GridID = 0}}).at("1");
      const auto tile = std::ranges::find_if(allowed, [](const TileInfo& t) { return t.IsValid == true; });
      unit->Locations.emplace(0, guards::Location{.Row = tile->Row, .Column = tile->Col});
    }
    return unit;
  }

  /// One frame, this long after the last.
  void Pass(double seconds) {
    loop.Clock.Advance(seconds);
    container->Tick();
    loop.RunFrame();
  }

  /// Builds the panel for the squad, on grid 0, over the frames that its cards take: whether it is done.
  bool Build(Shared<guards::Squad> squad, bool isTutorial = false) {
    const auto built = panel->Initialize(std::move(squad), grid, 0, isTutorial);
    for (int i = 0; i < 10 && !built.IsDone(); ++i) Pass(0);
    return built.IsDone();
  }

  struct Look {
    float Alpha;
    float Width;
  };
  std::vector<Look> Cards() const {
    std::vector<Look> looks;
    for (const auto& card : panel->Node().GetComponentsInChildren<FormationPanelUnit>()) {
      looks.push_back(
          {card->GetComponent<engine::CanvasGroup>()->Alpha(), card->GetComponent<engine::RectTransform>()->Width()});
    }
    return looks;
  }

  /// The counter's background shape and the colours of its title and value.
  std::tuple<std::string, engine::Color, engine::Color> Counter() const {
    const auto part = [&](const char* id) { return panel->Node().FindDescendant(id); };
    return {part("counter")->GetComponent<engine::Image>()->GetSprite().Name,
            part("title")->GetComponent<engine::Label>()->GetColor(),
            part("placed")->GetComponent<engine::Label>()->GetColor()};
  }
  std::string CounterText() const {
    return panel->Node().FindDescendant("placed")->GetComponent<engine::Label>()->Text();
  }

  /// A tile of the player's side that the pilot of these units may, or may not, take.
  Ref<Tile> TileFor(bool allowed) {
    for (const TileInfo& t : Catalogue().GetPilotPositions({{.PilotID = Pilot, .GridID = 0}}).at("1")) {
      const Ref<Tile> tile = grid->AttackerAt({.Row = t.Row, .Column = t.Col});
      if ((t.IsValid == true) == allowed && tile && !tile->IsOccupied) return tile;
    }
    return {};
  }

  test::SilentAudio audio;
  GuardFactory guards;
  Squads squads;
  Ref<FormationGrid> grid;
  Ref<FormationSidePanel> panel;
  Ref<FormationPointer> pointer;
};

// A unit that stands on the grid when the panel is built has its card close as a placement closes it: it waits 10 ms,
// fades over a quarter second, then gives up its 168 units of width over another. A card of a unit off the grid stays.
TEST_F(FormationSidePanelTest, APlacedUnitsCardClosesAfterItsWaitAsTheUnitThenStands) {
  const auto squad = Share(guards::Squad{.Units = {FullUnit(0, true), FullUnit(1, false)}});
  ASSERT_TRUE(Build(squad));
  ASSERT_EQ(Cards().size(), 2u);
  ASSERT_EQ(panel->PlacedUnitsCount(), 1);
  const auto placed = [&] { return Cards()[0]; };

  Pass(0.009);
  EXPECT_EQ(placed().Alpha, 1) << "nothing changes before the wait is over";
  EXPECT_EQ(placed().Width, 168);

  Pass(0.002);
  Pass(0.125);
  EXPECT_NEAR(placed().Alpha, 0.5f, 0.05f) << "it fades first";
  EXPECT_EQ(placed().Width, 168);

  Pass(0.25);
  EXPECT_EQ(placed().Alpha, 0);
  EXPECT_NEAR(placed().Width, 84, 10) << "then it closes its gap";

  Pass(0.25);
  EXPECT_EQ(placed().Width, 0);
  EXPECT_EQ(Cards()[1].Alpha, 1);
  EXPECT_EQ(Cards()[1].Width, 168);
}

// A card that turns round midway moves its gap end to end: taken off while closing, it opens again from nothing;
// placed again while opening, it closes again from its whole width once it has faded.
TEST_F(FormationSidePanelTest, ACardThatTurnsRoundMidwayMovesItsGapFromEndToEnd) {
  const auto squad = Share(guards::Squad{.Units = {FullUnit(0, true), FullUnit(1, false)}});
  ASSERT_TRUE(Build(squad));
  FormationPanelUnit& card = *panel->Node().GetComponentsInChildren<FormationPanelUnit>()[0];
  const Ref<Tile> home = card.GuardsLocationTile();
  ASSERT_TRUE(home);

  Pass(0.011);
  Pass(0.25);
  Pass(0.125);
  ASSERT_NEAR(Cards()[0].Width, 84, 10) << "halfway closed";

  card.OnBeginDrag();
  card.OnEndDrag(grid->DefenderAt({}));
  Pass(0.011);
  Pass(0.001);
  EXPECT_LT(Cards()[0].Width, 20) << "it opens again from nothing";
  EXPECT_EQ(Cards()[0].Alpha, 0);
  Pass(0.125);
  EXPECT_NEAR(Cards()[0].Width, 84, 10);

  card.OnBeginDrag();
  card.OnEndDrag(home);
  Pass(0.011);
  Pass(0.125);
  EXPECT_NEAR(Cards()[0].Width, 84, 10) << "it keeps its gap while it fades";
  Pass(0.125);
  Pass(0.001);
  EXPECT_GT(Cards()[0].Width, 140) << "then closes it from whole";
  Pass(0.25);
  EXPECT_EQ(Cards()[0].Width, 0);
}

// A drop sounds by where it lands: on one of the player's tiles it is a slot, even where the pilot may not stand and
// the unit goes back; on the opponent's side or off the grid it is an unslot. A unit over the squad's limit gets both.
TEST_F(FormationSidePanelTest, ADropSoundsAsASlotOnThePlayersTilesAndAnUnslotElsewhere) {
  squads.Max = 1;
  const auto squad = Share(guards::Squad{.Units = {FullUnit(0, true), FullUnit(1, false)}});
  ASSERT_TRUE(Build(squad));
  const auto cards = panel->Node().GetComponentsInChildren<FormationPanelUnit>();
  ASSERT_EQ(cards.size(), 2u);
  FormationPanelUnit& placed = *cards[0];
  FormationPanelUnit& waiting = *cards[1];
  ASSERT_TRUE(placed.Unit()->IsPlaced());
  ASSERT_TRUE(TileFor(false) && TileFor(true));

  struct Case {
    const char* Drop;
    FormationPanelUnit& Card;
    Ref<Tile> Target;
    std::vector<std::string> Sounds;
    /// Whether the first unit stands on the grid afterwards.
    bool StaysPlaced;
  };
  const Ref<Tile> home = placed.GuardsLocationTile();
  for (const Case& c : {Case{"on a tile its pilot may not take", placed, TileFor(false), {"slot"}, true},
                        Case{"over the squad's limit", waiting, TileFor(true), {"unslot", "slot"}, true},
                        Case{"on the opponent's side", placed, grid->DefenderAt({}), {"unslot"}, false},
                        Case{"back on its tile", placed, home, {"slot"}, true},
                        Case{"on nothing", placed, nullptr, {"unslot"}, false}}) {
    SCOPED_TRACE(c.Drop);
    audio.Effects.clear();
    c.Card.OnBeginDrag();
    c.Card.OnEndDrag(c.Target);
    EXPECT_EQ(audio.Effects, c.Sounds);
    EXPECT_EQ(placed.Unit()->IsPlaced(), c.StaysPlaced);
    EXPECT_FALSE(waiting.Unit()->IsPlaced());
  }
}

// A unit whose stored tile its pilot may no longer take is off the grid when the panel is built, with the unslot sound.
TEST_F(FormationSidePanelTest, AStoredTileThatThePilotMayNotTakeLeavesTheUnitOffWithTheUnslotSound) {
  const Shared<Unit> unit = FullUnit(0, false);
  const Ref<Tile> forbidden = TileFor(false);
  ASSERT_TRUE(forbidden);
  unit->Locations.emplace(0, forbidden->GetLocation());
  // One stored on a tile that the grid does not have is off the grid as well, but silently.
  const Shared<Unit> outside = FullUnit(2, false);
  outside->Locations.emplace(0, guards::Location{.Row = 7, .Column = 5});
  ASSERT_TRUE(Build(Share(guards::Squad{.Units = {unit, FullUnit(1, true), outside}})));
  EXPECT_FALSE(unit->IsPlaced());
  EXPECT_FALSE(outside->IsPlaced());
  EXPECT_EQ(audio.Effects, std::vector<std::string>{"unslot"}) << "only for the unit that lost its tile";
}

// Units stored on more tiles than the squad may now field: those past the limit are off the grid when the panel is
// built, each with the unslot sound and the notice that says why.
TEST_F(FormationSidePanelTest, StoredUnitsPastTheSquadLimitAreTakenOffWithTheNotice) {
  squads.Max = 1;
  std::vector<guards::Location> allowed;
  for (const TileInfo& t : Catalogue().GetPilotPositions({{.PilotID = Pilot, .GridID = 0}}).at("1")) {
    if (t.IsValid == true && !t.ObstacleID) allowed.push_back({.Row = t.Row, .Column = t.Col});
  }
  ASSERT_GE(allowed.size(), 3u);
  std::vector<Shared<Unit>> units;
  for (int i = 0; i < 3; ++i) {
    units.push_back(FullUnit(i, false));
    units.back()->Locations.emplace(0, allowed[i]);
  }
  test::Heard<ui::NoticePopupSignal> notices(bus);
  ASSERT_TRUE(Build(Share(guards::Squad{.Units = units})));

  EXPECT_EQ(std::ranges::count_if(units, [](const auto& unit) { return unit->IsPlaced(); }), 1);
  EXPECT_EQ(audio.Effects, (std::vector<std::string>{"unslot", "unslot"}));
  ASSERT_EQ(notices.All.size(), 2u);
  EXPECT_EQ(notices.All.front().Message, "Errors/invalid-squad-layout-over-limit");
  EXPECT_TRUE(notices.All.front().IsError);
}

// The cards appear together once the last is ready; until then the panel shows none of them.
TEST_F(FormationSidePanelTest, TheCardsAppearTogetherOnceTheLastIsReady) {
  guards.Slow = true;
  const auto built =
      panel->Initialize(Share(guards::Squad{.Units = {FullUnit(0, false), FullUnit(1, false)}}), grid, 0, false);
  const auto shown = [&] {
    return std::ranges::count_if(panel->Node().GetComponentsInChildren<FormationPanelUnit>(engine::Inactive::Include),
                                 [](const auto& card) { return card->Node().ActiveInHierarchy(); });
  };
  Pass(0.1);
  ASSERT_EQ(guards.Pending.size(), 1u);
  guards.Pending[0].Resolve(GuardFactory::Make());
  Pass(0.1);
  ASSERT_EQ(guards.Pending.size(), 2u);
  EXPECT_EQ(shown(), 0) << "the first card waits for the second";
  guards.Pending[1].Resolve(GuardFactory::Make());
  Pass(0.1);
  ASSERT_TRUE(built.IsDone());
  EXPECT_EQ(shown(), 2);
}

// A unit that has lost an item since the panel was built is neither selected nor moved, and its details lead to the
// collection, where its items are.
TEST_F(FormationSidePanelTest, AUnitThatLostAnItemIsNeitherSelectedNorMovedAndItsDetailsLeadToTheCollection) {
  const auto squad = Share(guards::Squad{.Units = {FullUnit(0, true)}});
  ASSERT_TRUE(Build(squad));
  FormationPanelUnit& card = *panel->Node().GetComponentsInChildren<FormationPanelUnit>().at(0);
  const Ref<Tile> home = card.GuardsLocationTile();
  ASSERT_TRUE(home);
  card.SetSelected(true);
  EXPECT_EQ(home->CurrentState(), Tile::Valid | Tile::Highlight);
  card.SetSelected(false);

  squad->Units[0]->Weapon.reset();
  card.SetSelected(true);
  EXPECT_EQ(home->CurrentState(), Tile::Valid) << "not highlighted";
  card.OnBeginDrag();
  card.OnDrag(glm::vec3(0), TileFor(true));
  card.OnEndDrag(TileFor(true));
  EXPECT_EQ(card.GuardsLocationTile(), home);
  EXPECT_TRUE(audio.Effects.empty());

  test::Heard<app::ChangeViewSignal> screens(bus);
  card.Node().FindDescendant("details")->GetComponent<ui::KelmarButton>()->Click();
  ASSERT_EQ(screens.All.size(), 1u);
  EXPECT_EQ(screens.All[0].State, app::States::Collection);
}

// A drag on the card of a unit that lost an item since the panel was built picks nothing up, and its release taps
// the card, as a press that stayed put would. A sideways drag only scrolls the panel, unless the unit lost every item.
TEST_F(FormationSidePanelTest, ADragOnTheCardOfAUnitThatLostAnItemIsATapOnIt) {
  const auto squad = Share(guards::Squad{.Units = {FullUnit(0, false), FullUnit(1, false), FullUnit(2, false)}});
  ASSERT_TRUE(Build(squad));
  Pass(1);
  const auto cards = panel->Node().GetComponentsInChildren<FormationPanelUnit>();
  ASSERT_EQ(cards.size(), 3u);
  const auto cardOf = [&](int index) {
    return *std::ranges::find(cards, squad->Units[index], &FormationPanelUnit::Unit);
  };
  const Ref<FormationPanelUnit> full = cardOf(0), lostOne = cardOf(1), lostAll = cardOf(2);
  lostOne->Unit()->Weapon.reset();
  for (auto slot : {&Unit::Pilot, &Unit::Guard, &Unit::Weapon, &Unit::Armor, &Unit::Core, &Unit::Sensor})
    (*lostAll->Unit().*slot).reset();

  const glm::vec2 up{0, 40}, sideways{40, 2};
  struct Case {
    Ref<FormationPanelUnit> Card;
    glm::vec2 By;
    bool Tapped;
  };
  for (const auto& [card, by, tapped] : {Case{lostOne, up, true}, Case{lostOne, sideways, false},
                                         Case{lostAll, sideways, true}, Case{full, sideways, false}}) {
    SCOPED_TRACE(card->Unit()->Index);
    EXPECT_EQ(DragFrom(*card, by), tapped ? std::vector{card} : std::vector<Ref<FormationPanelUnit>>());
    EXPECT_FALSE(pointer->IsDragging());
  }
  EXPECT_THAT(DragFrom(*full, up), IsEmpty()) << "carried";
  EXPECT_FALSE(lostOne->Unit()->IsPlaced());
}

// In the first formation a unit whose guard is still locked has a card, and is moved like any other.
TEST_F(FormationSidePanelTest, InTheFirstFormationAUnitWithALockedGuardIsMoved) {
  const Shared<Unit> unit = FullUnit(0, false);
  unit->Guard->Unlocked = false;
  ASSERT_TRUE(Build(Share(guards::Squad{.Units = {unit}}), true));
  FormationPanelUnit& card = *panel->Node().GetComponentsInChildren<FormationPanelUnit>().at(0);
  const Ref<Tile> target = TileFor(true);
  card.OnBeginDrag();
  card.OnEndDrag(target);
  EXPECT_EQ(card.GuardsLocationTile(), target);
}

// The counter of placed units counts against the squad's limit, and is red, background and texts, until one stands.
TEST_F(FormationSidePanelTest, TheCounterIsRedUntilAUnitStandsAndCountsAgainstTheSquadLimit) {
  const auto squad = Share(guards::Squad{.Units = {FullUnit(0, false), FullUnit(1, false)}});
  ASSERT_TRUE(Build(squad));
  const engine::Color red{1, 0, 0};
  const engine::Color blue{0, 0, 1};
  EXPECT_EQ(CounterText(), "0/4");
  EXPECT_EQ(Counter(), std::tuple(std::string("cardDanger"), red, red));

  const Shared<Unit> placed = FullUnit(0, true);
  ASSERT_EQ(panel->SetTileLocation(squad->Units[0], grid->AttackerAt(placed->Locations.at(0))),
            Placement::Result::Placed);
  EXPECT_EQ(CounterText(), "1/4");
  EXPECT_EQ(Counter(), std::tuple(std::string("cardAccent"), blue, blue));
}

}  // namespace
}  // namespace corvane::battle
