#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"
#include "game/app/model/account_settings.h"
#include "game/backend/model/character_overview.h"

namespace corvane::backend {

struct PlayerEmail {
  static void Describe(Fields<PlayerEmail>& f);

  struct State {
    static constexpr const char* Pending = "pending";
    static constexpr const char* Verified = "verified";
    static constexpr const char* Unverified = "unverified";
  };

  std::string Email;
  std::string Status;
  std::optional<std::int64_t> AddedDate;

  bool IsVerified() const;
};

/// The signed-in account. Held as `Shared`; it is also the signal that the account has arrived.
struct PlayerAccount {
  static void Describe(Fields<PlayerAccount>& f);

  struct Document {
    static void Describe(Fields<Document>& f);

    std::string UserName;
    std::optional<backend::PlayerEmail> PlayerEmail;
    std::string ActiveInstance;
    std::optional<std::int64_t> CreatedAt;
    std::optional<std::int64_t> LastLogin;
    std::optional<app::AccountSettings> AccountSettings;
  };

  std::string PlayerId;
  Document PlayerDocument;
  std::string ActiveInstance;
  /// By instance id.
  OrderedMap<std::string, CharacterOverview> PlayerInstances;

  /// The character on the active instance, or null.
  const CharacterOverview* CurrentInstance() const { return PlayerInstances.Find(ActiveInstance); }
};

}  // namespace corvane::backend
