#pragma once

#include <vector>

#include "core/dependency.h"
#include "engine/engine_fwd.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::ui {

class KelmarButton;
class NoticeComponent;
class NoticeComponentPool;
struct PopupDataTest;

/// The game's general dialog: a headline over a stack of blocks. It stays through a screen change.
class NoticePopup final : public BasePopup {
 public:
  using Signal = NoticePopupSignal;
  enum class Side { Left, Center, Right };

  /// Whether a notice is on screen.
  static bool IsActive();
  static void Describe(Fields<NoticePopup>& f);

  void Show(Signal signal);

  // For the blocks.
  /// A term's translation or else the text itself, with the request's parameters filled in.
  std::string Resolve(std::string_view termOrText) const;
  const std::optional<NoticeButtonData>& Button(Side side) const;
  /// Closes the notice and carries out what the request wants for that button.
  void Answer(Side side);
  /// The button that a typed confirmation holds back. These two may come in either order.
  void SetAcceptButton(Ref<KelmarButton> button);
  void SetConfirmationAccepted(bool accepted);

 private:
  void Dismiss() override;
  void OnClosed() override;
  void OnBackgroundClicked();
  void FitScrollView();
  PopupDataTest ChooseLayout() const;
  std::string Footer() const;

  Ref<NoticeComponentPool> _pool;
  Optional<app::IAudioController> _audio;
  Optional<backend::ICharacterController> _character;
  Ref<engine::Label> _headlineLabel;
  Ref<engine::RectTransform> _popupContainer;
  Ref<engine::SceneObject> _scrollRect;
  Ref<engine::SceneObject> _contentContainer;
  Ref<engine::SceneObject> _contentScrollContainer;
  std::string _errorSound;

  Signal _signal;
  std::vector<Ref<NoticeComponent>> _components;
  Ref<KelmarButton> _acceptButton;
  bool _acceptButtonInteractable = true;

 public:
  using Services = engine::Injected<&NoticePopup::_pool, &NoticePopup::_audio, &NoticePopup::_character>;
};

}  // namespace corvane::ui
