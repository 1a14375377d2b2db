#include "core/signal_bus.h"
#include "engine/render/render_system.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "game/app/scene_indices.h"
#include "game/app/view_signals.h"

namespace corvane::guards {
namespace {

using engine::PostProcessSettings;

struct ScenePostFxSettings {
  static void Describe(Fields<ScenePostFxSettings>& f) {
    f("scene", &ScenePostFxSettings::SceneName).Required();
    f("look", &ScenePostFxSettings::PostFxSettings).Required();
  }

  std::string SceneName;
  PostProcessSettings PostFxSettings;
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
  static void SetPostFXSettings(const PostProcessSettings& settings) {
    engine::GetSystem<engine::RenderSystem>().PostProcess = settings;
  }

  void OnDestroy() override { SetPostFXSettings(PostProcessSettings::Off()); }

  void OnChangeView(const app::ChangeViewSignal& signal) {
    if (signal.State == app::States::Lounge) SetPostFXSettings(_mainMenuPostFxSettings);
    if (signal.State == app::States::Source) SetPostFXSettings(_sourcePostFxSettings);
  }

  void OnSceneLoaded(engine::Scene& scene) {
    // The hangar is also reached without a request for the lounge: by the way back, and after a battle.
    if (scene.BuildIndex() == app::SceneIndex::Hangar) SetPostFXSettings(_mainMenuPostFxSettings);
    for (const ScenePostFxSettings& entry : _battlePostFxSettings) {
      if (entry.SceneName == scene.Name()) SetPostFXSettings(entry.PostFxSettings);
    }
  }

  PostProcessSettings _mainMenuPostFxSettings;
  PostProcessSettings _sourcePostFxSettings;
  std::vector<ScenePostFxSettings> _battlePostFxSettings;
};

}  // namespace

CORVANE_COMPONENT(MainMenuCameraPostProcessingController);

}  // namespace corvane::guards
