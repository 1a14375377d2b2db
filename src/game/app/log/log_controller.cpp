/*
 * Joins the developer console to the game's services. The constructor subscribes to button clicks
 * and sets two hooks, through which the console asks for its information lines at each refresh and
 * for leave to open. A change of the preference is stored first and then passed on through a
 * static callback, which the live console's setter fills in, so the controller needs no reference
 * to it. The account, character and collection services are lazy and are looked up only while
 * lines are gathered.
 */
#include "game/app/log/log_controller.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "core/clock.h"
#include "core/enum_names.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/text/localization.h"
#include "engine/text/term_source.h"
#include "game/app/analytics/button_click_reporter.h"
#include "game/app/log/developer_console.h"
#include "game/app/version_information.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/model/player_account.h"
#include "game/data/sync/i_synced_collection_service.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::app {
namespace {

constexpr Logger ConsoleLog("LogController: ");

std::string UtcDateTime(std::int64_t unixMilliseconds) {
  // Whole seconds are needed because fmt prints finer durations with a fraction: 1500 becomes
  // 01/01/1970 00:00:01.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(FromUnixMilliseconds(unixMilliseconds));
  return fmt::format("{:%m/%d/%Y %H:%M:%S}", seconds);
}

}  // namespace

Callback<void(bool)> DebugConsoleEventManager::OnDebugConsoleStateChanged;

void DebugConsoleEventManager::TriggerDebugConsoleStateChanged(bool state) {
  // While no setter listens this does nothing; SetShowDebugConsole has stored the preference by
  // then, so it is not lost.
  if (OnDebugConsoleStateChanged) OnDebugConsoleStateChanged(state);
}

LogController::LogController(SignalBus& bus, Shared<platform::PlatformServices> platform,
                             Shared<VersionInformation> version, Lazy<backend::ICharacterController> character,
                             Lazy<backend::IAccountManagementController> accounts,
                             Lazy<data::ISyncedCollectionService> collections)
    : _bus(bus),
      _platform(std::move(platform)),
      _version(std::move(version)),
      _character(std::move(character)),
      _accounts(std::move(accounts)),
      _collections(std::move(collections)) {
#ifdef CORVANE_DEVELOPMENT
  ExportsOnOpen = false;
#endif
  _bus.Subscribe(this, &LogController::OnButtonClicked);
  DeveloperConsole::Hooks = {.InfoProvider = {this, &LogController::GameInfoProvider},
                             .AboutToOpen = {this, &LogController::ConsoleAboutToOpen}};
}

void LogController::Dispose() {
  _bus.UnsubscribeAll(*this);
}

bool LogController::ShowDebugConsole() const {
  // Only a stored 1 means on, which matches the 1 and 0 that SetShowDebugConsole writes; another
  // number reads as off.
  return _platform->Preferences.GetInt(ShowDebugConsolePersistentKey, DefaultConsoleState) == 1;
}

void LogController::SetShowDebugConsole(bool show) {
  // Stored before the call, so that a listener that asks ShowDebugConsole gets the new value.
  _platform->Preferences.SetInt(ShowDebugConsolePersistentKey, show ? 1 : 0);
  DebugConsoleEventManager::TriggerDebugConsoleStateChanged(show);
}

void LogController::OnButtonClicked(const ButtonClickedSignal& click) {
  ReportButtonClick(click.Id, click.View, click.Context, click.Clickable);
}

void LogController::ReportButtonClick(const std::string& id, States view, const std::optional<std::string>& context,
                                      bool clickable) {
  std::string line = fmt::format("CustomLog: ButtonClick in view:{}, id:{}, clickable:{}", EnumName(view), id,
                                 clickable ? "True" : "False");
  // An absent and an empty context both leave this part out. With the context "card" the line ends
  // in "clickable:True, context:card".
  if (context && !context->empty()) line += ", context:" + *context;
  // Passed as an argument, not as the format, because braces in an id or context would be taken
  // for placeholders.
  Log::Info("{}", line);
}

