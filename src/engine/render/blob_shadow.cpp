/*
 * Draws a soft disc flat on the ground below an object. Its alpha falls with the object's height
 * and follows the caster's, and nothing is queued once it reaches 0.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/model_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/scene/component_type.h"

namespace corvane::engine {
namespace {

// In metres.
constexpr float LiftOffGround = 0.03f;
constexpr float VanishingHeight = 6;

}  // namespace

CORVANE_COMPONENT(BlobShadow);

void BlobShadow::Describe(Fields<BlobShadow>& f) {
  f.Base<Component>();
  f("size", &BlobShadow::Size);
  f("color", &BlobShadow::Tint);
  f("ground", &BlobShadow::Ground);
  f("model", &BlobShadow::Caster);
}

void BlobShadow::Awake() {
  if (!Caster) Caster = GetComponent<ModelRenderer>();
}

void BlobShadow::Submit(RenderQueue& queue) {
  const glm::vec3 position = GetTransform().Position();
  const float ground = Ground.value_or(position.y);
  // At 3 metres above the ground, half the alpha is left. Without `Ground` the height is 0 and the
  // shadow keeps its full strength.
  float alpha = Tint.A * InverseLerp(VanishingHeight, 0, position.y - ground);
  if (Caster) alpha *= Caster->IsActiveAndEnabled() ? Caster->GetMaterial().Tint.A : 0;
  if (alpha <= 0) return;

  // Dropping the vertical part of the direction keeps the shadow level when the object tilts.
  const glm::quat heading = LookRotation(GetTransform().Forward() * glm::vec3(1, 0, 1));
  const glm::vec3 half = glm::vec3(Size.x, 0, Size.y) * GetTransform().LossyScale() / 2.f;
  // The small lift keeps the disc from flickering against the ground at the same depth.
  queue.AddPicture(Sprite::FromTexture(Texture::SoftDisc()), {position.x, ground + LiftOffGround, position.z},
                   heading * WorldRight * half.x, heading * WorldForward * half.z, Tint.WithAlpha(alpha),
                   BlendMode::Alpha, SortingOrder);
}

}  // namespace corvane::engine
