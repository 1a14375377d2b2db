#include "engine/scene/engine.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>

#include "core/log.h"
#include "core/statics.h"
#include "core/workers.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/system.h"
#include "engine/scene/update_lists.h"

namespace corvane::engine {
namespace {

// Paces and measures frames. Game time comes from the scheduler's clock alone.
using Stopwatch = std::chrono::steady_clock;

Engine* current = nullptr;

// A rest ends at the latest after this long: for what changes on another thread without waking the loop, such as a
// pushed message on a socket, or a counter that a component keeps by hand.
constexpr double LongestRestSeconds = 0.5;

}  // namespace

Engine::Engine(const Clock& clock, WindowOptions window) : _window(std::move(window)), _scheduler(clock) {
  current = this;
  _scheduler.GetWorkers().SetOnDone([&window = _window] { window.Wake(); });
  try {
    detail::StartSystems();
  } catch (...) {
    detail::StopSystems();
    current = nullptr;
    throw;
  }
}

Engine::~Engine() {
  Quit();
  Scenes().DestroyEverything();
  _scheduler.CancelEverything();
  ResetStatics(Lifespan::UntilExit);
  // What the statics owned is freed while the systems that it may use are still there.
  _scheduler.CancelEverything();
  detail::StopSystems();
  current = nullptr;
}

Engine* Engine::Running() {
  return current;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("No engine is running");
  return *current;
}

void Engine::Run() {
  for (auto due = Stopwatch::now(); !_quitting;) {
    RunFrame();
    if (_quitting) break;
    if (const std::optional<double> until = _window.IsHeadless() ? std::nullopt : RestUntil()) {
      Rest(*until);
      due = Stopwatch::now();
      continue;
    }
    // A late frame moves the schedule, so that it is not followed by a burst.
    due = std::max(due + Stopwatch::duration(std::chrono::seconds(1)) / _frameRate, Stopwatch::now());
    std::this_thread::sleep_until(due);
  }
}

std::optional<double> Engine::RestUntil() const {
  if (!_input.empty() || _paused) return std::nullopt;
  const double now = _scheduler.UnscaledNow();
  const double due = std::min({_nextFrameDue, _scheduler.NextDueSeconds(), now + LongestRestSeconds});
  // Within a frame's length the usual pace serves as well.
  if (due <= now + 1.0 / _frameRate) return std::nullopt;
  return due;
}

void Engine::Rest(double until) {
  _window.WaitForEvents(until - _scheduler.UnscaledNow());
  // The time of the rest passes in a frame of its own, before any input that ended it: what that input starts then
  // begins from a frame's length, as it would have at the usual pace.
  _scheduler.TakeRestedTime();
  _holdsInput = true;
  RunFrame();
  _holdsInput = false;
}

void Engine::RunFrame() {
  const auto start = Stopwatch::now();
  _nextFrameDue = std::numeric_limits<double>::infinity();
  _scheduler.BeginFrame();
  Log::Guard([this] { ReadInput(); });
  detail::RunSystems(&System::OnInput);
  RunLogic();
  detail::RunSystems(&System::OnLayout);
  _frameWorkSeconds = std::chrono::duration<double>(Stopwatch::now() - start).count();
  if (!_window.IsHeadless() && !_paused) detail::RunSystems(&System::OnDraw);
  _scheduler.Run(Segment::EndOfFrame);
  detail::RunSystems(&System::OnFrameEnd);
  Scenes().DestroyPending();
  _scheduler.EndFrame();
}

void Engine::RunLogic() {
  UpdateLists& components = GetSystem<UpdateLists>();
  while (_scheduler.TakeFixedStep()) {
    components.RunFixedUpdate();
    _scheduler.Run(Segment::FixedUpdate);
  }
  components.RunUpdate();
  _scheduler.Run(Segment::Update);
  _scheduler.Run(Segment::SlowUpdate);
  detail::RunSystems(&System::OnAnimate);
  components.RunLateUpdate();
  _scheduler.Run(Segment::LateUpdate);
  components.RunStart();
  // What was destroyed in this frame is neither laid out nor drawn beside its replacement.
  Scenes().DestroyPending();
}

void Engine::ReadInput() {
  using Kind = InputEvent::Kind;
  if (_holdsInput) {
    _input.clear();
    return;
  }
  _input = _window.PollEvents();
  for (const InputEvent& event : _input) {
    if (event.Type == Kind::FocusGained || event.Type == Kind::FocusLost) {
      FocusChanged(event.Type == Kind::FocusGained);
    } else if (event.Type == Kind::Paused || event.Type == Kind::Resumed) {
      _paused = event.Type != Kind::Resumed;
      Paused(_paused);
    } else if (event.Type == Kind::LowMemory) {
      LowMemory();
    } else if (event.Type == Kind::Quit) {
      Quit();
    }
  }
}

void Engine::Draw() {
  detail::RunSystems(&System::OnLayout);
  _redrawing = true;
  detail::RunSystems(&System::OnDraw);
  _redrawing = false;
}

void Engine::Quit() {
  if (!std::exchange(_quitting, true)) Log::Guard(Quitting);
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
  _frameRate = std::max(framesPerSecond, 1);
}

}  // namespace corvane::engine
