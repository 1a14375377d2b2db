#pragma once

#include <filesystem>

#include "engine/render/input_event.h"
#include "engine/scene/component.h"

namespace corvane::engine {

/// Saves what the window shows as a PNG file, on its key or its Capture operation. The scene is drawn at the render
/// multiplier times the window's size and saved at the capture multiplier times it, so a render multiplier above the
/// capture one smooths the picture and a capture multiplier above it enlarges it. Main thread.
class ScreenshotTool final : public Component {
 public:
  static void Describe(Fields<ScreenshotTool>& f);

  /// Returns the file written, "screenshot-N.png" with the first N not yet taken in `Folder`.
  std::filesystem::path Capture();
  /// Both multipliers of 0 or below count as 1.
  float RenderSizeMultiplier = 1;
  int CaptureSizeMultiplier = 1;
  /// Where the files go; the working folder when empty.
  std::filesystem::path Folder;
  Key CaptureKey = Key::F12;

 private:
  void Update() override;
};

}  // namespace corvane::engine
