/*
 * Draws a sprite as a flat rectangle around its object's origin. Submit and WorldBounds both take
 * their extent from DrawnSize, so what is queued and what is bounded agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/catalogue.h"
#include "engine/render/render_queue.h"
#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
  f.Base<Component>();
  f.Setter("sprite", [](SpriteRenderer& self, const std::string& key) { self.Picture = Assets().LoadSpriteNow(key); });
  f("color", &SpriteRenderer::Tint);
  f("size", &SpriteRenderer::Size);
  f("blend", &SpriteRenderer::Blend);
  f("order", &SpriteRenderer::SortingOrder);
}

void SpriteRenderer::Submit(RenderQueue& queue) {
  if (!Picture || Tint.A <= 0) return;
  // The first two columns are the object's x and y axes with its turn and scale in them; times
  // half the size, each reaches from the centre, world[3], to an edge.
  const glm::mat4& world = GetTransform().WorldMatrix();
  const glm::vec2 half = DrawnSize() / 2.f;
  queue.AddPicture(Picture, world[3], glm::vec3(world[0]) * half.x, glm::vec3(world[1]) * half.y, Tint, Blend,
                   SortingOrder);
}

std::optional<Bounds> SpriteRenderer::WorldBounds() const {
  const glm::vec2 half = DrawnSize() / 2.f;
  return Bounds{.Extents = glm::vec3(half, 0)}.Transformed(GetTransform().WorldMatrix());
}

glm::vec2 SpriteRenderer::DrawnSize() const {
  constexpr float CanvasUnitsAMetre = 100;
  return Size == glm::vec2(0) ? Picture.Size() / CanvasUnitsAMetre : Size;
}

}  // namespace corvane::engine
