#pragma once

#include <cstdint>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// Shows an amount in the part "label", or the part "labelFree" in its place.
class TransactionButton final : public engine::Component {
 public:
  static void Describe(Fields<TransactionButton>& f);

  void SetLabel(std::int64_t amount);
  void UseFreeLabel() { ShowFree(true); }

 private:
  void ShowFree(bool free);

  Ref<engine::Label> _label;
  Ref<engine::SceneObject> _labelFree;
};

}  // namespace corvane::ui
