#include <map>
#include <set>

#include <gtest/gtest.h>

#include "core/codec.h"
#include "core/time.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/animation/virtual_camera.h"
#include "engine/assets/resources.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/maths.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_manager.h"
#include "game/app/shell_fixture.h"
#include "game/battle/playback/attacks/attack_stage.h"
#include "game/battle/playback/attacks/damage_magnet_effect.h"
#include "game/battle/playback/attacks/drone.h"
#include "game/battle/playback/attacks/playable_event_pool.h"
#include "game/battle/playback/attacks/projectiles.h"
#include "game/battle/playback/attacks/rage_effect.h"
#include "game/battle/playback/attacks/state_effects.h"
#include "game/battle/playback/attacks/timeline_controller.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/effects/laser_effects.h"
#include "game/battle/playback/effects/particle_controller.h"
#include "game/battle/playback/i_battle_progress.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/battle/playback/playback_fakes.h"
#include "game/data/assets/database_controller.h"
#include "game/guards/model/guard_table.h"
#include "support/log_capture.h"
#include "support/silent_audio.h"
#include "support/test_project.h"

namespace corvane::battle {
namespace {

using enum ActionIDs;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// Two squads, and one attack asset that answers for every shot.
struct Field final : FakeResources, IBattleProgress {
  Ref<GuardObject> GetFriendlyGuard(int index) const override { return GetGuardObject(0, index); }
  Ref<GuardObject> GetOpponentGuard(int index) const override { return GetGuardObject(1, index); }
  const ActionSequence& CurrentActions() const override { return Sequence; }
  int TurnsPlayed() const override { return Turns; }
  Ref<Timeline_PlayableEvent> GetTimeline(EffectType, int, TimelineController& timeline) override {
    return Pool->Spawn(timeline);
  }

  ActionSequenceData Sequence;
  Owned<PlayableEventPool> Pool;
  int Turns = 0;
};

Action Step(ActionIDs id, int team, int unit, StatsStructureDelta delta = {}, std::string state = {}) {
  Action step{.TeamIndex = team, .UnitIndex = unit, .Data = {.Id = id, .StatsStructureDelta = delta}};
  if (!state.empty()) step.Data.StateDetails = BattleState{.StateName = std::move(state), .RoundsLeft = 2};
  return step;
}

/// The first friendly guard attacks these units of a team.
Action AttackOn(int team, std::vector<int> units, ActionIDs id = AttackingSpecialAttack_Barrett_100) {
  Action step = Step(id, 0, 0);
  for (const int unit : units) step.Data.Targets.push_back({.TeamIndex = team, .UnitIndex = unit});
  return step;
}

struct AttacksTest : testing::Test {
  AttacksTest() {
    Project.Provide<test::SilentAudio, app::IAudioController>();
    Project.Provide<ParticleController, IRegisterKelmarEffects>();
    Timelines = engine::InstantiateText(R"(<TimelineController impactAudioClips="impact"/>)")
                    ->GetComponent<TimelineController>();
    for (const float row : {0.f, 2.4f, -2.4f}) {
      Sides.Friends.push_back(AddGuard(TakingTeam::Friendly, {-7.2f, 0, row}));
      Sides.Enemies.push_back(AddGuard(TakingTeam::Enemy, {7.2f, 0, row}));
    }
    Sides.PlayerMaxHealth = Sides.OpponentMaxHealth = 600;
    Revive();
  }

  static Ref<GuardObject> AddGuard(TakingTeam team, glm::vec3 position, std::string model = "guard_sentinel") {
    engine::SceneObject& slot = engine::SceneObject::Create("Slot");
    slot.GetTransform().SetPosition(position);
    const auto guard = engine::Instantiate<GuardObject>("guards/guard", slot, {.Name = model});
    guard->Assemble({.ModelID = model, .Levels = {{}}});
    guard->Team = team;
    return guard;
  }

  void Revive() {
    Sides.PlayerCurrentHealth = Sides.OpponentCurrentHealth = 300;
    for (const auto& squad : {Sides.Friends, Sides.Enemies}) {
      for (const auto& guard : squad) {
        guard->MaxHealth = 200;
        guard->InitializeStats(100, 100);
      }
    }
  }

  void Use(const std::string& asset) {
    Sides.Pool = MakeOwned<PlayableEventPool>();
    const auto make = [asset] {
      return engine::Instantiate<Timeline_PlayableEvent>("attacks/" + asset, {}, {.Active = false});
    };
    Sides.Pool->SetMaker({&Sides, make});
  }

  /// An attack asset with the fields given set.
  void UseWith(const std::string& asset, const std::string& fields) {
    Sides.Pool = MakeOwned<PlayableEventPool>();
    const std::string xml = fmt::format(R"(<Include template="attacks/{}" {}/>)", asset, fields);
    const auto make = [xml] {
      return engine::InstantiateText(xml, {}, {.Active = false})->GetComponent<Timeline_PlayableEvent>();
    };
    Sides.Pool->SetMaker({&Sides, make});
  }

  /// The first muzzle flash and projectile out, in the frame that places them, before they move of their own.
  std::pair<Ref<Timeline_Particle>, Ref<Timeline_ProjectileBase>> FirstFlashAndShot() {
    Ref<Timeline_Particle> flash;
    Ref<Timeline_ProjectileBase> shot;
    for (int frame = 0; frame < 150 && !(flash && shot); ++frame) {
      Project.Frames();
      for (engine::SceneObject* child : Timelines->Node().Children()) {
        if (!child->ActiveSelf()) continue;
        // The attacker's side of the field: impacts show on the other.
        if (!flash && child->GetTransform().Position().x < 0) flash = child->GetComponent<Timeline_Particle>();
        if (!shot) shot = child->GetComponent<Timeline_ProjectileBase>();
      }
    }
    return {flash, shot};
  }

  float Begin(std::vector<Action> steps) {
    ++Sides.Turns;
    Sides.Sequence.Actions = std::move(steps);
    Sides.Sequence.Attacker = Sides.Friends[0];
    const float seconds = Timelines->SetActionSequence(Sides.Sequence);
    Timelines->PlayTimeline();
    return seconds;
  }

  void Play(std::vector<Action> steps) { Project.Seconds(Begin(std::move(steps)) / Time::Scale()); }

  GuardObject& Friend(size_t unit) const { return *Sides.Friends[unit]; }
  /// 1 when the first friend faces along its place's forward.
  float FirstFriendFacesAhead() const {
    return glm::dot(Friend(0).GetTransform().Forward(), Friend(0).GetTransform().ParentTransform()->Forward());
  }
  GuardObject& Enemy(size_t unit) const { return *Sides.Enemies[unit]; }

  test::TestProject Project;
  Field& Sides = Project.Provide<Field, IBattleResourceHandler, IBattleProgress>();
  Ref<TimelineController> Timelines;
};

TEST_F(AttacksTest, EveryFamilyAppliesEachStepOnceEvenWhenFramesPassOverItsMarkers) {
  for (const char* family :
       {"barrett", "high_damage", "excalibur", "line", "column", "cross", "rage", "aegis", "damage_magnet", "group"}) {
    Use(fmt::format("special/{}_3", family));
    for (const float speed : {2.f, 60.f}) {
      SCOPED_TRACE(fmt::format("{} at {}x", family, speed));
      Revive();
      Time::SetScale(speed);
      const test::LogCapture log;
      const test::Heard<GuardAttackStartedSignal> numbers(Project.Bus());
      const test::Heard<GuardDestroyedSignal> deaths(Project.Bus());

      // The burn before the attack is the driver's, and unit 7 does not exist.
      Play({Step(ApplyState_SpecialAttack_10, 0, 0, {.Health = -9}, "burn_attackerStat"),
            Step(Consume_Kelmar_10, 0, 0, {.Kelmar = -60}), AttackOn(1, {0, 1, 7}), Step(SpecialAttack_Tile_10, 0, 0),
            Step(Defend_SpecialAttack_26, 1, 0, {.Health = -30}), Step(Defend_SpecialAttack_26, 1, 1, {.Health = -100}),
            Step(Defend_SpecialAttack_26, 1, 7, {.Health = -5}), Step(ChargingPostDefense, 1, 0, {.Kelmar = 15}),
            Step(ChargingPostSpecialAttack, 0, 0, {.Kelmar = 5}), Step(Destroyed, 1, 1)});

      EXPECT_EQ(Friend(0).Health, 100);
      EXPECT_EQ(Friend(0).Kelmar, 45);
      EXPECT_EQ(Enemy(0).Health, 70);
      EXPECT_EQ(Enemy(0).Kelmar, 115);
      EXPECT_TRUE(Enemy(1).IsDead());
      EXPECT_EQ(Sides.OpponentCurrentHealth, 170);
      EXPECT_EQ(numbers.All.size(), 2u);
      EXPECT_EQ(deaths.All.size(), 1u);
      EXPECT_THAT(log.Texts(LogType::Exception), IsEmpty());
    }
  }
}

// Only an asset that asks for them writes an attack's diagnostics: its steps, and what the attack makes of them.
TEST_F(AttacksTest, AnAttackWritesItsDiagnosticsOnlyWhenItsAssetAsksForThem) {
  struct Case {
    const char* Asset;
    const char* Flag;
    int Team;
    const char* Telling;
    LogType Type = LogType::Log;
    ActionIDs Attack = AttackingSpecialAttack_Barrett_100;
    ActionIDs Defence = Defend_SpecialAttack_26;
  };
  for (const Case& c : {Case{"standard/sentinel", "debugAttack", 1, "Aim Event: ", LogType::Error,
                             AttackingStandardAttack, DefendingStandardAttack},
                        Case{"special/column_1", "debugColumnEffect", 1, "Found guard! "},
                        Case{"special/cross_1", "debugCrossEffect", 1, "Found guard! "},
                        Case{"special/line_1", "debugLineEffect", 1, "Found guard! "},
                        Case{"special/aegis_1", "debugShield", 0, "Buffing own squad"},
                        Case{"special/damage_magnet_1", "debugMagnet", 0, "OnApplyEffect - Target Found: "},
                        Case{"special/group_1", "debugGroupEffect", 0, "Healing own squad"},
                        Case{"special/rage_1", "debugRageSpecial", 1, "Rage done... "}}) {
    for (const bool asked : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", c.Asset, asked));
      UseWith(c.Asset, fmt::format(R"({}="{}")", c.Flag, asked));
      Revive();
      const test::LogCapture log;
      Play({AttackOn(c.Team, {1}, c.Attack), Step(c.Defence, c.Team, 1, {.Health = -1})});
      const auto lines = log.Texts(c.Type);
      const auto says = [&](std::string_view start) {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.starts_with(start); });
      };
      EXPECT_EQ(says("AttackAction: "), asked);
      EXPECT_EQ(says("DefendAction: "), asked);
      EXPECT_EQ(says(c.Telling), asked);
    }
  }
}

