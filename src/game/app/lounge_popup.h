#pragma once

#include "core/callback.h"

namespace corvane::app {

/// The order of precedence.
enum class LoungePopupKind { CommanderName, WelcomeMessage, ShopPromotion, News, LoginCalendar };

/// Something that an area may owe the player on arriving in the lounge. The area binds it under this contract, and
/// `PendingPopupsController` asks each in turn.
class ILoungePopup {
 public:
  virtual ~ILoungePopup() = default;

  virtual LoungePopupKind Kind() const = 0;
  /// Whether it showed something. If so, it calls `showNext` when that has been dealt with.
  virtual bool TryShow(Callback<void()> showNext) = 0;
};

}  // namespace corvane::app
