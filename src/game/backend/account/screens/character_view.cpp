#include "game/backend/account/screens/character_view.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "game/app/settings/i_settings_controller.h"
#include "game/backend/account/account_notices.h"
#include "game/backend/account/account_popup_signals.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_credentials_controller.h"
#include "game/backend/model/character_name.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/loading_panel_signal.h"
#include "platform/platform_services.h"

namespace corvane::backend {
namespace {

constexpr const char* ViewNameTerm = "Interface/Settings/characterManagementButton";
constexpr int OwnAccountOption = 0;

}  // namespace

CORVANE_COMPONENT(CharacterView);

void CharacterView::Describe(Fields<CharacterView>& f) {
  f.Base<BaseView>();
  f("serverContent", &CharacterView::_serverContent).Required();
  f("characterContent", &CharacterView::_characterContent).Required();
  f("characterName", &CharacterView::_characterName).Required();
  f("switchCharacter", &CharacterView::_switchCharacter).Required();
  f("otherAccounts", &CharacterView::_otherAccounts).Required();
  f("addAccount", &CharacterView::_addAccount).Required();
  f("addUser", &CharacterView::_addUser).Required();
  f("addPass", &CharacterView::_addPass).Required();
  f("help", &CharacterView::_help).Required();
  f.Operation("CreateCharacter", &CharacterView::CreateCharacter);
  f.Operation("SwitchCharacter", &CharacterView::SwitchCharacter);
  f.Operation("OnChangeAccount", &CharacterView::OnChangeAccount);
  f.Operation("AddUser", &CharacterView::AddUser);
  f.Operation("RegisterUser", [](CharacterView& view) { view.Bus().Fire(RegisterSignal{}); });
  f.Operation("Logout", &CharacterView::Logout);
  f.Operation("OpenHelpExternal", &CharacterView::OpenHelpExternal);
}

void CharacterView::OnLoad(const app::ViewData&) {
  Bus().Fire(ui::LoadingPanelSignal{false});
  ListCredentials();
  _help->SetActive(!_platform->Settings.HelpDesk.FaqUrl.empty());

  Bus().Subscribe(this, &CharacterView::OnServerSelected);
  Bus().Subscribe(this, &CharacterView::OnCharacterSelected);
  Bus().Subscribe<AccountRegisteredSignal>({this, &CharacterView::ListCredentials});
  _account->OnSegmentInfoLoaded += {this, &CharacterView::OnSegmentInfoLoaded};
  _account->OnCharactersUpdated += {this, &CharacterView::OnCharactersUpdated};
  // Answers arrive in this order, so the characters find their servers.
  _account->GetInstanceSegments();
  _account->GetPlayersInstances();

  Bus().Fire(ui::HeaderBackstepSignal{ViewNameTerm, {this, [this] { GoTo(app::States::Character); }}});
}

void CharacterView::OnDispose() {
  Bus().UnsubscribeAll(*this);
  _account->OnSegmentInfoLoaded.RemoveAll(*this);
  _account->OnCharactersUpdated.RemoveAll(*this);
  _account->ClearInstanceSegments();
}

void CharacterView::OnSegmentInfoLoaded(const SegmentInfo& info) {
  _serverContent->DestroyChildren();
  for (const ServerInfo& server : info.Segments) _serverCards->Create(_serverContent, server);
}

void CharacterView::OnCharactersUpdated(const std::vector<CharacterOverview>& characters) {
  _characterContent->DestroyChildren();
  const auto& servers = _account->Segments();
  for (const CharacterOverview& overview : characters) {
    const auto server = std::ranges::find(servers, overview.Instance, &ServerInfo::InstanceId);
    const auto card = _characterCards->Create(_characterContent, overview,
                                              server == servers.end() ? std::nullopt : std::optional(*server));
    if (overview.Instance == _character->ActiveInstance()) card->MarkActive();
  }
}

void CharacterView::OnServerSelected(const ServerCard::Signal& signal) {
  _selectedInstance = signal.Server.InstanceId;
}

void CharacterView::OnCharacterSelected(const Character_Card::Signal& signal) {
  _selectedCharacter = signal.Overview;
  _switchCharacter->SetInteractable(_selectedCharacter.Instance != _character->ActiveInstance());
}

void CharacterView::CreateCharacter() {
  // The account may be loading again; then the backend judges the server alone.
  if (const auto account = _account->Account(); account && account->PlayerInstances.contains(_selectedInstance)) {
    return Bus().Fire(ui::NoticePopupSignal::Info("Account/serverTaken"));
  }
  _character->CreateCharacter(_characterName->Text(), _selectedInstance);
}

void CharacterView::SwitchCharacter() {
  // The backend answers a creation on a server where the account has a character by making that one active.
  _character->CreateCharacter(NameWithoutNumber(_selectedCharacter.DisplayName), _selectedCharacter.Instance);
}

void CharacterView::ListCredentials() {
  const auto account = _account->Account();
  const auto email = account ? account->PlayerDocument.PlayerEmail : std::nullopt;
  std::vector options{email ? email->Email : engine::Localize("Account/thisDevice")};
  for (const std::string& name : _credentials->SavedCredentials()) {
    if (!EqualsIgnoreCase(name, options.front())) options.push_back(name);
  }
  options.push_back(engine::Localize("Interface/Settings/addAccount"));
  _otherAccounts->SetOptions(std::move(options));
  _otherAccounts->SetValueWithoutNotify(OwnAccountOption);
}

void CharacterView::OnChangeAccount(int index) {
  // Another account takes a restart, so this screen shows its own to the end.
  _otherAccounts->SetValueWithoutNotify(OwnAccountOption);
  const auto& options = _otherAccounts->Options();
  if (index + 1 == std::ssize(options)) return _addAccount->SetActive(true);
  if (index != OwnAccountOption) _settings->ChangeAccount(options.at(index));
}

void CharacterView::AddUser() {
  _settings->AddAccount(Trim(_addUser->Text()), _addPass->Text());
}

void CharacterView::Logout() {
  Bus().Fire(AccountNotices::ConfirmLogout({this, [this] { _settings->Logout(); }}));
}

void CharacterView::OpenHelpExternal() {
  _platform->Browser.Open(_platform->Settings.HelpDesk.FaqUrl);
}

}  // namespace corvane::backend