// Rage and aegis each name, as they aim, the steps they gather beyond the attack, by their place in the turn.
TEST_F(AttacksTest, RageAndAegisNameTheStepsTheyGatherWithTheirPlaceAndId) {
  struct Case {
    const char* Asset;
    const char* Flag;
    std::vector<Action> Turn;
    std::vector<std::string> Gathered;
  };
  for (const Case& c : {
           Case{"special/rage_1",
                "debugRageSpecial",
                {AttackOn(1, {1, 2}), Step(Defend_SpecialAttack_23, 1, 1, {.Health = -1}),
                 Step(Defend_SpecialAttack_26, 1, 2, {.Health = -1}), Step(Dodge, 1, 2), Step(Destroyed, 1, 1)},
                {"Added action 1 Defend_SpecialAttack_23 (140)", "Added action 3 Dodge (5)",
                 "Added action 4 Destroyed (9)"}},
           Case{"special/aegis_1",
                "debugShield",
                {AttackOn(0, {1, 2}), Step(ApplyState_SpecialAttack_17, 0, 1, {}, "attack_immune"),
                 Step(Defend_SpecialAttack_26, 0, 2, {}), Step(ApplyState_SpecialAttack_17, 0, 2, {}, "attack_immune")},
                {"Added action 1 ApplyState_SpecialAttack_17 (129)",
                 "Added action 3 ApplyState_SpecialAttack_17 (129)"}},
       }) {
    SCOPED_TRACE(c.Asset);
    UseWith(c.Asset, fmt::format(R"({}="true")", c.Flag));
    Revive();
    const test::LogCapture log;
    Play(c.Turn);
    std::vector<std::string> gathered;
    std::ranges::copy_if(log.Texts(LogType::Log), std::back_inserter(gathered),
                         [](const std::string& line) { return line.starts_with("Added action "); });
    EXPECT_EQ(gathered, c.Gathered);
  }
}

// A standard attack's diagnostics name the steps of the turn; a defender that is not there is an error all the same.
TEST_F(AttacksTest, AStandardAttackNamesItsStepsAndSaysWhenItsDefenderIsNotThere) {
  UseWith("standard/sentinel", R"(debugAttack="true")");
  const test::LogCapture log;
  Play({AttackOn(1, {1}, AttackingStandardAttack), Step(DefendingStandardAttack, 1, 1, {.Health = -250}),
        Step(Destroyed, 1, 1)});
  const auto errors = log.Texts(LogType::Error);
  for (const char* line :
       {"Aim Event: guard_sentinel attacking guard_sentinel", "AttackAction: AttackingStandardAttack",
        "DefendAction: DefendingStandardAttack", "DestroyAction: Destroyed",
        "Attack_Event: guard_sentinel attacking guard_sentinel Health/Damage?-250", "Hit_Event"}) {
    EXPECT_THAT(errors, Contains(std::string(line)));
  }
  EXPECT_EQ(std::ranges::count(errors, std::string("Pew!")), 3);
  EXPECT_THAT(errors, Not(Contains(std::string("Miss?"))));

  Use("standard/sentinel");
  Revive();
  const test::LogCapture quiet;
  Play({AttackOn(1, {7}, AttackingStandardAttack), Step(DefendingStandardAttack, 1, 7, {.Health = -5})});
  EXPECT_EQ(quiet.Texts(LogType::Error), std::vector<std::string>{"Miss?"});
}

TEST_F(AttacksTest, AColumnStrikesEachGuardAsItsShellsLandAndACrossOnlyAtItsHit) {
  Time::SetScale(1);
  const std::vector steps{AttackOn(1, {0, 1}), Step(Defend_SpecialAttack_26, 1, 0, {.Health = -30}), Step(Dodge, 1, 1)};
  // Shortly before the hit marker of either.
  constexpr float Before = 1.6f;
  struct Case {
    const char* Asset;
    bool StruckBefore;
  };
  for (const Case& c : {Case{"special/column_1", true}, Case{"special/cross_1", false}}) {
    SCOPED_TRACE(c.Asset);
    Use(c.Asset);
    Revive();
    const test::Heard<GuardDodgedSignal> dodges(Project.Bus());
    const float seconds = Begin(steps);
    Project.Seconds(Before);
    EXPECT_EQ(Enemy(0).Health < 100, c.StruckBefore);
    EXPECT_EQ(dodges.All.size(), c.StruckBefore ? 1u : 0u);
    Project.Seconds(seconds - Before);
    EXPECT_EQ(Enemy(0).Health, 70);
    EXPECT_EQ(dodges.All.size(), 1u);
  }
}

TEST_F(AttacksTest, AColumnSetsItsTargetsBurningWithTheNumberOfTheBurnButLeavesItsOwnSideAlone) {
  Use("special/column_1");
  const test::Heard<GuardAttackStartedSignal> numbers(Project.Bus());
  const test::Heard<BattleCombatTextSignal> texts(Project.Bus());
  Play({AttackOn(1, {0}), Step(Defend_SpecialAttack_26, 1, 0, {.Health = -30}),
        Step(ApplyState_SpecialAttack_10, 1, 0, {.Health = -12}, "burn_attackerStat"),
        Step(ApplyState_SpecialAttack_10, 0, 1, {.Health = -4}, "burn_attackerStat")});
  const auto burns = std::ranges::count_if(numbers.All, [&](const GuardAttackStartedSignal& number) {
    return number.DamageValue == -12 && number.TargetGuardObjects == std::vector{Sides.Enemies[0]};
  });
  EXPECT_EQ(burns, 1);
  EXPECT_TRUE(Enemy(0).GetBattleStateEffect(StateEffectKind::Burning));
  EXPECT_FALSE(Friend(1).GetBattleStateEffect(StateEffectKind::Burning));
  ASSERT_EQ(texts.All.size(), 1u);
  EXPECT_EQ(texts.All[0].SourceGuardObject, Sides.Enemies[0]);
}

TEST_F(AttacksTest, ACrossGivesEachGuardItsOwnStepsAtItsHitInTheRecordsOrder) {
  Use("special/cross_1");
  const test::Heard<GuardHitSignal> hits(Project.Bus());
  const test::Heard<GuardAttackStartedSignal> numbers(Project.Bus());
  const test::Heard<GuardDodgedSignal> dodges(Project.Bus());
  // A critical cross, whose record names its second cell before its first.
  Action attack = AttackOn(1, {0, 1, 2});
  attack.Data.StatsStructureDelta = StatsStructureDelta{.IsCrit = true};
  Play({attack, Step(Defend_SpecialAttack_27, 1, 1, {.Health = -20}), Step(Dodge, 1, 2),
        Step(Defend_SpecialAttack_26, 1, 0, {.Health = -30}), Step(ChargingPostDefense, 1, 0, {.Health = 5})});

  ASSERT_EQ(hits.All.size(), 2u);
  EXPECT_EQ(hits.All[0].GuardObject, Sides.Enemies[1]);
  EXPECT_EQ(hits.All[0].DamageValue, -20);
  EXPECT_EQ(hits.All[1].GuardObject, Sides.Enemies[0]);
  for (const GuardHitSignal& hit : hits.All) {
    EXPECT_TRUE(hit.ShotData.As<StandardShotData>());
    EXPECT_FALSE(hit.ShotData->IsCritical);
  }
  ASSERT_EQ(numbers.All.size(), 2u);
  EXPECT_EQ(numbers.All[0].TargetGuardObjects, std::vector{Sides.Enemies[1]});
  EXPECT_EQ(numbers.All[1].DamageValue, -30);
  for (const GuardAttackStartedSignal& number : numbers.All) {
    EXPECT_TRUE(number.Shot.As<SpecialShotData>());
    EXPECT_FALSE(number.Shot->IsCritical);
  }
  EXPECT_EQ(dodges.All.size(), 1u);
  EXPECT_EQ(Enemy(1).Health, 80);
  EXPECT_EQ(Enemy(0).Health, 75);
}

TEST_F(AttacksTest, ACrossShellsItsCellsInQuickSuccessionWhateverItsRateOfFire) {
  Time::SetScale(1);
  // One shell a cell at 600 a minute, that is a tenth of a second apart if it kept to its rate.
  Use("special/cross_1");
  auto& audio = *Project.Services().Resolve<test::SilentAudio>();
  Begin({AttackOn(1, {0, 1, 2}), Step(Defend_SpecialAttack_26, 1, 0, {.Health = -30})});
  const auto shells = [&] { return std::ranges::count(audio.Clips, std::string("shot_scarab")); };
  // Just before its fire marker, and a little after it.
  Project.Seconds(0.55);
  EXPECT_EQ(shells(), 0);
  Project.Seconds(0.18);
  EXPECT_EQ(shells(), 3);
}

TEST_F(AttacksTest, ACrossAimsAtTheGuardOfTheFirstDefenceNotAtItsFirstCell) {
  Time::SetScale(1);
  Use("special/cross_1");
  Begin({AttackOn(1, {0, 1}), Step(Defend_SpecialAttack_26, 1, 1, {.Health = -30}),
         Step(Defend_SpecialAttack_26, 1, 0, {.Health = -30})});
  // Before it fires and turns from cell to cell.
  Project.Seconds(0.5);
  const glm::vec3 forward = Friend(0).GetTransform().Forward();
  const auto towards = [&](const GuardObject& guard) {
    return glm::dot(forward, engine::Normalized(guard.GetTransform().Position() - Friend(0).GetTransform().Position()));
  };
  EXPECT_GT(towards(Enemy(1)), towards(Enemy(0)));
}

TEST_F(AttacksTest, ADroneAttackSwapsInTheTemplatesDroneForTheAttackersOwnWhileItFlies) {
  Time::SetScale(1);
  Use("special/high_damage_1");
  const std::vector steps{AttackOn(1, {0}), Step(Defend_SpecialAttack_26, 1, 0, {.Health = -30})};
  const Ref<GuardObject> sentinel = Sides.Friends[0];
  const Ref<GuardObject> vesper = AddGuard(TakingTeam::Friendly, {-7.2f, 0, 0}, "guard_vesper");
  const Ref<Drone> own = vesper->GetComponentInChildren<Drone>(engine::Inactive::Include);
  ASSERT_TRUE(own);
  EXPECT_FALSE(sentinel->GetComponentInChildren<Drone>(engine::Inactive::Include));
  const auto drone = [&](std::string_view name) { return Timelines->Node().FindDescendant(name); };

  struct Case {
    Ref<GuardObject> Attacker;
    std::string Name;
    /// The template's drone that flies, if any.
    std::string Flown;
  };
  for (const Case& c :
       {Case{vesper, "guard_vesper", "drone"}, Case{vesper, "guard_vesper Excalibur_3", "excaliburDrone"},
        Case{sentinel, "guard_sentinel", ""}}) {
    SCOPED_TRACE(c.Name);
    c.Attacker->Node().SetName(c.Name);
    Sides.Friends[0] = c.Attacker;
    Revive();
    const test::Heard<GuardHitSignal> hits(Project.Bus());
    const float seconds = Begin(steps);
    // Aim starts the flight of a second; the hit marker comes at 1.65 s.
    Project.Seconds(1.5f);
    for (const char* name : {"drone", "excaliburDrone"}) {
      EXPECT_EQ(drone(name)->ActiveSelf(), c.Flown == name) << name;
    }
    if (!c.Flown.empty()) {
      EXPECT_FALSE(own->Node().ActiveSelf());
      const glm::vec3 hover = drone(c.Flown)->GetTransform().Position();
      EXPECT_NEAR(hover.x, 0, 1e-3f);
      EXPECT_NEAR(hover.y, 5.2f, 1e-3f);
      EXPECT_NEAR(hover.z, 0, 1e-3f);
    }
    // Back at its dock, the attacker's own shows again, and the template's goes once the event is pooled.
    Project.Seconds(2.7f - 1.5f);
    EXPECT_TRUE(own->Node().ActiveSelf());
    if (!c.Flown.empty()) {
      EXPECT_LT(glm::distance(drone(c.Flown)->GetTransform().Position(), own->GetTransform().Position()), 1e-3f);
    }
    Project.Seconds(seconds - 2.7f);
    EXPECT_EQ(Enemy(0).Health, 70);
    // The relayed beam strikes on every frame that its head is on the guard, so the hits count frames, not shots.
    EXPECT_FALSE(hits.All.empty());
  }
}

