// The header's experience button, and the larger bar that a tap on it slides out.

#include "game/ui/header/xp_bar.h"

#include <algorithm>
#include <optional>

#include "core/format.h"
#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/slider.h"
#include "game/app/view_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/localization/localization_helper.h"
#include "game/ui/header/header_signals.h"

namespace corvane::ui {
namespace {

using backend::ICharacterController;
using engine::Tween;

/// Experience towards the next level; a level without a span leaves the slider as it is.
void ShowProgress(engine::Slider& slider, const ICharacterController& character) {
  // Dividing as double keeps the fraction, which whole numbers would lose: 150 of 600 gives 0.25.
  const auto span = static_cast<double>(character.NextLevelRequiredXp());
  if (span != 0) slider.SetValue(static_cast<float>(static_cast<double>(character.Xp()) / span));
}

// Mirrors the character's progress on the small bar and only announces a tap: XPBar, which
// subscribes to ToggleXPBarSignal, does the sliding.
class XPBarDisplayer final : public engine::Component {
 public:
  static void Describe(Fields<XPBarDisplayer>& f) {
    f("progress", &XPBarDisplayer::_progressBarSlider).Required();
    f.Operation("OnButtonClicked", &XPBarDisplayer::OnButtonClicked);
  }

  void Construct(Ref<ICharacterController> character, Ref<SignalBus> bus) {
    _character = std::move(character);
    _signalBus = std::move(bus);
    _character->OnCharacterChanged += {this, &XPBarDisplayer::OnCharacterChanged};
  }

 private:
  void Start() override {
    _characterId = _character->Id();
    Refresh();
  }
  void OnCharacterChanged() {
    // The old id is compared with the one just stored. For another character the level goes back
    // to 0: if the last one stood at the top level, Refresh would otherwise keep taking its early
    // return, which does not update `_level`.
    if (std::exchange(_characterId, _character->Id()) != _characterId) _level = 0;
    Refresh();
  }
  /// At the highest level the bar stays empty, once that level has been seen.
  void Refresh() {
    // `_level` is the level of the last refresh, not the current one, so the refresh that first
    // meets the top level still draws progress.
    if (_level == _character->MaxLevel()) return _progressBarSlider->SetValue(0);
    ShowProgress(*_progressBarSlider, *_character);
    _level = _character->Level();
  }
  void OnButtonClicked() { _signalBus->Fire(ToggleXPBarSignal{}); }

  Ref<ICharacterController> _character;
  Ref<SignalBus> _signalBus;
  Ref<engine::Slider> _progressBarSlider;
  std::int64_t _level = 0;
  std::string _characterId;
};

// Show slides the large bar out and then books a delayed Hide; Hide slides it back and switches
// the object off. Toggle and fresh data settle whatever of these is still under way before they
// act, so that no old callback changes the state behind them.
class XPBar final : public engine::UiComponent {
 public:
  static void Describe(Fields<XPBar>& f) {
    f("progress", &XPBar::_progressBarSlider).Required();
    f("currentXp", &XPBar::_currentXPLabel).Required();
    f("nextLevelXp", &XPBar::_nextLevelXPLabel).Required();
    f("moveSourcePosition", &XPBar::_moveSourcePosition).Required();
    f("moveDestinationPosition", &XPBar::_moveDestinationPosition).Required();
    f("moveTweenDuration", &XPBar::_moveTweenDuration);
    f("hideTweenDuration", &XPBar::_hideTweenDuration);
  }

  void Construct(Ref<ICharacterController> character, SignalBus& bus) {
    _character = std::move(character);
    _character->OnCharacterChanged += {this, &XPBar::Refresh};
    bus.Subscribe<Shared<backend::CharacterData>>({this, &XPBar::OnCharacterDataSignalReceived});
    bus.Subscribe<ToggleXPBarSignal>({this, &XPBar::Toggle});
    bus.Subscribe<app::ViewChangedSignal>({this, &XPBar::OnViewChangedSignalReceived});
  }

 private:
  void Start() override {
    Refresh();
    // An object that the scene leaves on counts as out, so the first tap hides it.
    _isVisible = Node().ActiveInHierarchy();
  }

