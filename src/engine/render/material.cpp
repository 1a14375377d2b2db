#include "engine/render/material.h"

#include <stdexcept>

#include "core/fields.h"
#include "engine/scene/codecs.h"

namespace corvane::engine {
namespace {

Color Material::* ColorNamed(std::string_view name) {
  if (name == "_Color" || name == "_BaseColor") return &Material::Tint;
  if (name == "_EmissionColor") return &Material::Emission;
  throw std::invalid_argument("A material has no colour named " + std::string(name) + ".");
}

}  // namespace

void Material::Describe(Fields<Material>& f) {
  f("color", &Material::Tint);
  f("emission", &Material::Emission);
  f("blend", &Material::Blend);
  f("lit", &Material::Lit);
  f("fogged", &Material::Fogged);
  f("twoSided", &Material::TwoSided);
  f("textureScale", &Material::TextureScale);
  f("textureOffset", &Material::TextureOffset);
}

Color Material::GetColor(std::string_view name) const {
  return this->*ColorNamed(name);
}

void Material::SetColor(std::string_view name, Color color) {
  this->*ColorNamed(name) = color;
}

}  // namespace corvane::engine