TEST_F(AttacksTest, ADronesFlightClockRunsOnGameTimeTimesTheSpeed) {
  Use("special/high_damage_1");
  Sides.Friends[0] = AddGuard(TakingTeam::Friendly, {-7.2f, 0, 0}, "guard_vesper");
  Revive();
  Time::SetScale(2);
  Begin({AttackOn(1, {0}), Step(Defend_SpecialAttack_26, 1, 0, {.Health = -30})});
  // A second's flight at twice the speed: half a second of game time, a quarter of a second of real time.
  Project.Seconds(0.3f);
  const glm::vec3 hover = Timelines->Node().FindDescendant("drone")->GetTransform().Position();
  Time::SetScale(1);
  EXPECT_NEAR(hover.x, 0, 1e-3f);
  EXPECT_NEAR(hover.y, 5.2f, 1e-3f);
}

TEST_F(AttacksTest, ADroneCutShortInFlightStillGivesTheAttackerItsOwnBack) {
  Use("special/high_damage_1");
  Sides.Friends[0] = AddGuard(TakingTeam::Friendly, {-7.2f, 0, 0}, "guard_vesper");
  Revive();
  const Ref<Drone> own = Friend(0).GetComponentInChildren<Drone>(engine::Inactive::Include);
  Begin({AttackOn(1, {0}), Step(Defend_SpecialAttack_26, 1, 0, {.Health = -30})});
  Project.Seconds(0.5f);
  ASSERT_FALSE(own->Node().ActiveSelf());
  Project.Bus().Fire(BattleUnloadingSignal{});
  EXPECT_TRUE(own->Node().ActiveSelf());
}

TEST_F(AttacksTest, AnExcaliburAttackerNeitherTurnsNorChargesAndMarksItsTargetAtItsFeet) {
  Use("special/excalibur_1");
  Begin({AttackOn(1, {1}), Step(DefendingSpecialAttack_Excalibur_100, 1, 1, {.Health = -30})});
  const glm::quat facing = Friend(0).GetTransform().Rotation();
  Project.Seconds(0.6f);
  EXPECT_EQ(Friend(0).GetTransform().Rotation(), facing);
  const glm::vec3 marker = Timelines->Node().FindDescendant("targetMarker")->GetTransform().Position();
  EXPECT_LT(glm::distance(marker, Enemy(1).GetTransform().Position() + glm::vec3(0, 0.25f, 0)), 1e-3f);
  Project.Seconds(4);
}

TEST_F(AttacksTest, AnExcaliburScanClosesInFrameByFrameLocksOnBrieflyAndItsDroneStrikesBeforeTheHit) {
  Time::SetScale(1);
  Use("special/excalibur_1");
  Begin({AttackOn(1, {0}), Step(DefendingSpecialAttack_Excalibur_100, 1, 0, {.Health = -30})});
  const auto line = [&](std::string_view name) {
    return Timelines->Node().FindDescendant(name)->GetComponent<engine::LineRenderer>();
  };
  const glm::vec2 target{Enemy(0).GetTransform().Position().x, Enemy(0).GetTransform().Position().z};
  const auto gap = [&](glm::vec3 point) { return glm::distance(glm::vec2(point.x, point.z), target); };

  float lastGap = std::numeric_limits<float>::max();
  int closings = 0;
  double scanEnded = 0, lockedOn = 0, lockEnded = 0, struck = 0;
  // The hit marker of the asset comes at 3.3 s: the scan, the lock-on and the drone all play before it.
  for (double start = Time::Elapsed(); Time::Elapsed() - start < 3.25 && struck == 0;) {
    Project.Frames(1);
    const double now = Time::Elapsed() - start;
    if (const auto& points = line("scan0")->Points; line("scan0")->IsEnabled()) {
      EXPECT_LE(gap(points.back()), lastGap + 1e-4f);
      closings += gap(points.back()) < lastGap;
      lastGap = gap(points.back());
      EXPECT_EQ(lockedOn, 0) << "the sight shows only once the scan is over";
    } else if (closings > 0 && scanEnded == 0) {
      scanEnded = now;
    }
    if (line("laser")->IsEnabled() && lockedOn == 0) lockedOn = now;
    if (!line("laser")->IsEnabled() && lockedOn > 0 && lockEnded == 0) lockEnded = now;
    if (Enemy(0).Health < 100) struck = now;
    for (engine::SceneObject* child : Timelines->Node().Children()) {
      if (child->ActiveSelf() && child->GetComponent<Timeline_Particle>() && child->GetTransform().Position().x < 0)
        ADD_FAILURE() << "the drone leaves without a flash";
    }
  }
  EXPECT_GT(closings, 5);
  EXPECT_GT(lockedOn, 0);
  EXPECT_NEAR(lockEnded - lockedOn, 0.1, 0.04);
  EXPECT_GT(struck, lockEnded) << "the drone flies after the lock-on, and its detonation is the blow";
  EXPECT_EQ(Enemy(0).Health, 70);
}

// Each scan line's end follows a helper of its own under the event; the helpers go out to their points beyond the
// target 0.1 to 0.2 s apart, and are taken away once every line has found the target.
TEST_F(AttacksTest, AnExcaliburScanLineFollowsAHelperOfItsOwnAndTheHelpersSetOutOneAfterAnother) {
  Time::SetScale(1);
  Use("special/excalibur_1");
  Begin({AttackOn(1, {0}), Step(DefendingSpecialAttack_Excalibur_100, 1, 0, {.Health = -30})});
  Project.Frames(1);
  std::vector<Ref<engine::Transform>> helpers;
  std::vector<Ref<engine::LineRenderer>> lines;
  helpers.reserve(5);
  lines.reserve(5);
  for (int line = 0; line < 5; ++line) {
    const Ref<engine::SceneObject> helper = Timelines->Node().FindDescendant(fmt::format("scanHelper{}", line));
    ASSERT_TRUE(helper) << line;
    helpers.emplace_back(helper->GetTransform());
    lines.push_back(
        Timelines->Node().FindDescendant(fmt::format("scan{}", line))->GetComponent<engine::LineRenderer>());
  }
  std::vector<glm::vec3> last;
  last.reserve(helpers.size());
  for (const auto& helper : helpers) last.push_back(helper->Position());
  std::vector<double> setOut(helpers.size(), -1);
  setOut[0] = Time::Elapsed();
  for (int frame = 0; frame < 120 && helpers[0]; ++frame) {
    Project.Frames(1);
    for (size_t line = 0; line < helpers.size(); ++line) {
      if (!helpers[line]) continue;
      const glm::vec3 now = helpers[line]->Position();
      const bool jumped = glm::distance(now, last[line]) > 1;
      if (jumped && setOut[line] < 0) setOut[line] = Time::Elapsed();
      last[line] = now;
      // The line's end catches up with a helper that has just set out at the next frame.
      if (lines[line]->IsEnabled() && !jumped) {
        EXPECT_LT(glm::distance(lines[line]->Points.back(), now), 1e-4f) << line;
      }
    }
  }
  EXPECT_FALSE(helpers[0]) << "the helpers are gone once the target is found";
  for (size_t line = 1; line < setOut.size(); ++line) {
    ASSERT_GT(setOut[line], 0) << line;
    EXPECT_GE(setOut[line] - setOut[line - 1], 0.1 - 1.0 / 30) << line;
    EXPECT_LE(setOut[line] - setOut[line - 1], 0.2 + 1.0 / 30) << line;
  }
  Project.Seconds(4);
}

TEST_F(AttacksTest, EveryShotOfAStandardAttackLandsAcrossTheWholeFieldBeforeItsTimelineEnds) {
  struct Case {
    const char* Guard;
    size_t Shots;
    /// A beam strikes on every frame on which its head is on the guard.
    bool IsBeam = false;
  };
  for (const Case& c : {Case{"sentinel", 3}, Case{"heron", 1, true}, Case{"kestrel", 5}, Case{"bulwark", 1},
                        Case{"cinder", 3}, Case{"scarab", 2}, Case{"lodestone", 2, true}, Case{"halcyon", 3},
                        Case{"vesper", 3, true}, Case{"ravager", 7}}) {
    Use(std::string("standard/") + c.Guard);
    const test::Heard<GuardHitSignal> hits(Project.Bus());
    const test::Heard<GuardAttackStartedSignal> numbers(Project.Bus());
    const float seconds =
        Begin({AttackOn(1, {1}, AttackingStandardAttack), Step(DefendingStandardAttack, 1, 1, {.Health = -1})});
    Project.Seconds(seconds - TimelineController::RestSeconds);
    if (c.IsBeam) {
      EXPECT_GT(hits.All.size(), c.Shots) << c.Guard;
    } else {
      EXPECT_EQ(hits.All.size(), c.Shots) << c.Guard;
    }
    EXPECT_EQ(numbers.All.size(), 1u) << c.Guard;
  }
}

