#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/input_event.h"
#include "engine/render/rect.h"

namespace corvane::engine {

struct WindowOptions {
  std::string Title;
  /// In the desktop's points; in pixels when headless.
  glm::ivec2 Size{1280, 720};
  bool Fullscreen = false;
  /// Shows nothing, hears only posted events, keeps a clipboard of its own, and starts the graphics driver only when
  /// a picture is first drawn.
  bool Headless = false;
};

/// The machine cannot draw the game. The message is written for the player.
class GraphicsUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game's one window, with its graphics context, raw input and clipboard. Owned by whoever runs the frame loop, and
/// outlives the FrameRenderer that draws into it. Main thread only.
class Window {
 public:
  /// Throws GraphicsUnavailable without a display or OpenGL ES 3.
  explicit Window(WindowOptions options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The open window; null when there is none, as in most unit tests.
  static Window* Current();
  /// The open window's size in pixels; 1280x720 when there is none.
  static glm::ivec2 ScreenSize();
  /// Tells the player, in a box of the desktop's own, why the game cannot go on; with or without a window. Does nothing
  /// where there is no desktop.
  static void ShowFatalMessage(const std::string& title, const std::string& message);

  bool IsHeadless() const { return _options.Headless; }
  /// In real pixels, as of the last PollEvents or Resize.
  glm::ivec2 Size() const { return _size; }
  /// The part of the screen, in pixels, that no notch or rounded corner hides.
  Rect SafeArea() const { return {0, 0, float(_size.x), float(_size.y)}; }
  void Resize(glm::ivec2 size);
  void SetFullscreen(bool fullscreen);
  /// Whether the screen may dim and lock while the game is idle.
  void AllowSleep(bool allow);

  /// What has happened since the last call, in order. Called once a frame.
  std::vector<InputEvent> PollEvents();
  /// Sleeps until an event is waiting, Wake is called, or the seconds are over. Headless, returns at once.
  void WaitForEvents(double seconds);
  /// Ends a WaitForEvents from any thread: a worker's result is waiting.
  void Wake();
  /// Whether the desktop has asked for the window to be drawn again since the last call, its last frame lost.
  bool TakeExposed() { return std::exchange(_exposed, false); }
  /// Queues an event as if the player had caused it.
  void Post(InputEvent event);

  /// Turns Text events on, and the on-screen keyboard where there is one. `field` is the edited area in pixels.
  void StartTextInput(const Rect& field);
  void StopTextInput();
  bool IsTextInputActive() const { return _textInput; }
  /// Whether text input brings up a keyboard on the screen, which may cover the field. A test may say so.
  bool HasScreenKeyboard() const;
  void SetHasScreenKeyboard(std::optional<bool> has) { _screenKeyboard = has; }

  std::string Clipboard() const;
  void SetClipboard(const std::string& text);

  /// For the FrameRenderer: makes the graphics context when there is none yet. Throws GraphicsUnavailable.
  void RequireGraphics();
  /// For the FrameRenderer: shows what was drawn.
  void Present();
  /// Whether what was drawn stays in the window once presented, so that the next frame may draw only what changed
  /// straight into it. Elsewhere the last frame is lost once presented.
  bool KeepsFrames() const { return _keepsFrames; }

 private:
  struct Native;

  void ReadSize();

  WindowOptions _options;
  glm::ivec2 _size;
  std::unique_ptr<Native> _native;
  std::vector<InputEvent> _posted;
  std::string _headlessClipboard;
  std::optional<bool> _screenKeyboard;
  bool _textInput = false;
  bool _exposed = false;
  bool _keepsFrames = false;
};

}  // namespace corvane::engine
