#pragma once

#include <string>
#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// The renderers of a guard's model: `<GuardObject with="MaterialLod" meshRenderers="body"/>`. The first is the main
/// one, whose surface the battle's effects change.
class MaterialLod final : public engine::Component {
 public:
  /// A material in the catalogue, by its key.
  struct MaterialReference {
    explicit MaterialReference(std::string guid) : Guid(std::move(guid)) {}
    std::string Guid;
  };

  static void Describe(Fields<MaterialLod>& f);

  /// Empty when the template names none.
  Ref<engine::ModelRenderer> MainRenderer() const;

  std::vector<Ref<engine::ModelRenderer>> meshRenderers;
};

}  // namespace corvane::ui