// A standard attack tells its target's number as its burst opens, 0 when the turn leaves its health alone; one that
// waits for its impact tells it with its first grenade alone, and a burst of straight shots never.
TEST_F(AttacksTest, AStandardAttackTellsItsNumberAtTheOpeningOrWithItsFirstGrenadeAndNeverAtItsHit) {
  struct Case {
    const char* Asset;
    const char* Fields;
    std::optional<double> Health;
    /// The values of the numbers told.
    std::vector<double> Told;
    /// Whether they were told before the first shot landed.
    bool BeforeTheFirstImpact;
  };
  for (const Case& c :
       {Case{"standard/sentinel", "", -12, {-12}, true}, Case{"standard/sentinel", "", std::nullopt, {0}, true},
        Case{"standard/scarab", "", -12, {-12}, false}, Case{"standard/scarab", "", std::nullopt, {0}, false},
        Case{"standard/sentinel", R"(delayCombatText="true")", -12, {}, false}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", c.Asset, c.Fields, c.Health.value_or(0)));
    UseWith(c.Asset, c.Fields);
    Revive();
    const test::Heard<GuardHitSignal> hits(Project.Bus());
    const test::Heard<GuardAttackStartedSignal> numbers(Project.Bus());
    const float seconds =
        Begin({AttackOn(1, {1}, AttackingStandardAttack), Step(DefendingStandardAttack, 1, 1, {.Health = c.Health})});
    // Up to the frame in which the first shot lands, which only a change to health shows.
    size_t toldBeforeImpact = 0;
    for (int frame = 0; frame < 600 && hits.All.empty(); ++frame) {
      toldBeforeImpact = numbers.All.size();
      Project.Frames();
    }
    Project.Seconds(seconds);
    std::vector<double> told;
    told.reserve(numbers.All.size());
    for (const GuardAttackStartedSignal& number : numbers.All) told.push_back(number.DamageValue);
    EXPECT_EQ(told, c.Told);
    if (c.Health) {
      EXPECT_FALSE(hits.All.empty()) << "the shots land";
      EXPECT_EQ(toldBeforeImpact, c.BeforeTheFirstImpact ? c.Told.size() : 0u);
    }
  }
}

// A single target's attacker turns to it at the guard's own pace, a second for the whole turn, and so is still
// turning well into its aim.
TEST_F(AttacksTest, AnAttackerTurnsToItsTargetOverASecond) {
  for (const char* asset : {"standard/sentinel", "special/barrett_1", "special/high_damage_1", "special/rage_1"}) {
    Use(asset);
    Revive();
    const ActionIDs attack =
        std::string_view(asset).starts_with("standard") ? AttackingStandardAttack : AttackingSpecialAttack_Barrett_100;
    Begin({AttackOn(1, {1}, attack), Step(Defend_SpecialAttack_26, 1, 1, {.Health = -1})});
    const auto facing = [&] {
      const glm::vec3 way =
          engine::Normalized(Enemy(1).GetTransform().Position() - Friend(0).GetTransform().Position());
      return glm::dot(Friend(0).GetTransform().Forward(), way);
    };
    const float before = facing();
    Project.Seconds(0.4f);
    EXPECT_GT(facing(), before) << asset;
    EXPECT_LT(facing(), 0.999f) << asset << ": still turning";
    Project.Seconds(4);
  }
}

// An attacker turned to its target turns back to face ahead at its attack's own pace: the missiles over a second after
// their hit marker (1.95 s), the line over two seconds as it opens fire (0.95 s) at a guard in another row.
TEST_F(AttacksTest, AnAttackerTurnsBackToFaceAheadAtItsAttacksOwnPace) {
  struct Case {
    std::string Asset;
    int Target;
    float Turned;   // when it still faces its target
    float Away;     // how far from ahead it faces then, at most
    float Turning;  // how long after that it is partway round
    float StillTurning;
    float TurnedBack;  // how long after that it faces ahead again, or 0 when not yet
  };
  for (const Case& c : {Case{"special/barrett_1", 1, 1.95f, 0.9f, 0.3f, 0.99f, 0.75f},
                        Case{"special/line_1", 2, 0.9f, 0.99f, 0.6f, 0.9999f, 0}}) {
    SCOPED_TRACE(c.Asset);
    Time::SetScale(1);
    Use(c.Asset);
    Begin({AttackOn(1, {c.Target}), Step(Defend_SpecialAttack_26, 1, c.Target, {.Health = -1})});
    Project.Seconds(c.Turned);
    const float turned = FirstFriendFacesAhead();
    EXPECT_LT(turned, c.Away);
    Project.Seconds(c.Turning);
    EXPECT_GT(FirstFriendFacesAhead(), turned);
    EXPECT_LT(FirstFriendFacesAhead(), c.StillTurning) << "still turning";
    if (c.TurnedBack > 0) {
      Project.Seconds(c.TurnedBack);
      EXPECT_GT(FirstFriendFacesAhead(), 0.999f);
    }
    Project.Seconds(4);
  }
}

// The animations that an attack asks of its attacker, and when.
// A standard attack charges as it aims, plays one attack animation for its whole burst from its fire marker (0.2 s) and
// recovers once its three shots are out (0.5 s), not at its hit (0.73 s).
// A rage charges up only as it opens fire (0.65 s), attacks at once and recovers once its burst of eight is out
// (about 1.05 s), well before its hit (1.9 s).
// An aegis neither charges nor fires: it raises its shield as its effect sets out, and recovers at its hit (1.25 s).
TEST_F(AttacksTest, EachAttackAnimatesItsAttackerAtItsOwnMoments) {
  using namespace GuardAnimationTriggers;
  using engine::AnimatorKey;
  struct Asked final : Object {
    void Heard(AnimatorKey trigger) { Triggers.emplace_back(trigger, Time::Elapsed() - Start); }
    std::vector<std::pair<AnimatorKey, double>> Triggers;
    double Start = Time::Elapsed();
  };
  /// So many of that trigger from `From` to `To` seconds into the attack.
  struct Span {
    double From;
    double To;
    AnimatorKey Trigger;
    int Count;
  };
  struct Case {
    const char* Asset;
    std::vector<Action> Steps;
    std::vector<Span> Spans;
    /// Whether its shield is up from its fire marker on.
    bool Shields = false;
  };
  const Action standard = AttackOn(1, {0}, AttackingStandardAttack);
  const Action rage = AttackOn(1, {0});
  const Action aegis = AttackOn(0, {1});
  const std::vector<Case> cases{
      {"standard/sentinel",
       {standard, Step(DefendingStandardAttack, 1, 0, {.Health = -30})},
       {{0, 0.1, ChargeUpAttackTriggerKey, 1},
        {0, 0.19, AttackAttackTriggerKey, 0},
        {0.19, 0.7, AttackAttackTriggerKey, 1},
        {0.45, 0.6, RecoverAttackTriggerKey, 1},
        {0.6, 1.8, RecoverAttackTriggerKey, 0}}},
      {"special/rage_1",
       {rage, Step(Defend_SpecialAttack_23, 1, 0, {.Health = -30})},
       {{0, 0.6, ChargeUpSpecialTriggerKey, 0},
        {0, 0.6, AttackSpecialTriggerKey, 0},
        {0.6, 0.7, ChargeUpSpecialTriggerKey, 1},
        {0.6, 0.68, AttackSpecialTriggerKey, 2},
        {0, 0.9, RecoverSpecialTriggerKey, 0},
        {0.9, 1.2, RecoverSpecialTriggerKey, 1}}},
      {"special/aegis_1",
       {aegis, Step(ApplyState_SpecialAttack_17, 0, 1, {}, "attack_immune")},
       {{0, 1.7, ChargeUpSpecialTriggerKey, 0},
        {0, 1.7, AttackSpecialTriggerKey, 0},
        {0, 1.2, RecoverSpecialTriggerKey, 0},
        {1.2, 1.3, RecoverSpecialTriggerKey, 1}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Asset);
    Time::SetScale(1);
    Use(c.Asset);
    Revive();
    const Owned<Asked> asked = MakeOwned<Asked>();
    Friend(0).Animator->TriggerSet += {asked.Get(), &Asked::Heard};
    const float seconds = Begin(c.Steps);
    Project.Seconds(0.6f);
    EXPECT_FALSE(Friend(0).Animator->GetBool(ShieldKey));
    Project.Seconds(0.1f);
    EXPECT_EQ(Friend(0).Animator->GetBool(ShieldKey), c.Shields);
    Project.Seconds(seconds);
    for (const Span& span : c.Spans) {
      const auto count = std::ranges::count_if(asked->Triggers, [&](const auto& set) {
        return set.first == span.Trigger && set.second >= span.From && set.second < span.To;
      });
      EXPECT_EQ(count, span.Count) << "from " << span.From << " to " << span.To;
    }
  }
}

TEST_F(AttacksTest, AColumnWithNoGuardOnItLooksAheadFromItsPlaceAsItAims) {
  Time::SetScale(1);
  Use("special/column_1");
  Friend(0).GetTransform().SetRotation(engine::LookRotation(engine::WorldRight));
  Begin({AttackOn(1, {}), Step(ChargingPostAttack, 0, 0, {.Kelmar = 5})});
  // Before it fires.
  Project.Seconds(0.3f);
  EXPECT_GT(FirstFriendFacesAhead(), 0.999f);
}

// A special shot's flash shows on the spawn point, turned as the point is, and its missile sets off a unit out
// along the point's right, the way that it flies.
TEST_F(AttacksTest, ASpecialShotFlashesOnItsSpawnPointAndSetsOffAUnitOutAlongItsRight) {
  Use("special/barrett_3");
  const auto& points = Friend(0).SpecialAttackSpawnPositions;
  ASSERT_FALSE(points.empty());
  const engine::Transform& first = points[1 % points.size()]->GetTransform();
  Begin({AttackOn(1, {1}), Step(Defend_SpecialAttack_26, 1, 1, {.Health = -1})});
  const auto [flash, missile] = FirstFlashAndShot();
  ASSERT_TRUE(flash);
  ASSERT_TRUE(missile);
  EXPECT_LT(glm::distance(flash->GetTransform().Position(), first.Position()), 1e-3f);
  EXPECT_LT(glm::distance(glm::eulerAngles(flash->GetTransform().Rotation()), glm::eulerAngles(first.Rotation())),
            1e-3f);
  const glm::vec3 setOff = first.Position() + first.Right();
  EXPECT_LT(glm::distance(missile->GetTransform().Position(), setOff),
            glm::distance(missile->GetTransform().Position(), first.Position()));
}

// Every shot of a line leaves from the attacker's first special spawn point, however many it has.
TEST_F(AttacksTest, EveryShotOfALineFlashesOnTheFirstSpecialSpawnPoint) {
  Use("special/line_1");
  const auto& points = Friend(0).SpecialAttackSpawnPositions;
  ASSERT_GT(points.size(), 1u);
  const float apart = glm::distance(points[0]->GetTransform().Position(), points[1]->GetTransform().Position());
  Begin({AttackOn(1, {0, 1, 2}), Step(Defend_SpecialAttack_26, 1, 0, {.Health = -1}),
         Step(Defend_SpecialAttack_26, 1, 1, {.Health = -1}), Step(Defend_SpecialAttack_26, 1, 2, {.Health = -1})});
  std::set<engine::SceneObject*> out;
  int flashes = 0;
  for (int frame = 0; frame < 240; ++frame) {
    Project.Frames();
    std::set<engine::SceneObject*> shown;
    for (engine::SceneObject* child : Timelines->Node().Children()) {
      // The attacker's side of the field: impacts show on the other.
      if (!child->GetComponent<Timeline_Particle>() || !child->ActiveSelf() || child->GetTransform().Position().x >= 0)
        continue;
      shown.insert(child);
      if (out.contains(child)) continue;
      ++flashes;
      // Near where the point is in the frame that shows the flash: the attacker turns as it fires.
      EXPECT_LT(glm::distance(child->GetTransform().Position(), points.front()->GetTransform().Position()), apart / 3);
    }
    out = std::move(shown);
  }
  EXPECT_GT(flashes, 0);
}

// A standard shot's flash shows on its spawn point, the second first, and its projectile sets off a unit ahead of that
// point along the first point's forward.
TEST_F(AttacksTest, AStandardShotFlashesOnItsSpawnPointAndSetsOffAUnitAheadAlongTheFirstPointsForward) {
  Use("standard/sentinel");
  const auto& points = Friend(0).StandardAttackSpawnPositions;
  ASSERT_FALSE(points.empty());
  const engine::Transform& first = points[1 % points.size()]->GetTransform();
  // Facing its target already, so that the points stay where they are while it fires.
  glm::vec3 way = Enemy(1).GetTransform().Position() - Friend(0).GetTransform().Position();
  way.y = 0;
  Friend(0).GetTransform().SetRotation(engine::LookRotation(engine::Normalized(way)));
  Begin({AttackOn(1, {1}, AttackingStandardAttack), Step(DefendingStandardAttack, 1, 1, {.Health = -1})});
  const auto [flash, shot] = FirstFlashAndShot();
  ASSERT_TRUE(flash);
  ASSERT_TRUE(shot);
  EXPECT_LT(glm::distance(flash->GetTransform().Position(), first.Position()), 1e-3f);
  const glm::vec3 setOff = first.Position() + points.front()->GetTransform().Forward();
  EXPECT_LT(glm::distance(shot->GetTransform().Position(), setOff),
            glm::distance(shot->GetTransform().Position(), first.Position()));
}

TEST_F(AttacksTest, MuzzleFlashesAndImpactsGoBackToTheirPoolsAfterTheirAttacksOwnTimes) {
  struct Case {
    const char* Asset;
    ActionIDs Attack;
    ActionIDs Defence;
    double MuzzleSeconds;
  };
  // The frame on which a flash is due back is the first on which it is gone.
  constexpr double Frame = 1.0 / 30;
  for (const Case& c : {Case{"standard/sentinel", AttackingStandardAttack, DefendingStandardAttack, 0.05},
                        Case{"special/rage_3", AttackingSpecialAttack_Barrett_100, Defend_SpecialAttack_23, 0.2},
                        Case{"special/barrett_3", AttackingSpecialAttack_Barrett_100, Defend_SpecialAttack_26, 2},
                        Case{"special/aegis_3", AttackingSpecialAttack_Barrett_100, Defend_SpecialAttack_26, 0.5}}) {
    SCOPED_TRACE(c.Asset);
    Use(c.Asset);
    Revive();
    const float seconds = Begin({AttackOn(1, {1}, c.Attack), Step(c.Defence, 1, 1, {.Health = -1})});
    // How long each effect has been out, by the side of the field that it shows on.
    struct Out {
      int Frames = 0;
      bool IsMuzzle = false;
    };
    std::map<const Timeline_Particle*, Out> out;
    std::vector<double> muzzles;
    std::vector<double> impacts;
    for (int frame = 0; frame * Frame < seconds + 3; ++frame) {
      Project.Frames();
      // Gone back to its pool, an effect leaves the field.
      std::set<const Timeline_Particle*> shown;
      for (engine::SceneObject* child : Timelines->Node().Children()) {
        const auto* effect = child->GetComponent<Timeline_Particle>().Get();
        if (!effect || !child->ActiveSelf()) continue;
        shown.insert(effect);
        Out& entry = out[effect];
        if (entry.Frames++ == 0) entry.IsMuzzle = child->GetTransform().Position().x < 0;
      }
      for (auto entry = out.begin(); entry != out.end();) {
        if (shown.contains(entry->first)) {
          ++entry;
          continue;
        }
        (entry->second.IsMuzzle ? muzzles : impacts).push_back(entry->second.Frames * Frame);
        entry = out.erase(entry);
      }
    }
    ASSERT_FALSE(muzzles.empty());
    for (const double shown : muzzles) EXPECT_NEAR(shown, c.MuzzleSeconds, Frame * 1.5);
    if (c.Attack == AttackingStandardAttack) {
      ASSERT_FALSE(impacts.empty());
      for (const double shown : impacts) EXPECT_NEAR(shown, Timeline_PlayableEvent::ImpactSeconds, Frame * 1.5);
    }
  }
}

TEST_F(AttacksTest, EveryShotOfADodgedBurstMakesItsGuardDodgeAtLaunchAndAgainBehindItAndNothingHits) {
  Use("standard/ravager");
  const test::Heard<GuardDodgedSignal> dodges(Project.Bus());
  const test::Heard<GuardHitSignal> hits(Project.Bus());
  const test::Heard<GuardAttackStartedSignal> numbers(Project.Bus());

  Play({AttackOn(1, {0}, AttackingStandardAttack), Step(Dodge, 1, 0),
        Step(KelmarCharge_PostDodge, 1, 0, {.Kelmar = 8})});

  EXPECT_EQ(dodges.All.size(), 2u * 7);
  EXPECT_TRUE(hits.All.empty() && numbers.All.empty());
  EXPECT_EQ(Enemy(0).Kelmar, 108);
}

TEST_F(AttacksTest, AGuardThatALineMissesSaysItDodgedOnceWithoutSteppingAside) {
  Use("special/line_1");
  const test::Heard<GuardDodgedSignal> dodges(Project.Bus());
  const float seconds = Begin({AttackOn(1, {0}), Step(Dodge, 1, 0)});
  float farthest = 0;
  for (const double end = Time::Elapsed() + seconds; Time::Elapsed() < end; Project.Frames()) {
    farthest = std::max(farthest, glm::length(Enemy(0).GetTransform().LocalPosition()));
  }
  EXPECT_EQ(dodges.All.size(), 1u);
  EXPECT_EQ(farthest, 0);
}

TEST_F(AttacksTest, ALineWithNoGuardOnItSaysSoAndNeitherTurnsNorChargesButStillFires) {
  Use("special/line_1");
  auto& audio = *Project.Services().Resolve<test::SilentAudio>();
  const glm::quat facing = Friend(0).GetTransform().Rotation();
  const test::LogCapture log;
  Begin({AttackOn(1, {7})});
  Project.Seconds(0.5);
  EXPECT_THAT(log.Texts(LogType::Warning), testing::Contains("Nothing to Aim at"));
  EXPECT_EQ(Friend(0).GetTransform().Rotation(), facing);
  Project.Seconds(1.5);
  EXPECT_FALSE(audio.Clips.empty()) << "its shots go out all the same";
}

TEST_F(AttacksTest, ALineFiresThroughItsTargetedCellsEvenInAnotherRowThanTheAttackers) {
  Time::SetScale(1);
  Use("special/line_1");
  // The attacker stands in row 0; the line it was given runs through row 2.4.
  const float seconds = Begin({AttackOn(1, {1}), Step(Defend_SpecialAttack_Row_1, 1, 1, {.Health = -30})});
  const glm::vec3 target = Enemy(1).GetTransform().Position();
  int beams = 0;
  float nearest = INFINITY;
  for (const double end = Time::Elapsed() + seconds; Time::Elapsed() < end; Project.Frames()) {
    for (const auto& line : engine::Scenes().FindComponents<engine::LineRenderer>()) {
      if (!line->IsEnabled() || line->Points.size() != 2 || !line->GetComponentInParent<Timeline_ProjectileBase>())
        continue;
      ++beams;
      // How far the beam passes from the targeted guard, seen from above.
      const glm::vec2 from(line->Points[0].x, line->Points[0].z), to(line->Points[1].x, line->Points[1].z);
      const glm::vec2 at(target.x, target.z);
      const float along = glm::clamp(glm::dot(at - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
      nearest = std::min(nearest, glm::distance(at, from + (to - from) * along));
    }
  }
  EXPECT_GT(beams, 0);
  EXPECT_LT(nearest, 0.5f);
}

TEST_F(AttacksTest, ASquadAttackAimsAmidTheOtherSideWhicheverSideItIsAimedAtCountingEmptyPlaces) {
  Use("special/aegis_1");
  Sides.Enemies[2]->Node().SetActive(false);
  Begin({AttackOn(0, {1, 2}), Step(ApplyState_SpecialAttack_17, 0, 1, {}, "attack_immune")});
  Project.Frames(2);
  const auto aim = Timelines->Node().FindDescendant("aimTransform");
  ASSERT_TRUE(aim);
  // The two enemies left stand at x 7.2, rows 0 and 2.4; the third place counts all the same.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(aim->GetTransform().Position(), glm::vec3(4.8f, 0, 0.8f), 1e-3f)));
  Sides.Enemies[2]->Node().SetActive(true);
}

TEST_F(AttacksTest, AnAegisNamesTheShieldAndTheDefenceBoostItGaveOnItsCaster) {
  Use("special/aegis_1");
  const test::Heard<BattleCombatTextSignal> texts(Project.Bus());
  Play({AttackOn(0, {1, 2}), Step(ApplyState_SpecialAttack_17, 0, 1, {}, "attack_immune"),
        Step(ApplyState_SpecialAttack_17, 0, 2, {}, "defense_boost"),
        Step(ApplyState_SpecialAttack_17, 0, 2, {}, "dodge_buff")});
  ASSERT_EQ(texts.All.size(), 2u);
  for (const BattleCombatTextSignal& text : texts.All) EXPECT_EQ(text.SourceGuardObject, Sides.Friends[0]);
  EXPECT_FALSE(Friend(2).GetBattleStateEffect(StateEffectKind::Dodge)) << "it shows states, and puts on no effects";
}

// The shield's flare closes over each guard it reaches and moves with it; the shield's bars stand about the attacker
// from its fire marker on, and stand again for the next time if the attack ends before they rose.
TEST_F(AttacksTest, AnAegisFlareMovesWithItsGuardAndItsBarsStandWhileTheShieldIsUp) {
  Use("special/aegis_1");
  const std::vector steps{AttackOn(0, {1, 2}), Step(ApplyState_SpecialAttack_17, 0, 1, {}, "attack_immune")};
  Time::SetScale(1);
  Begin(steps);
  Project.Frames(3);
  const Ref<engine::SceneObject> bars = Timelines->Node().FindDescendant("healthBars");
  ASSERT_TRUE(bars);
  EXPECT_FALSE(bars->ActiveSelf()) << "down until the shield rises";
  Project.Seconds(0.8f);
  EXPECT_TRUE(bars->ActiveInHierarchy());

  const auto flareOn = [](GuardObject& guard) -> Ref<Timeline_Particle> {
    for (engine::SceneObject* child : guard.Node().Children()) {
      if (const auto flare = child->GetComponent<Timeline_Particle>(); flare && child->ActiveSelf()) return flare;
    }
    return {};
  };
  for (int frame = 0; frame < 120 && !(flareOn(Friend(1)) && flareOn(Friend(2))); ++frame) Project.Frames();
  const Ref<Timeline_Particle> flare = flareOn(Friend(1));
  ASSERT_TRUE(flare) << "the flare is on the guard it reached";
  EXPECT_TRUE(flareOn(Friend(2)));
  const glm::vec3 before = flare->GetTransform().Position();
  Friend(1).GetTransform().SetPosition(Friend(1).GetTransform().Position() + glm::vec3(0, 0, 1.5f));
  EXPECT_NEAR(flare->GetTransform().Position().z - before.z, 1.5f, 1e-4f);
  Project.Seconds(3);

  // Cut short before the shield rose: the bars stand again.
  Begin(steps);
  Project.Frames(3);
  ASSERT_FALSE(bars->ActiveSelf());
  Project.Bus().Fire(ParticleDespawnSignal{});
  EXPECT_TRUE(bars->ActiveSelf());
}

TEST_F(AttacksTest, AnAttackThatIsCutShortSettlesUnlessTheBattleIsOver) {
  Use("special/excalibur_1");
  const std::vector steps{AttackOn(1, {0}), Step(DefendingSpecialAttack_Excalibur_100, 1, 0, {.Health = -30})};
  Begin(steps);
  Project.Frames(5);
  Project.Bus().Fire(ParticleDespawnSignal{});
  EXPECT_EQ(Enemy(0).Health, 70);

  Begin(steps);
  Project.Frames(5);
  Project.Bus().Fire(BattleUnloadingSignal{});
  Project.Bus().Fire(ParticleDespawnSignal{});
  Project.Seconds(3);
  EXPECT_EQ(Enemy(0).Health, 70);
  EXPECT_EQ(Timelines->Node().ChildCount(), 0);
}

TEST_F(AttacksTest, ABurningCasterStillRepairsOnceAndGivesEveryBuffItsEffect) {
  Use("special/group_1");
  Play({Step(ApplyState_SpecialAttack_10, 0, 0, {.Health = -9}, "burn_attackerStat"), AttackOn(0, {0, 1, 2}),
        Step(Healing, 0, 0, {.Health = 25}), Step(ApplyState_SpecialAttack_17, 0, 1, {}, "dodge_buff"),
        Step(ApplyState_SpecialAttack_29, 0, 2, {}, "damage_buff")});

  EXPECT_EQ(Friend(0).Health, 125);
  EXPECT_TRUE(Friend(0).StateEffects.empty());
  EXPECT_TRUE(Friend(1).GetBattleStateEffect(StateEffectKind::Dodge));
  EXPECT_GT(Friend(2).Model->LocalScale().x, 1);
  Friend(2).GetBattleStateEffect(StateEffectKind::DamageBoost)->DisposeAfterNextTick(Friend(2));
  EXPECT_FALSE(Friend(2).GetBattleStateEffect(StateEffectKind::DamageBoost));
  // The guard stays large for a second of real time, also while the battle stands still.
  Time::SetScale(0);
  EXPECT_GT(Friend(2).Model->LocalScale().x, 1);
  Project.Seconds(1.1);
  EXPECT_EQ(Friend(2).Model->LocalScale().x, 1);
  Time::SetScale(1);
}

// A state step of a special attack's own within the attack ends the group's buffs: what follows it takes no hold.
TEST_F(AttacksTest, AGroupsBuffsEndAtTheFirstSpecialAttacksStateStepAfterItsAttack) {
  Use("special/group_1");
  Play({AttackOn(0, {0, 1, 2}), Step(ApplyState_SpecialAttack_17, 0, 1, {}, "dodge_buff"),
        Step(ApplyState_SpecialAttack_11, 1, 0, {.Health = -5}, "burn_attackerStat"),
        Step(ApplyState_SpecialAttack_29, 0, 2, {}, "damage_buff")});

  EXPECT_TRUE(Friend(1).GetBattleStateEffect(StateEffectKind::Dodge));
  EXPECT_FALSE(Friend(2).GetBattleStateEffect(StateEffectKind::DamageBoost));
  EXPECT_EQ(Friend(2).Model->LocalScale().x, 1);
}

// Buffs that a group gives guards of the attacker's own side take hold at the hit; of them only a damage boost is told,
// over the guard that it makes grow.
TEST_F(AttacksTest, AGroupsBuffsOnItsOwnSideTellOnlyTheDamageBoost) {
  Use("special/group_1");
  const test::Heard<BattleCombatTextSignal> texts(Project.Bus());
  Play({AttackOn(0, {0, 1, 2}), Step(Healing, 0, 0, {.Health = 25}),
        Step(ApplyState_SpecialAttack_17, 0, 1, {}, "dodge_buff"),
        Step(ApplyState_SpecialAttack_29, 0, 2, {}, "damage_buff")});
  ASSERT_EQ(texts.All.size(), 1u);
  EXPECT_EQ(texts.All[0].SourceGuardObject, Sides.Friends[2]);
  EXPECT_TRUE(Friend(1).GetBattleStateEffect(StateEffectKind::Dodge));
}

TEST_F(AttacksTest, AGroupsDamageBoostInADefenceIsToldOverTheAttackingSidesGuardInItsPlaceUnlessThatIsTheGuardReached) {
  Use("special/group_1");
  struct Case {
    int Team;
    Ref<GuardObject> Source;
  };
  for (const Case& c : {Case{0, nullptr}, Case{1, Sides.Friends[1]}}) {
    SCOPED_TRACE(c.Team);
    Revive();
    const test::Heard<BattleCombatTextSignal> texts(Project.Bus());
    Play({AttackOn(c.Team, {1}), Step(Defend_SpecialAttack_26, c.Team, 1, {}, "damage_buff")});
    std::vector<Ref<GuardObject>> sources;
    sources.reserve(texts.All.size());
    for (const BattleCombatTextSignal& text : texts.All) sources.push_back(text.SourceGuardObject);
    EXPECT_EQ(sources, c.Source ? std::vector{c.Source} : std::vector<Ref<GuardObject>>{});
  }
}

TEST_F(AttacksTest, AMagnetTethersEachAllyOnceDrawsInNoOneNewWhenRenewedAndLetsGoOfTheFallen) {
  Use("special/damage_magnet_1");
  const auto tethers = [&] { return Friend(0).GetComponentsInChildren<DamageMagnet_Tether>().size(); };
  Play({AttackOn(0, {0, 1}), Step(ApplyState_SpecialAttack_20, 0, 0, {}, "damage_magnet"),
        Step(ApplyState_SpecialAttack_20, 0, 0, {.Health = 50, .MaxHealth = 50}, "healthBoost")});
  EXPECT_EQ(tethers(), 1u);
  Play({AttackOn(0, {1, 2}), Step(ApplyState_SpecialAttack_20, 0, 0, {}, "damage_magnet")});

  EXPECT_EQ(Friend(0).Health, 150);
  EXPECT_EQ(Friend(0).MaxHealth, 250);
  EXPECT_EQ(tethers(), 1u);
  Friend(1).Die();
  Project.Frames(2);
  EXPECT_EQ(tethers(), 0u);
}

// The magnet's holder among its targets gets no effect of its own: the only one on the field is the other's.
TEST_F(AttacksTest, AMagnetPlacesNoEffectOnItsHolder) {
  Use("special/damage_magnet_1");
  const float seconds = Begin({AttackOn(0, {0, 1}), Step(ApplyState_SpecialAttack_20, 0, 0, {}, "damage_magnet")});
  // Its opening, its effects and what they leave.
  std::set<const Object*> onHolder, onOther;
  for (int frame = 0; frame * (1.0 / 30) < seconds; ++frame) {
    Project.Frames();
    for (engine::SceneObject* child : Timelines->Node().Children()) {
      const Object* effect = child->GetComponent<Timeline_Particle>().Get();
      if (!effect) effect = child->GetComponent<Timeline_ProjectileBase>().Get();
      if (!effect || !child->ActiveSelf()) continue;
      const glm::vec3 at = child->GetTransform().Position();
      if (glm::distance(at, Friend(0).GetTransform().Position()) < 0.5f) onHolder.insert(effect);
      if (glm::distance(at, Friend(1).GetTransform().Position()) < 0.5f) onOther.insert(effect);
    }
  }
  EXPECT_EQ(onOther.size(), 1u);
  EXPECT_EQ(onHolder.size(), 1u) << "its opening alone";
}

// Each guard that the magnet protects shows its hold on its body, past the time an impact's look lasts and through a
// renewal that draws in no one new, until the lifted magnet lets go.
TEST_F(AttacksTest, AMagnetsHoldHangsOnEachProtectedGuardsBodyUntilTheMagnetLetsGo) {
  Time::SetScale(1);
  Use("special/damage_magnet_1");
  const auto holds = [&](size_t unit) {
    engine::SceneObject& body = Friend(unit).GetComponentInChildren<engine::ModelRenderer>()->Node();
    int count = 0;
    for (const auto& particle : body.GetComponentsInChildren<Timeline_Particle>()) {
      count += particle->Node().Name() == "DamageMagnet_Effect";
    }
    return count;
  };
  Play({AttackOn(0, {0, 1}), Step(ApplyState_SpecialAttack_20, 0, 0, {}, "damage_magnet")});
  EXPECT_EQ(holds(1), 1);
  EXPECT_EQ(holds(0), 0) << "the holder protects no one in itself";
  Play({AttackOn(0, {1, 2}), Step(ApplyState_SpecialAttack_20, 0, 0, {}, "damage_magnet")});
  EXPECT_EQ(holds(1), 1);
  EXPECT_EQ(holds(2), 0);

  Friend(0).GetBattleStateEffect(StateEffectKind::DamageMagnet)->DisposeAfterNextTick(Friend(0));
  Project.Seconds(1.2);
  EXPECT_EQ(holds(1), 1);
  Project.Seconds(0.5);
  EXPECT_EQ(holds(1), 0);
}

// Lifted, a magnet leaves its holder's list at once but holds its pull and tethers for 1.5 s of real time.
TEST_F(AttacksTest, ALiftedMagnetHoldsItsTethersForOneAndAHalfSeconds) {
  Use("special/damage_magnet_1");
  const auto tethers = [&] { return Friend(0).GetComponentsInChildren<DamageMagnet_Tether>().size(); };
  Play({AttackOn(0, {0, 1}), Step(ApplyState_SpecialAttack_20, 0, 0, {}, "damage_magnet")});
  ASSERT_EQ(tethers(), 1u);
  Friend(0).GetBattleStateEffect(StateEffectKind::DamageMagnet)->DisposeAfterNextTick(Friend(0));
  EXPECT_FALSE(Friend(0).GetBattleStateEffect(StateEffectKind::DamageMagnet));
  Time::SetScale(0);
  Project.Seconds(1.2);
  EXPECT_EQ(tethers(), 1u);
  Project.Seconds(0.5);
  EXPECT_EQ(tethers(), 0u);
  Time::SetScale(1);
}

TEST_F(AttacksTest, ASightRestsOnEachTargetForItsWholeDurationEvenOnceTheTargetIsGone) {
  engine::SceneObject& node = Project.Build(R"(<LaserEffect duration="0.5"/>)");
  engine::SceneObject& gone = Project.Build(R"(<Object/>)");
  const auto sight = node.GetComponent<LaserEffect>();
  sight->Guard = Sides.Friends[0];
  sight->SetTarget({Ref<engine::Transform>(gone.GetTransform()), Ref<engine::Transform>(Enemy(0).GetTransform())});
  sight->Play();
  Project.Frames(2);
  gone.Destroy();
  Project.Seconds(0.7);
  EXPECT_FALSE(sight->IsFinished());
  Project.Seconds(0.5);
  EXPECT_TRUE(sight->IsFinished());
}

// From the barrel, over a half wave, to the first target alone; there it ends, well within its time.
TEST_F(AttacksTest, ABoltArcsOverToItsFirstTargetAndEndsOnArrival) {
  engine::SceneObject& node = Project.Build(R"(<TestEffect duration="3" speed="10" sinFrequency="1" sinMod="2"/>)");
  const auto bolt = node.GetComponent<TestEffect>();
  bolt->Guard = Sides.Friends[0];
  bolt->SetTarget({Ref<engine::Transform>(Enemy(0).GetTransform()), Ref<engine::Transform>(Enemy(1).GetTransform())});
  EXPECT_EQ(bolt->Targets.size(), 1u);
  const glm::vec3 barrel = Friend(0).StandardAttackSpawnPositions.at(0)->GetTransform().Position();

  bolt->Play();
  const float halfway = glm::distance(glm::vec2(barrel.x, barrel.z), glm::vec2(7.2f, 0)) / 2 / 10;
  Project.Seconds(halfway);
  const glm::vec3 top = node.GetTransform().Position();
  EXPECT_NEAR(top.y, barrel.y + 2, 0.2);
  EXPECT_NEAR(top.x, (barrel.x + 7.2f) / 2, 0.5);
  EXPECT_FALSE(bolt->IsFinished());

  Project.Seconds(halfway + 0.2);
  EXPECT_TRUE(bolt->IsFinished());
}

// A streak's head runs over the ground at the effect's height and its tail follows a length behind at the barrel's;
// it ends once both have arrived, well within its time, and a target out of its reach ends it with its time.
TEST_F(AttacksTest, AStreaksHeadRunsOverTheGroundAndItEndsOnceItsTailHasArrived) {
  engine::SceneObject& node = Project.Build(R"(<TravelingLaserEffect duration="5" speed="30" length="3"/>)");
  node.GetTransform().SetPosition(Friend(0).GetTransform().Position());
  const auto streak = node.GetComponent<TravelingLaserEffect>();
  streak->Guard = Sides.Friends[0];
  streak->SetTarget({Ref<engine::Transform>(Enemy(0).GetTransform()), Ref<engine::Transform>(Enemy(1).GetTransform())});
  EXPECT_EQ(streak->Targets.size(), 1u);
  streak->Play();
  const glm::vec3 barrel = Friend(0).StandardAttackSpawnPositions.at(0)->GetTransform().Position();
  const glm::vec3 back = engine::Normalized(barrel - Enemy(0).GetTransform().Position());
  const auto& points = node.GetComponent<engine::LineRenderer>()->Points;
  Project.Seconds(0.2);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].y, node.GetTransform().Position().y) << "the head keeps to the effect's height";
  EXPECT_FLOAT_EQ(points[1].y, barrel.y + back.y * 3) << "the tail keeps to the barrel's";
  EXPECT_NEAR(glm::distance(glm::vec2(points[0].x, points[0].z), glm::vec2(points[1].x, points[1].z)), 3, 0.5);
  // 14.4 over the ground at 30 a second: the head is there in half a second, and the tail soon after.
  Project.Seconds(0.6);
  EXPECT_TRUE(streak->IsFinished());

  engine::SceneObject& slow = Project.Build(R"(<TravelingLaserEffect duration="0.5" speed="2" length="3"/>)");
  const auto crawl = slow.GetComponent<TravelingLaserEffect>();
  crawl->Guard = Sides.Friends[0];
  crawl->SetTarget({Ref<engine::Transform>(Enemy(0).GetTransform())});
  crawl->Play();
  Project.Seconds(0.4);
  EXPECT_FALSE(crawl->IsFinished());
  Project.Seconds(0.2);
  EXPECT_TRUE(crawl->IsFinished());

  // At four times the pace the head covers 4 a frame, and would step from 2.4 short of the target to 1.6 past it.
  Time::SetScale(4);
  engine::SceneObject& quick = Project.Build(R"(<TravelingLaserEffect duration="5" speed="30" length="3"/>)");
  quick.GetTransform().SetPosition(Friend(0).GetTransform().Position());
  const auto dash = quick.GetComponent<TravelingLaserEffect>();
  dash->Guard = Sides.Friends[0];
  dash->SetTarget({Ref<engine::Transform>(Enemy(0).GetTransform())});
  dash->Play();
  const auto& dashPoints = quick.GetComponent<engine::LineRenderer>()->Points;
  float farthest = 0;
  for (int frame = 0; frame < 10 && !dash->IsFinished(); ++frame) {
    Project.Frames(1);
    if (dashPoints.size() == 2) {
      const glm::vec3 goal = Enemy(0).GetTransform().Position();
      farthest =
          std::max(farthest, glm::distance(glm::vec2(dashPoints[0].x, dashPoints[0].z), glm::vec2(barrel.x, barrel.z)) -
                                 glm::distance(glm::vec2(goal.x, goal.z), glm::vec2(barrel.x, barrel.z)));
    }
  }
  EXPECT_TRUE(dash->IsFinished()) << "it ends on arrival, long before its time";
  EXPECT_LE(farthest, 0.001f) << "the head never runs past its target";
  Time::SetScale(1);
}

// Before its missiles leave, the attacker paints its target: a streak from its barrel runs up to the target.
TEST_F(AttacksTest, ABarrettPaintsItsTargetWithAStreakBeforeItsMissilesLeave) {
  Time::SetScale(1);
  Use("special/barrett_1");
  Begin({AttackOn(1, {1}), Step(Defend_SpecialAttack_26, 1, 1, {.Health = -30})});
  const glm::vec3 target = Enemy(1).GetTransform().Position();
  Ref<TravelingLaserEffect> streak;
  float nearest = INFINITY;
  bool paintedFirst = false;
  for (int frame = 0; frame < 120; ++frame) {
    Project.Frames(1);
    for (const auto& found : engine::Scenes().FindComponents<TravelingLaserEffect>()) streak = found;
    const auto flying = [](const auto& missile) { return missile->Node().ActiveInHierarchy(); };
    if (std::ranges::any_of(engine::Scenes().FindComponents<Timeline_ProjectileBase>(), flying)) {
      paintedFirst = streak && streak->IsFinished();
      break;
    }
    if (!streak || !streak->HasStarted()) continue;
    const auto& points = streak->GetComponent<engine::LineRenderer>()->Points;
    if (points.size() == 2) {
      nearest = std::min(nearest, glm::distance(glm::vec2(points[0].x, points[0].z), glm::vec2(target.x, target.z)));
    }
  }
  EXPECT_TRUE(paintedFirst) << "the streak has arrived before the first missile leaves";
  EXPECT_LT(nearest, 2.f) << "its head comes as near the target as the template asks";
  Project.Seconds(3);
}

TEST_F(AttacksTest, ALiftedBurnLastsUntilItsNextTick) {
  const Ref<StateEffect> flames = StateEffect::Apply(Enemy(0), "burn_attackerStat");
  flames->DisposeAfterNextTick(Enemy(0));
  EXPECT_TRUE(Enemy(0).GetBattleStateEffect(StateEffectKind::Burning));

  flames->TickEffect();
  EXPECT_TRUE(Enemy(0).StateEffects.empty());
  Project.Seconds(1.2);
  EXPECT_FALSE(flames);
}

// Only a burn ends when it is told to dispose of itself; a dodge or a boost ends when its state is lifted, and a dodge
// leaves its look as it is.
TEST_F(AttacksTest, OnlyABurnEndsWhenToldToDisposeOfItselfAndADodgeLeavesItsLookAsItIs) {
  struct Case {
    std::string_view State;
    StateEffectKind Kind;
    bool Ends;
  };
  for (const Case& c :
       {Case{"burn_attackerStat", StateEffectKind::Burning, true}, Case{"dodge_buff", StateEffectKind::Dodge, false},
        Case{"damage_buff", StateEffectKind::DamageBoost, false}}) {
    SCOPED_TRACE(c.State);
    const Ref<StateEffect> effect = StateEffect::Apply(Enemy(1), c.State);
    effect->DisposeOfEffect();
    EXPECT_EQ(!Enemy(1).GetBattleStateEffect(c.Kind), c.Ends);
    Project.Seconds(1.2);
    EXPECT_EQ(!effect, c.Ends);
    if (!effect) continue;
    effect->DisposeAfterNextTick(Enemy(1));
    if (c.Kind == StateEffectKind::Burning) effect->TickEffect();
    EXPECT_FALSE(Enemy(1).GetBattleStateEffect(c.Kind));
  }

  // A magnet told so leaves its holder's list, and stays on the field with its pull.
  const Ref<StateEffect> magnet = StateEffect::Apply(Enemy(0), "damage_magnet");
  magnet->DisposeOfEffect();
  EXPECT_FALSE(Enemy(0).GetBattleStateEffect(StateEffectKind::DamageMagnet));
  Project.Seconds(2);
  EXPECT_TRUE(magnet);

  const Ref<StateEffect> dodge = StateEffect::Apply(Enemy(2), "dodge_buff");
  Project.Seconds(1);
  Enemy(2).Dodge();
  Project.Frames(1);
  for (const auto& particles : dodge->GetComponentsInChildren<engine::ParticleSystem>()) {
    EXPECT_FALSE(particles->IsEmitting() && !particles->Loop) << particles->Node().Name();
  }
}

// A rage fires a burst at each target in turn and tells each guard that it strikes its number after its burst, but the
// guards lose their health, and fall, only at its hit (1.9 s). The guard of its first defence steps aside as it opens
// fire, that defence being a dodge; another guard that dodges stands where it is, and only the shots say it dodged.
TEST_F(AttacksTest, ARageStrikesAtItsHitAndOnlyTheGuardOfItsFirstDefenceStepsAside) {
  Time::SetScale(1);
  UseWith("special/rage_1", R"(burstSize="3")");
  auto& audio = *Project.Services().Resolve<test::SilentAudio>();
  const test::Heard<GuardHitSignal> hits(Project.Bus());
  const test::Heard<GuardAttackStartedSignal> numbers(Project.Bus());
  const test::Heard<GuardDodgedSignal> dodges(Project.Bus());
  const float seconds = Begin({AttackOn(1, {1, 0, 2}), Step(Dodge, 1, 1), Step(Dodge, 1, 0),
                               Step(Defend_SpecialAttack_23, 1, 2, {.Health = -100}), Step(Destroyed, 1, 2)});
  const auto aside = [&](size_t unit) { return glm::length(Enemy(unit).GetTransform().LocalPosition()); };
  float first = 0;
  float second = 0;
  for (const double start = Time::Elapsed(); Time::Elapsed() - start < 1.85;) {
    Project.Frames();
    first = std::max(first, aside(1));
    second = std::max(second, aside(0));
  }
  EXPECT_GT(first, 0.5f);
  EXPECT_EQ(second, 0) << "the second dodger stands";
  EXPECT_EQ(hits.All.size(), 3u);
  for (const GuardHitSignal& hit : hits.All) EXPECT_EQ(hit.GuardObject, Sides.Enemies[2]);
  ASSERT_EQ(numbers.All.size(), 1u);
  EXPECT_EQ(numbers.All[0].TargetGuardObjects, std::vector{Sides.Enemies[2]});
  EXPECT_EQ(numbers.All[0].DamageValue, -100);
  EXPECT_EQ(numbers.All[0].Shot->BurstSize, 3) << "told as a salvo";
  EXPECT_EQ(Enemy(2).Health, 100);
  EXPECT_FALSE(Enemy(2).IsDead());

  audio.Clips.clear();
  for (const double start = Time::Elapsed(); Time::Elapsed() - start < seconds;) {
    Project.Frames();
    second = std::max(second, aside(0));
  }
  EXPECT_EQ(second, 0) << "nor does it step aside at the hit";
  for (const Ref<GuardObject>& dodger : {Sides.Enemies[1], Sides.Enemies[0]}) {
    EXPECT_TRUE(std::ranges::any_of(dodges.All, [&](const GuardDodgedSignal& dodge) {
      return dodge.GuardObject == dodger;
    })) << "each says that it dodged";
  }
  EXPECT_TRUE(Enemy(2).IsDead());
  EXPECT_EQ(Enemy(0).Health, 100);
  EXPECT_THAT(audio.Clips, Contains("boost")) << "the clip of one kill";
}

// Each of a rage's hits bursts somewhere within half a unit of the point where its shot arrived: with beams, which
// arrive at the guard's own place, not all at that one point.
TEST_F(AttacksTest, ARagesHitsBurstAboutWhereTheirShotsArrive) {
  Time::SetScale(1);
  UseWith("special/rage_1", R"(projectile="attacks/shots/lodestone")");
  Begin({AttackOn(1, {0}), Step(Defend_SpecialAttack_23, 1, 0, {.Health = -30})});
  std::vector<glm::vec3> bursts;
  std::set<engine::SceneObject*> out;
  for (int frame = 0; frame < 150; ++frame) {
    Project.Frames();
    std::set<engine::SceneObject*> shown;
    for (engine::SceneObject* child : Timelines->Node().Children()) {
      // The target's side of the field: the flashes show on the other.
      if (!child->GetComponent<Timeline_Particle>() || !child->ActiveSelf() || child->GetTransform().Position().x <= 0)
        continue;
      shown.insert(child);
      if (!out.contains(child)) bursts.push_back(child->GetTransform().Position());
    }
    out = std::move(shown);
  }
  ASSERT_GE(bursts.size(), 4u);
  float widest = 0;
  for (const glm::vec3 burst : bursts) {
    EXPECT_LE(glm::distance(burst, Enemy(0).GetTransform().Position()), 0.5f + 1e-4f);
    widest = std::max(widest, glm::distance(burst, bursts.front()));
  }
  EXPECT_GT(widest, 0.1f) << "not all at one point";
}

TEST_F(AttacksTest, ARageSaysAsItAimsThatItDoesNotShakeTheScreen) {
  Use("special/rage_1");
  const test::LogCapture log;
  Play({AttackOn(1, {1}), Step(Defend_SpecialAttack_23, 1, 1, {.Health = -1})});
  EXPECT_EQ(std::ranges::count(log.Texts(LogType::Warning),
                               "Rage special attack screen shake disabled => TODO: check how this makes sense"),
            1);
}

// The rage lights up around the raging guard's body; a guard that has none only roars, and says so.
TEST_F(AttacksTest, ARageFlaresAtTheRagingGuardsBodyAndAGuardWithoutOneOnlyRoars) {
  auto& audio = *Project.Services().Resolve<test::SilentAudio>();
  engine::SceneObject& node = Project.Build(
      R"(<Rage_Effect hulkoutSFX="rage" rageFireOffset="0 1 0">
           <ParticleSystem id="skinnedMeshParticleSystem" playOnEnable="false" loop="true" rate="30"/>
           <ParticleSystem id="rageFireParticleSystem" playOnEnable="false" duration="0.5" burst="5"/>
         </Rage_Effect>)");
  const auto rage = node.GetComponent<Rage_Effect>();
  const auto aura = node.FindDescendant("skinnedMeshParticleSystem")->GetComponent<engine::ParticleSystem>();
  const auto fire = node.FindDescendant("rageFireParticleSystem")->GetComponent<engine::ParticleSystem>();

  rage->ApplyRageEffect(Friend(1));
  EXPECT_TRUE(aura->IsEmitting());
  EXPECT_TRUE(fire->IsEmitting());
  EXPECT_TRUE(glm::all(
      glm::epsilonEqual(fire->GetTransform().Position(), Friend(1).Model->Position() + glm::vec3(0, 1, 0), 1e-4f)));
  EXPECT_EQ(node.GetTransform().Position(), Friend(1).GetTransform().Position());
  rage->PlayEffect(false);
  EXPECT_FALSE(aura->IsEmitting());

  const test::LogCapture log;
  engine::SceneObject& bare = Project.Build("<GuardObject/>");
  bare.SetName("Bare");
  audio.Clips.clear();
  rage->ApplyRageEffect(*bare.GetComponent<GuardObject>());
  EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"Rage_Effect: Bare  has no SkinnedMeshRenderer"});
  EXPECT_EQ(audio.Clips, std::vector<std::string>{"rage"});
  EXPECT_FALSE(aura->IsEmitting());
  EXPECT_EQ(node.GetTransform().Position(), Friend(1).GetTransform().Position());
}

