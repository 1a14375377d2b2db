#pragma once

#include "core/callback.h"
#include "core/shared.h"
#include "game/social/model/news_base.h"

namespace corvane::social {

/// Shows one article in the news popup, which marks it read as it closes and then runs `CloseAction`. Known as
/// `NewsPopup::Signal`.
struct NewsPopupSignal {
  Shared<NewsBase> NewsBase;
  Callback<void()> CloseAction;
};

}  // namespace corvane::social
