/*
 * Ties the names used in templates to the members of the settings, one line for each, so a member
 * without a line here cannot be set by a template. The names are matched as text, apart from the
 * members themselves, so renaming a member leaves existing templates working only while its string
 * stays the same.
 */
#include "engine/render/post_process_settings.h"

#include "core/fields.h"
#include "engine/scene/codecs.h"

namespace corvane::engine {

void PostProcessSettings::Describe(Fields<PostProcessSettings>& f) {
  f("Blur", &PostProcessSettings::Blur);
  f("BlurAmount", &PostProcessSettings::BlurAmount);
  // Bloom, ImageFiltering and Vignette start switched on in the struct; the other switches start
  // off.
  f("Bloom", &PostProcessSettings::Bloom);
  f("BloomColor", &PostProcessSettings::BloomColor);
  f("BloomAmount", &PostProcessSettings::BloomAmount);
  f("BloomDiffuse", &PostProcessSettings::BloomDiffuse);
  f("BloomThreshold", &PostProcessSettings::BloomThreshold);
  f("BloomSoftness", &PostProcessSettings::BloomSoftness);
  // Binds only the switch; the table's texture, SourceLut, has no field.
  f("LUT", &PostProcessSettings::LUT);
  f("LutAmount", &PostProcessSettings::LutAmount);
  f("ImageFiltering", &PostProcessSettings::ImageFiltering);
  f("Color", &PostProcessSettings::Color);
  f("Contrast", &PostProcessSettings::Contrast);
  f("Brightness", &PostProcessSettings::Brightness);
  f("Saturation", &PostProcessSettings::Saturation);
  f("Exposure", &PostProcessSettings::Exposure);
  f("Gamma", &PostProcessSettings::Gamma);
  f("Sharpness", &PostProcessSettings::Sharpness);
  f("ChromaticAberration", &PostProcessSettings::ChromaticAberration);
  f("Offset", &PostProcessSettings::Offset);
  f("FishEyeDistortion", &PostProcessSettings::FishEyeDistortion);
  f("GlitchAmount", &PostProcessSettings::GlitchAmount);
  f("Distortion", &PostProcessSettings::Distortion);
  f("LensDistortion", &PostProcessSettings::LensDistortion);
  f("Vignette", &PostProcessSettings::Vignette);
  f("VignetteColor", &PostProcessSettings::VignetteColor);
  f("VignetteAmount", &PostProcessSettings::VignetteAmount);
  f("VignetteSoftness", &PostProcessSettings::VignetteSoftness);
}

}  // namespace corvane::engine
