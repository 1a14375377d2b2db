#include "engine/scene/engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "core/log.h"
#include "core/statics.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/system.h"
#include "engine/scene/update_lists.h"

namespace corvane::engine {
namespace {

// Paces and measures frames. Game time comes from the scheduler's clock alone.
using Stopwatch = std::chrono::steady_clock;

Engine* current = nullptr;

}  // namespace

Engine::Engine(const Clock& clock, WindowOptions window) : _window(std::move(window)), _scheduler(clock) {
  current = this;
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

Engine& Engine::Current() {
  if (!current) throw std::logic_error("No engine is running");
  return *current;
}

void Engine::Run() {
  for (auto due = Stopwatch::now(); !_quitting; std::this_thread::sleep_until(due)) {
    RunFrame();
    // A late frame moves the schedule, so that it is not followed by a burst.
    due = std::max(due + Stopwatch::duration(std::chrono::seconds(1)) / _frameRate, Stopwatch::now());
  }
}

void Engine::RunFrame() {
  const auto start = Stopwatch::now();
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
  detail::RunSystems(&System::OnDraw);
}

void Engine::Quit() {
  if (!std::exchange(_quitting, true)) Log::Guard(Quitting);
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
  _frameRate = std::max(framesPerSecond, 1);
}

}  // namespace corvane::engine
