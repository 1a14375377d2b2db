#include "engine/render/window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <utility>

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/assets/resources.h"
#include "engine/render/bitmap.h"
#include "engine/render/event_translator.h"

namespace corvane::engine {
namespace {

constexpr glm::ivec2 SmallestSize{480, 270};

Window* currentWindow = nullptr;

[[noreturn]] void Fail(std::string_view sentence) {
  throw GraphicsUnavailable(fmt::format("{} ({})", sentence, SDL_GetError()));
}

// Without the file, the desktop's default icon stays.
void ShowIcon(SDL_Window* window) {
  const auto file = Resources::Find("icon.png");
  if (!file) return;
  auto icon = Bitmap::Load(*file);
  if (!icon) return;
  const int pixelBytes = BytesPerPixel(icon->Format);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon->Pixels.data(), icon->Width, icon->Height, 8 * pixelBytes, icon->Width * pixelBytes, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// Whether the current context draws to a pixel buffer. A context that the window library made some other way has no
// such surface.
bool SurfaceIsPixelBuffer() {
  EGLDisplay display = eglGetCurrentDisplay();
  EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  // Only a pixel buffer answers this.
  EGLint largest = -1;
  return eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest) && largest != -1;
}

// Of the current context's surface: a pixel buffer, which presenting leaves as it is, or a window whose driver agrees
// to keep its picture. A context that the window library made some other way has no such surface and keeps nothing.
bool SurfaceKeepsFrames(bool isPixelBuffer) {
  if (isPixelBuffer) return true;
  EGLDisplay display = eglGetCurrentDisplay();
  EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED)) return true;
  // The refusal is no fault of the game's, and must not be found by a later error check.
  eglGetError();
  return false;
}

}  // namespace

/// The system's side of the window: the window itself and its context.
struct Window::Native {
  SDL_Window* Handle = nullptr;
  SDL_GLContext Context = nullptr;
  EventTranslator Translator;
  /// Whether the window library can sleep until an event; one that draws to nowhere hears only what the game posts.
  bool WaitsForEvents = true;
  Uint32 WakeEvent = 0;
  std::mutex WakeMutex;
  std::condition_variable WakeSignal;
  bool IsWoken = false;

  ~Native() {
    if (Context) SDL_GL_DeleteContext(Context);
    if (Handle) SDL_DestroyWindow(Handle);
  }

  void Open(const WindowOptions& options) {
    if (options.Headless) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // Nobody would read the Quit event that a signal is turned into.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("The game found no display to open its window on.");
    // Without a display the library falls back on drawing to nowhere, which would look like a hang.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      throw GraphicsUnavailable("The game found no display to open its window on.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // The driver stays loaded until the process ends: unloading it is slow, and leaks what its statics hold.
    [[maybe_unused]] static const bool isDriverPinned = SDL_GL_LoadLibrary(nullptr) == 0;

    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Headless) flags |= SDL_WINDOW_HIDDEN;
    if (options.Fullscreen && !options.Headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Without a window the frames go to pictures of the renderer's own, and the hidden window's surface, which a
    // software driver keeps in this process at full size, is never drawn: a pixel does.
    const glm::ivec2 size = options.Headless ? glm::ivec2(1) : options.Size;
    Handle =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (Handle) Context = SDL_GL_CreateContext(Handle);
    if (!Context) Fail("The game needs OpenGL ES 3.0, which this machine's graphics driver does not offer.");

    if (!options.Headless) {
      ShowIcon(Handle);
      SDL_SetWindowMinimumSize(Handle, SmallestSize.x, SmallestSize.y);
    }
    // Shows a late frame at once, where the driver can, rather than a whole refresh later.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    WaitsForEvents = driver != "offscreen" && driver != "dummy";
    WakeEvent = SDL_RegisterEvents(1);
  }

  glm::ivec2 Points() const {
    glm::ivec2 points;
    SDL_GetWindowSize(Handle, &points.x, &points.y);
    return points;
  }
};

Window::Window(WindowOptions options) : _options(std::move(options)), _size(glm::max(_options.Size, 1)) {
  if (currentWindow) throw std::logic_error("A window is open already.");
  if (!IsHeadless()) {
    RequireGraphics();
    ReadSize();
  }
  currentWindow = this;
}

Window::~Window() {
  currentWindow = nullptr;
}

Window* Window::Current() {
  return currentWindow;
}

void Window::ShowFatalMessage(const std::string& title, const std::string& message) {
  SDL_Window* parent = Current() != nullptr ? Current()->_native->Handle : nullptr;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), parent);
}

glm::ivec2 Window::ScreenSize() {
  return currentWindow ? currentWindow->Size() : WindowOptions().Size;
}

void Window::Resize(glm::ivec2 size) {
  _size = glm::max(size, 1);
  if (IsHeadless()) return;
  SDL_SetWindowSize(_native->Handle, _size.x, _size.y);
  ReadSize();
}