// The rage has one voice: a kill's clip takes the roar's place, and switching the effect off silences it.
TEST_F(AttacksTest, ARageSpeaksWithOneVoiceThatFallsSilentWhenItIsSwitchedOff) {
  auto& audio = *Project.Services().Resolve<test::SilentAudio>();
  engine::SceneObject& node = Project.Build(
      R"(<Rage_Effect hulkoutSFX="rage" killSFX="impact_heavy boost">
           <ParticleSystem id="skinnedMeshParticleSystem" playOnEnable="false" loop="true" rate="30"/>
         </Rage_Effect>)");
  const auto rage = node.GetComponent<Rage_Effect>();
  audio.Clips.clear();
  audio.Stopped.clear();

  rage->ApplyRageEffect(Friend(1));
  const app::EffectHandle roar{audio.Started};
  rage->PlayKillClip(5);
  const app::EffectHandle kill{audio.Started};
  EXPECT_EQ(audio.Clips, (std::vector<std::string>{"rage", "boost"}));
  ASSERT_FALSE(audio.Stopped.empty());
  EXPECT_EQ(audio.Stopped.back(), roar);

  audio.Stopped.clear();
  node.SetActive(false);
  EXPECT_EQ(audio.Stopped, std::vector<app::EffectHandle>{kill});
}

