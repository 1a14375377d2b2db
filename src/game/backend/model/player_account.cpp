/*
 * Maps the account, its nested document and its email to their keys, then completes the character
 * overviews once the account has been read. An email counts as verified by its status text alone.
 */
#include "game/backend/model/player_account.h"

#include "core/fields.h"
#include "core/text.h"

namespace corvane::backend {

void PlayerEmail::Describe(Fields<PlayerEmail>& f) {
  f("email", &PlayerEmail::Email);
  f("status", &PlayerEmail::Status);
  f("date_added", &PlayerEmail::AddedDate);
}

void PlayerAccount::Document::Describe(Fields<Document>& f) {
  f("userName", &Document::UserName);
  f("playerEmail", &Document::PlayerEmail);
  f("activeInstance", &Document::ActiveInstance);
  f("createdAt", &Document::CreatedAt);
  f("lastLogin", &Document::LastLogin);
  f("accountSettings", &Document::AccountSettings);
}

void PlayerAccount::Describe(Fields<PlayerAccount>& f) {
  f("playerID", &PlayerAccount::PlayerId);
  f("playerDoc", &PlayerAccount::PlayerDocument);
  f("activeInstance", &PlayerAccount::ActiveInstance);
  f("playerInstances", &PlayerAccount::PlayerInstances);
  // The instance id is the key of the map, so it is copied into each overview to let one be used
  // apart from the map.
  f.AfterRead([](PlayerAccount& account) {
    for (auto& [instance, overview] : account.PlayerInstances) overview.Instance = instance;
  });
}

bool PlayerEmail::IsVerified() const {
  // Case is ignored, so "Verified" matches as well as "verified".
  return EqualsIgnoreCase(Status, State::Verified);
}

}  // namespace corvane::backend
