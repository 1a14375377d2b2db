// Helpers of the artists' test scenes that act on the engine alone: screenshots at a chosen resolution, and a bar that
// follows the loading of the game's resident scene.
#include "core/routine.h"
#include "core/text.h"
#include "core/waits.h"
#include "engine/render/screenshot_tool.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/app/host.h"
#include "platform/platform_services.h"

namespace corvane::devtools {
namespace {

/// Sets the multipliers of the scene's screenshot tool from a field, and keeps the field within what it allows.
class AutomaticScreenshotTaker final : public engine::Component {
 public:
  static constexpr int LargestMultiplier = 10;

  static void Describe(Fields<AutomaticScreenshotTaker>& f) {
    f("screenshotTool", &AutomaticScreenshotTaker::_screenshotTool).Required();
    f("multiplier", &AutomaticScreenshotTaker::_multiplier).Required();
    f.Operation("ScreenshotResolutionUpdate", &AutomaticScreenshotTaker::ScreenshotResolutionUpdate);
  }

 private:
  void Awake() override { _screenshotTool->Folder = app::Host::Current().Platform().DataFolder / "screenshots"; }

  void ScreenshotResolutionUpdate() {
    const std::string text = _multiplier->Text();
    if (const std::optional<float> render = ParseFloat(text)) _screenshotTool->RenderSizeMultiplier = *render;
    const std::optional<int> capture = ParseInt(text);
    if (!capture) return;
    _screenshotTool->CaptureSizeMultiplier = *capture;
    // The field tells the tool again, so that the corrected value is the one in use.
    if (*capture > LargestMultiplier) {
      _multiplier->SetText(std::to_string(LargestMultiplier));
    } else if (*capture < 0) {
      _multiplier->SetText("1");
    }
  }

  Ref<engine::ScreenshotTool> _screenshotTool;
  Ref<engine::InputField> _multiplier;
};

/// Loads the game's resident scene beside the present one at its button's press, and shows how far it has come as a
/// radial fill.
class BattleResourceLoadingTestComponentForTestingWithReallyLongName final : public engine::Component {
 public:
  static constexpr int ResidentScene = 1;

  static void Describe(Fields<BattleResourceLoadingTestComponentForTestingWithReallyLongName>& f) {
    using Self = BattleResourceLoadingTestComponentForTestingWithReallyLongName;
    f("button", &Self::_button).Required();
    f("image", &Self::_image).Required();
  }

 private:
  void OnEnable() override {
    _button->OnClick += {this, &BattleResourceLoadingTestComponentForTestingWithReallyLongName::LoadScene};
    _image->SetFillMethod(engine::FillMethod::Clockwise);
  }
  // Else each time it came back on, one press would load the scene once more.
  void OnDisable() override {
    _button->OnClick -= {this, &BattleResourceLoadingTestComponentForTestingWithReallyLongName::LoadScene};
  }

  void LoadScene() { StartRoutine(Load()); }

  Routine Load() {
    const Async<> load = engine::Scenes().Load(ResidentScene, engine::LoadMode::Additive);
    // A scene is read within one frame, so the bar stands empty until it is there.
    while (!load.IsDone()) {
      _image->SetFillAmount(0);
      co_await NextFrame();
    }
    _image->SetFillAmount(1);
  }

  Ref<engine::Button> _button;
  Ref<engine::Image> _image;
};

}  // namespace

CORVANE_COMPONENT(AutomaticScreenshotTaker);
CORVANE_COMPONENT(BattleResourceLoadingTestComponentForTestingWithReallyLongName);

}  // namespace corvane::devtools