// The first time a copy of a special attack fires, its own timeline clip breaks a flash and a shower of sparks from
// its attacker; the same copy, played again, fires without them.
TEST_F(AttacksTest, ASpecialAttackFlaresAtItsAttackerOnlyTheFirstTimeItsCopyFires) {
  for (const char* family :
       {"barrett", "high_damage", "excalibur", "line", "column", "cross", "rage", "aegis", "damage_magnet", "group"}) {
    SCOPED_TRACE(family);
    Revive();
    Time::SetScale(1);
    std::vector<Ref<engine::SceneObject>> copies;
    Sides.Pool = MakeOwned<PlayableEventPool>();
    Sides.Pool->SetMaker({&Sides, [&copies, family] {
                            const auto event = engine::Instantiate<Timeline_PlayableEvent>(
                                fmt::format("attacks/special/{}_1", family), {}, {.Active = false});
                            copies.push_back(&event->Node());
                            return event;
                          }});
    const std::vector<Action> turn = {AttackOn(1, {0}), Step(Defend_SpecialAttack_26, 1, 0, {.Health = -1})};
    // The most sparks in the air at once over a play of the attack, and where the first of them were.
    const auto play = [&] {
      const float seconds = Begin(turn);
      size_t most = 0;
      for (float played = 0; played < seconds; played += 1 / 30.f) {
        Project.Seconds(1 / 30.f);
        const auto sparks = copies.at(0)->FindDescendant("sparks")->GetComponent<engine::ParticleSystem>();
        most = std::max(most, sparks->Particles().size());
      }
      return most;
    };
    EXPECT_GE(play(), 30u);
    const auto sparks = copies.at(0)->FindDescendant("sparks")->GetComponent<engine::ParticleSystem>();
    EXPECT_LT(glm::distance(sparks->GetTransform().Position(), Friend(0).GetTransform().Position()), 2.f)
        << "at the attacker";
    EXPECT_EQ(play(), 0u);
    EXPECT_EQ(copies.size(), 1u) << "the second play is the same copy's";
    Sides.Pool->Clear();
  }
}

