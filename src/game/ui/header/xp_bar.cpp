// The header's experience button, and the larger bar that a tap on it slides out.

#include "game/ui/header/xp_bar.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "game/app/view_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/localization/localization_helper.h"
#include "game/ui/header/header_signals.h"

namespace corvane::ui {
namespace {

using backend::ICharacterController;
using engine::Tween;

/// A level without a span leaves the slider as it is.
void ShowProgress(engine::Slider& slider, const ICharacterController& character) {
  const auto span = static_cast<double>(character.NextLevelRequiredXp());
  if (span != 0) slider.SetValue(static_cast<float>(static_cast<double>(character.Xp()) / span));
}

class XPBarDisplayer final : public engine::Component {
 public:
  static void Describe(Fields<XPBarDisplayer>& f) {
    f("progress", &XPBarDisplayer::_progressBarSlider).Required();
    f.Operation("OnButtonClicked", &XPBarDisplayer::OnButtonClicked);
  }

  void Construct(Ref<ICharacterController> character, Ref<SignalBus> bus) {
    _character = std::move(character);
    _signalBus = std::move(bus);
    _character->OnCharacterChanged += {this, &XPBarDisplayer::Refresh};
    _signalBus->Subscribe<Shared<backend::CharacterData>>({this, &XPBarDisplayer::Refresh});
  }

 private:
  void OnEnable() override { Refresh(); }
  void Refresh() { ShowProgress(*_progressBarSlider, *_character); }
  void OnButtonClicked() { _signalBus->Fire(ToggleXPBarSignal{}); }

  Ref<ICharacterController> _character;
  Ref<SignalBus> _signalBus;
  Ref<engine::Slider> _progressBarSlider;
};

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
    bus.Subscribe<Shared<backend::CharacterData>>({this, &XPBar::Refresh});
    bus.Subscribe<ToggleXPBarSignal>({this, &XPBar::Toggle});
    bus.Subscribe<app::ViewChangedSignal>({this, &XPBar::Hide});
  }

 private:
  void Refresh() {
    const auto needed = _character->NextLevelRequiredXp();
    _currentXPLabel->SetText(data::LocalizationHelper::FormatCurrencyNumber(ShownExperience(_character->Xp(), needed)));
    _nextLevelXPLabel->SetText(data::LocalizationHelper::FormatCurrencyNumber(needed));
    ShowProgress(*_progressBarSlider, *_character);
  }

  void Toggle() { _isOut ? Hide() : Show(); }

  void Show() {
    Refresh();
    if (!Node().ActiveSelf()) GetRect().SetAnchoredPosition(_moveSourcePosition);
    SetActive(true);
    _isOut = true;
    SlideTo(_moveDestinationPosition);
    Tween::DelayedCall(this, _moveTweenDuration + _hideTweenDuration, &XPBar::Hide);
  }

  void Hide() {
    if (!std::exchange(_isOut, false)) return;
    SlideTo(_moveSourcePosition).OnComplete({this, [this] { SetActive(false); }});
  }

  Tween SlideTo(glm::vec2 position) {
    Tween::Cancel(Node());
    return Tween::AnchoredPosition(this, position, _moveTweenDuration).Eased(engine::Ease::OutQuad);
  }

  Ref<ICharacterController> _character;
  Ref<engine::Slider> _progressBarSlider;
  Ref<engine::Label> _currentXPLabel;
  Ref<engine::Label> _nextLevelXPLabel;
  glm::vec2 _moveSourcePosition{0};
  glm::vec2 _moveDestinationPosition{0};
  float _moveTweenDuration = 0.2f;
  float _hideTweenDuration = 3;
  /// Out, or on its way out.
  bool _isOut = false;
};

}  // namespace

std::int64_t ShownExperience(std::int64_t experience, std::int64_t needed) {
  return needed > 0 ? std::min(experience, needed) : experience;
}

CORVANE_COMPONENT(XPBarDisplayer);
CORVANE_COMPONENT(XPBar);

}  // namespace corvane::ui
