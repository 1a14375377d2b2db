#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "game/ui/button_style.h"

namespace corvane::ui {

/// The game's button: it honours the ClickBlock, plays the click sound, may ask for a connection first, and may wear a
/// ButtonStyle. Every button widget of the theme is one:
///
///     <ActionButton id="buy" term="Shop/buy" onClick="Buy" checkConnectivity="true"/>
class KelmarButton : public engine::Button {
 public:
  /// What all buttons share. The composition root sets it, and a restart clears it.
  struct BindingData {
    /// Plays the given clip, or else the usual one for a button that is, or is not, interactable.
    Callback<void(bool interactable, engine::AudioClipPtr clip)> PlayClick;
    /// Tells the player, with the text of this term, why a tap on a disabled button did nothing.
    Callback<void(const std::string& term)> ExplainDisabled;
  };

  static BindingData& Binding();
  static void Describe(Fields<KelmarButton>& f);

  /// Shows at once.
  void ChangeStyle(const ButtonStyle& style);
  /// The looks it wears; none for a button of the plain engine look.
  const ButtonStyle* Style() const { return _style.get(); }
  /// All that a tap does, from code or a key.
  void Click();

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnSubmit() override;
  void Select() override;

  bool PlayClickSFX = true;
  engine::AudioClipPtr OverrideAudio;
  /// Reacts while the click block is set.
  bool IgnoreBlock = false;
  /// A term that says why the button is disabled, told when it is tapped so; none says nothing.
  std::string DisabledReason;
  bool CheckConnectivity = false;
  /// True on entering the normal state, false on entering the disabled one. `lock.SetActive` shows an object with it.
  Event<bool> OnInteractableStateChanged;

 protected:
  void DoStateTransition(engine::SelectionState state, bool instant) override;

 private:
  bool IsBlocked() const;
  bool LacksConnection() const;
  void PlaySFX() const;
  void ApplyStyle(engine::SelectionState state);
  void KeepStyle(ButtonStyle style);

  /// Held apart, and only by a button that wears one.
  std::unique_ptr<ButtonStyle> _style;
  /// What takes the style's ink; by default the children "label" and "icon".
  std::vector<Ref<engine::Graphic>> _styledGraphics;
};

}  // namespace corvane::ui
