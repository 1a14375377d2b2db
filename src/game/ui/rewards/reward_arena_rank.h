#pragma once

#include "core/dependency.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/data/data_fwd.h"
#include "game/economy/economy_fwd.h"

namespace corvane::ui {

/// The badge and the name of the salary segment that an arena rank lies in: the template "rewards/rank".
class RewardArenaRank final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;
  enum class Look { Invisible, Faded, Normal };
  static constexpr float TweenSeconds = 0.25f;

  static void Describe(Fields<RewardArenaRank>& f);

  void SetRankVisual(int rank);
  void SetLook(Look look);
  void TweenTo(Look look);

 private:
  Ref<data::UiAssetService> _assets;
  Optional<economy::ISalaryService> _salary;
  Ref<engine::Label> _rankText;
  Ref<engine::Image> _rankImage;

 public:
  using Services = engine::Injected<&RewardArenaRank::_assets, &RewardArenaRank::_salary>;
};

}  // namespace corvane::ui
