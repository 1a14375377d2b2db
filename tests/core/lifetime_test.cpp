/*
 * Checks how objects, coroutines, routines, callbacks and statics end in relation to each other,
 * on a simulated clock. Panels write their steps to a shared list; the tests destroy panels with
 * Reset, move time on through the loop and compare the list. A destroyed object reads as empty at
 * once, but its memory stays until the frame ends, which lets its coroutines unwind while their
 * guards still use it. Errors that nobody awaits are looked for in the captured log.
 */
#include <gmock/gmock.h>

#include "core/async.h"
#include "core/owned.h"
#include "core/routine.h"
#include "core/scope_exit.h"
#include "core/shared.h"
#include "core/signal_bus.h"
#include "core/statics.h"
#include "core/time.h"
#include "core/waits.h"
#include "core/workers.h"
#include "support/log_capture.h"
#include "support/test_loop.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Steps = std::vector<std::string>;

struct Ping {
  int Value = 0;
};

/// Writes what happens to it into a list that outlives it. Its own name lies on the heap, so the sanitizer sees any
/// use after its memory went.
class Panel : public Object {
 public:
  Panel(std::string name, Shared<Steps> steps) : _name(std::move(name)), _steps(std::move(steps)) {}

  void Note(std::string_view step) { _steps->push_back(fmt::format("{} {}", _name, step)); }

  Async<int> Load(double seconds) {
    // Runs when the coroutine finishes and also when it is cancelled at the delay, so "released"
    // without "loaded" marks a cancelled load.
    const ScopeExit guard([this] { Note("released"); });
    co_await Delay(seconds);
    Note("loaded");
    co_return 7;
  }

  Async<> Ask(Ref<Panel> service) {
    const ScopeExit guard([this] { Note("released"); });
    // The load is awaited before Note is called, so a cancelled load leaves no "got" line.
    Note(fmt::format("got {}", co_await service->Load(1)));
  }

  Async<> Outlast() {
    // Has to come before the delay: from here on the end of the panel no longer cancels this task,
    // and the memory that Note needs is kept.
    co_await OutliveOwner();
    co_await Delay(1);
    Note("outlasted");
  }

  // Notes the first blink as soon as it starts and waits a frame after each, so Blink(2) goes dark
  // two frames after its start.
  Routine Blink(int times) {
    const ScopeExit guard([this] { Note("dark"); });
    for (int i = 0; i < times; ++i) {
      Note("blink");
      co_await NextFrame();
    }
  }

  Routine BlinkTwice() {
    co_await Blink(2);
    Note("done");
  }

  void OnPing(const Ping& ping) { Note(std::to_string(ping.Value)); }

  RoutineGroup Routines;

 private:
  std::string _name;
  Shared<Steps> _steps;
};

Async<> FailAfter(double seconds) {
  co_await Delay(seconds);
  throw std::runtime_error("broken");
}

class LifetimeTest : public testing::Test {
 protected:
  Owned<Panel> Make(std::string name) { return MakeOwned<Panel>(std::move(name), steps); }

  test::LogCapture log;
  test::TestLoop loop;
  // Must be declared before the panels, whose initializers call Make, which reads it.
  Shared<Steps> steps = MakeShared<Steps>();
  Owned<Panel> a = Make("a");
  Owned<Panel> b = Make("b");
};

TEST_F(LifetimeTest, ADestroyedObjectReadsEmptyAtOnceAndIsFreedWithTheFrame) {
  const Ref<Panel> ref = a.GetRef();
  const std::size_t allocated = Object::AllocatedCount();
  a.Reset();
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Note("late"), MissingObject);
  EXPECT_EQ(Object::AllocatedCount(), allocated);
  loop.Frames();
  EXPECT_EQ(Object::AllocatedCount(), allocated - 1);
}

