// Curves and gradients as templates spell them.
#include "core/codec.h"
#include "engine/animation/curve.h"
#include "engine/animation/gradient.h"
#include "engine/animation/key_text.h"
#include "engine/scene/codecs.h"

namespace corvane {

void Codec<engine::Gradient>::Read(engine::Gradient& gradient, const Json& json, ReadContext& context) {
  // Has to outlive the loops below, since the keys hold views into this string.
  const auto whole = FromJson<std::string>(json, context);
  const std::string_view text = whole;
  const size_t bar = text.find('|');
  // Drops earlier keys, as the loops only append. After an error, the keys read up to then remain.
  gradient = {};
  try {
    for (const engine::KeyText& key : engine::ReadKeys(text.substr(0, bar))) {
      gradient.ColorKeys.push_back({key.Time, FromJson<engine::Color>(Json(key.Value), context)});
    }
    // Without a bar there are no alpha keys and the colours keep their own alpha. In "text action
    // 0.9:danger | 1 1 0" the colours stand at 0, 0.45 and 0.9, the alphas at 0, 0.5 and 1.
    for (const engine::KeyText& key : engine::ReadKeys(bar == text.npos ? "" : text.substr(bar + 1))) {
      gradient.AlphaKeys.push_back({key.Time, engine::ReadNumber(key.Value)});
    }
  } catch (const std::invalid_argument& error) {
    context.Fail(error.what());
  }
}

void Codec<engine::Curve>::Read(engine::Curve& curve, const Json& json, ReadContext& context) {
  try {
    curve = engine::Curve::Parse(FromJson<std::string>(json, context));
  } catch (const std::invalid_argument& error) {
    context.Fail(error.what());
  }
}

}  // namespace corvane
