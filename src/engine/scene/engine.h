#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "core/clock.h"
#include "core/event.h"
#include "core/scheduler.h"
#include "engine/render/input_event.h"
#include "engine/render/window.h"

namespace corvane::engine {

/// The running engine: the window, the scheduler, every System, and the frame that drives them (see system.h for its
/// order). There is one at a time, on the main thread, owned by the program or by a test. When it goes, it destroys
/// every scene object, cancels every task and resets the statics.
class Engine {
 public:
  static constexpr int DefaultFrameRate = 30;

  /// Throws GraphicsUnavailable.
  Engine(const Clock& clock, WindowOptions window);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Throws when there is none.
  static Engine& Current();
  /// Null when there is none, as in tests of services alone.
  static Engine* Running();

  /// Runs frames at the target rate until Quit. While nothing moves it rests: no frame is run until an input, a
  /// worker's result, a coroutine's timer or a frame asked for is due.
  void Run();
  /// One frame; drawn unless the window is headless. On a simulated clock, advance that first.
  void RunFrame();
  /// Lays out and draws the present state without letting time pass, whether or not it has changed.
  void Draw();
  /// Within Draw: the picture is wanted even where it shows nothing new.
  bool IsRedrawing() const { return _redrawing; }

  /// Asks for the next frame at the target rate. Whatever moves, or changes the picture, or waits for something that
  /// arrives without an input, calls it in each frame; the picture's own change asks by itself.
  void RequestFrame() { _nextFrameDue = 0; }
  /// Asks for a frame by then, in seconds of Time::UnscaledElapsed: a blink's next change. Asked anew in each frame.
  void RequestFrameAt(double unscaledSeconds) { _nextFrameDue = std::min(_nextFrameDue, unscaledSeconds); }

  /// After a frame: until when the loop may rest, in seconds of Time::UnscaledElapsed, or none while something moves,
  /// input came, or a frame was asked for. Headless, where nothing is drawn, a changing picture asks for nothing.
  std::optional<double> RestUntil() const;

  /// Ends Run after this frame.
  void Quit();
  bool IsQuitting() const { return _quitting; }

  int TargetFrameRate() const { return _frameRate; }
  void SetTargetFrameRate(int framesPerSecond);

  Window& GetWindow() { return _window; }
  /// This frame's raw input, for System::OnInput.
  std::span<const InputEvent> InputEvents() const { return _input; }
  /// Processor time of the last frame, without drawing.
  double FrameWorkSeconds() const { return _frameWorkSeconds; }

  /// The application went to the background (true) or came back.
  Event<bool> Paused;
  Event<bool> FocusChanged;
  Event<> LowMemory;
  /// Raised once, before anything is torn down.
  Event<> Quitting;

 private:
  void ReadInput();
  void RunLogic();
  void Rest(double until);

  Window _window;
  Scheduler _scheduler;
  std::vector<InputEvent> _input;
  double _frameWorkSeconds = 0;
  double _nextFrameDue = 0;
  bool _holdsInput = false;
  bool _redrawing = false;
  int _frameRate = DefaultFrameRate;
  bool _quitting = false;
  bool _paused = false;
};

}  // namespace corvane::engine
