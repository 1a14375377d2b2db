/*
 * Fires each kind of shot at a guard and checks when, where and how often it reports an impact.
 * Fire builds the shot from markup, puts it at the barrel and gives it callbacks into a Catcher,
 * which notes every impact with its time. The tests then run the project for some seconds and read
 * the Catcher, the signals on the bus, or the reference to the shot, which turns false once the
 * shot has gone back. Timings are checked on both sides of the expected moment.
 */
#include "game/battle/playback/attacks/projectiles.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/time.h"
#include "engine/audio/audio_source.h"
#include "engine/render/gravity_body.h"
#include "engine/scene/transform.h"
#include "game/app/shell_fixture.h"
#include "game/battle/playback/attacks/pooled_effect.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/guard_object.h"
#include "support/log_capture.h"
#include "support/silent_audio.h"
#include "support/test_project.h"

namespace corvane::battle {
namespace {

/// Where and when each shot arrived.
struct Catcher final : Object {
  // Both lists grow together, so the same index in each belongs to the same impact.
  void Catch(const Impact& impact) {
    Impacts.push_back(impact);
    Times.push_back(Time::Elapsed());
  }
  // Bound to ImpactEvent, apart from Catch, so that a test can tell which impacts raise that event
  // as well.
  void Report() { ++Reports; }

  std::vector<Impact> Impacts;
  std::vector<double> Times;
  int Reports = 0;
};

// The scale is static state that outlives a test, and the speeds and lifetimes below are measured
// at a scale of 1.
struct ProjectilesTest : testing::Test {
  ProjectilesTest() {
    Project.Provide<test::SilentAudio, app::IAudioController>();
    Time::SetScale(1);
  }

  /// A guard that far ahead of the barrel, facing it.
  Ref<GuardObject> GuardAt(float distance) {
    const auto guard = engine::Instantiate<GuardObject>("guards/guard");
    guard->GetTransform().SetPosition({0, 0, distance});
    // The guard looks back along -z at the barrel, so the space behind it lies further along +z.
    // The miss test relies on this.
    guard->GetTransform().SetRotation(engine::LookRotation({0, 0, -1}));
    return guard;
  }

  // The shot starts 1.2 above the ground at the origin. The callbacks are bound to the Catcher
  // held at this moment, so a test that replaces Caught has to do so before it fires.
  Ref<Timeline_ProjectileBase> Fire(const std::string& source, Ref<GuardObject> guard, ImpactKind kind) {
    const auto shot = Project.Build(source).GetComponent<Timeline_ProjectileBase>();
    shot->GetTransform().SetPosition({0, 1.2f, 0});
    shot->FireProjectile({.Guard = std::move(guard),
                          .Kind = kind,
                          .IsLastHit = true,
                          .OnImpact = {Caught.Get(), &Catcher::Catch},
                          .ImpactEvent = {Caught.Get(), &Catcher::Report}});
    return shot;
  }

