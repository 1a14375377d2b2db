/*
 * Keeps a list of saved login names in memory and mirrors it to the secure storage as one joined
 * string, with each password under a key built from its name. The constructor loads the list and
 * then empties the older file store. Add() and Remove() change the password entry first, then the
 * list, then the last used name, and write the list back at the end. A name outside the list
 * counts as not saved, whatever the storage holds.
 */
#include "game/backend/account/credential_controller.h"

#include <algorithm>
#include <filesystem>

#include "core/json.h"
#include "core/log.h"
#include "core/text.h"
#include "game/backend/account/account_keys.h"
#include "game/data/storage/encryptor.h"
#include "platform/files.h"
#include "platform/platform_services.h"

namespace corvane::backend {
namespace {

constexpr char NameSeparator = ';';
constexpr std::string_view OlderStoreFile = "creds";

// The value under this key is the password, despite the ending: "player1" gives
// "cv_player1_email". Changing the format would cut off passwords that are already stored.
std::string PasswordKey(const std::string& username) {
  return "cv_" + username + "_email";
}

/// Earlier versions kept the logins in a weakly enciphered file. Nothing is taken over from it.
void EmptyOlderStore(const platform::PlatformServices& services) {
  const std::filesystem::path file = services.DataFolder / OlderStoreFile;
  try {
    const auto stored = platform::ReadFile(file);
    if (!stored) return;
    const data::Encryptor cipher(services.DeviceId);
    // A store that is already empty is not rewritten at each start. Content that throws on the
    // way, such as JSON that is not an object, ends in the catch below, which deletes the file.
    if (!ParseJson(cipher.DecryptString(*stored)).as_object().empty()) {
      platform::WriteFileAtomically(file, cipher.EncryptString("{}"));
    }
  } catch (const std::exception&) {
    // The overload with an error code does not throw when the file cannot be deleted, so the
    // failure does not reach the constructor.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
  }
}

}  // namespace

CredentialController::CredentialController(Shared<platform::PlatformServices> platform)
    : _platform(std::move(platform)), _namesKey(_platform->Settings.ApplicationId + "_cv_emails") {
  try {
    const std::string names = _platform->SecureStorage->Read(_namesKey);
    if (!IsBlank(names)) _names = Split(names, NameSeparator);
  } catch (const std::exception& error) {
    // A failed read does not stop the service: it starts with no saved names.
    Log::Error("The saved logins cannot be read: {}", error.what());
  }
  EmptyOlderStore(*_platform);
}

std::string CredentialController::LastUsed() {
  const auto& preferences = _platform->Preferences;
  std::string name = preferences.GetString(PreferenceKeys::PreviousLogin);
  // The recorded name counts only while it has a password; otherwise another name with one is
  // looked for.
  if (!HasPassword(name)) name = LastWithPassword();
  // Reached without any password found. A name is then offered only if no previous login was ever
  // recorded, so the result can be a name without a password.
  if (name.empty() && !_names.empty() && !preferences.HasKey(PreferenceKeys::PreviousLogin)) name = _names.back();
  if (!IsBlank(name)) SetLastUsed(name);
  return name;
}

void CredentialController::SetLastUsed(const std::string& username) {
  const auto found = std::ranges::find(_names, username);
  if (found == _names.end()) return;
  _platform->Preferences.SetString(PreferenceKeys::PreviousLogin, username);
  std::rotate(_names.begin(), found, std::next(found));
}

void CredentialController::Add(const std::string& username, const std::string& password) {
  if (IsBlank(username) || IsBlank(password)) return;
  _platform->SecureStorage->Write(PasswordKey(username), password);
  // Adding a saved name again replaces its password without a second entry. The name must be in
  // the list before SetLastUsed(), which ignores names it does not find there.
  if (!IsSaved(username)) _names.push_back(username);
  SetLastUsed(username);
  SaveNames();
}

void CredentialController::Remove(const std::string& username) {
  if (IsBlank(username) || !IsSaved(username)) return;
  _platform->SecureStorage->Delete(PasswordKey(username));
  std::erase(_names, username);
  // Called for its effect, not its result. If the removed login was the recorded one, its password
  // is already gone, so HasPassword() fails and another login with a password is recorded instead.
  LastUsed();
  SaveNames();
}

std::string CredentialController::GetCredentials(const std::string& username, const IAuthenticationController&) const {
  return !IsBlank(username) && IsSaved(username) ? _platform->SecureStorage->Read(PasswordKey(username)) : "";
}

void CredentialController::Clear() {
  Log::Warning("credentials cleared");
  // The password keys are derived from the names, so this must run before the list is cleared.
  for (const std::string& name : _names) _platform->SecureStorage->Delete(PasswordKey(name));
  _names.clear();
  _platform->SecureStorage->Delete(_namesKey);
}

bool CredentialController::IsSaved(const std::string& username) const {
  return std::ranges::find(_names, username) != _names.end();
}

bool CredentialController::HasPassword(const std::string& username) const {
  return !IsBlank(_platform->SecureStorage->Read(PasswordKey(username)));
}

std::string CredentialController::LastWithPassword() const {
  const auto found =
      std::find_if(_names.rbegin(), _names.rend(), [this](const auto& name) { return HasPassword(name); });
  return found == _names.rend() ? "" : *found;
}

void CredentialController::SaveNames() {
  // The separator is a single char without a terminating null, so its length is given explicitly.
  // Two names are stored as "player1;player2".
  _platform->SecureStorage->Write(_namesKey, Join(_names, {&NameSeparator, 1}));
}

}  // namespace corvane::backend
