/*
 * Runs tweens on a test engine and checks their values, their ends and what cancels them. Many of
 * the tests use a Counter, whose tween writes Value and raises Completions when it completes, so a
 * cancelled one leaves the count as it was. Time moves when a test calls Seconds or awaits.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/owned.h"
#include "core/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

struct Counter : Object {
  Tween Count(float seconds) {
    return Tween::Value(this, 0, 10, seconds, &Counter::Set).OnComplete({this, [this] { ++Completions; }});
  }
  Async<bool> Await(Tween tween) { co_return co_await tween; }
  void Set(float value) { Value = value; }

  // Outside the 0 to 10 of the tween, so it shows that nothing has been written yet.
  float Value = -1;
  int Completions = 0;
};

class TweenTest : public testing::Test {
 protected:
  test::TestEngine _game;
  Owned<Counter> _counter = MakeOwned<Counter>();
};

TEST_F(TweenTest, WaitsEasesAndEndsExactlyOnce) {
  const Tween tween = _counter->Count(1).After(0.5f).Eased(Ease::OutQuad);
  _game.Seconds(0.4);
  EXPECT_EQ(_counter->Value, -1);
  // This reaches 1 s, halfway through the tween after its 0.5 s delay. OutQuad gives 0.75 there,
  // hence 7.5.
  _game.Seconds(0.6);
  EXPECT_NEAR(_counter->Value, 7.5f, 0.01f);
  _game.Seconds(0.5);
  EXPECT_EQ(_counter->Value, 10);
  EXPECT_FALSE(tween.IsRunning());
  tween.Complete();
  _game.Seconds(1);
  EXPECT_EQ(_counter->Completions, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused) {
  Time::SetScale(0);
  const Tween scaled = _counter->Count(0.2f);
  const Tween unscaled = _counter->Count(0.2f).Unscaled();
  _game.Seconds(1);
  EXPECT_TRUE(scaled.IsRunning());
  EXPECT_FALSE(unscaled.IsRunning());
}

TEST_F(TweenTest, AwaitingTellsCompletionFromCancellation) {
  EXPECT_TRUE(_game.Await(_counter->Await(_counter->Count(0.2f))));
  const auto waiting = _counter->Await(_counter->Count(1).PingPong());
  // Five legs of 1 s are done and the sixth runs down from 10, so 0.2 s into it the value is 8.
  _game.Seconds(5.2);
  EXPECT_NEAR(_counter->Value, 8, 0.01f);
  Tween::CancelAll();
  EXPECT_FALSE(_game.Await(waiting));
  EXPECT_EQ(_counter->Completions, 1);
}

TEST_F(TweenTest, APropertyStartsFromItsValueAfterTheDelay) {
  const Ref<CanvasGroup> group = _game.Build("<CanvasGroup alpha='0'/>").GetComponent<CanvasGroup>();
  Tween::Alpha(group, 1, 0.2f);
  // The start is read when the delay ends and the first tween has reached 1, so at 0.8 s the value
  // is halfway down. Read at once, the start would be 0.
  Tween::Alpha(group->Node(), 0, 1).After(0.3f);
  _game.Seconds(0.8);
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.01f);
}

TEST_F(TweenTest, AnObjectTakesTheTweensOfItsComponentsWithIt) {
  SceneObject& kept = SceneObject::Create("kept");
  SceneObject& doomed = SceneObject::Create("doomed");
  const Tween cancelled = Tween::Scale(kept.GetTransform(), 2, 1);
  const Tween orphan = Tween::Scale(doomed, 2, 0.1f).OnComplete({_counter.Get(), [this] { ++_counter->Completions; }});
  Tween::Cancel(kept);
  EXPECT_FALSE(cancelled.IsRunning());
  EXPECT_TRUE(Tween::IsTweening(doomed));
  doomed.DestroyNow();
  _game.Seconds(1);
  EXPECT_FALSE(orphan.IsRunning());
  EXPECT_EQ(_counter->Completions, 0);
}

TEST_F(TweenTest, AListenerMayCancelStartAndThrow) {
  const test::LogCapture log;
  Tween::Value(_counter.Get(), 0, 1, 1, [] { throw std::runtime_error("broken"); });
  // Made before the last Count and due at the same time, this cancels that tween before it can
  // complete. The one it starts itself gives the single completion.
  Tween::DelayedCall(_counter.Get(), 0.1f, [this] {
    Tween::Cancel(*_counter);
    _counter->Count(0.1f);
  });
  _counter->Count(0.1f);
  _game.Seconds(1);
  EXPECT_EQ(_counter->Completions, 1);
  EXPECT_THAT(log.Texts(LogType::Exception), testing::SizeIs(1));
}

}  // namespace
}  // namespace corvane::engine
