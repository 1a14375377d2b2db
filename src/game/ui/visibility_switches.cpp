// Components that decide by themselves whether their object shows.

#include "engine/automation/preview.h"
#include "engine/scene/component_type.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/model/player_account.h"
#include "game/backend/script_messages.h"

namespace corvane::ui {
namespace {

/// For what the author of a template should see while looking at it on its own, and no player.
class HideIfNotEditor final : public engine::Component {
  void Awake() override {
    if (!engine::IsInAuthoringView(Node())) SetActive(false);
  }
};

/// Shows its object only until the player's e-mail address is verified. A registration while it shows hides it at
/// once, so that a screen that stays open never claims an address unconfirmed beside the one just registered.
class HideIfRegistered final : public engine::Component {
 public:
  void Construct(backend::IAccountManagementController& accounts) {
    const Shared<backend::PlayerAccount> account = accounts.Account();
    SetActive(!account || !account->PlayerDocument.PlayerEmail || !account->PlayerDocument.PlayerEmail->IsVerified());
    backend::ScriptMessage_playerRegistered::Listener() += {this, [this] { SetActive(false); }};
  }
};

}  // namespace

CORVANE_COMPONENT(HideIfNotEditor);
CORVANE_COMPONENT(HideIfRegistered);

}  // namespace corvane::ui
