#pragma once

#include <string>
#include <vector>

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

/// One state icon of a status card.
class UnitStateIndicator final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;

  struct Look {
    static void Describe(Fields<Look>& f);

    std::string State;
    engine::Sprite Icon;
    bool Harmful = false;
  };

  static void Describe(Fields<UnitStateIndicator>& f);

  /// The icon appears once the attack that applies the state has had time to land.
  void SetVisual(const std::string& stateName);
  void TweenOut();
  void Reset();

  /// Empty while the indicator is free.
  const std::string& StateName() const { return _stateName; }

 private:
  void TweenIn();
  void Shrink();

  Ref<engine::Image> _icon;
  /// On for a helpful state, off for a harmful one.
  Ref<ui::ToggleColor> _iconColor;
  Ref<ui::ToggleColor> _background;
  std::vector<Look> _looks;
  glm::vec2 _normalSize{20};

  std::string _stateName;
};

}  // namespace corvane::battle