TEST_F(LifetimeTest, ATaskUnwindsWithItsOwnerWhileTheServiceItAskedRunsOn) {
  // Ask belongs to a, but the load it awaits belongs to b. Destroying a unwinds Ask alone, and the
  // load still finishes at one second.
  const Async<> asking = a->Ask(b.GetRef());
  a.Reset();
  loop.Frames();
  EXPECT_THAT(*steps, ElementsAre("a released"));
  EXPECT_THROW(asking.Result(), Cancelled);

  loop.Seconds(1);
  EXPECT_THAT(*steps, ElementsAre("a released", "b loaded", "b released"));
  EXPECT_THAT(log.Texts(LogType::Exception), IsEmpty());
}

TEST_F(LifetimeTest, CancellationPassesQuietlyToTheAwaiter) {
  a->Ask(b.GetRef()).Forget();
  b.Reset();
  loop.Frames();
  // Destroying b cancels its load first. The cancellation then reaches Ask in a, which unwinds
  // without a log entry.
  EXPECT_THAT(*steps, ElementsAre("b released", "a released"));
  EXPECT_THAT(log.Texts(LogType::Exception), IsEmpty());
}

TEST_F(LifetimeTest, ATaskThatOutlivesItsOwnerKeepsItsMemory) {
  const std::size_t allocated = Object::AllocatedCount();
  a->Outlast().Forget();
  a.Reset();
  loop.Seconds(1);
  EXPECT_THAT(*steps, ElementsAre("a outlasted"));
  // The memory is freed once the task has finished, so keeping it does not leak it.
  EXPECT_EQ(Object::AllocatedCount(), allocated - 1);
}

TEST_F(LifetimeTest, ARestartCancelsThePendingTasksButNotItselfOrLaterOnes) {
  a->Load(0.5).Forget();
  a->Outlast().Forget();
  // The panel is passed as a parameter, which the coroutine keeps a copy of. Captures would stay
  // in the lambda object and go with it at the end of the statement.
  loop.Await([](Ref<Panel> later) -> Async<> {
    co_await CancelOtherTasks();
    co_await later->Load(2);
  }(b.GetRef()));
  // No "a outlasted" appears: outliving an owner does not protect a task from CancelOtherTasks.
  // The load of b starts after that call and runs to its end.
  EXPECT_THAT(*steps, ElementsAre("a released", "b loaded", "b released"));
}

TEST_F(LifetimeTest, ATokenEndsATaskThatWaitsForSomethingElse) {
  CancellationSource source;
  const Async<> task = [](CancellationToken token) -> Async<> {
    co_await CancelWith(token);
    // Nothing completes this, so the token alone can end the task.
    co_await Completion<>().Task();
  }(source.Token());
  source.Renew();
  EXPECT_THROW(loop.Await(task), Cancelled);
}

TEST_F(LifetimeTest, OnlyAnExceptionThatNobodyAwaitsIsLogged) {
  EXPECT_THROW(loop.Await(FailAfter(0.1)), std::runtime_error);
  EXPECT_THAT(log.Texts(LogType::Exception), IsEmpty());

  FailAfter(0.1).Forget();
  // A routine that nobody awaits logs its exception as a forgotten task does, hence "broken"
  // twice.
  loop.Scheduler.StartRoutine([]() -> Routine { co_await FailAfter(0.1); }());
  loop.Seconds(0.1);
  EXPECT_THAT(log.Texts(LogType::Exception), ElementsAre("broken", "broken"));
}

TEST_F(LifetimeTest, AReadyResultDoesNotYield) {
  const auto sum = []() -> Async<int> {
    co_await WaitUntil([] { return true; });
    co_return co_await Async<int>::Completed(2) + co_await Async<int>::Completed(3);
  }();
  // Read without running a frame, which works because none of the awaited results made the task
  // wait.
  EXPECT_EQ(sum.Result(), 5);
}

TEST_F(LifetimeTest, DelaysFollowTheTimeScaleUnlessUnscaled) {
  const auto wait = [](TimeMode mode) -> Async<> { co_await Delay(1, mode); };
  const Async<> scaled = wait(TimeMode::Scaled);
  Time::SetScale(0);
  // The scaled delay stands still at scale 0, so the unscaled one at index 1 wins after one
  // second, which is 30 frames.
  EXPECT_EQ(loop.Await(WhenAny({scaled, wait(TimeMode::Unscaled)})), 1u);
  EXPECT_EQ(Time::Frame(), 30);

  Time::SetScale(2);
  loop.Await(scaled);
  // At double speed the remaining second takes half a second, 15 more frames.
  EXPECT_EQ(Time::Frame(), 45);
}

