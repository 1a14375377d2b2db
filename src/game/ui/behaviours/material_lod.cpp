/*
 * Holds a list of renderers filled from the template and picks out its first.
 */
#include "game/ui/behaviours/material_lod.h"

#include "core/fields.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"

namespace corvane::ui {

CORVANE_COMPONENT(MaterialLod);

void MaterialLod::Describe(Fields<MaterialLod>& f) {
  f("meshRenderers", &MaterialLod::meshRenderers);
}

Ref<engine::ModelRenderer> MaterialLod::MainRenderer() const {
  // The check is needed because front() on an empty vector is undefined.
  return meshRenderers.empty() ? Ref<engine::ModelRenderer>() : meshRenderers.front();
}

}  // namespace corvane::ui
