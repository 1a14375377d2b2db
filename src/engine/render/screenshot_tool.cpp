/*
 * On a key press or an operation call, has the render system draw the present state, then resizes
 * the picture and saves it under a free name.
 */
#include "engine/render/screenshot_tool.h"

#include <fmt/format.h>

#include "core/log.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"

namespace corvane::engine {

CORVANE_COMPONENT(ScreenshotTool);

void ScreenshotTool::Describe(Fields<ScreenshotTool>& f) {
  f.Base<Component>();
  f("renderSizeMultiplier", &ScreenshotTool::RenderSizeMultiplier);
  f("captureSizeMultiplier", &ScreenshotTool::CaptureSizeMultiplier);
  f.Operation("Capture", &ScreenshotTool::Capture);
}

std::filesystem::path ScreenshotTool::Capture() {
  const Bitmap drawn = GetSystem<RenderSystem>().TakePicture(RenderSizeMultiplier > 0 ? RenderSizeMultiplier : 1);
  // A 1280x720 window with a capture multiplier of 2 gives 2560x1440, whatever size was drawn.
  const glm::ivec2 size = Engine::Current().GetWindow().Size() * std::max(CaptureSizeMultiplier, 1);
  const Bitmap picture = glm::ivec2(drawn.Width, drawn.Height) == size ? drawn : drawn.Resized(size.x, size.y);
  std::filesystem::path file;
  // The path starts empty, which forces the first pass; with 1 and 2 taken, the loop ends at 3.
  for (int n = 1; file.empty() || std::filesystem::exists(file); ++n)
    file = Folder / fmt::format("screenshot-{}.png", n);
  // A failed save throws, so a returned path was written.
  if (const auto saved = picture.SavePng(file); !saved) throw std::runtime_error(saved.error());
  Log::Info("Screenshot: {} ({}x{})", file.string(), picture.Width, picture.Height);
  return file;
}

void ScreenshotTool::Update() {
  if (Input::Current().WasPressed(CaptureKey)) Capture();
}

}  // namespace corvane::engine
