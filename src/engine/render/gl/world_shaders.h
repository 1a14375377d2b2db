// The shaders of the WorldPass. Faces are small and flat, so light is worked out for each vertex and a pixel does
// little more than add fog: a software driver pays dearly for anything else. Colours are squared to be lit, and the
// root is taken afterwards, which is near enough to the screen's curve.
#pragma once

namespace corvane::engine::shaders {

// Both stages are built on this text with the same defines, or their varyings would not match.
// PointLight runs in one stage: in the vertex shader, or with PIXEL_LIGHTS in the fragment shader.
// Light reaches exactly zero at the range, and a face seen edge-on still gets 0.2 of it. At half
// the range `reach` is about 0.75, and its cube 0.42. The 0.01 keeps the root finite where a light
// sits on the surface. PointCount must not pass 4, the size of the arrays.
inline constexpr const char* MeshCommon = R"(
varying vec4 Shade;  // Squared while a pixel is still to be lit.
varying float FogDepth;
#ifdef TEXTURED
varying vec2 Uv;
#endif
#ifdef DETAILED
varying vec2 DetailUv;
#endif
#ifdef PIXEL_LIGHTS
varying vec3 Place;
flat varying vec3 Facing;
varying vec3 Albedo;
#endif

uniform int PointCount;
uniform vec4 PointPlaces[4];  // w: 1 / range squared.
uniform vec4 PointColors[4];

vec3 PointLight(vec3 place, vec3 normal) {
  vec3 light = vec3(0.0);
  for (int i = 0; i < PointCount; ++i) {
    vec3 toLight = PointPlaces[i].xyz - place;
    float squared = dot(toLight, toLight) + 0.01;
    float reach = max(1.0 - squared * PointPlaces[i].w, 0.0);
    float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.8 + 0.2, 0.0);
    light += PointColors[i].rgb * (reach * reach * reach * facing);
  }
  return light;
}
)";

// Each joint takes three rows, so joint 2 reads rows 6 to 8 and the highest index is 47. The
// normal goes through with w 0, which leaves out the joint's movement. The 1.001 keeps the half
// vector from vanishing when a light faces the eye head-on. Three squarings and a cube make the
// highlight a 24th power. The easing leaves a peak of 0.45 as it is, takes 0.9 to 0.675 and nears
// 0.9 for the brightest. With PIXEL_LIGHTS the colour leaves still squared, and Albedo is zero for
// unlit paint, so point lights pass it by.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 InPosition;
layout(location = 1) in vec3 InNormal;
layout(location = 2) in vec2 InUv;
layout(location = 3) in vec4 InTint;
layout(location = 4) in vec2 InJointAndGlow;

uniform vec4 JointRows[48 * 3];
uniform mat4 ViewProjection;
uniform vec4 Eye;
uniform vec4 FogRamp;  // A plane, from which the fog thickens by one a unit.
uniform vec4 AmbientAbove, AmbientBelow;
uniform vec4 ToLights[3];
uniform vec4 LightColors[3];
uniform vec4 Tint;
uniform vec4 Emission;  // w: 1 for an unlit material.
uniform vec4 UvPlacement;  // xy: the scale, zw: the offset.
uniform vec4 DetailPlacement;
uniform vec4 Surface;  // x: 0 for faces too large to shine, else 1.

void main() {
  int row = int(InJointAndGlow.x) * 3;
  mat3x4 joint = mat3x4(JointRows[row], JointRows[row + 1], JointRows[row + 2]);
  vec3 place = vec4(InPosition, 1.0) * joint;
  vec3 normal = vec4(InNormal, 0.0) * joint;
  normal *= inversesqrt(dot(normal, normal) + 1e-20);
  gl_Position = ViewProjection * vec4(place, 1.0);

  vec3 toEye = normalize(Eye.xyz - place);
  float grazing = 1.0 - abs(dot(normal, toEye));
  vec3 light = mix(AmbientBelow.rgb, AmbientAbove.rgb, normal.y * 0.5 + 0.5);
  vec3 gloss = vec3(0.0);
  // Only the lights that the shot has: one that is missing would add nothing but its cost to every vertex.
#if defined(ONE_LIGHT)
  const int lightCount = 1;
#elif defined(TWO_LIGHTS)
  const int lightCount = 2;
#else
  const int lightCount = 3;
#endif
  for (int i = 0; i < lightCount; ++i) {
    float facing = max(dot(normal, ToLights[i].xyz), 0.0);
    light += LightColors[i].rgb * facing;
    // A broad highlight, and a rim where a light from behind grazes the surface.
    float mirror = max(dot(normal, normalize(ToLights[i].xyz + toEye * 1.001)), 0.0);
    mirror *= mirror;
    mirror *= mirror;
    mirror *= mirror;
    float behind = max(0.35 - 0.65 * dot(ToLights[i].xyz, toEye), 0.0);
    gloss += LightColors[i].rgb * facing * (0.16 * mirror * mirror * mirror + 0.5 * behind * grazing * grazing);
  }
  // Large faces have no highlight: it would show as a flat patch. A choice of the draw rather than a program of its
  // own, since it costs only the few vertices of such faces.
  gloss *= Surface.x;
#ifndef PIXEL_LIGHTS
  light += PointLight(place, normal);
#endif

  vec4 paint = InTint * Tint;
  vec3 albedo = paint.rgb * paint.rgb;
  float glow = InJointAndGlow.y / 255.0;
  float unlit = max(glow, Emission.w);
  // Dark paint shines less, and a surface tinted black not at all.
  vec3 lit = albedo * light + gloss * (0.25 * Tint.rgb + 0.75 * paint.rgb);
  // Lit paint eases off below white, which keeps its shading and leaves the brightest tones to what glows.
  float peak = max(max(lit.r, lit.g), max(lit.b, 0.45));
  lit *= (0.9 - 0.45 * 0.45 / peak) / peak;
  vec3 color = mix(lit, albedo, unlit) + Emission.rgb * Emission.rgb;

#ifdef PIXEL_LIGHTS
  Shade = vec4(color, paint.a);
  Place = place;
  Facing = normal;
  Albedo = albedo * (1.0 - unlit);
#else
  Shade = vec4(sqrt(color), paint.a);
#endif
  // Lamps carry further through fog than paint does.
  FogDepth = dot(vec4(place, 1.0), FogRamp) * (1.0 - 0.5 * glow);
#ifdef TEXTURED
  Uv = InUv * UvPlacement.xy + UvPlacement.zw;
#endif
#ifdef DETAILED
  DetailUv = InUv * DetailPlacement.xy + DetailPlacement.zw;
#endif
}
)";

