/*
 * Softens and grades a picture by drawing screen-covering triangles through shaders, and copies
 * rectangles of pixels between targets. Draw first has Soften make the small glow and blur
 * pictures, if the settings ask for them, and then samples these along with the picture in one
 * finishing program, compiled with just the effects in use. Prepare picks its programs by the same
 * conditions as Draw, so the two must change together. Texture unit 0 holds the source of
 * whichever draw is at hand.
 */
#include "engine/render/gl/post_pass.h"

#include <algorithm>
#include <array>

#include "engine/render/maths.h"

namespace corvane::engine {
namespace {

// Blur and bloom are this many rows high whatever the screen, so that they spread alike on all.
constexpr int SoftRows = 144;

constexpr const char* Common = R"(
varying vec2 Uv;
)";

// One triangle that overshoots the screen, made without a vertex buffer: vertices 0, 1 and 2 get
// Uv (0,0), (2,0) and (0,2), so clip positions (-1,-1), (3,-1) and (-1,3). The visible part spans
// 0 to 1 in Uv.
constexpr const char* WholeScreen = R"(
void main() {
  Uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(Uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With GLOW_ONLY each of the four reads is weighed by its brightest channel before they are
// averaged. The ramp from 0 to 1 is raised to the eighth power, so halfway up it only 1/256 of the
// colour passes.
constexpr const char* Shrink = R"(
uniform sampler2D Texture0;
uniform vec4 Reach;
uniform vec4 Threshold;  // x: where the glow begins; y: 1 / how much brighter it is full.

vec3 Tap(vec2 offset) {
  vec3 color = texture(Texture0, Uv + offset * Reach.xy).rgb;
#ifdef GLOW_ONLY
  float glow = clamp((max(color.r, max(color.g, color.b)) - Threshold.x) * Threshold.y, 0.0, 1.0);
  glow *= glow;
  glow *= glow;
  color *= glow * glow;
#endif
  return color;
}

void main() {
  Result = vec4(0.25 * (Tap(vec2(-1, -1)) + Tap(vec2(1, -1)) + Tap(vec2(-1, 1)) + Tap(vec2(1, 1))), 1.0);
}
)";

// Six reads along the one axis that Reach sets. The weights add up to 1, 2 * (0.29 + 0.155 +
// 0.055), so the blur neither brightens nor darkens; new weights must keep that sum.
constexpr const char* Blur = R"(
uniform sampler2D Texture0;
uniform vec4 Reach;

vec4 Pair(float distance) {
  return texture(Texture0, Uv + Reach.xy * distance) + texture(Texture0, Uv - Reach.xy * distance);
}

void main() { Result = 0.29 * Pair(0.66) + 0.155 * Pair(2.43) + 0.055 * Pair(4.37); }
)";

// Rectangles, each given by its least and its most corner in clip space, as two triangles each.
constexpr const char* Rectangles = R"(
uniform vec4 Pieces[8];

void main() {
  vec4 piece = Pieces[gl_VertexID / 6];
  int corner = gl_VertexID % 6;
  bool right = corner == 1 || corner == 4 || corner == 5, top = corner == 2 || corner == 3 || corner == 5;
  gl_Position = vec4(right ? piece.z : piece.x, top ? piece.w : piece.y, 0.0, 1.0);
  Uv = gl_Position.xy * 0.5 + 0.5;
}
)";
// Must equal the length of Pieces in the shader above, as Copy fills up to this many in one draw.
constexpr size_t MostRectangles = 8;

// Sampled at the middle of each pixel, which is the middle of a texel of a picture of the target's size: the nearest
// texel is the one under the pixel. A software driver reads it for far less than it fetches one by its place.
constexpr const char* CopyPixels = R"(
uniform sampler2D Texture0;

void main() { Result = texture(Texture0, Uv); }
)";

