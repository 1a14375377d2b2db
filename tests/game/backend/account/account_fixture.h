/*
 * Runs the real account, sign-in and character services against a scripted backend. The
 * constructor binds them, lets a derived fixture add its own and starts the container. A test then
 * triggers a request, looks at it with `Sent`, and replies with `Answer` or `Refuse`, which also
 * run the frames that carry the reply back. Notices raised on the way collect in `notices`.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/app/shell_fixture.h"
#include "game/app/version_information.h"
#include "game/backend/account/account_management_controller.h"
#include "game/backend/account/authentication_controller.h"
#include "game/backend/account/character_controller.h"
#include "game/backend/account/credential_controller.h"
#include "game/backend/backend_fixture.h"
#include "game/backend/model/level_requirements.h"
#include "game/backend/modules/i_common_module.h"
#include "game/backend/modules/i_player_module.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "support/synced_documents.h"
#include "support/test_engine.h"

namespace corvane::test {

/// The level table.
class LevelDocuments : public SyncedDocuments {
 public:
  void Add(int level, std::int64_t xp) {
    auto document = std::make_shared<backend::LevelRequirements>();
    document->Level = level;
    document->XpRequired = xp;
    AddDocument("LevelRequirements", std::move(document));
  }
};

/// The account's services over a `ScriptedBackend`.
class AccountFixture : public ScriptedServices<TestEngine> {
 protected:
  /// `install` binds further services before the container starts.
  explicit AccountFixture(std::function<void(Container&, LevelDocuments&)> install = {})
      : ScriptedServices("1.4.2.310") {
    using namespace backend;
    // These are the same four numbers as in the version string given to the base class above.
    container->BindValue(Share(app::VersionInformation{1, 4, 2, 310}));
    container->BindInstance(levels).As<data::ICloudSyncController>();
    container->Bind<CredentialController>().As<ICredentialsController>();
    container->Bind<AuthenticationController>().As<IAuthenticationController, IInitializable>();
    container->Bind<AccountManagementController>().As<IAccountManagementController, IInitializable>();
    container->Bind<CharacterController>().As<ICharacterController, IInitializable, IDisposable>();
    if (install) install(*container, levels);
    container->Start();
    Frames();
  }

  // The services lean on the level table.
  ~AccountFixture() override { EndServices(); }

  void Frames(int count = 4) { ScriptedServices::Frames(count); }

  /// The latest request, once it has reached the backend.
  const platform::BackendRequest& Sent() {
    // Runs frames first because a request reaches the backend with a delay. With no request at
    // all, `at` throws instead of reading out of bounds.
    Frames();
    return backend->Requests.at(backend->Requests.size() - 1);
  }

  void Answer(std::string_view scriptData, std::string_view errors = "") {
    // The frames before let a fresh request arrive, so that the newest one is answered; those
    // after let the services react before the test goes on.
    Frames();
    backend->Answer(backend->Requests.size() - 1, scriptData, errors);
    Frames();
  }

  void Refuse(std::string_view code) { Answer("", fmt::format(R"({{"error": "{}"}})", code)); }

  /// Ada is at level 2 with 130 experience. `document` is further members of her account's document.
  void LoadAccount(std::string_view document = "") {
    // Not awaited, since it cannot finish until the two answers below have come: first the
    // account, then the character.
    Get<backend::IAccountManagementController>().InitializeAsync().Forget();
    // `document` is pasted in behind a finished member, so it has to begin with a comma, as in `,
    // "a": 1`.
    Answer(R"({"playerAccount": {"playerID": "p1", "activeInstance": "north", "playerInstances": {"north":
        {"displayName": "Ada#12", "playerLevel": 2, "maxLevel": 10}}, "playerDoc": {"activeInstance": "north")" +
           std::string(document) + "}}}");
    Answer(R"({"characterData": {"level": 2, "balances": {"CREDITS": 500, "xp": 130}}, "secsToInstanceReset": 600})");
  }

  Heard<ui::NoticePopupSignal> notices{bus};
  // As a member of this class it is destroyed before anything the base class holds, which is why
  // the destructor ends the services first.
  LevelDocuments levels;
};

}  // namespace corvane::test