// Point lights are added while the colour is squared, then the root is taken; pictures multiply
// after it. A texel's colour comes scaled by its alpha, so it is divided out first: 0.25 at alpha
// 0.5 is 0.5 again. The floor of 0.004 avoids a division by zero. Fog is mixed in before the final
// scaling by alpha, so it fades with the surface. FogDepth is clamped here because clamping at the
// vertices would bend the ramp across a face.
inline constexpr const char* MeshFragment = R"(
uniform sampler2D Texture0;
uniform sampler2D Texture1;
uniform vec4 Fog;
uniform vec4 Covering;  // x: 0 for light that is added, else 1.

void main() {
  vec4 color = Shade;
#ifdef PIXEL_LIGHTS
  color.rgb = sqrt(max(color.rgb + Albedo * PointLight(Place, Facing), 0.0));
#endif
#ifdef TEXTURED
  vec4 texel = texture(Texture0, Uv);
  color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef DETAILED
  // Mid grey leaves the surface as it was.
  color.rgb *= texture(Texture1, DetailUv).rgb * 2.0;
#endif
  color.rgb = mix(color.rgb, Fog.rgb, clamp(FogDepth, 0.0, 1.0) * Fog.a);
  // A program of its own, where a choice of the draw would cost more: a software driver works out both sides of the
  // choice for every pixel, and a solid surface's alpha is then no longer a constant (about 4% of a drawn frame).
#ifdef BLENDED
  Result = vec4(color.rgb, Covering.x) * color.a;
#else
  Result = vec4(color.rgb, 1.0);
#endif
}
)";

// Left at its own length, since interpolation would undo a normalisation; the fragment shader
// divides by the length.
inline constexpr const char* SkyCommon = R"(
varying vec3 Sight;
)";

// Takes no attributes: vertices 0 to 3 make the corners of a strip over the viewport, vertex 2
// being (-1, 1). Depth 1 puts the sky behind the meshes. The difference of two unprojected points
// gives the direction without the eye's position, so parallel projections work too.
inline constexpr const char* SkyVertex = R"(
uniform mat4 ClipToWorld;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
  gl_Position = vec4(corner, 1.0, 1.0);
  vec4 near = ClipToWorld * vec4(corner, -1.0, 1.0);
  vec4 further = ClipToWorld * vec4(corner, 0.9, 1.0);
  Sight = further.xyz / further.w - near.xyz / near.w;
}
)";

// `height` is the sine of the elevation over that of the spread. For a spread of 30 degrees
// Horizon.w is 2, so 15 degrees up gives 0.52 and a horizon share of 0.23. The change from Top to
// Below cannot show, as the share is 1 there. Adding Origin ties the noise to the whole picture,
// so parts drawn apart still match.
inline constexpr const char* SkyFragment = R"(
uniform vec4 Top, Below;
uniform vec4 Horizon;  // w: 1 / the sine of the spread.
uniform vec4 Origin;  // xy: where the target's first pixel lies in the whole picture.

void main() {
  float height = Sight.y * inversesqrt(dot(Sight, Sight)) * Horizon.w;
  float nearness = max(1.0 - abs(height), 0.0);
  // Without a little noise, a dark gradient shows bands.
  float dither = (fract(dot(gl_FragCoord.xy + Origin.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0;
  Result = vec4(mix(height > 0.0 ? Top.rgb : Below.rgb, Horizon.rgb, nearness * nearness) + dither, 1.0);
}
)";

// Tint is a varying here but a uniform in MeshVertex, so the two sets of texts cannot be mixed.
inline constexpr const char* BlendedCommon = R"(
varying vec4 Tint;
varying vec2 Uv;
)";

// Positions are already in the world, as no joint moves them. Location 1 holds the texture
// coordinates, where the mesh layout has its normal.
inline constexpr const char* BlendedVertex = R"(
layout(location = 0) in vec3 InPosition;
layout(location = 1) in vec2 InUv;
layout(location = 2) in vec4 InTint;
uniform mat4 ViewProjection;

void main() {
  gl_Position = ViewProjection * vec4(InPosition, 1.0);
  Tint = InTint;
  Uv = InUv;
}
)";

// Nothing scales by alpha here, so the tint's colour must already carry it: fading by half means
// halving all four channels. A tint with colour but no alpha gives added light.
inline constexpr const char* BlendedFragment = R"(
uniform sampler2D Texture0;

void main() {
  Result = texture(Texture0, Uv) * Tint;
}
)";

}  // namespace corvane::engine::shaders
