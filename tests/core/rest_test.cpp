/*
 * Checks when a resting frame loop has to wake and how much time the next frame then takes in. The
 * first test starts one wait at a time and asks the scheduler for its due time. The others advance
 * the clock past a timer and follow a worker's callback.
 */
#include <atomic>
#include <functional>
#include <limits>
#include <vector>

#include <gmock/gmock.h>

#include "core/async.h"
#include "core/time.h"
#include "core/waits.h"
#include "core/workers.h"
#include "support/test_loop.h"

namespace corvane {
namespace {

// When a frame loop that rests must wake for its coroutines, and what the frame after a rest takes in.

constexpr double Never = std::numeric_limits<double>::infinity();

// Global, so that the lambda reading it needs no capture.
bool neverSet = false;

TEST(RestTest, AWaitSaysWhenItIsDue) {
  struct Case {
    const char* Wait;
    Async<> (*Start)();
    double Due;
  };
  // Due times count from the loop's start, one second before the wait begins: Delay(2) is due at
  // 3, or at 1 + 2 / 2 = 2 at double speed.
  const std::vector<Case> cases{
      {"nothing", []() -> Async<> { co_return; }, Never},
      {"a delay", []() -> Async<> { co_await Delay(2); }, 3},
      {"a delay at double speed",
       []() -> Async<> {
         Time::SetScale(2);
         co_await Delay(2);
       },
       2},
      {"a delay while paused",
       []() -> Async<> {
         Time::SetScale(0);
         co_await Delay(2);
       },
       Never},
      {"an unscaled delay while paused",
       []() -> Async<> {
         Time::SetScale(0);
         co_await DelayUnscaled(2);
       },
       3},
      {"the next frame", []() -> Async<> { co_await NextFrame(); }, 0},
      {"a condition", []() -> Async<> { co_await WaitUntil([] { return neverSet; }); }, Never},
  };
  for (const Case& wait : cases) {
    SCOPED_TRACE(wait.Wait);
    test::TestLoop loop;
    loop.Seconds(1);
    const Async<> task = wait.Start();
    const double due = loop.Scheduler.NextDueSeconds();
    // Infinity needs an exact comparison, since infinity minus infinity is not a number and would
    // fail EXPECT_NEAR.
    if (wait.Due == Never) {
      EXPECT_EQ(due, Never);
    } else {
      EXPECT_NEAR(due, wait.Due, 1e-3);
    }
  }
}

TEST(RestTest, TheFrameAfterARestTakesInAllOfItsTimeButFewFixedSteps) {
  test::TestLoop loop;
  loop.Frames();
  const Async<> timer = []() -> Async<> { co_await Delay(5); }();

  loop.Clock.Advance(6);
  // Marks the six seconds as rest. Without this the frame would count a third of a second, and the
  // delay of five would not be over.
  loop.Scheduler.TakeRestedTime();
  loop.Scheduler.BeginFrame();
  EXPECT_NEAR(Time::Delta(), 6, 1e-4);
  int fixedSteps = 0;
  while (loop.Scheduler.TakeFixedStep()) ++fixedSteps;
  EXPECT_LE(fixedSteps * Time::FixedDelta, 1.0 / 3 + 1e-4);
  loop.Scheduler.Run(Segment::Update);
  loop.Scheduler.EndFrame();
  EXPECT_TRUE(timer.IsDone());

  // A slow frame that was no rest still counts as a third of a second at most.
  loop.Clock.Advance(6);
  loop.RunFrame();
  EXPECT_NEAR(Time::Delta(), 1.0 / 3, 1e-4);
}

TEST(RestTest, AWorkerSaysWhenItIsDoneSoThatARestEnds) {
  test::TestLoop loop;
  // Shared with the callback, which the loop holds longer than this local lives.
  auto done = std::make_shared<std::atomic<int>>(0);
  loop.Scheduler.GetWorkers().SetOnDone([done] { ++*done; });
  const Async<int> answer = RunOnWorker([] { return 42; });
  EXPECT_TRUE(loop.Scheduler.GetWorkers().IsBusy());
  EXPECT_EQ(loop.Await(answer), 42);
  EXPECT_EQ(done->load(), 1);
  EXPECT_FALSE(loop.Scheduler.GetWorkers().IsBusy());
}

}  // namespace
}  // namespace corvane
