// When the frame loop may rest: nothing moves, and nothing waits for the next frame.
#include <gtest/gtest.h>

#include "core/async.h"
#include "core/scheduler.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

constexpr double LongestRest = 0.5;

class Rest : public testing::Test {
 public:
  /// Seconds from now, or a negative number where the loop keeps going.
  double RestsFor() const {
    const std::optional<double> until = Game.Engine.RestUntil();
    // RestUntil gives a point in unscaled time, or nothing where the loop may not rest; -1 stands
    // for that, so tests look for a result below zero.
    return until ? *until - Time::UnscaledElapsed() : -1;
  }

  test::TestEngine Game;
  SceneObject& Root = Game.Build("<Object/>");
};

TEST_F(Rest, AStillFrameRestsUntilTheNextTimerOrHalfASecond) {
  Game.Frames(2);
  EXPECT_NEAR(RestsFor(), LongestRest, 1e-3);

  const Async<> timer = []() -> Async<> { co_await Delay(0.2); }();
  Game.Frames();
  // One frame of 1/30 s has passed since the timer began: 0.2 - 0.033 leaves about 0.167 s, which
  // is sooner than the longest rest.
  EXPECT_NEAR(RestsFor(), 0.2 - 1.0 / 30, 1e-3);
  Game.Seconds(0.2);
  EXPECT_TRUE(timer.IsDone());
  EXPECT_NEAR(RestsFor(), LongestRest, 1e-3);
}

TEST_F(Rest, WhatMovesOrWaitsForTheNextFrameKeepsTheFramesGoing) {
  struct Case {
    const char* What;
    void (*Start)(Rest& test);
  };
  const Case cases[] = {
      {"a tween", [](Rest& test) { Tween::Value(&test.Root, 0, 1, 1, [](float) {}); }},
      {"an input",
       [](Rest& test) { test.Game.Engine.GetWindow().Post({.Type = InputEvent::Kind::KeyDown, .Code = Key::A}); }},
      {"a coroutine",
       [](Rest&) {
         Scheduler::Current().StartRoutine([]() -> Routine {
           for (;;) co_await NextFrame();
         }());
       }},
  };
  for (const Case& moving : cases) {
    SCOPED_TRACE(moving.What);
    Game.Frames();
    moving.Start(*this);
    Game.Frames();
    EXPECT_LT(RestsFor(), 0);
    // The routine would never end by itself, and whatever a case began has to be over before the
    // next, or that one could pass for the wrong reason.
    Scheduler::Current().StopAllRoutines();
    Tween::Cancel(&Root);
    Game.Seconds(1);
    EXPECT_NEAR(RestsFor(), LongestRest, 1e-3);
  }
}

TEST_F(Rest, AFrameAskedForEndsTheRestOrShortensIt) {
  Game.Frames();
  Game.Engine.RequestFrameAt(Time::UnscaledElapsed() + 0.25);
  EXPECT_NEAR(RestsFor(), 0.25, 1e-3);
  Game.Engine.RequestFrame();
  EXPECT_LT(RestsFor(), 0);
  // This one frame uses up both requests, also the one for 0.25 s ahead, so the full rest is back.
  Game.Frames();
  EXPECT_NEAR(RestsFor(), LongestRest, 1e-3) << "asked for one frame only";
}

}  // namespace
}  // namespace corvane::engine
