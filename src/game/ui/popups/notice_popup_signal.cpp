/*
 * Builds the dialog requests that the factories of NoticePopupSignal return, without firing them.
 * The plain ones run through WithTexts, which fills in the texts and the close action, and then
 * add one or two buttons. Error requests start from such a notice with empty texts and let
 * Reporting set the message, while FromLayout fills its own request and gets no default texts.
 */
#include "game/ui/popups/notice_popup_signal.h"

#include "engine/text/localization.h"

namespace corvane::ui {
namespace {

// An empty headline becomes the default term here, so the factories can pass {} for it; an empty
// message stays empty.
NoticePopupSignal WithTexts(std::string headline, std::string message, NoticePopupSignal::Action onClose) {
  return {.Message = std::move(message),
          .Headline = headline.empty() ? "Notices/DefaultHeadlineText" : std::move(headline),
          .Subline = "Notices/DefaultSublineText",
          .OnClose = std::move(onClose)};
}

// Looks up the category and code joined, and falls back to the bare code: "Errors/" with "Timeout"
// asks for "Errors/Timeout" and gives "Timeout" if that has no translation.
std::string TranslateCode(std::string_view category, std::string_view code) {
  return engine::Localization::Get().Translate(std::string(category).append(code)).value_or(std::string(code));
}

// Replaces whatever message the notice had. The code has to be read before the error is moved into
// the notice.
NoticePopupSignal Reporting(backend::GSError error, NoticePopupSignal notice) {
  notice.Message = TranslateCode("Errors/", error.Code);
  notice.IsError = true;
  notice.Error = std::move(error);
  return notice;
}

}  // namespace

NoticePopupSignal NoticePopupSignal::Info(std::string message, ButtonTextId button) {
  return OneButton({}, std::move(message), {button});
}

NoticePopupSignal NoticePopupSignal::Failure(std::string message, ButtonTextId button) {
  NoticePopupSignal notice = Info(std::move(message), button);
  notice.IsError = true;
  return notice;
}

NoticePopupSignal NoticePopupSignal::OneButton(std::string headline, std::string message, NoticeButtonData center,
                                               Action onClose) {
  NoticePopupSignal notice = WithTexts(std::move(headline), std::move(message), std::move(onClose));
  notice.ButtonCenterData = std::move(center);
  return notice;
}

NoticePopupSignal NoticePopupSignal::TwoButtons(std::string headline, std::string message, NoticeButtonData left,
                                                NoticeButtonData right, Action onClose) {
  NoticePopupSignal notice = WithTexts(std::move(headline), std::move(message), std::move(onClose));
  notice.ButtonLeftData = std::move(left);
  notice.ButtonRightData = std::move(right);
  return notice;
}

// No goes to the left button and Yes to the right one.
NoticePopupSignal NoticePopupSignal::Confirm(std::string headline, std::string message, Action onYes, Action onNo) {
  return TwoButtons(std::move(headline), std::move(message),
                    NoticeButtonData::NegativeWithCrossSetup(ButtonTextId::No, std::move(onNo)),
                    NoticeButtonData::PositiveWithTickSetup(ButtonTextId::Yes, std::move(onYes)));
}

NoticePopupSignal NoticePopupSignal::FromError(backend::GSError error, NoticeButtonData center, Action onClose) {
  return Reporting(std::move(error), OneButton({}, {}, std::move(center), std::move(onClose)));
}

NoticePopupSignal NoticePopupSignal::FromError(backend::GSError error, NoticeButtonData left, NoticeButtonData right,
                                               Action onClose) {
  return Reporting(std::move(error), TwoButtons({}, {}, std::move(left), std::move(right), std::move(onClose)));
}

// Goes through Info, so IsError stays false, unlike in FromError. A reason without a translation
// appears as it was given.
NoticePopupSignal NoticePopupSignal::FromPurchaseFailure(std::string_view reason, ButtonTextId button) {
  return Info(TranslateCode("Errors/PurchaseFailureReason/", reason), button);
}

NoticePopupSignal NoticePopupSignal::FromLayout(std::string locaJsonName, Action left, Action center, Action right,
                                                Action onClose) {
  NoticePopupSignal notice{.Headline = std::move(locaJsonName), .OnClose = std::move(onClose)};
  // A button is set only if its action is: with just a center action, the left and right data stay
  // empty optionals.
  if (left) notice.ButtonLeftData = {.OnClick = std::move(left)};
  if (center) notice.ButtonCenterData = {.OnClick = std::move(center)};
  if (right) notice.ButtonRightData = {.OnClick = std::move(right)};
  return notice;
}

}  // namespace corvane::ui