// The colour table, grading and vignette work on what blur and bloom have already changed, so the
// order of the steps matters. Without smoothing or distortion the pixel is fetched by its place in
// the target, which therefore has to match the picture pixel for pixel. The colour table is a row
// of square slices, one for each step of blue: of 16, blue 0.5 gives 7.5, an even mix of slices 7
// and 8.
constexpr const char* Finish = R"(
uniform sampler2D Texture0, Texture1, Texture2, Texture3;  // The picture, its glow, its blur, the colour table.
uniform vec4 Texel;
uniform vec4 BloomColor;
uniform vec4 Amounts;     // Blur, colour table, sharpness, lens.
uniform vec4 Aberration;  // Everywhere, towards the corners, in bands; w: the time.
uniform vec4 GradeScale;  // w: saturation.
uniform vec4 GradeShift;  // w: gamma.
uniform vec4 VignetteColor;
uniform vec4 VignetteRamp;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

#ifdef SMOOTH_EDGES
float LumaAt(ivec2 at) { return Luma(texelFetch(Texture0, at, 0).rgb); }

// Finds which way an edge runs from the four pixels that touch this one's corners, each read as it is, and averages
// along it. Texel.zw is the picture's size; the reads stay inside it.
vec4 Smoothed(vec2 uv) {
  ivec2 at = clamp(ivec2(uv * Texel.zw), ivec2(1), ivec2(Texel.zw) - 2);
  float belowLeft = LumaAt(at + ivec2(-1, -1)), belowRight = LumaAt(at + ivec2(1, -1));
  float aboveLeft = LumaAt(at + ivec2(-1, 1)), aboveRight = LumaAt(at + ivec2(1, 1));
  vec2 along = 0.5 * vec2(aboveLeft + aboveRight - belowLeft - belowRight,
                          belowLeft + aboveLeft - belowRight - aboveRight);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -2.5, 2.5) * Texel.xy * 0.3;
  return 0.5 * (texture(Texture0, uv + along) + texture(Texture0, uv - along));
}
#endif

#ifdef LUT
vec3 LookUp(vec3 color) {
  float size = float(textureSize(Texture3, 0).y);
  vec3 cell = clamp(color, 0.0, 1.0) * (size - 1.0);
  vec2 uv = vec2((floor(cell.b) * size + cell.r + 0.5) / size, cell.g + 0.5) / size;
  return mix(texture(Texture3, uv).rgb, texture(Texture3, uv + vec2(1.0 / size, 0.0)).rgb, fract(cell.b));
}
#endif

void main() {
  vec2 outwards = Uv - 0.5;
  float corner = 2.0 * dot(outwards, outwards);
  vec2 uv = Uv;
#ifdef DISTORTION
  uv = 0.5 + outwards * (1.0 + Amounts.w * corner) / (1.0 + max(Amounts.w, 0.0));
#endif

#if defined(SMOOTH_EDGES)
  vec4 picture = Smoothed(uv);
#elif defined(DISTORTION)
  vec4 picture = texture(Texture0, uv);
#else
  vec4 picture = texelFetch(Texture0, ivec2(gl_FragCoord.xy), 0);
#endif
  vec3 color = picture.rgb;

#ifdef SHARPEN
  color += (2.0 * color - texture(Texture0, uv + Texel.xy).rgb - texture(Texture0, uv - Texel.xy).rgb) * Amounts.z;
#endif
#ifdef ABERRATION
  float band = fract(sin(floor(Uv.y * 24.0) * 12.9898 + floor(Aberration.w * 12.0)) * 43758.5453);
  vec2 apart = vec2(Aberration.x + step(0.93, band) * Aberration.z, 0.0) + outwards * corner * Aberration.y;
  color.rb = vec2(texture(Texture0, uv + apart).r, texture(Texture0, uv - apart).b);
#endif
#ifdef BLUR
  color = mix(color, texture(Texture2, uv).rgb, Amounts.x);
#endif
#ifdef BLOOM
  color += texture(Texture1, uv).rgb * BloomColor.rgb * (1.0 - 0.7 * color);
#endif
#ifdef LUT
  color = mix(color, LookUp(color), Amounts.y);
#endif
#ifdef GRADING
  color = clamp(mix(vec3(Luma(color)), color, GradeScale.w) * GradeScale.rgb + GradeShift.rgb, 0.0, 1.0);
  color += color * (1.0 - color) * GradeShift.w;
#endif
#ifdef VIGNETTE
  color = mix(color, VignetteColor.rgb, clamp(mix(corner * corner, corner, VignetteRamp.x) * VignetteRamp.y, 0.0, 1.0));
#endif
  Result = vec4(color, picture.a);
}
)";

