#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "game/data/model/sync_type.h"

namespace corvane::backend {

/// The pending battle reservation as the character record stores it. The live one is `battle::ReservationData`.
struct Reservation {
  static void Describe(Fields<Reservation>& f);

  std::optional<data::ID> Id;
  std::string LbPath;
  std::string LbShortCode;
  std::string PlayerID;
  std::string PlayerUserName;
  std::string PlayerInstanceID;
  int Rank = 0;
  std::string OpponentID;
  std::string OpponentUserName;
  std::string OpponentInstanceID;
  int OpponentRank = 0;
  int MapID = 0;
  int ColCount = 0;
  int RowCount = 0;
  int BattleMode = 0;
  std::string SquadViewingPermissions;
  std::int64_t ExpiryDate = 0;
  std::int64_t CreatedAt = 0;
};

}  // namespace corvane::backend