// Every shot that a guard of the game fires, standard or special at each level, has its attack asset: one attack event,
// with a timeline to play.
TEST(AttackAssetsTest, EveryShotOfEveryGuardHasAnAssetWithOneAttackEvent) {
  test::TestProject project;
  project.Provide<test::SilentAudio, app::IAudioController>();
  project.Provide<ParticleController, IRegisterKelmarEffects>();
  const data::DatabaseController database{data::LocalDatabase::Load()};
  const std::string path = fmt::format("collections/{}.json", guards::GuardTableRow::Collection);
  const auto rows =
      FromJson<std::vector<guards::GuardTableRow>>(ParseJson(engine::Resources::Read(path).value()).at("documents"));
  ASSERT_FALSE(rows.empty());
  const auto check = [&](std::optional<data::BattleEffectMeta> entry, const std::string& shot) {
    SCOPED_TRACE(shot);
    ASSERT_TRUE(entry);
    const Ref<engine::SceneObject> asset = engine::Instantiate(entry->Asset, {}, {.Active = false});
    ASSERT_EQ(asset->GetComponents<Timeline_PlayableEvent>().size(), 1u);
    EXPECT_GT(asset->GetComponent<Timeline_PlayableEvent>()->Director().Duration(), 0);
    asset->DestroyNow();
  };
  for (const guards::GuardTableRow& row : rows) {
    check(database.Lookup<data::BattleEffectBasicMeta>(row.StandardShotID), row.ModelID + " standard");
    ASSERT_EQ(row.Levels.size(), 3u) << row.ModelID;
    for (const auto& level : row.Levels)
      check(database.Lookup<data::BattleEffectSpecialMeta>(level.ShotID),
            fmt::format("{} {}", row.ModelID, level.Asset));
  }
}

