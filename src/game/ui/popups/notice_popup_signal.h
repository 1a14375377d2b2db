#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/backend/model/gs_error.h"
#include "game/ui/popups/notice_button_data.h"

namespace corvane::ui {

/// Makes the player type a text before the right button can be pressed.
struct NoticeConfirmationFieldData {
  /// Terms.
  std::string ConfirmHeader;
  std::string ConfirmPlaceholder;
  std::string ConfirmationString;
};

/// The request for the game's general dialog. Known as `NoticePopup::Signal`.
///
///     bus.Fire(NoticePopupSignal::FromError(error));
///     bus.Fire(NoticePopupSignal::Info("Teams/joined"));
///     bus.Fire(NoticePopupSignal::Confirm("Teams/leave", "Teams/leaveText", {this, &Page::Leave}));
///
/// A headline or message is a term or a ready text; an empty headline is the default one. Any button closes the notice
/// and runs OnClose, then its own action. Rarer settings are fields to set before firing.
struct NoticePopupSignal {
  using Action = NoticeButtonData::Action;

  /// A message with one button that only closes.
  static NoticePopupSignal Info(std::string message, ButtonTextId button = ButtonTextId::Ok);
  /// The same as an error notice.
  static NoticePopupSignal Failure(std::string message, ButtonTextId button = ButtonTextId::Ok);
  static NoticePopupSignal OneButton(std::string headline, std::string message, NoticeButtonData center = {},
                                     Action onClose = {});
  static NoticePopupSignal TwoButtons(std::string headline, std::string message, NoticeButtonData left,
                                      NoticeButtonData right, Action onClose = {});
  /// No and Yes.
  static NoticePopupSignal Confirm(std::string headline, std::string message, Action onYes, Action onNo = [] {});

  static NoticePopupSignal FromError(backend::GSError error, NoticeButtonData center = {}, Action onClose = {});
  static NoticePopupSignal FromError(backend::GSError error, NoticeButtonData left, NoticeButtonData right,
                                     Action onClose);
  /// `reason` is the name that the store gives, such as "PaymentDeclined".
  static NoticePopupSignal FromPurchaseFailure(std::string_view reason, ButtonTextId button = ButtonTextId::Ok);
  /// `locaJsonName` is a JSON layout, or a term that holds one (docs/ui_kit.md).
  static NoticePopupSignal FromLayout(std::string locaJsonName, Action left = {}, Action center = {}, Action right = {},
                                      Action onClose = {});

  /// Values for the {[NAME]} parameters of the texts.
  std::vector<std::pair<std::string, std::string>> LocaParams;
  bool IsWarning = false;
  bool IsGreen = false;
  std::string Message;
  std::string Headline;
  /// Carried with the request; the notice does not show it.
  std::string Subline;
  /// Plays the error sound, adds the version footer, and lets a tap beside the notice close it.
  bool IsError = false;
  std::optional<NoticeConfirmationFieldData> ConfirmationFieldData;
  std::optional<NoticeButtonData> ButtonRightData;
  std::optional<NoticeButtonData> ButtonLeftData;
  std::optional<NoticeButtonData> ButtonCenterData;
  Action OnClose;
  std::optional<backend::GSError> Error;
  /// The close button runs OnClose and leaves the notice open.
  bool NoDisposeClose = false;
  /// That button does not run OnClose.
  bool NoDisposeButtonLeft = false;
  bool NoDisposeButtonRight = false;
  bool NoDisposeButtonCenter = false;
};

}  // namespace corvane::ui
