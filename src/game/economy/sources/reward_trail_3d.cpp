/*
 * Lays out the trails of an opening's rewards and plays a single trail from its colouring to its
 * end. Initialize places and colours the trail, then starts Fly, which waits, shows it and
 * destroys the node.
 */
#include "game/economy/sources/reward_trail_3d.h"

#include <algorithm>

#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/scene/component_type.h"
#include "game/economy/sources/source_table_vfx_helper.h"
#include "game/items/model/reward.h"

namespace corvane::economy {

CORVANE_COMPONENT(RewardTrail3D);

void RewardTrail3D::Describe(Fields<RewardTrail3D>& f) {
  f("animator", &RewardTrail3D::_animator).Required();
  f("trailRenderer", &RewardTrail3D::_trailRenderer).Required();
  f("delayToSelfDestruct", &RewardTrail3D::_delayToSelfDestruct);
}

glm::vec3 RewardTrail3D::CalculateShardPosition(int index, int count, float distance) {
  constexpr int RowLength = 6;
  // Further rows start again at the bottom, so that they stay in view.
  constexpr int Rows = 2;
  const int row = index / RowLength;
  // The rewards left for this row, at least 1 for an index beyond `count`. With a count of 8 and a
  // distance of 2, index 0 stands at x = 2 * (0 - 2.5) = -5, and index 7, in a row of two, at x =
  // 2 * (1 - 0.5) = 1, y = 1.
  const int inRow = std::clamp(count - row * RowLength, 1, RowLength);
  return {distance * (static_cast<float>(index % RowLength) - static_cast<float>(inRow - 1) / 2), row % Rows, 0};
}

std::vector<glm::vec3> RewardTrail3D::ShardOffsets(const std::vector<Shared<items::Reward>>& rewards, float distance) {
  const auto itemCount = static_cast<int>(std::ranges::count_if(
      rewards, [](const auto& reward) { return reward && reward.template As<items::ItemReward>(); }));
  std::vector<glm::vec3> offsets;
  offsets.reserve(rewards.size());
  // The index runs over all rewards, null ones included, so the result matches the input one to
  // one. With 2 items among 3 rewards and a distance of 1, x is -0.5, 0.5 and 1.5.
  for (int index = 0; index < static_cast<int>(rewards.size()); ++index)
    offsets.push_back(CalculateShardPosition(index, itemCount, distance));
  return offsets;
}

void RewardTrail3D::Initialize(Ref<SourceTable_VFXHelper> effects, glm::vec3 position, int rarityRoll, float spawnDelay,
                               float openingSpeed) {
  GetTransform().SetPosition(position);
  // Must precede the loop, which reads the last key of the trail's gradient; the gradient needs at
  // least one key.
  effects->HandleTrailEffectRarity(rarityRoll, *_trailRenderer);
  // The glow and the star at the head of the trail are what the player follows: they take the rarity's colour too.
  for (const auto& system : GetComponentsInChildren<engine::ParticleSystem>(engine::Inactive::Include)) {
    system->StartColor = _trailRenderer->ColorGradient.ColorKeys.back().Value;
  }
  Fly(std::move(effects), spawnDelay, openingSpeed).Forget();
}

// The reference is taken by value because the coroutine runs on after Initialize has returned.
Async<> RewardTrail3D::Fly(Ref<SourceTable_VFXHelper> effects, float spawnDelay, float openingSpeed) {
  co_await Delay(spawnDelay);
  _animator->SetActive(true);
  _animator->SetTrigger("Appear");
  _animator->Speed = openingSpeed;
  effects->PlayTrailSound();
  // Counted from the appearance: with a spawn delay of 0.5 and 2 here, the node goes 2.5 seconds
  // after the start.
  co_await Delay(_delayToSelfDestruct);
  Node().Destroy();
}

}  // namespace corvane::economy