TEST(ScreenShakeClipTest, ShakesTheLiveCameraWhileItPlaysAndLeavesItSwaying) {
  test::TestProject project;
  engine::SceneObject& stage = project.Build(R"(<Object>
      <VirtualCamera id="view"/>
      <TimeLinePlayable_ScreenShake id="shake">
        <cameraSway position="0.01 0.01 0" frequency="1"/>
        <cameraShake position="0.2 0.2 0" frequency="16"/>
      </TimeLinePlayable_ScreenShake></Object>)");
  auto& shake = *stage.FindDescendant("shake")->GetComponent<TimeLinePlayable_ScreenShake>();
  const auto& camera = *stage.FindDescendant("view")->GetComponent<engine::VirtualCamera>();
  shake.OnTimelineStarted();
  shake.OnClipEntered();
  ASSERT_TRUE(camera.Noise.Profile);
  EXPECT_EQ(camera.Noise.Profile->Frequency, 16);
  shake.OnClipExited();
  ASSERT_TRUE(camera.Noise.Profile) << "it sways on";
  EXPECT_EQ(camera.Noise.Profile->Frequency, 1);
}

TEST(TimeLinePlayableTest, RunsItsTriggerTheFirstTimeItsClipPlaysAndNeverAgainOnTheSameCopy) {
  test::TestProject project;
  engine::SceneObject& asset = project.Build(R"x(<Object>
      <ParticleSystem id="sparks" playOnEnable="false"/>
      <TimeLinePlayable id="once" timelineEventTrigger="sparks.Emit(3)"/></Object>)x");
  auto& once = *asset.FindDescendant("once")->GetComponent<TimeLinePlayable>();
  auto& sparks = *asset.FindDescendant("sparks")->GetComponent<engine::ParticleSystem>();
  once.OnTimelineStarted();
  EXPECT_TRUE(sparks.Particles().empty()) << "not before its clip";
  once.OnClipEntered();
  EXPECT_EQ(sparks.Particles().size(), 3u);
  once.OnTimelineStarted();
  once.OnClipEntered();
  EXPECT_EQ(sparks.Particles().size(), 3u);
}

}  // namespace
}  // namespace corvane::battle