// Bit n of the features stands for name n here, so the order must match that of the wanted array
// in FeaturesOf.
const std::vector<const char*> FinishFeatures = {"SMOOTH_EDGES", "BLUR",       "BLOOM",      "LUT",     "GRADING",
                                                 "SHARPEN",      "ABERRATION", "DISTORTION", "VIGNETTE"};

unsigned FeaturesOf(const PostPass::Job& job) {
  const PostProcessSettings& s = job.Settings;
  // The colour table counts only when its picture is there, the same condition on which Draw binds
  // unit 3. Sharpening hangs on ImageFiltering as well as on its own amount.
  const bool wanted[] = {job.SmoothEdges,       s.Blur,           s.Bloom,
                         s.LUT && s.SourceLut,  s.ImageFiltering, s.ImageFiltering && s.Sharpness != 0,
                         s.ChromaticAberration, s.Distortion,     s.Vignette};
  unsigned features = 0;
  for (size_t bit = 0; bit < std::size(wanted); ++bit) features |= unsigned(wanted[bit]) << bit;
  return features;
}

}  // namespace

PostPass::PostPass(GpuDevice& device)
    : _device(device),
      _shrinkShader(device, {Common, WholeScreen, Shrink, {"GLOW_ONLY"}}),
      _blurShader(device, {Common, WholeScreen, Blur}),
      _finishShader(device, {Common, WholeScreen, Finish, FinishFeatures}),
      _copyShader(device, {Common, Rectangles, CopyPixels}) {}

void PostPass::Draw(const RenderTarget& picture, const RenderTarget& target, const Job& job) {
  const PostProcessSettings& settings = job.Settings;
  glDisable(GL_BLEND);
  if (settings.Bloom) Soften(picture, settings, true, _glow);
  if (settings.Blur) Soften(picture, settings, false, _blurred);

  // Bound only after Soften, which draws into these two. The picture of an effect that is off may
  // be empty or from an earlier frame, but the program is then compiled without reading it.
  _device.Bind(1, _glow.Picture());
  _device.Bind(2, _blurred.Picture());
  if (settings.LUT && settings.SourceLut) _device.Bind(3, *settings.SourceLut);
  _finishShader.Use(FeaturesOf(job));
  _finishShader.Set("Texel", glm::vec4(1.f / glm::vec2(picture.Size()), glm::vec2(picture.Size())));
  SetUniforms(settings, job.Time);
  if (job.Blend) glEnable(GL_BLEND);
  DrawFrom(picture, target);
}

void PostPass::Prepare(const Job& job) {
  for (const bool glowOnly : {true, false}) {
    if (!(glowOnly ? job.Settings.Bloom : job.Settings.Blur)) continue;
    _shrinkShader.Prepare(glowOnly);
    _blurShader.Prepare();
  }
  _finishShader.Prepare(FeaturesOf(job));
}

// Three draws: the picture shrinks into the result, which is blurred sideways into _halfBlurred
// and from there upwards back into the result. A texture must not be read while it is drawn into,
// hence the scratch target, which glow and blur use in turn at the same size.
void PostPass::Soften(const RenderTarget& picture, const PostProcessSettings& settings, bool glowOnly,
                      RenderTarget& result) {
  // The width follows the picture's shape: 1920 by 1080 gives 144 * 1920 / 1080 = 256. The least
  // of 1 keeps a very narrow picture from asking for an empty target.
  const glm::ivec2 size{std::max(SoftRows * picture.Size().x / picture.Size().y, 1), SoftRows};
  const glm::vec2 texel = 1.f / glm::vec2(size);
  result.Require(_device, {size});
  _halfBlurred.Require(_device, {size});

  // With a threshold of 0.6 and a softness of 0.5 the ramp is 0.2 wide: glow starts at 0.6 and is
  // full from 0.8. The least width keeps 1 / ramp finite when the threshold is 1 or the softness
  // 0.
  const float ramp = std::max((1 - settings.BloomThreshold) * settings.BloomSoftness, 0.01f);
  _shrinkShader.Use(glowOnly);
  _shrinkShader.Set("Reach", glm::vec4(texel * 0.25f, 0, 0));
  _shrinkShader.Set("Threshold", glm::vec4(settings.BloomThreshold, 1 / ramp, 0, 0));
  DrawFrom(picture, result);

  const glm::vec2 reach = texel * (glowOnly ? settings.BloomDiffuse : settings.BlurAmount);
  _blurShader.Use();
  _blurShader.Set("Reach", glm::vec4(reach.x, 0, 0, 0));
  DrawFrom(result, _halfBlurred);
  _blurShader.Set("Reach", glm::vec4(0, reach.y, 0, 0));
  DrawFrom(_halfBlurred, result);
}

