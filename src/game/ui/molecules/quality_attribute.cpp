/*
 * Colours a widget's labels, images, border and gradients for one item quality. Labels take the
 * quality's font colour, while images and gradients share its material tint. Each call to
 * SetQuality paints the bound parts directly, and gradients that already have the colour are left
 * as they are.
 */
#include "game/ui/molecules/quality_attribute.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "game/data/assets/item_quality_asset_references.h"

namespace corvane::ui {

namespace {

constexpr float GradientOpacity = 0.3f;

}  // namespace

CORVANE_COMPONENT(QualityAttribute);

void QualityAttribute::Describe(Fields<QualityAttribute>& f) {
  f("border", &QualityAttribute::_border);
  f("labels", &QualityAttribute::_labels);
  f("images", &QualityAttribute::_images);
  f("gradient", &QualityAttribute::_gradient);
  f("gradientsExtra", &QualityAttribute::_gradientsExtra);
}

void QualityAttribute::SetQuality(const data::ItemQualityAssetReferences& quality) {
  const engine::Color tint = quality.Material.Tint;
  for (const auto& label : _labels) label->SetColor(quality.FontColor);
  for (const auto& image : _images) image->SetColor(tint);
  if (_border) _border->SetSprite(quality.Border);
  // The extra gradients depend on the main one: if it isn't bound, they are not painted either.
  if (!_gradient) return;
  SetGradient(tint);
  for (const auto& extra : _gradientsExtra) SetGradient(tint, *extra);
}

void QualityAttribute::SetGradient(engine::Color color) {
  SetGradient(color, *_gradient);
}

void QualityAttribute::SetGradient(engine::Color color, engine::GradientEffect& effect) {
  const auto& keys = effect.GetGradient().ColorKeys;
  // Only the first colour key is compared, so a gradient that already starts in this colour keeps
  // its other keys and its opacity.
  if (!keys.empty() && keys.front().Value == color) return;
  // One colour from end to end, with opacity rising from 0 at the start to 0.3 at the end.
  effect.SetGradient({{{0, color}, {1, color}}, {{0, 0}, {1, GradientOpacity}}});
}

}  // namespace corvane::ui
