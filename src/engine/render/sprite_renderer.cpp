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
  f("billboard", &SpriteRenderer::Billboard);
}

void SpriteRenderer::Submit(RenderQueue& queue) {
  if (!Picture || Tint.A <= 0) return;
  const glm::mat4& world = GetTransform().WorldMatrix();
  const glm::vec3 right = Billboard ? queue.View().Right * glm::length(world[0]) : glm::vec3(world[0]);
  const glm::vec3 up = Billboard ? queue.View().Up * glm::length(world[1]) : glm::vec3(world[1]);
  const glm::vec2 half = DrawnSize() / 2.f;
  queue.AddPicture(Picture, world[3], right * half.x, up * half.y, Tint, Blend, SortingOrder);
}

std::optional<Bounds> SpriteRenderer::WorldBounds() const {
  const glm::vec2 half = DrawnSize() / 2.f;
  const glm::vec3 extents = Billboard ? glm::vec3(glm::length(half)) : glm::vec3(half, 0);
  return Bounds{.Extents = extents}.Transformed(GetTransform().WorldMatrix());
}

glm::vec2 SpriteRenderer::DrawnSize() const {
  constexpr float CanvasUnitsAMetre = 100;
  return Size == glm::vec2(0) ? Picture.Size() / CanvasUnitsAMetre : Size;
}

}  // namespace corvane::engine
