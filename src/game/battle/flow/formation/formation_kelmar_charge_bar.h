#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/items/model/item_stats.h"

namespace corvane::engine {
class Image;
class Label;
}  // namespace corvane::engine

namespace corvane::battle {

/// The charge that a unit starts with, what an attack adds to it, and the level that this is.
class FormationKelmarChargeBar final : public engine::Component {
 public:
  static void Describe(Fields<FormationKelmarChargeBar>& f);
  void SetData(const items::ItemStats& stats);

 private:
  Ref<engine::Image> _kelmarFill;
  /// Lies behind the other, and so shows as its continuation.
  Ref<engine::Image> _kelmarChargeFill;
  Ref<engine::Label> _kelmarLevel;
  std::vector<engine::Color> _levelColors;
};

}  // namespace corvane::battle
