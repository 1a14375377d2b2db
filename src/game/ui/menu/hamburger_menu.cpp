// The overlay that the header's burger opens, and its entries.

#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "game/app/view_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/menu/feature_button.h"
#include "game/ui/menu/switch_state.h"
#include "game/ui/notification_counter.h"

namespace corvane::ui {
namespace {

using tutorial::TutorialHooks;

/// An entry that slides into place. Its look says whether it is the current screen, closed, or has something waiting.
class HamburgerMenuButton final : public engine::Component {
 public:
  static void Describe(Fields<HamburgerMenuButton>& f) {
    f("button", &HamburgerMenuButton::_button).Required();
    f("hiddenOffset", &HamburgerMenuButton::_hiddenOffset).Required();
    f("activeStyle", &HamburgerMenuButton::_activeStyle).Required();
    f("highlightedStyle", &HamburgerMenuButton::_highlightedStyle).Required();
    f("disabledStyle", &HamburgerMenuButton::_disabledStyle).Required();
    f("defaultStyle", &HamburgerMenuButton::_defaultStyle).Required();
  }

  /// From 0, hidden, to 1, in place.
  void SetPosition(float normalized) const {
    // At 0.25 the entry still stands off by 75% of the offset, at 1 by nothing. The clamp keeps a
    // share outside 0 to 1 from carrying it past either end.
    _button->GetRect().SetAnchoredPosition(_hiddenOffset * (1 - std::clamp(normalized, 0.0f, 1.0f)));
  }

 private:
  // The look is chosen only on enabling. What changes while the entry stays enabled shows the next
  // time it is enabled.
  void OnEnable() override { _button->ChangeStyle(ChooseStyle()); }

  // The order of the checks is the priority: the current screen wins over a closed entry, and a
  // closed entry over waiting notifications. SwitchState, FeatureButton and the counter are all
  // optional, and a missing one just drops its check.
  const ButtonStyle& ChooseStyle() const {
    const auto link = _button->GetComponent<SwitchState>();
    if (link && link->LeadsToCurrentScreen()) return _activeStyle;
    const auto feature = _button->GetComponent<FeatureButton>();
    // The feature is asked as well as the button, so the look does not depend on FeatureButton
    // having refreshed the button first.
    if (!_button->Interactable() || (feature && !feature->IsFeatureActive())) return _disabledStyle;
    const auto counter = GetComponentInChildren<NotificationCounter>();
    return counter && counter->Value() > 0 ? _highlightedStyle : _defaultStyle;
  }

  Ref<KelmarButton> _button;
  glm::vec2 _hiddenOffset{0};
  ButtonStyle _activeStyle, _highlightedStyle, _disabledStyle, _defaultStyle;
};

// Opens and closes the overlay with a single tween, `_transition`, which also serves as the lock:
// while it runs, Show and Hide both return without queuing anything. The canvas group takes input
// only between a finished opening and the next closing.
class HamburgerMenu final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;

  static void Describe(Fields<HamburgerMenu>& f) {
    f("transitionTime", &HamburgerMenu::_transitionTime);
    f("animateInCurve", &HamburgerMenu::_opening).Required();
    f("animateOutCurve", &HamburgerMenu::_closing).Required();
    f.Operation("Show", &HamburgerMenu::Show);
    f.Operation("Hide", &HamburgerMenu::Hide);
  }

  void Construct(Ref<SignalBus> bus, Lazy<tutorial::IFTUEController> tutorial) {
    _signalBus = std::move(bus);
    _ftueController = std::move(tutorial);
    _signalBus->Subscribe<app::ViewChangedSignal>({this, &HamburgerMenu::Hide});
  }

 private:
  void Show() {
    if (_transition.IsRunning()) return;
    // Show works as a toggle: the same operation closes a menu that is already open.
    if (Node().ActiveInHierarchy()) return Hide();
    const auto ftue = _ftueController.TryGet();
    // During a tutorial the menu opens only at the step that waits for exactly this hook. Closing
    // is not restricted, since the toggle above comes first.
    if (ftue && ftue->TutorialIsInProgress() && ftue->WaitingForHook() != TutorialHooks::Menu_Overlay_Activated) return;

    SetActive(true);
    Move(0, 1, _opening).OnComplete({this, [this] { GetComponent<engine::CanvasGroup>()->SetInteractable(true); }});
    // Fired at each opening, as soon as the transition has started and not when it ends.
    _signalBus->Fire(tutorial::TutorialSignal{TutorialHooks::Menu_Overlay_Activated});
  }

  void Hide() {
    if (_transition.IsRunning() || !Node().ActiveSelf()) return;
    // The object stays active until the fade is over, as ActiveSelf is what Show and Hide go by.
    // Input stays off, and the next opening turns it on again.
    Move(1, 0, _closing).OnComplete({this, [this] { SetActive(false); }});
  }

  engine::Tween Move(float from, float to, engine::Ease ease) {
    GetComponent<engine::CanvasGroup>()->SetInteractable(false);
    // Applies the starting state at once, so no frame shows the entries where the last transition
    // left them.
    ShowAt(from);
    _transition = engine::Tween::Value(this, from, to, _transitionTime, &HamburgerMenu::ShowAt).Eased(ease).Unscaled();
    return _transition;
  }

  void ShowAt(float share) {
    GetComponent<engine::CanvasGroup>()->SetAlpha(share);
    for (const auto& button : GetComponentsInChildren<HamburgerMenuButton>()) button->SetPosition(share);
  }

  Ref<SignalBus> _signalBus;
  Lazy<tutorial::IFTUEController> _ftueController;
  float _transitionTime = 0.25f;
  engine::Ease _opening{}, _closing{};
  engine::Tween _transition;
};

}  // namespace

CORVANE_COMPONENT(HamburgerMenuButton);
CORVANE_COMPONENT(HamburgerMenu);

}  // namespace corvane::ui
