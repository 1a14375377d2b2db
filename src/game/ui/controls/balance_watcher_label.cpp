/*
 * Writes the character's two balances into labels and plays a feedback for what has changed. A
 * change of the character goes through UpdateLabel, which compares with the balance stored last
 * time, while the transaction signal and a localization change only rewrite the text. That second
 * path leaves the stored balance alone, so the next character change still flashes the whole
 * difference.
 */
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/localization/localization_helper.h"
#include "game/economy/model/balance_signals.h"
#include "game/ui/feedback/kelmar_feedback_currency.h"

namespace corvane::ui {

using namespace engine;

namespace {

using data::LocalizationHelper::FormatCurrencyNumber;

// The formatter gets the magnitude and the sign is put in front, so -250 becomes "-" and the
// formatted 250. Callers skip a change of zero, which would read as a gain.
std::string Signed(std::int64_t change) {
  return (change < 0 ? "-" : "+") + FormatCurrencyNumber(std::abs(change));
}

/// Shows the player's credits and sparks, and flashes each change: the theme's <Balances/>.
class BalanceWatcherLabel final : public Component {
 public:
  static void Describe(Fields<BalanceWatcherLabel>& f) {
    f("credits", &BalanceWatcherLabel::_credits).Required();
    f("sparks", &BalanceWatcherLabel::_sparks).Required();
    f("currencyFeedback", &BalanceWatcherLabel::_currencyFeedback);
  }

  void Construct(Ref<backend::ICharacterController> character, SignalBus& bus) {
    _character = std::move(character);
    bus.Subscribe<economy::IncrementBalanceTransactionSignal>({this, &BalanceWatcherLabel::UpdateBalancesDirectly});
    Localization::Get().Localized += {this, &BalanceWatcherLabel::UpdateBalancesDirectly};
  }

 private:
  void OnEnable() override {
    // Without a character there is no subscription either; one set later takes effect at the next
    // enabling.
    if (!_character) return;
    // The stored balance outlives a disabling, so a change made meanwhile is flashed here.
    UpdateLabel();
    _character->OnCharacterChanged += {this, &BalanceWatcherLabel::UpdateLabel};
  }

  void OnDisable() override {
    if (_character) _character->OnCharacterChanged -= {this, &BalanceWatcherLabel::UpdateLabel};
  }

  void UpdateBalancesDirectly() {
    _credits->SetText(FormatCurrencyNumber(_character->Balances().Credits()));
    _sparks->SetText(FormatCurrencyNumber(_character->Balances().Sparks()));
  }

  void UpdateLabel() {
    UpdateBalancesDirectly();
    const backend::GSBalance& now = _character->Balances();
    // Stored before the early return below, so that the first loaded balance becomes the basis:
    // empty, then 500, then 450 flashes only the -50.
    const backend::GSBalance before = std::exchange(_currentBalance, now);
    // The wallet is empty until the character has loaded, and its arrival is no gain.
    if (before.empty() || now.empty() || !_currencyFeedback) return;
    if (const auto change = now.Sparks() - before.Sparks()) _currencyFeedback->PlaySparksFeedback(Signed(change));
    if (const auto change = now.Credits() - before.Credits()) _currencyFeedback->PlayCreditFeedback(Signed(change));
  }

  Ref<backend::ICharacterController> _character;
  Ref<Label> _credits;
  Ref<Label> _sparks;
  Ref<KelmarFeedback_Currency> _currencyFeedback;
  backend::GSBalance _currentBalance;
};

}  // namespace

CORVANE_COMPONENT(BalanceWatcherLabel);

}  // namespace corvane::ui
