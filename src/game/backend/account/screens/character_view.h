/*
 * Declares a screen that brings together server cards, character cards and a dropdown of logins,
 * and works through the injected account, character and credentials controllers. Choices on the
 * cards arrive as signals in a handler for that card type, and the screen keeps the chosen
 * instance and character as its own state. The types it refers to are mostly forward declared, so
 * the header stays light for those who include it.
 */
#pragma once

#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "game/backend/account/screens/character_card.h"
#include "game/backend/account/screens/server_card.h"
#include "platform/platform_fwd.h"

namespace corvane::backend {

class IAccountManagementController;
class ICharacterController;
class ICredentialsController;

/// The screen on which the player changes to another character or account, or creates a character on a server.
class CharacterView final : public app::BaseView {
 public:
  static void Describe(Fields<CharacterView>& f);

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;

  void OnSegmentInfoLoaded(const SegmentInfo& info);
  void OnCharactersUpdated(const std::vector<CharacterOverview>& characters);
  // `ServerCard` fires this signal on a tap and again before it opens the details popup, so the
  // same server can arrive twice in a row.
  void OnServerSelected(const ServerCard::Signal& signal);
  void OnCharacterSelected(const Character_Card::Signal& signal);
  void CreateCharacter();
  void SwitchCharacter();

  /// Fills the dropdown with this account, the other saved logins and the entry that adds one.
  void ListCredentials();
  void OnChangeAccount(int index);
  void AddUser();
  void Logout();
  void OpenHelpExternal();

  // The members from here to `_platform` are also listed in `Services`, so a new dependency has to
  // be added in both places.
  Ref<app::ISettingsController> _settings;
  Ref<ICharacterController> _character;
  Ref<IAccountManagementController> _account;
  Ref<ICredentialsController> _credentials;
  Ref<ServerCard::Factory> _serverCards;
  Ref<Character_Card::Factory> _characterCards;
  Shared<platform::PlatformServices> _platform;

  Ref<engine::SceneObject> _serverContent;
  Ref<engine::SceneObject> _characterContent;
  Ref<engine::InputField> _characterName;
  Ref<engine::Button> _switchCharacter;
  Ref<engine::Dropdown> _otherAccounts;
  Ref<engine::SceneObject> _addAccount;
  Ref<engine::InputField> _addUser;
  Ref<engine::InputField> _addPass;
  Ref<engine::SceneObject> _help;

  // Both selections are values, not references into a list, so they outlive the signal or list
  // that they came from.
  std::string _selectedInstance;
  CharacterOverview _selectedCharacter;

 public:
  using Services = engine::Injected<&CharacterView::_settings, &CharacterView::_character, &CharacterView::_account,
                                    &CharacterView::_credentials, &CharacterView::_serverCards,
                                    &CharacterView::_characterCards, &CharacterView::_platform>;
};

}  // namespace corvane::backend
