#pragma once

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// The title over a result, on a band of its colour: the template "rewards/banner".
class RewardBanner final : public engine::Component {
 public:
  enum class Style { Victory, Defeat, LevelUp };

  static void Describe(Fields<RewardBanner>& f);

  void SetStyle(Style style);

 private:
  void Show(std::string_view term, engine::Color text, engine::Color band);

  Ref<engine::Label> _bannerText;
  Ref<engine::GradientEffect> _band;
  engine::Color _victoryColor;
  engine::Color _defeatColor;
  engine::Color _levelUpColor;
  engine::Color _victoryTextColor;
  engine::Color _defeatTextColor;
  engine::Color _levelUpTextColor;
};

}  // namespace corvane::ui
