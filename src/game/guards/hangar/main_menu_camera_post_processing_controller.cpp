#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/render/device_info.h"
#include "engine/render/render_system.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "game/app/scene_indices.h"
#include "game/app/view_signals.h"
#include "game/guards/hangar/post_process_pass.h"

namespace corvane::guards {

void PlacePostProcessPass(int shaderLevel) {
  using Position = engine::RenderSystem::PostProcessPosition;
  if (shaderLevel > 44) {
    Log::Warning("Shaderlevel is higher or equal 45");
  } else {
    Log::Warning("Shaderlevel is lower than 45");
  }
  engine::GetSystem<engine::RenderSystem>().PostProcessAt =
      shaderLevel > 44 ? Position::AfterTransparents : Position::BeforeOpaques;
}

namespace {

using engine::PostProcessSettings;
/// The look of one screen or battlefield as its scene stores it. The effect takes every field as it stands, so the
/// record is the effect's own settings.
using Corvane_MobilePostProcessSettings = engine::PostProcessSettings;

struct ScenePostFxSettings {
  static void Describe(Fields<ScenePostFxSettings>& f) {
    f("scene", &ScenePostFxSettings::SceneName).Required();
    f("look", &ScenePostFxSettings::PostFxSettings).Required();
  }

  std::string SceneName;
  Corvane_MobilePostProcessSettings PostFxSettings;
};

/// Gives the world its look: the lounge's, the sources', or that of a battlefield. Other screens keep the last one.
class MainMenuCameraPostProcessingController final : public engine::Component {
  using Self = MainMenuCameraPostProcessingController;

 public:
  static void Describe(Fields<Self>& f) {
    f("lounge", &Self::_mainMenuPostFxSettings).Required();
    f("source", &Self::_sourcePostFxSettings).Required();
    f("battles", &Self::_battlePostFxSettings);
  }

  void Construct(Ref<SignalBus> signalBus) {
    signalBus->Subscribe(this, &Self::OnChangeView);
    engine::Scenes().Loaded += {this, &Self::OnSceneLoaded};
  }

 private:
  void SetPostFXSettings(const Corvane_MobilePostProcessSettings& settings) {
    if (!_isPassPlaced) {
      const int shaderLevel = engine::DeviceInfo::Read().GraphicsShaderLevel;
      _isPassPlaced = shaderLevel > 0;
      // The device tells its level only once it draws, so the place is chosen before the first look is applied.
      if (_isPassPlaced) PlacePostProcessPass(shaderLevel);
    }
    engine::GetSystem<engine::RenderSystem>().PostProcess = settings;
  }

  void OnDestroy() override { engine::GetSystem<engine::RenderSystem>().PostProcess = PostProcessSettings::Off(); }

  void OnChangeView(const app::ChangeViewSignal& signal) {
    if (signal.State == app::States::Lounge) SetPostFXSettings(_mainMenuPostFxSettings);
    if (signal.State == app::States::Source) SetPostFXSettings(_sourcePostFxSettings);
  }

  void OnSceneLoaded(engine::Scene& scene) {
    // The hangar is also reached without a request for the lounge: by the way back, and after a battle.
    if (scene.BuildIndex() == app::SceneIndex::Hangar) SetPostFXSettings(_mainMenuPostFxSettings);
    // Only a battlefield takes a look of its own; the last entry for it wins.
    if (!scene.Name().contains("Battle")) return;
    for (const ScenePostFxSettings& entry : _battlePostFxSettings) {
      if (entry.SceneName == scene.Name()) SetPostFXSettings(entry.PostFxSettings);
    }
  }

  Corvane_MobilePostProcessSettings _mainMenuPostFxSettings;
  Corvane_MobilePostProcessSettings _sourcePostFxSettings;
  std::vector<ScenePostFxSettings> _battlePostFxSettings;
  bool _isPassPlaced = false;
};

}  // namespace

CORVANE_COMPONENT(MainMenuCameraPostProcessingController);

}  // namespace corvane::guards
