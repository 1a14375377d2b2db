#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace corvane::engine {
class Image;
class Label;
}  // namespace corvane::engine

namespace corvane::ui {
class KelmarButton;
}

namespace corvane::tutorial {

/// One starting package's card: its guard, what it is good at, and the button that chooses it.
class CharacterPackage final : public engine::Component {
 public:
  static void Describe(Fields<CharacterPackage>& f);

  int ItemId() const { return _itemId; }
  engine::Image& Portrait() const { return *_portrait; }
  engine::Label& GuardName() const { return *_guardName; }
  engine::RectTransform& Card() const;

  void ShowVideo();
  void HideVideo();
  void DisableConfirmButtonInteractions();

 private:
  int _itemId = 0;
  Ref<engine::Image> _portrait;
  Ref<engine::Label> _guardName;
  /// What shows only on the card in the middle.
  Ref<engine::SceneObject> _preview;
  Ref<ui::KelmarButton> _confirm;
};

}  // namespace corvane::tutorial
