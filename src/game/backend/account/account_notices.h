#pragma once

#include <string>

#include "game/ui/popups/notice_popup_signal.h"

// The notices that several of the account's services and screens show.
namespace corvane::backend::AccountNotices {

/// A notice whose one button and whose closing both run that button's action, once.
ui::NoticePopupSignal LeadingTo(ui::NoticePopupSignal notice, ui::NoticeButtonData button);
/// Quits the game, however it is left.
ui::NoticePopupSignal ClientOutOfDate();
ui::NoticePopupSignal ConfirmLogout(Callback<void()> onYes);

}  // namespace corvane::backend::AccountNotices