  test::TestProject Project;
  Owned<Catcher> Caught = MakeOwned<Catcher>();
};

TEST_F(ProjectilesTest, AStraightShotFliesAtItsSpeedAndOneThatCannotArriveInItsTimeGoesBackWithoutCalling) {
  const double start = Time::Elapsed();
  // At 100 units a second the shot needs (200 - 1.8) / 100 = 1.98 seconds, which lies between the
  // two checks at 1.9 and 2.1.
  const auto guard = GuardAt(200);
  Fire("<Timeline_Projectile/>", guard, ImpactKind::Hit);
  Project.Seconds(1.9);
  EXPECT_TRUE(Caught->Impacts.empty());
  Project.Seconds(0.2);
  ASSERT_EQ(Caught->Impacts.size(), 1u);
  // Its guard's body is 1.8 wide, and so it bursts that far short of the guard's place.
  EXPECT_NEAR(Caught->Times[0] - start, 1.98, 0.05);
  EXPECT_EQ(Caught->Impacts[0].Guard, guard);
  EXPECT_TRUE(Caught->Impacts[0].IsLastHit);

  // This one would need almost 7 seconds, but a shot is gone after about 6. It is still there at
  // 5.9 and gone at 6.1, and the count of impacts stays at 1.
  const auto far = Fire("<Timeline_Projectile/>", GuardAt(700), ImpactKind::Hit);
  Project.Seconds(5.9);
  EXPECT_TRUE(far);
  Project.Seconds(0.2);
  EXPECT_FALSE(far);
  EXPECT_EQ(Caught->Impacts.size(), 1u);
}

// Dodges is the number expected of a shot that strikes once: one at launch and one after the
// callback. The grenade's guard does not dodge at launch and so has just 1.
TEST_F(ProjectilesTest, AMissFliesToThePointBehindItsGuardWhichDodgesAtLaunchAndAfterTheCallback) {
  struct Case {
    const char* Source;
    size_t Dodges;
  };
  for (const Case& c : {Case{"<Timeline_Projectile/>", 2}, Case{"<TimeLine_Missile missileSpeed=\"12\"/>", 2},
                        Case{"<Timeline_Beam/>", 2}, Case{"<Timeline_Grenade initialAngle=\"30\"/>", 1}}) {
    SCOPED_TRACE(c.Source);
    // A fresh Catcher for each kind keeps the impacts of the previous one out of the counts.
    Caught = MakeOwned<Catcher>();
    const test::Heard<GuardDodgedSignal> dodges(Project.Bus());
    const auto guard = GuardAt(10);
    Fire(c.Source, guard, ImpactKind::Miss);
    Project.Seconds(0.05);
    // After 0.05 seconds only the dodge at launch can have happened: 1 for the first three kinds,
    // 0 for the grenade.
    EXPECT_EQ(dodges.All.size(), c.Dodges - 1);
    Project.Seconds(4);
    ASSERT_FALSE(Caught->Impacts.empty());
    EXPECT_EQ(Caught->Impacts[0].Kind, ImpactKind::Miss);
    // The guard stands at 10 and the miss is aimed 5 behind it, on the ground. The tight tolerance
    // asks for that very point and not for a place near it.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(Caught->Impacts[0].Point, glm::vec3(0, 0, 15), 1e-4f)));
    // A beam goes on striking while it lasts, and says so each time.
    EXPECT_EQ(dodges.All.size(), Caught->Impacts.size() + c.Dodges - 1);
    // A miss reaches OnImpact but does not raise ImpactEvent.
    EXPECT_EQ(Caught->Reports, 0);
    guard->Node().Destroy();
  }
}

TEST_F(ProjectilesTest, AGrenadeIsThrownToComeDownOnItsPointAndTellsItsAttackOfAHit) {
  const auto grenade = Project.Build(R"(<Timeline_Grenade initialAngle="40" GravityBody.gravityScale="4"/>)")
                           .GetComponent<Timeline_Grenade>();
  // The targets lie level with the barrel, below and behind it, and above it, so the throw is
  // tried with a drop, a rise and neither.
  for (const glm::vec3 target : {glm::vec3(0, 1.2f, 12), glm::vec3(-8, 0, -3), glm::vec3(3, 2, 0)}) {
    SCOPED_TRACE(target.x);
    grenade->GetTransform().SetPosition({0, 1.2f, 0});
    engine::GravityBody& body = *grenade->GetComponent<engine::GravityBody>();
    // Set directly on the body, without FireProjectile, so that the bare flight can be followed
    // past its target.
    body.Velocity = grenade->LaunchVelocity(target);
    // Up by its angle, and along the ground straight at the point.
    const glm::vec2 across{body.Velocity.x, body.Velocity.z};
    EXPECT_NEAR(glm::degrees(std::atan2(body.Velocity.y, glm::length(across))), 40, 1e-3);
    // Gravity changes only the vertical speed, so the flight lasts the distance along the ground
    // divided by the speed along the ground. For the second target that distance is the root of 64
    // + 9, about 8.5.
    const float seconds = glm::distance(glm::vec2(target.x, target.z), glm::vec2(0)) / glm::length(across);
    float closest = std::numeric_limits<float>::max();
    for (const double end = Time::Elapsed() + seconds + 0.1; Time::Elapsed() < end; Project.Frames()) {
      // The target is passed somewhere between two frames, so the nearest position seen is kept
      // and a gap of up to 0.4 is allowed.
      closest = std::min(closest, glm::distance(grenade->GetTransform().Position(), target));
    }
    EXPECT_LT(closest, 0.4f) << "a frame apart";
  }
  grenade->GetComponent<engine::GravityBody>()->Velocity = glm::vec3(0);

  const auto guard = GuardAt(10);
  Fire(R"(<Timeline_Grenade initialAngle="40" GravityBody.gravityScale="4"/>)", guard, ImpactKind::Hit);
  Project.Seconds(3);
  ASSERT_EQ(Caught->Impacts.size(), 1u);
  // The grenade may burst on the guard's body, so the point only has to lie within the body's 1.8
  // of its place.
  EXPECT_LE(glm::distance(Caught->Impacts[0].Point, guard->GetTransform().Position()), 1.8f);
  EXPECT_EQ(Caught->Reports, 1);
}

TEST_F(ProjectilesTest, AMissileSteersOntoItsGuard) {
  const auto guard = GuardAt(14);
  // GuardAt places guards straight ahead, so this one is moved 6 to the side for the missile to
  // have something to steer towards.
  guard->GetTransform().SetPosition({6, 0, 14});
  Fire(R"(<TimeLine_Missile missileSpeed="12"/>)", guard, ImpactKind::Hit);
  Project.Seconds(3);
  ASSERT_EQ(Caught->Impacts.size(), 1u);
  EXPECT_LE(glm::distance(Caught->Impacts[0].Point, guard->GetTransform().Position()), 1.8f);
}

// A missile homes: a guard that steps aside after the launch is still the one it strikes, where a shot flying on its
// first heading would pass it by.
TEST_F(ProjectilesTest, AMissileTurnsAfterAGuardThatMovesOnceItIsInTheAir) {
  const auto guard = GuardAt(14);
  Fire(R"(<TimeLine_Missile missileSpeed="12"/>)", guard, ImpactKind::Hit);
  // At a speed of 12 the missile has covered about 4.8 of the 14 units, so it is still on its way
  // when the guard moves. The check that follows makes sure of it.
  Project.Seconds(0.4);
  ASSERT_TRUE(Caught->Impacts.empty());
  guard->GetTransform().SetPosition({8, 0, 9});
  Project.Seconds(3);
  ASSERT_EQ(Caught->Impacts.size(), 1u);
  EXPECT_LE(glm::distance(Caught->Impacts[0].Point, guard->GetTransform().Position()), 1.8f);
}

TEST_F(ProjectilesTest, ABeamStrikesOnEveryFrameItsHeadIsOnTheGuardUntilItsTimeIsUp) {
  // The head needs about 0.1 seconds to cover 10 units at a speed of 100, which leaves most of the
  // first half second for strikes.
  const auto beam = Fire(R"(<Timeline_Beam speed="100" beamDuration="1"/>)", GuardAt(10), ImpactKind::Hit);
  Project.Seconds(0.5);
  const size_t halfway = Caught->Impacts.size();
  EXPECT_GT(halfway, 10u);
  Project.Seconds(0.5);
  EXPECT_GT(Caught->Impacts.size(), halfway + 10);
  const size_t all = Caught->Impacts.size();
  Project.Seconds(0.3);
  // The strikes end with the beam's duration of 1 second, but the beam itself stays a little
  // longer: it is still there at 1.3 seconds and gone at 1.6.
  EXPECT_EQ(Caught->Impacts.size(), all);
  EXPECT_TRUE(beam);
  Project.Seconds(0.3);
  EXPECT_FALSE(beam);
}

TEST_F(ProjectilesTest, ABeamHumsInALoopWhileItReachesOutAndFallsSilentWhenItIsDone) {
  const auto beam = Fire(R"(<Timeline_Beam beamAudioSource="hum" beamLoop="beam_loop" beamDuration="1">
                              <AudioSource id="hum" playOnEnable="false"/></Timeline_Beam>)",
                         GuardAt(10), ImpactKind::Hit);
  const auto& hum = *beam->Node().FindDescendant("hum")->GetComponent<engine::AudioSource>();
  Project.Seconds(0.2);
  ASSERT_TRUE(hum.Clip());
  EXPECT_EQ(hum.Clip()->Name(), "beam_loop");
  EXPECT_TRUE(hum.Loops());
  // This brings the beam to 1.2 seconds, past its duration but before it goes back, so the audio
  // source can still be read.
  Project.Seconds(1);
  EXPECT_FALSE(hum.Clip());
  EXPECT_FALSE(hum.IsPlaying());
}

TEST_F(ProjectilesTest, AnEffectAppliesAtOnceStaysItsTimeAndCarriesNothingElse) {
  const auto guard = GuardAt(0);
  const auto effect = Fire("<Timeline_Effect/>", guard, ImpactKind::ApplyEffect);
  Project.Frames(1);
  ASSERT_EQ(Caught->Impacts.size(), 1u);
  EXPECT_EQ(Caught->Impacts[0].Guard, guard);
  // The effect lasts about 6 seconds: still there just after 5.8, gone 0.3 later, with no second
  // impact in between.
  Project.Seconds(5.8);
  EXPECT_TRUE(effect);
  Project.Seconds(0.3);
  EXPECT_FALSE(effect);
  EXPECT_EQ(Caught->Impacts.size(), 1u);

  // Captures from here on, so the log holds only what the three relays write.
  const test::LogCapture log;
  for (const char* kind : {"<Timeline_Effect/>", "<TimeLine_Missile/>", "<Timeline_Grenade/>"}) {
    Fire(kind, guard, ImpactKind::Relay);
  }
  // Long enough for all three to run out. None of them may reach the Catcher, and just one error
  // is logged between them.
  Project.Seconds(7);
  EXPECT_EQ(Caught->Impacts.size(), 1u);
  EXPECT_THAT(log.Texts(LogType::Error), testing::ElementsAre("OnApplyEffect: OnDroneImpact"));
}

TEST_F(ProjectilesTest, FlashesImpactsAndStraightOrFallingShotsSoundAtARandomPitchAndTheRestAtTheirOwn) {
  struct Case {
    const char* Source;
    bool Varies;
  };
  auto& audio = *Project.Services().Resolve<test::SilentAudio>();
  for (const Case& c :
       {Case{R"(<Timeline_Particle sound="beam"/>)", true}, Case{R"(<Timeline_Projectile sound="beam"/>)", true},
        Case{R"(<Timeline_Grenade sound="beam"/>)", true}, Case{R"(<TimeLine_Missile sound="beam"/>)", false},
        Case{R"(<Timeline_Beam sound="beam"/>)", false}}) {
    SCOPED_TRACE(c.Source);
    // The audio service is shared by all cases, so pitches from the previous one have to go first.
    audio.Pitches.clear();
    const auto effect = Project.Build(c.Source).GetComponent<PooledEffect>();
    for (int i = 0; i < 40; ++i) effect->Appear({}, glm::vec3(0), engine::NoRotation);
    // This has to hold before the next step, since minmax needs at least one element.
    ASSERT_EQ(audio.Pitches.size(), 40u);
    const auto [low, high] = std::ranges::minmax(audio.Pitches);
    if (c.Varies) {
      EXPECT_GE(low, 0.7f);
      EXPECT_LE(high, 1.1f);
      // The range allows a spread of 0.4, so 40 random pitches that all lie within 0.1 of each
      // other would hardly be random.
      EXPECT_GT(high - low, 0.1f) << "one pitch for all";
    } else {
      EXPECT_EQ(low, 1.0f);
      EXPECT_EQ(high, 1.0f);
    }
    effect->Node().Destroy();
  }
}

// Even a flash that would go back by itself a moment later goes back now.
TEST_F(ProjectilesTest, TheBattleClearsItsEffectsAndShotsButNotTheMarksOfLastingStates) {
  // Never made to appear, unlike the flash and the mark, and still expected to go when the signal
  // comes.
  const auto spark = Project.Build("<Timeline_Particle/>").GetComponent<Timeline_Particle>();
  const auto flash = Project.Build(R"(<Timeline_Particle lasts="5"/>)").GetComponent<Timeline_Particle>();
  flash->Appear({}, glm::vec3(0), engine::NoRotation);
  const auto mark = Project.Build(R"(<Timeline_Particle isStateEffect="true"/>)").GetComponent<Timeline_Particle>();
  mark->Appear({}, glm::vec3(0), engine::NoRotation);
  // At 300 units away the shot needs about 3 seconds, so it is in mid-flight when the signal is
  // fired.
  const auto shot = Fire("<Timeline_Projectile/>", GuardAt(300), ImpactKind::Hit);
  Project.Frames(2);
  Project.Bus().Fire(ParticleDespawnSignal{});
  Project.Frames(1);
  EXPECT_FALSE(spark);
  EXPECT_FALSE(flash);
  EXPECT_FALSE(shot);
  EXPECT_TRUE(mark);
  // A shot that is cleared away goes back without reporting an impact.
  EXPECT_TRUE(Caught->Impacts.empty());
}

}  // namespace
}  // namespace corvane::battle
