/*
 * Ties the names used in templates to the fields of an emitter's settings, and reads the two short
 * text forms, a range and a burst. Both cut the text at a separator and leave the numbers to the
 * codecs of float and int.
 */
#include "engine/particles/particle_settings.h"

#include "core/fields.h"
#include "engine/scene/codecs.h"

namespace corvane {

void engine::ParticleSettings::Describe(Fields<ParticleSettings>& f) {
  using Self = ParticleSettings;
  f("duration", &Self::Duration);
  f("delay", &Self::Delay);
  f("loop", &Self::Loop);
  f("prewarm", &Self::Prewarm);
  f("emit", &Self::EmissionEnabled);
  f("rate", &Self::RateOverTime);
  f("rateOverDistance", &Self::RateOverDistance);
  f("burst", &Self::Bursts);
  f("max", &Self::MaxParticles);
  f("shape", &Self::Shape);
  f("radius", &Self::Radius);
  f("angle", &Self::Angle);
  f("box", &Self::BoxSize);
  f("space", &Self::Space);
  f("life", &Self::Lifetime);
  f("speed", &Self::StartSpeed);
  f("startSize", &Self::StartSize);
  f("startRotation", &Self::StartRotation);
  f("spin", &Self::Spin);
  f("color", &Self::StartColor);
  f("color2", &Self::SecondStartColor);
  f("gravity", &Self::Gravity);
  f("drag", &Self::Drag);
  f("wind", &Self::Wind);
  f("turbulence", &Self::Turbulence);
  f("bounce", &Self::Bounce);
  f("colors", &Self::ColorOverLife);
  f("sizes", &Self::SizeOverLife);
  f("picture", &Self::Picture);
  f("blend", &Self::Blend);
  f("facing", &Self::Facing);
  f("stretch", &Self::Stretch);
  f("nearer", &Self::Nearer);
  f("order", &Self::SortingOrder);
}

void Codec<engine::FloatRange>::Read(engine::FloatRange& range, const Json& json, ReadContext& context) {
  const auto text = FromJson<std::string>(json, context);
  const size_t dots = text.find("..");
  // Without dots, substr takes the whole text. Assigning a single float sets both ends, so "2"
  // gives 2 to 2, and "1..3" gives 1 to 1 until the next line raises Max to 3.
  range = FromJson<float>(Json(text.substr(0, dots)), context);
  if (dots != text.npos) range.Max = FromJson<float>(Json(text.substr(dots + 2)), context);
  // Equal ends pass, so a single number cannot fail here; "3..1" does.
  if (range.Max < range.Min) context.Fail("the range runs backwards");
}

void Codec<engine::Burst>::Read(engine::Burst& burst, const Json& json, ReadContext& context) {
  const auto text = FromJson<std::string>(json, context);
  const size_t colon = text.find(':');
  // "20" has no colon and means 20 particles at time 0; "0.3:20" splits into time 0.3 and count
  // 20.
  burst.Time = colon == text.npos ? 0 : FromJson<float>(Json(text.substr(0, colon)), context);
  burst.Count = FromJson<int>(Json(colon == text.npos ? text : text.substr(colon + 1)), context);
}

}  // namespace corvane
