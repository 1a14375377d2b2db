/*
 * Gives a material's members two kinds of names: template fields, and the names that shaders use.
 * The accessors by shader name share two lookups, which turn a name into pointers to members, and
 * then read or write through them. An unknown name throws in the lookup, before anything is
 * changed.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "core/fields.h"
#include "engine/scene/codecs.h"

namespace corvane::engine {
namespace {

// A pointer to a member rather than a reference, so that one lookup serves both the const getter
// and the setter.
Color Material::* ColorNamed(std::string_view name) {
  if (name == "_Color" || name == "_BaseColor") return &Material::Tint;
  if (name == "_EmissionColor") return &Material::Emission;
  throw std::invalid_argument("A material has no colour named " + std::string(name) + ".");
}

/// One of the pictures of a material, with its placement.
struct Layer {
  TexturePtr Material::* Picture;
  glm::vec2 Material::* Scale;
  glm::vec2 Material::* Offset;
};

// Picks the picture together with its own scale and offset, so a caller cannot pair the main
// picture with the detail's placement.
Layer LayerNamed(std::string_view name) {
  if (name == "_MainTex" || name == "_BaseMap") {
    return {&Material::MainTexture, &Material::TextureScale, &Material::TextureOffset};
  }
  if (name == "_DetailAlbedoMap") return {&Material::DetailTexture, &Material::DetailScale, &Material::DetailOffset};
  throw std::invalid_argument("A material has no texture named " + std::string(name) + ".");
}

}  // namespace

void Material::Describe(Fields<Material>& f) {
  f("color", &Material::Tint);
  f("emission", &Material::Emission);
  f("blend", &Material::Blend);
  f("lit", &Material::Lit);
  f("fogged", &Material::Fogged);
  f("twoSided", &Material::TwoSided);
  f("texture", &Material::MainTexture);
  f("textureScale", &Material::TextureScale);
  f("textureOffset", &Material::TextureOffset);
  f("detail", &Material::DetailTexture);
  f("detailScale", &Material::DetailScale);
  f("detailOffset", &Material::DetailOffset);
}

Color Material::GetColor(std::string_view name) const {
  return this->*ColorNamed(name);
}

void Material::SetColor(std::string_view name, Color color) {
  this->*ColorNamed(name) = color;
}

TexturePtr Material::GetTexture(std::string_view name) const {
  return this->*LayerNamed(name).Picture;
}

void Material::SetTexture(std::string_view name, TexturePtr picture) {
  // Takes over the caller's pointer. The scale and offset stay as they were, so a new picture
  // appears with the old one's placement.
  this->*LayerNamed(name).Picture = std::move(picture);
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
  return this->*LayerNamed(name).Scale;
}

// Stored whether or not the layer has a picture, so placement and picture may be set in either
// order.
void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
  this->*LayerNamed(name).Scale = scale;
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
  return this->*LayerNamed(name).Offset;
}

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
  this->*LayerNamed(name).Offset = offset;
}

}  // namespace corvane::engine
