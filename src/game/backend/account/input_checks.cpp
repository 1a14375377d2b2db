#include "game/backend/account/input_checks.h"

#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/text/localization.h"
#include "game/app/string_extensions.h"
#include "game/backend/model/password_rules.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "game/ui/popups/toaster_signal.h"

namespace corvane::backend::InputChecks {
namespace {

bool FailWithNotice(SignalBus& bus, const char* term) {
  bus.Fire(ui::NoticePopupSignal::Failure(term));
  return false;
}

bool FailWithToast(SignalBus& bus, const char* term) {
  bus.Fire(ui::ToasterSignal{engine::Localize(term), true});
  return false;
}

}  // namespace

bool CheckLogin(SignalBus& bus, std::string_view email, std::string_view password) {
  if (!IsEmail(email)) return FailWithNotice(bus, "Errors/regex_invalid_email");
  if (IsBlank(password)) return FailWithNotice(bus, "Errors/empty_password");
  return true;
}

bool CheckRegistration(SignalBus& bus, std::string_view email, std::string_view password, std::string_view repeat) {
  if (IsBlank(email)) return FailWithToast(bus, "Errors/email-empty");
  if (!IsEmail(email)) return FailWithToast(bus, "Errors/regex_invalid_email");
  if (password.empty()) return FailWithToast(bus, "Errors/empty_password");
  if (!FollowsPasswordRules(password)) return FailWithNotice(bus, "Errors/password-rules");
  if (repeat != password) return FailWithToast(bus, "Errors/passwords-not-matching");
  return true;
}

}  // namespace corvane::backend::InputChecks