void PostPass::Copy(const RenderTarget& source, const RenderTarget& target, std::span<const Rect> rects) {
  glDisable(GL_BLEND);
  _copyShader.Use();
  target.Bind();
  _device.Bind(0, source.Picture());
  _device.SampleNearest(0);
  const glm::vec2 size = target.Size();
  for (size_t first = 0; first < rects.size(); first += MostRectangles) {
    std::array<glm::vec4, MostRectangles> corners;
    const size_t count = std::min(rects.size() - first, MostRectangles);
    for (size_t i = 0; i < count; ++i) {
      const Rect& rect = rects[first + i];
      corners[i] = glm::vec4(rect.Min() / size * 2.f - 1.f, rect.Max() / size * 2.f - 1.f);
    }
    // Only the corners filled in this round are handed over. Six vertices for each make
    // gl_VertexID / 6 in the shader stop at count - 1, so it never reads past them.
    _copyShader.Set("Pieces", std::span(corners.data(), count));
    _device.DrawGenerated(GL_TRIANGLES, int(6 * count));
  }
}

void PostPass::DrawFrom(const RenderTarget& source, const RenderTarget& target) {
  target.Bind();
  _device.Bind(0, source.Picture());
  _device.DrawGenerated(GL_TRIANGLES, 3);
}

// The factors here give the settings their scale: the defaults are a mild look, and 1 is a strong one.
void PostPass::SetUniforms(const PostProcessSettings& s, float time) {
  _finishShader.Set("BloomColor", ToVector(s.BloomColor * (4 * s.BloomAmount)));
  _finishShader.Set("Amounts",
                    glm::vec4(Clamp01(4 * s.BlurAmount), s.LutAmount, 0.5f * s.Sharpness, 0.3f * s.LensDistortion));
  _finishShader.Set("Aberration",
                    glm::vec4(0.004f * s.Offset, 0.02f * s.FishEyeDistortion, 0.02f * s.GlitchAmount, time));

  // The game is dark, so contrast turns about a dark grey.
  constexpr float Pivot = 0.25f;
  // Contrast turns a channel c into c * contrast + Pivot * (1 - contrast): a setting of 1 gives
  // the factor 1.4 and the shift -0.1, which keeps 0.25 where it is and moves 0.5 to 0.6.
  const float contrast = 1 + 0.4f * s.Contrast;
  const float saturation = s.Saturation < 0 ? 1 + s.Saturation : 1 + 0.3f * s.Saturation;
  _finishShader.Set("GradeScale",
                    ToVector((s.Color * (contrast * std::exp2(0.15f * s.Exposure))).WithAlpha(saturation)));
  _finishShader.Set("GradeShift", glm::vec4(glm::vec3(Pivot * (1 - contrast) + 0.05f * s.Brightness), 0.2f * s.Gamma));

  _finishShader.Set("VignetteColor", ToVector(s.VignetteColor));
  // The corner term in the shader is 1 in the corners of the screen, so these take on the
  // vignette's colour fully from an amount of 0.4, whatever the softness.
  _finishShader.Set("VignetteRamp",
                    glm::vec4(0.3f + 0.7f * Clamp01(s.VignetteSoftness), 2.5f * s.VignetteAmount, 0, 0));
}

}  // namespace corvane::engine
