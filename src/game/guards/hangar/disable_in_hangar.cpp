#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/app/scene_indices.h"

namespace corvane::guards {
namespace {

/// Removes its object once the hangar is there: at once when the hangar came first, else when the hangar loads. For
/// what a scene shows in the hangar's place while it runs without it.
class DisableInHangar final : public engine::Component {
  using Self = DisableInHangar;

  void Awake() override { engine::Scenes().Loaded += {this, &Self::OnSceneLoaded}; }

  // Start runs before the object's first frame is drawn, and what is destroyed then is never drawn.
  void Start() override {
    if (engine::Scenes().Find(app::SceneIndex::Hangar)) Node().Destroy();
  }

  void OnDestroy() override { engine::Scenes().Loaded -= {this, &Self::OnSceneLoaded}; }

  void OnSceneLoaded(engine::Scene& scene) {
    if (scene.BuildIndex() == app::SceneIndex::Hangar) Node().Destroy();
  }
};

}  // namespace

CORVANE_COMPONENT(DisableInHangar);

}  // namespace corvane::guards
