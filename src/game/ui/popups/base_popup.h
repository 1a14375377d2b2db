#pragma once

#include "core/callback.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// The base of every popup. Nobody makes one directly: firing its request does (see popup_manager.h).
///
///     class NewsPopup final : public ui::BasePopup {
///      public:
///       using Signal = NewsPopupSignal;
///       static void Describe(Fields<NewsPopup>& f);   // starts with f.Base<BasePopup>()
///       void Show(Signal signal);                     // once, when injected, awake and in place
///       void Dispose() override { Close(); }          // only for a kind that a screen change closes
///     };
///
///     <Include template="ui/_popup" with="NewsPopup" title="News/title" width="720">...</Include>
///
/// A popup with a CanvasGroup fades in and out, and takes no input meanwhile; its child "frame" also grows into place.
class BasePopup : public engine::Component {
 public:
  static constexpr float FadeSeconds = 0.125f;

  static void Describe(Fields<BasePopup>& f);

  /// The screen has changed.
  virtual void Dispose() {}
  /// Fades out, hands over to the next request of its kind, and destroys the popup. Further calls do nothing.
  void Close() { CloseWithFade(FadeSeconds); }
  /// The same with a fade of its own length.
  void CloseWithFade(float seconds);
  /// The same without the fade.
  void CloseNow();
  bool IsClosing() const { return _closing; }

  /// For the manager: begins the fade-in, unless the popup fills itself first. `handOver` is called once, when the
  /// popup has gone.
  void Open(Callback<void()> handOver);

 protected:
  /// False for a popup that stays unseen while it fills itself and then calls `FadeIn`.
  virtual bool FadesInAsItOpens() const { return true; }
  /// Fades the popup in; it takes input at once when `interactiveAtOnce`, else once it is in. Does nothing once it
  /// closes.
  void FadeIn(bool interactiveAtOnce = false);
  /// The player asks to leave, by the frame's close button or Escape (the operation "Dismiss").
  virtual void Dismiss() { Close(); }
  /// Once, just before the hand-over.
  virtual void OnClosed() {}
  /// Once, when the fade-in has ended and the popup takes input: the moment to give a field the focus.
  virtual void OnOpened() {}

 private:
  void Fade(float to, float seconds, Callback<void()> then);

  Callback<void()> _handOver;
  Ref<engine::CanvasGroup> _canvasGroup;
  Ref<engine::SceneObject> _frame;
  /// How long its fade-in takes.
  float _openSeconds = FadeSeconds;
  bool _closing = false;
  bool _closed = false;
};

}  // namespace corvane::ui
