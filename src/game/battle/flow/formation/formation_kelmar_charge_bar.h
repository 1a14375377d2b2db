#pragma once

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/items/model/item_stats.h"

namespace corvane::battle {

/// The charge that a unit starts with, what an attack adds to it, and the level that this is. Each fill is
/// `barWidth` wide for every 10 of its stat.
class FormationKelmarChargeBar final : public engine::Component {
 public:
  static void Describe(Fields<FormationKelmarChargeBar>& f);
  void SetData(const items::ItemStats& stats);

  /// 1 up to 100 charge, 2 up to 200, and 3 above.
  static int LevelOf(double kelmar);

 private:
  Ref<engine::Image> _kelmarFillImage;
  Ref<engine::Image> _kelmarChargeFillImage;
  Ref<engine::Label> _kelmarLevelText;
  engine::Color _blueColor;
  engine::Color _purpleColor;
  engine::Color _orangeColor;
  float _barWidth = 7.85f;
  float _fillHeight = 64;
};

}  // namespace corvane::battle
