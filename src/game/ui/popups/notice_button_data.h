#pragma once

#include <memory>
#include <utility>

#include "core/callback.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"

namespace corvane::ui {

/// A button's text is the term "Common/Button/" followed by one of these names.
enum class ButtonTextId {
  None = -1,
  Accept,
  Cancel,
  Ok,
  Yes,
  No,
  TryAgain,
  Confirm,
  Reset = 27,
  On,
  Off,
  Register,
  UseDevice,
};
enum class ButtonIconType { None, Cross, Tick };
enum class BackgroundColorType { Blue, Red, Green };

/// The tints of a notice button's icon.
struct UIColors {
  static constexpr engine::Color Positive = engine::Color::FromRgb(0x7DD7FF);
  static constexpr engine::Color Negative = engine::Color::FromRgb(0xFF3737);
};

/// One button of a notice. Its icon takes the ink of its text, tinted by `IconColor`.
struct NoticeButtonData {
  using Action = Callback<void()>;

  static NoticeButtonData PositiveWithTickSetup(ButtonTextId text, Action onClick = [] {}) {
    return {text, std::move(onClick), BackgroundColorType::Green, ButtonIconType::Tick, UIColors::Positive};
  }
  static NoticeButtonData PositiveWithTickSetupAndOverrideAudio(
      ButtonTextId text, std::shared_ptr<const engine::AudioClip> overrideAudio, Action onClick = [] {}) {
    NoticeButtonData button = PositiveWithTickSetup(text, std::move(onClick));
    button.OverrideAudio = std::move(overrideAudio);
    return button;
  }
  static NoticeButtonData NegativeWithCrossSetup(ButtonTextId text, Action onClick = [] {}) {
    return {text, std::move(onClick), BackgroundColorType::Red, ButtonIconType::Cross, UIColors::Negative};
  }
  static NoticeButtonData WithoutIconBlueSetup(ButtonTextId text, Action onClick = [] {}) {
    return {text, std::move(onClick)};
  }
  static NoticeButtonData WithoutIconGreenSetup(ButtonTextId text, Action onClick = [] {}) {
    return {text, std::move(onClick), BackgroundColorType::Green};
  }

  ButtonTextId LocalizedTextIdentifier = ButtonTextId::Ok;
  Action OnClick = [] {};
  BackgroundColorType Background = BackgroundColorType::Blue;
  ButtonIconType Icon = ButtonIconType::None;
  engine::Color IconColor = engine::Color::White;
  /// Shows the no-connection panel instead of acting while the backend is out of reach.
  bool CheckConnectivity = false;
  std::shared_ptr<const engine::AudioClip> OverrideAudio;
};

}  // namespace corvane::ui
