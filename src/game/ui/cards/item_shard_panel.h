#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// The strip of a card that shows the shards towards the next star: the template "items/shard_strip".
class ItemShardPanel final : public engine::Component {
 public:
  static void Describe(Fields<ItemShardPanel>& f);

  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  /// Also shows the strip.
  void SetShards(int currentValue, int maxValue, bool maxUpgraded);

 private:
  Ref<engine::SceneObject> _maxed;
  Ref<engine::SceneObject> _upgradeAvailable;
  Ref<engine::Slider> _progress;
  Ref<engine::Label> _fraction;
};

}  // namespace corvane::ui
