/*
 * Builds the account's notices as values for the caller to fire, and ties their buttons to the
 * actions that follow.
 */
#include "game/backend/account/account_notices.h"

#include "engine/text/localization.h"
#include "game/app/control.h"

namespace corvane::backend::AccountNotices {

using ui::ButtonTextId;
using ui::NoticeButtonData;
using ui::NoticePopupSignal;

NoticePopupSignal LeadingTo(NoticePopupSignal notice, NoticeButtonData button) {
  // Must come before the move below, which takes OnClick away with the button.
  notice.OnClose = button.OnClick;
  notice.ButtonCenterData = std::move(button);
  notice.NoDisposeButtonCenter = true;
  return notice;
}

NoticePopupSignal ClientOutOfDate() {
  return LeadingTo({.Message = engine::Localize("Notices/outdatedVersionAndroid"), .NoDisposeClose = true},
                   NoticeButtonData::PositiveWithTickSetup(ButtonTextId::Ok, &app::Control::Quit));
}

// Yes is the one way to run onYes; the empty handler makes closing do nothing.
NoticePopupSignal ConfirmLogout(Callback<void()> onYes) {
  return NoticePopupSignal::OneButton("Account/signOut", engine::Localize("Notices/LogoutConfirm"),
                                      NoticeButtonData::PositiveWithTickSetup(ButtonTextId::Yes, std::move(onYes)),
                                      [] {});
}

}  // namespace corvane::backend::AccountNotices