TEST_F(LifetimeTest, StoppingARoutineUnwindsThoseNestedInIt) {
  const RoutineHandle handle = a->Routines.Start(a->BlinkTwice());
  b->Routines.Start(b->BlinkTwice(), Segment::LateUpdate);
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  loop.Frames(2);
  // Stopping the outer routine unwinds the nested Blink, which gives "a dark" but no "a done". b
  // runs on and reaches both.
  EXPECT_THAT(*steps, ElementsAre("a blink", "b blink", "a dark", "b blink", "b dark", "b done"));
}

TEST_F(LifetimeTest, QueuedCallbacksKeepTheirOrderAndSkipTheDestroyed) {
  Owned<Panel> c = Make("c");
  for (Panel* panel : {c.Get(), a.Get(), b.Get()})
    loop.Scheduler.RunNextFrame({panel, [panel] { panel->Note("called"); }});
  a.Reset();
  loop.Scheduler.EndFrame();
  loop.Frames();
  EXPECT_THAT(*steps, ElementsAre("c called", "b called"));
}

TEST_F(LifetimeTest, AHandlerMayDestroyItselfSubscribeUnsubscribeAndFire) {
  SignalBus bus;
  Owned<Panel> c = Make("c");
  // The raw pointer is copied because a.Get() no longer gives the panel after the Reset.
  bus.Subscribe<Ping>({a.Get(), [&, self = a.Get()] {
                         a.Reset();
                         bus.Unsubscribe(b.Get(), &Panel::OnPing);
                         bus.Subscribe(c.Get(), &Panel::OnPing);
                         bus.Fire(Ping{2});
                         self->Note("still in memory");
                       }});
  bus.Subscribe(b.Get(), &Panel::OnPing);

  // The handler of a unsubscribes b before its turn, so b gets nothing. c joins too late for this
  // signal, but the nested one reaches it as "c 2".
  bus.Fire(Ping{1});
  loop.Frames();
  // Subscribing c again does not double it: the next signal is noted once.
  bus.Subscribe(c.Get(), &Panel::OnPing);
  bus.Fire(Ping{3});
  EXPECT_THAT(*steps, ElementsAre("c 2", "a still in memory", "c 3"));
}

TEST_F(LifetimeTest, AnEventMayBeDestroyedWhileItIsRaised) {
  auto event = std::make_unique<Event<const Ping&>>();
  *event += {a.Get(), [&] { event.reset(); }};
  *event += {b.Get(), &Panel::OnPing};
  (*event)(Ping{});
  // The first handler destroys the event, so b, next in line, is no longer called.
  EXPECT_THAT(*steps, IsEmpty());
}

TEST_F(LifetimeTest, OnTheSimulatedClockWorkersAnswerInTheNextFrame) {
  const auto answer = RunOnWorker([text = std::string("copy")] { return text.size(); });
  // The exception is kept in the task and thrown when its result is read.
  const auto failure = RunOnWorker([] { throw std::runtime_error("broken"); });
  EXPECT_FALSE(answer.IsDone());
  loop.Frames();
  EXPECT_EQ(answer.Result(), 4u);
  EXPECT_THROW(failure.Result(), std::runtime_error);
}

TEST(StaticTest, OnlyThoseThatSaySoSurviveARestart) {
  Static<int> forgotten;
  Static<int, Lifespan::UntilExit> kept;
  *forgotten = *kept = 1;
  ResetStatics(Lifespan::UntilRestart);
  EXPECT_EQ(*forgotten, 0);
  EXPECT_EQ(*kept, 1);
  ResetStatics(Lifespan::UntilExit);
  EXPECT_EQ(*kept, 0);
}

}  // namespace
}  // namespace corvane
