#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "core/async.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/items_fwd.h"

namespace corvane::economy {

class SourceTable_VFXHelper;

/// One reward flying out of an opening, in the colour of its rarity. It destroys itself.
class RewardTrail3D final : public engine::Component {
 public:
  static void Describe(Fields<RewardTrail3D>& f);

  /// Where the trail of that index stands among `count`: in centred rows of six, one above the other.
  static glm::vec3 CalculateShardPosition(int index, int count, float distance);
  /// Where each of an opening's rewards sets its trail: the rows are laid out by the number of item rewards alone.
  static std::vector<glm::vec3> ShardOffsets(const std::vector<Shared<items::Reward>>& rewards, float distance);

  /// It shows up at `position` once `spawnDelay` is over, its head and tail in the colour of the rarity.
  void Initialize(Ref<SourceTable_VFXHelper> effects, glm::vec3 position, int rarityRoll, float spawnDelay,
                  float openingSpeed);

 private:
  Async<> Fly(Ref<SourceTable_VFXHelper> effects, float spawnDelay, float openingSpeed);

  Ref<engine::Animator> _animator;
  Ref<engine::TrailRenderer> _trailRenderer;
  float _delayToSelfDestruct = 0;
};

}  // namespace corvane::economy
