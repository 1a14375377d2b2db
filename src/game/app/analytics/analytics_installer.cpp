/*
 * Binds the analytics services and gives them a view of the player. AnalyticsPlayer gathers facts
 * from the account and character services whenever it is read, hands push tokens to the account
 * service, and passes on the completion of the tutorial. It holds these services as Lazy handles,
 * so binding it does not need them yet.
 */
#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/analytics/analytics_controller.h"
#include "game/app/installers.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::app {

namespace {

/// Reaches the account's services only when they are needed, since they and their dependencies report too.
class AnalyticsPlayer final : public Object, public IAnalyticsPlayer, public IInitializable {
 public:
  AnalyticsPlayer(Lazy<backend::IAccountManagementController> accounts, Lazy<backend::ICharacterController> character,
                  Lazy<tutorial::IFTUEController> tutorial)
      : _accounts(std::move(accounts)), _character(std::move(character)), _tutorial(std::move(tutorial)) {}

  // Passes the tutorial's completion on through the player's own OnTutorialCompleted, so a
  // listener here needs no tie to the tutorial controller.
  void Initialize() override {
    _tutorial->OnTutorialCompleted += {this, [this] { OnTutorialCompleted(); }};
  }

  Facts Read() override {
    Facts facts{
        .IsRegistered = _accounts->IsRegistered(), .CharacterName = _character->Name(), .Level = _character->Level()};
    // Without an account, PlayerId and ServerInstance stay unset while the other three facts are
    // still filled, so readers must allow for the gap.
    if (const auto account = _accounts->Account()) {
      facts.PlayerId = account->PlayerId;
      facts.ServerInstance = account->ActiveInstance;
    }
    return facts;
  }

  void SetPushToken(const std::string& token) override { _accounts->SetCurrentToken(token); }

 private:
  Lazy<backend::IAccountManagementController> _accounts;
  Lazy<backend::ICharacterController> _character;
  Lazy<tutorial::IFTUEController> _tutorial;
};

void Install(Container& container, const InstallPlaces&) {
  container.Bind<AnalyticsPlayer>().As<IAnalyticsPlayer, IInitializable>();
  container.Bind<AnalyticsController>().As<IAnalyticsController, IInitializable, IDisposable>().NonLazy();
}

}  // namespace

CORVANE_INSTALLER(Analytics, Install);

}  // namespace corvane::app