LogController::Lines LogController::GameInfoProvider() const {
  Lines lines;
  if (_version) {
    lines.emplace_back("VERSION", fmt::format("v.{}.{}.{}.{} - {}", _version->Major, _version->Minor,
                                              _version->Revision, _version->Build, _version->Branch));
  } else {
    ConsoleLog.Error("version info is null");
  }

  // The account, character and collection blocks add lines only when their service is at hand. An
  // exception ends the gathering, but the lines up to then are still returned, so the console has
  // something to show.
  try {
    const engine::Localization& localization = engine::Localization::Get();
    for (const Ref<engine::TermSource>& source : localization.Sources()) {
      lines.emplace_back("Loca " + source->Name() + ":", source->Version());
    }
    lines.emplace_back("Language:", localization.Language());

    if (const auto accounts = _accounts.TryGet()) {
      if (const Shared<backend::PlayerAccount> account = accounts->Account()) {
        const auto& document = account->PlayerDocument;
        lines.emplace_back("Player Id", account->PlayerId);
        lines.emplace_back("User Name", document.UserName);
        lines.emplace_back("Email", document.PlayerEmail ? document.PlayerEmail->Email : "");
        lines.emplace_back("Email State", document.PlayerEmail ? document.PlayerEmail->Status : "");
        // A missing last login shows as 01/01/1970 00:00:00, whereas a missing creation time drops
        // its line.
        lines.emplace_back("Last Play Date", UtcDateTime(document.LastLogin.value_or(0)));
        if (document.CreatedAt) lines.emplace_back("Account Created", UtcDateTime(*document.CreatedAt));
      }
    }

    // An empty name counts as having no character yet, so none of its figures are listed.
    if (const auto character = _character.TryGet(); character && !character->Name().empty()) {
      lines.emplace_back("Character Name", character->Name());
      lines.emplace_back("Instance Id", character->ActiveInstance());
      lines.emplace_back("Credits", std::to_string(character->Balances().Credits()));
      lines.emplace_back("Sparks", std::to_string(character->Balances().Sparks()));
      lines.emplace_back("Experience", std::to_string(character->Balances().Experience()));
      lines.emplace_back("Level", std::to_string(character->Level()));
      lines.emplace_back("Average Star Rating", fmt::format("{}", character->AvgStarRating()));
      lines.emplace_back("Clips Total", std::to_string(character->ClipsTotal()));
      lines.emplace_back("Rank", std::to_string(character->Rank()));
    }

    if (const auto collections = _collections.TryGet(); collections && collections->IsInitialized()) {
      for (const auto& version : collections->GetVersions()) {
        lines.emplace_back(version.CollectionName, std::to_string(version.LocalVersion));
      }
    }
  } catch (const std::exception& error) {
    ConsoleLog.Error("{} lines were gathered before: {}", lines.size(), error.what());
    // The last key tells how far the gathering came: after "Language:", the failure lies in the
    // account block or a later one.
    ConsoleLog.Error("the last line gathered: {}", lines.empty() ? "" : lines.back().first);
  }
  return lines;
}

bool LogController::ConsoleAboutToOpen() {
  if (ExportsOnOpen) {
    // With no live console there is nothing to mail. The outcome of the mail does not hold up the
    // opening, which is allowed in every case; success is reported through EmailCallback.
    if (const Ref<DeveloperConsole> console = DeveloperConsole::Live())
      console->MailLog({this, &LogController::EmailCallback});
  }
  return true;
}

void LogController::EmailCallback(const std::string& where) {
  auto notice = ui::NoticePopupSignal::OneButton("Notices/email-sent", "Notices/emailReportMessage",
                                                 ui::NoticeButtonData::PositiveWithTickSetup(ui::ButtonTextId::Ok));
  // Hands the file's path to the notice under the name FILE, for its localised text to use.
  notice.LocaParams.emplace_back("FILE", where);
  _bus.Fire(std::move(notice));
}

}  // namespace corvane::app
