#pragma once

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"

namespace corvane::ui {

/// Dresses a widget in the colours of an item quality. Every part is optional:
///
///     <Card with="QualityAttribute" labels="itemName" images="halo" border="frame" QualityAttribute.gradient="wash">
class QualityAttribute final : public engine::Component {
 public:
  static void Describe(Fields<QualityAttribute>& f);

  void SetQuality(const data::ItemQualityAssetReferences& quality);
  /// Makes the main gradient, or the given one, run in one colour from clear to faint.
  void SetGradient(engine::Color color);
  static void SetGradient(engine::Color color, engine::GradientEffect& effect);

 private:
  Ref<engine::Image> _border;
  std::vector<Ref<engine::Label>> _labels;
  std::vector<Ref<engine::Image>> _images;
  Ref<engine::GradientEffect> _gradient;
  std::vector<Ref<engine::GradientEffect>> _gradientsExtra;
};

}  // namespace corvane::ui
