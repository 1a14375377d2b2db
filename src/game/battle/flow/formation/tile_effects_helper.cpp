/*
 * Recolours the particle system on its own object and plays it again, through an operation
 * registered under the name `SetObstacle`.
 */
#include "engine/particles/particle_system.h"
#include "engine/scene/component_type.h"

namespace corvane::battle {
namespace {

/// Replays a tile's particle effect in the opponent's two colours.
class FormationScreen_TileEffects_Helper final : public engine::Component {
 public:
  using Requires = engine::Components<engine::ParticleSystem>;

  static void Describe(Fields<FormationScreen_TileEffects_Helper>& f) {
    f("enemyColors", &FormationScreen_TileEffects_Helper::_enemyColors);
    f.Operation("SetObstacle", &FormationScreen_TileEffects_Helper::SetObstacle);
  }

 private:
  void SetObstacle() {
    const Ref<engine::ParticleSystem> effect = GetComponent<engine::ParticleSystem>();
    // The list needs at least two entries, since `at` throws `std::out_of_range` for a missing
    // one. Both colours are set before the restart, so the replay begins with them.
    effect->StartColor = _enemyColors.at(0);
    effect->SecondStartColor = _enemyColors.at(1);
    effect->Restart();
  }

  std::vector<engine::Color> _enemyColors;
};

}  // namespace

CORVANE_COMPONENT(FormationScreen_TileEffects_Helper);

}  // namespace corvane::battle
