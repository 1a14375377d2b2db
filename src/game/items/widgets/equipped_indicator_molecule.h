#pragma once

#include <string>

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace corvane::items {

/// The badge that tells on which unit an item is worn. The template "items/equipped_indicator".
class EquippedIndicatorMolecule final : public engine::Component {
 public:
  static void Describe(Fields<EquippedIndicatorMolecule>& f);

  /// Without a name it is only its sign.
  void SetState(bool isActive, bool isCurrentUnit = false, const std::string& name = {});

 private:
  Ref<engine::Graphic> _sign;
  Ref<engine::Label> _guardName;
  engine::Color _currentUnitColor;
  engine::Color _anotherUnitColor;
};

}  // namespace corvane::items
