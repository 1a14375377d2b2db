/*
 * Ties the engine's localization to the game's services: it passes on questions about languages,
 * sources and terms, and answers parameters inside terms. Initialize adds the provider and the
 * listeners, and Dispose takes them away again. _currentSource decides which source CurrentVersion
 * and GetTermsList read, but it is not passed along with a translation. The update watch and
 * CurrentSheetName use the first source instead.
 */
#include "game/data/localization/localization_controller.h"

#include <algorithm>

#include "core/format.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/assets/catalogue.h"
#include "engine/text/term_source.h"
#include "game/app/version_information.h"
#include "game/backend/script_messages.h"
#include "game/data/localization/localization_helper.h"
#include "platform/platform_services.h"

namespace corvane::data {
namespace {

// The translation of this term is the country name that CurrentFlag looks up, so each language can
// choose its flag through its terms.
constexpr std::string_view FlagTerm = "Flag";

}  // namespace

std::string ILocalizationController::GetTerm(std::string_view identifier, std::string_view category) {
  return IsBlank(category) ? std::string(identifier) : fmt::format("{}/{}", category, identifier);
}

LocalizationController::LocalizationController(Shared<platform::PlatformServices> platform,
                                               Shared<app::VersionInformation> version)
    : _platform(std::move(platform)), _version(std::move(version)) {}

void LocalizationController::Initialize() {
  _localization.AddProvider(this);
  if (const auto sources = _localization.Sources(); !sources.empty()) {
    // Kept as a member so that Dispose unsubscribes from this very source, even if the list has
    // changed by then. It stays null when there are no sources.
    _watchedSource = sources.front();
    _watchedSource->Updated += {this, [this](engine::TermSource&) { _isInitialized = true; }};
  }
  _localization.Localized += {this, [] { LocalizationHelper::UpdateCachedLocalization(); }};
  backend::ScriptMessage_LocaVersionUpdate_Message::Listener() +=
      {this, &LocalizationController::RemoteSettingsOnUpdated};
  // Fills the cache for the language already in use; the Localized listener covers later changes.
  LocalizationHelper::UpdateCachedLocalization();
}

void LocalizationController::Dispose() {
  _localization.RemoveProvider(this);
  if (_watchedSource) _watchedSource->Updated.RemoveAll(*this);
  _localization.Localized.RemoveAll(*this);
  backend::ScriptMessage_LocaVersionUpdate_Message::Listener().RemoveAll(*this);
}

// Reports success at once, without starting or awaiting an import.
Async<bool> LocalizationController::InitializeAsync() {
  _isInitialized = true;
  return Async<bool>::Completed(true);
}

std::string LocalizationController::CurrentLanguage() const {
  return _localization.Language();
}

void LocalizationController::SetCurrentLanguage(std::string_view name) {
  _localization.SetLanguage(name);
}

std::vector<std::string> LocalizationController::Languages() const {
  return _localization.Languages();
}

// Ignores case but stores the source's own spelling. With the sources Main and Events, "events"
// selects Events, while an unknown name keeps the present choice. Only if that is blank does the
// first source step in.
void LocalizationController::SetCurrentSource(std::string_view name) {
  const std::vector<std::string> sources = Sources();
  const auto chosen =
      std::ranges::find_if(sources, [&](const std::string& source) { return EqualsIgnoreCase(source, name); });
  if (chosen != sources.end()) {
    _currentSource = *chosen;
  } else if (IsBlank(_currentSource)) {
    _currentSource = sources.empty() ? "" : sources.front();
  }
  // Also checks a choice that was kept, and only logs: _currentSource stays set, and its readers
  // return empty results for a source that is not found.
  if (!_localization.FindSource(_currentSource)) Log::Error("no index found for current source {}", _currentSource);
}

std::vector<std::string> LocalizationController::Sources() const {
  std::vector<std::string> names;
  for (const auto& source : _localization.Sources()) names.push_back(source->Name());
  return names;
}

std::string LocalizationController::CurrentVersion() const {
  const auto source = _localization.FindSource(_currentSource);
  return source ? source->Version() : "";
}

std::string LocalizationController::CurrentSheetName() const {
  // A branch named "Dev" reads the setting "locaVersion_dev"; if it is not set, the version part
  // is empty.
  const std::string setting = "locaVersion_" + ToLower(_version->Branch);
  const std::vector<std::string> sources = Sources();
  return fmt::format("{} {}", sources.empty() ? "" : sources.front(),
                     _platform->Telemetry.RemoteSettings->GetString(setting, ""));
}

std::string LocalizationController::GetTranslation(std::string_view identifier,
                                                   const engine::SceneObject* parent) const {
  return _localization.Translate(identifier, parent).value_or("");
}

std::vector<std::string> LocalizationController::GetTermsList(std::string_view prefix) const {
  const auto source = _localization.FindSource(_currentSource);
  return source ? source->KeysStartingWith(prefix) : std::vector<std::string>();
}

engine::Sprite LocalizationController::CurrentFlag() const {
  return GetFlag(GetTranslation(FlagTerm));
}

engine::Sprite LocalizationController::GetFlag(std::string_view country) const {
  const std::string key = fmt::format("Flags[{}]", country);
  // Looks for a key such as "Flags[Italy]" before loading, so a country without a flag never
  // reaches the load.
  return engine::Assets().HasSprite(key) ? engine::Assets().LoadSpriteNow(key) : engine::Sprite();
}

// Marks the terms as ready whatever the update returns, unlike RemoteSettingsOnUpdated, which
// takes over the result.
void LocalizationController::ResetCache() {
  _localization.UpdateSources();
  _isInitialized = true;
}

std::optional<std::string> LocalizationController::GetParameterValue(std::string_view name) {
  // Where the backend serves its pictures, for the terms that name one.
  if (name == PicturesParameter) return _platform ? std::optional(_platform->PicturesAddress) : std::nullopt;
  // The slash tells a term from an ordinary parameter: "Common/XP" is translated, while "Count"
  // gives nothing here.
  const bool hasCategory = name.contains('/');
  return hasCategory ? _localization.Translate(name) : std::nullopt;
}

void LocalizationController::RemoteSettingsOnUpdated() {
  // The flag can fall back to false here if the update reports failure, and a later update of the
  // first source or ResetCache sets it again.
  _isInitialized = _localization.UpdateSources();
  Log::Info("{}", Format("Loca updated after message: {0}", _isInitialized));
}

}  // namespace corvane::data