  void Refresh() {
    const std::string format = engine::Localize("Parameter/balanceFormat");
    const auto culture = data::LocalizationHelper::CurrentCulture();
    const auto needed = _character->NextLevelRequiredXp();
    _currentXPLabel->SetText(
        FormatNumber(static_cast<float>(ShownExperience(_character->Xp(), needed)), format, culture));
    _nextLevelXPLabel->SetText(FormatNumber(static_cast<float>(needed), format, culture));
    ShowProgress(*_progressBarSlider, *_character);
  }

  /// Fresh numbers keep the bar where it is, out or in, until the next tap or change of screen.
  void OnCharacterDataSignalReceived() {
    CancelShowProcess();
    CancelHideProcess();
    Refresh();
  }

  void OnViewChangedSignalReceived() {
    if (_isVisible) Hide();
  }

  /// A tap while the bar slides out brings it back; one while it slides in sends it back.
  void Toggle() {
    // This has to come before the test of `_isVisible`: completing a hide that is under way runs
    // its callback, which clears the flag, so the test finds the bar hidden and shows it again.
    CancelHideProcess();
    CancelShowProcess();
    if (_isVisible) return Hide();
    Show();
  }

  /// Once out, the bar slides back by itself after a while.
  void Show() {
    SetActive(true);
    _isVisible = true;
    _showTween = SlideTo(_moveDestinationPosition).OnComplete({this, [this] {
                                                                 _showTween.reset();
                                                                 // The wait starts when the slide has ended, not at
                                                                 // the tap. The handle is kept so that a tap or fresh
                                                                 // data can call the hide off.
                                                                 _delayedHideCall = Tween::DelayedCall(
                                                                     this, _hideTweenDuration, [this] { Hide(); });
                                                               }});
  }

  void Hide() {
    // A slide out takes the place of a slide in that is under way.
    CancelShowProcess();
    _hideTween = SlideTo(_moveSourcePosition).OnComplete({this, [this] {
                                                            SetActive(false);
                                                            // Cleared at the end of the slide and not at its
                                                            // start, so the bar counts as out for as long as
                                                            // part of it may show.
                                                            _isVisible = false;
                                                            _delayedHideCall.reset();
                                                            _hideTween.reset();
                                                          }});
  }

  void CancelHideProcess() {
    // Completed, not cancelled: the callback has to switch the object off and clear `_isVisible`,
    // or the bar would stop half way and still count as out.
    if (_hideTween && _hideTween->IsRunning()) _hideTween->Complete();
    if (_delayedHideCall) std::exchange(_delayedHideCall, std::nullopt)->Cancel();
  }

  void CancelShowProcess() {
    // Cancelled, not completed, so that the callback does not book a delayed hide.
    if (_showTween) std::exchange(_showTween, std::nullopt)->Cancel();
  }

  Tween SlideTo(glm::vec2 position) {
    return Tween::AnchoredPosition(this, position, _moveTweenDuration).Eased(engine::Ease::OutQuad);
  }

  Ref<ICharacterController> _character;
  Ref<engine::Slider> _progressBarSlider;
  Ref<engine::Label> _currentXPLabel;
  Ref<engine::Label> _nextLevelXPLabel;
  glm::vec2 _moveSourcePosition{0};
  glm::vec2 _moveDestinationPosition{0};
  float _moveTweenDuration = 0.2f;
  // How long the bar stays out before it hides by itself; the slides both ways take
  // `_moveTweenDuration`.
  float _hideTweenDuration = 3;
  /// Out, or on its way out.
  bool _isVisible = false;
  std::optional<Tween> _delayedHideCall;
  std::optional<Tween> _hideTween;
  std::optional<Tween> _showTween;
};

}  // namespace

// 1250 of 1000 gives 1000, 400 of 1000 stays 400, and 1250 with 0 needed stays 1250.
std::int64_t ShownExperience(std::int64_t experience, std::int64_t needed) {
  return needed > 0 ? std::min(experience, needed) : experience;
}

CORVANE_COMPONENT(XPBarDisplayer);
CORVANE_COMPONENT(XPBar);

}  // namespace corvane::ui
