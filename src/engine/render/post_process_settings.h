#pragma once

#include "core/fields_fwd.h"
#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace corvane::engine {

/// A look for the picture of the world, applied before the interface is drawn. Each switch governs the fields below it,
/// and what is switched off costs nothing. The grading amounts run from -1 to 1, and 0 changes nothing.
///
/// Template fields: the members' names. SourceLut is set from code.
struct PostProcessSettings {
  static void Describe(Fields<PostProcessSettings>& f);
  /// Every switch off.
  static PostProcessSettings Off() { return {.Bloom = false, .ImageFiltering = false, .Vignette = false}; }

  bool IsAnyOn() const {
    return Blur || Bloom || LUT || ImageFiltering || ChromaticAberration || Distortion || Vignette;
  }
  bool operator==(const PostProcessSettings&) const = default;

  bool Blur = false;
  float BlurAmount = 1;

  bool Bloom = true;
  engine::Color BloomColor = engine::Color::White;
  float BloomAmount = 0.24f;
  /// How far the glow spreads.
  float BloomDiffuse = 1;
  float BloomThreshold = 0.105f;
  /// 0 lets everything above the threshold glow alike; 1 favours the brightest.
  float BloomSoftness = 1;

  bool LUT = false;
  float LutAmount = 1;
  /// A row of n squares of n by n pixels: red rises to the right, green downwards, blue from square to square.
  TexturePtr SourceLut;

  bool ImageFiltering = true;
  engine::Color Color = engine::Color::White;
  float Contrast = 0.25f;
  float Brightness = 0.25f;
  float Saturation = 0.25f;
  float Exposure = 0.25f;
  float Gamma = 0.25f;
  float Sharpness = 0;

  bool ChromaticAberration = false;
  /// How far red and blue part everywhere, towards the corners, and in flickering bands.
  float Offset = 0.2f;
  float FishEyeDistortion = 0.5f;
  float GlitchAmount = 0.2f;

  bool Distortion = false;
  float LensDistortion = 0.5f;

  bool Vignette = true;
  engine::Color VignetteColor = engine::Color::Black;
  float VignetteAmount = 0.2f;
  /// How far towards the middle it reaches.
  float VignetteSoftness = 0.001f;
};

}  // namespace corvane::engine
