#pragma once

#include <vector>

#include "core/event.h"
#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/model/item_category.h"
#include "game/ui/button_style.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

/// The item screen's category picker: a panel that slides out from under the list's title.
class ItemCategoryDropdownPanel final : public engine::Component {
 public:
  static void Describe(Fields<ItemCategoryDropdownPanel>& f);

  /// Highlights the category that is shown.
  void SetState(ItemCategory current, bool allowsPilots);
  void Show() { Slide(true); }
  void Hide() { Slide(false); }
  void FastHide();

  Event<ItemCategory> OnCategoryChosen;

 private:
  void Awake() override;
  void Toggle() { Slide(!_isOpen); }
  void Slide(bool open);
  void SetOpenness(float openness);

  /// One for each of `ListedCategories`.
  std::vector<Ref<ui::KelmarButton>> _buttons;
  Ref<engine::RectTransform> _drawer;
  Ref<engine::Transform> _arrow;
  ui::ButtonStyle _highlightStyle;
  ui::ButtonStyle _defaultStyle;

  engine::Tween _slide;
  engine::Tween _flip;
  float _openness = 0;
  bool _isOpen = false;
};

}  // namespace corvane::items