void Window::SetFullscreen(bool fullscreen) {
  _options.Fullscreen = fullscreen;
  if (!IsHeadless()) SDL_SetWindowFullscreen(_native->Handle, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::AllowSleep(bool allow) {
  if (IsHeadless()) return;
  allow ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events = std::exchange(_posted, {});
  if (IsHeadless()) return events;
  for (SDL_Event native; SDL_PollEvent(&native);) {
    // At once, since the pointer positions that follow count from the new bottom edge.
    if (native.type == SDL_WINDOWEVENT) {
      ReadSize();
      _exposed = true;
    }
    if (auto event = _native->Translator.Translate(native)) events.push_back(std::move(*event));
  }
  return events;
}

void Window::WaitForEvents(double seconds) {
  if (IsHeadless() || !_posted.empty() || !(seconds > 0)) return;
  const auto timeout = std::chrono::duration<double>(std::min(seconds, 3600.0));
  Native& native = *_native;
  if (native.WaitsForEvents) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(timeout.count() * 1000)));
  } else {
    std::unique_lock lock(native.WakeMutex);
    native.WakeSignal.wait_for(lock, timeout, [&] { return native.IsWoken; });
  }
  const std::scoped_lock lock(native.WakeMutex);
  native.IsWoken = false;
}

void Window::Wake() {
  if (IsHeadless()) return;
  Native& native = *_native;
  {
    const std::scoped_lock lock(native.WakeMutex);
    native.IsWoken = true;
  }
  native.WakeSignal.notify_one();
  if (native.WaitsForEvents && native.WakeEvent != Uint32(-1)) {
    SDL_Event event{};
    event.type = native.WakeEvent;
    SDL_PushEvent(&event);
  }
}

void Window::Post(InputEvent event) {
  _posted.push_back(std::move(event));
}

void Window::StartTextInput(const Rect& field) {
  _textInput = true;
  if (IsHeadless()) return;
  const float scale = float(_native->Points().x) / float(_size.x);
  SDL_Rect area{int(field.X * scale), int((_size.y - field.YMax()) * scale), int(field.Width * scale),
                int(field.Height * scale)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

bool Window::HasScreenKeyboard() const {
  if (_screenKeyboard) return *_screenKeyboard;
  return !IsHeadless() && SDL_HasScreenKeyboardSupport() == SDL_TRUE;
}

void Window::StopTextInput() {
  _textInput = false;
  if (!IsHeadless()) SDL_StopTextInput();
}

std::string Window::Clipboard() const {
  if (IsHeadless()) return _headlessClipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
  if (IsHeadless()) {
    _headlessClipboard = text;
  } else {
    SDL_SetClipboardText(text.c_str());
  }
}

void Window::RequireGraphics() {
  if (_native) return;
#ifdef __GLIBC__
  // A software driver keeps every texture and picture in this process. The C library maps a block of its own only above
  // a threshold that rises with each large block freed; below it, blocks come from the heap and stay resident after
  // they are freed. A fixed threshold lets the driver's large blocks go back to the system, and the blocks of a tenth
  // of a megabyte and more that a battle takes and frees all along no longer leave the heap in holes that nothing fits.
  constexpr int LargeBlockBytes = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
  // A software driver gathers what it is to draw in blocks of 64 KB until it is handed the frame, and frees them one by
  // one once they are drawn. With the mapping threshold fixed, the heap would give its top back to the system at each
  // block freed past 128 KB, every call interrupting the processors that the driver's threads run on, and take the
  // same pages again as the next frames are gathered. A few megabytes kept free at the top cost nothing at the peak,
  // where the heap is full.
  constexpr int KeptTopBytes = 8 << 20;
  mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
#endif
  auto native = std::make_unique<Native>();
  native->Open(_options);
  _native = std::move(native);
  const bool isPixelBuffer = SurfaceIsPixelBuffer();
  _keepsFrames = SurfaceKeepsFrames(isPixelBuffer);
#ifdef __GLIBC__
  // Presenting a pixel buffer hands the driver nothing: it gathers frame after frame, up to some 36 MB, and draws them
  // all at once when it holds no more, every second or two while the interface changes in part. Given back each time,
  // those pages were faulted in and cleared again for the next frames, and giving them back interrupted the driver's
  // threads. Handing the driver every few frames instead wakes its threads more often, which costs more than it
  // saves. What one gathering takes stays at the top; a scene's load gives it back (ReturnFreeMemory), as before.
  constexpr int GatheredFramesBytes = 40 << 20;
  if (isPixelBuffer) mallopt(M_TRIM_THRESHOLD, GatheredFramesBytes);
#endif
}

void Window::Present() {
  if (!IsHeadless()) SDL_GL_SwapWindow(_native->Handle);
}

void Window::ReadSize() {
  SDL_GL_GetDrawableSize(_native->Handle, &_size.x, &_size.y);
  _size = glm::max(_size, 1);
  _native->Translator.SetSize(_native->Points(), _size);
}

}  // namespace corvane::engine

#ifdef CORVANE_DEVELOPMENT
// The desktop's message bus, which the window library opens, leaks a buffer that is not ours to free.
extern "C" const char*
__lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the sanitizer asks for it
  return "leak:libdbus-1.so\n";
}
#endif
