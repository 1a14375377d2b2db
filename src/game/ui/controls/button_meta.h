#pragma once

#include "core/event.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// The faces of a button, for one that does not wear a theme's style: `<backgroundSprites active="Interface[a]"
/// highlighted="Interface[b]" disabled="Interface[c]"/>`.
struct ButtonBackgroundSprites {
  static void Describe(Fields<ButtonBackgroundSprites>& f);

  engine::Sprite ActiveSprite;
  engine::Sprite HighlightedSprite;
  engine::Sprite DisabledSprite;
};

/// Keeps a button's look in line with a few settings: `<TextButton with="ButtonMeta" isWithText="false"/>`. It finds
/// the button on its object and the parts "icon" and "label"; any of them may be missing.
class ButtonMeta final : public engine::Component {
 public:
  static void Describe(Fields<ButtonMeta>& f);

  bool IsWithIcon() const { return _isWithIcon; }
  void SetWithIcon(bool withIcon);
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool interactable);
  Ref<engine::Button> GetButton() const;
  void UpdateEverything();

  /// After each update, for whoever lays restrictions over the settings.
  Event<> OnUpdatingButtonMeta;

 private:
  void Start() override { UpdateEverything(); }
  void UpdateSize();
  void UpdateBackground();

  /// By default the button's own image.
  Ref<engine::Image> _backgroundImage;
  ButtonBackgroundSprites _backgroundSprites;
  bool _usesCustomBackgroundSprites = false;
  Ref<engine::SceneObject> _icon;
  Ref<engine::SceneObject> _label;
  engine::AudioClipPtr _clickSound;
  /// Zero leaves the icon as the template made it.
  float _iconSize = 0;
  bool _isWithIcon = true;
  bool _isWithText = true;
  bool _isInteractable = true;
  bool _isDynamicWidth = false;
};

}  // namespace corvane::ui
