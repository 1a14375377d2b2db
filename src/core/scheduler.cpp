/*
 * Turns clock readings into game time and resumes coroutines whose waits are over. `BeginFrame`
 * advances the time, `TakeFixedStep` splits the scaled time into equal steps, `Run` goes through
 * one segment's queue, which `Poll` fills, and `EndFrame` unwinds and frees. A file-level pointer
 * holds the one scheduler there is. Time-scale holds register with it, and it recomputes the
 * frame's scale from them.
 */
#include "core/scheduler.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "core/log.h"
#include "core/owned.h"
#include "core/time.h"
#include "core/time_scale_hold.h"
#include "core/waits.h"
#include "core/workers.h"

namespace corvane {
namespace {

constexpr double LongestGameFrame = 1.0 / 3;
constexpr double SlowUpdateInterval = 1.0 / 7;

Scheduler* current = nullptr;

Routine CallNextFrame(Callback<void()> action) {
  co_await NextFrame();
  action();
}

}  // namespace

Scheduler::Scheduler(const Clock& clock)
    : _clock(clock), _startSeconds(clock.Seconds()), _workers(std::make_unique<Workers>()) {
  if (current) throw std::logic_error("there is a scheduler already");
  current = this;
}

Scheduler::~Scheduler() {
  // `current` is cleared last, so that coroutines unwinding here can still reach the scheduler.
  CancelEverything();
  _workers.reset();
  EndFrame();
  // A hold that outlives its scheduler has nothing left to undo.
  for (TimeScaleHold* hold : _scaleHolds) hold->_scheduler = nullptr;
  current = nullptr;
}

Scheduler& Scheduler::Current() {
  if (!current) detail::ThrowMissing("Scheduler");
  return *current;
}

bool Scheduler::Exists() {
  return current != nullptr;
}

void Scheduler::BeginFrame() {
  if (_clock.IsSimulated()) _workers->WaitUntilIdle();

  const double now = _clock.Seconds() - _startSeconds;
  const double unscaledDelta = now - _time.UnscaledElapsed;
  const bool rested = std::exchange(_rested, false);
  // Game time takes in at most a third of a second per frame, except after a rest: a 2 s gap at
  // scale 1 gives a `Delta` of 1/3, while `UnscaledDelta` is 2.
  const double delta = (rested ? unscaledDelta : std::min(unscaledDelta, LongestGameFrame)) * _time.Scale;
  ++_time.Frame;
  _time.UnscaledDelta = static_cast<float>(unscaledDelta);
  _time.UnscaledElapsed = now;
  _time.Delta = static_cast<float>(delta);
  _time.Elapsed += delta;
  // Fixed steps skip what exceeds that limit. After a 10 s rest at scale 1 they start 1/3 s behind
  // `Elapsed` instead of 10 s.
  if (rested) _fixedTime = std::max(_fixedTime, _time.Elapsed - LongestGameFrame * _time.Scale);

  Log::DeliverMessagesOfOtherThreads();
  _workers->DeliverResults();
}

bool Scheduler::TakeFixedStep() {
  // A remainder shorter than one step stays for later frames.
  if (_fixedTime + Time::FixedDelta > _time.Elapsed) return false;
  _fixedTime += Time::FixedDelta;
  return true;
}

void Scheduler::Run(Segment segment) {
  if (segment == Segment::SlowUpdate) {
    if (_time.UnscaledElapsed < _nextSlowUpdate) return;
    // Counted from this pass, not from when it was due, so a late pass is not followed by extra
    // ones to catch up.
    _nextSlowUpdate = _time.UnscaledElapsed + SlowUpdateInterval;
  }

  // Waits that begin during the pass are left to the next one, behind those that are still waiting.
  auto& queue = _polled[static_cast<std::size_t>(segment)];
  std::vector<Polled> waiting;
  for (Polled& polled : std::exchange(queue, {})) {
    // Checked first, as `Wait` may point into a frame that is gone once the resumer has lapsed.
    if (!polled.Coroutine.IsPending()) continue;
    if (polled.Coroutine.IsCancelled() || polled.Wait->IsOver()) {
      polled.Coroutine.Resume();
    } else {
      waiting.push_back(std::move(polled));
    }
  }
  std::ranges::move(queue, std::back_inserter(waiting));
  queue = std::move(waiting);
}

void Scheduler::EndFrame() {
  // Unwinding may destroy objects, and freeing objects may cancel coroutines.
  while (detail::Task::UnwindCancelled() || detail::ReleaseRetiredObjects()) {
  }
}

void Scheduler::RunFrame() {
  BeginFrame();
  while (TakeFixedStep()) Run(Segment::FixedUpdate);
  for (const Segment segment : {Segment::Update, Segment::SlowUpdate, Segment::LateUpdate, Segment::EndOfFrame}) {
    Run(segment);
  }
  EndFrame();
}

double Scheduler::NextDueSeconds() const {
  double due = std::numeric_limits<double>::infinity();
  for (const std::vector<Polled>& queue : _polled) {
    for (const Polled& polled : queue) {
      if (!polled.Coroutine.IsPending()) continue;
      // A cancelled coroutine is due at once, whatever its wait says, so that it can unwind.
      if (polled.Coroutine.IsCancelled()) return _time.UnscaledElapsed;
      due = std::min(due, polled.Wait->DueSeconds());
    }
  }
  return due;
}

RoutineHandle Scheduler::StartRoutine(Routine routine, Segment segment) {
  return _routines.Start(std::move(routine), segment);
}

void Scheduler::StopAllRoutines() {
  _routines.StopAll();
}

void Scheduler::RunNextFrame(Callback<void()> action) {
  StartRoutine(CallNextFrame(std::move(action)), Segment::LateUpdate);
}

void Scheduler::CancelEverything() {
  // Unwinding can run code that starts further coroutines, so all are marked again until a round
  // finds nothing to unwind or free.
  do {
    detail::Task::CancelEverything();
  } while (detail::Task::UnwindCancelled() || detail::ReleaseRetiredObjects());
}

void Scheduler::Poll(PolledWait& wait, Resumer resumer, Segment segment) {
  _polled[static_cast<std::size_t>(segment)].push_back({&wait, std::move(resumer)});
}

void Scheduler::SetTimeScale(float scale) {
  _unheldScale = std::max(scale, 0.0f);
  ApplyTimeScale();
}

void Scheduler::ApplyTimeScale() {
  float scale = _unheldScale;
  // Holds multiply: two of 0.5 over an unheld scale of 2 give 0.5, and a hold of 0 stops game
  // time.
  for (const TimeScaleHold* hold : _scaleHolds) scale *= hold->_scale;
  _time.Scale = scale;
}

void TimeScaleHold::Set(float scale) {
  Scheduler& scheduler = Scheduler::Current();
  if (_scheduler != &scheduler) {
    Release();
    _scheduler = &scheduler;
    scheduler._scaleHolds.push_back(this);
  }
  _scale = std::max(scale, 0.0f);
  scheduler.ApplyTimeScale();
}

void TimeScaleHold::Release() {
  if (!_scheduler) return;
  std::erase(_scheduler->_scaleHolds, this);
  // Already off the list, this hold no longer counts in the recomputed scale.
  std::exchange(_scheduler, nullptr)->ApplyTimeScale();
  _scale = 1;
}

}  // namespace corvane
