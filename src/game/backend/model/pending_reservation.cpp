/*
 * Binds each member of a stored battle reservation to its key, with the two sides kept flat under
 * "player" and "opponent" prefixes rather than in nested objects.
 */
#include "game/backend/model/pending_reservation.h"

#include "core/fields.h"

namespace corvane::backend {

void Reservation::Describe(Fields<Reservation>& f) {
  f("_id", &Reservation::Id);
  f("lbPath", &Reservation::LbPath);
  f("lbShortCode", &Reservation::LbShortCode);
  f("playerID", &Reservation::PlayerID);
  f("playerUserName", &Reservation::PlayerUserName);
  f("playerInstanceID", &Reservation::PlayerInstanceID);
  // The player's rank has no prefix and a capital letter, unlike "opponentRank"; the key has to
  // match the stored record exactly.
  f("Rank", &Reservation::Rank);
  f("opponentID", &Reservation::OpponentID);
  f("opponentUserName", &Reservation::OpponentUserName);
  f("opponentInstanceID", &Reservation::OpponentInstanceID);
  f("opponentRank", &Reservation::OpponentRank);
  f("mapID", &Reservation::MapID);
  f("colCount", &Reservation::ColCount);
  f("rowCount", &Reservation::RowCount);
  f("battleMode", &Reservation::BattleMode);
  f("squadViewingPermissions", &Reservation::SquadViewingPermissions);
  f("expiryDate", &Reservation::ExpiryDate);
  f("createdAt", &Reservation::CreatedAt);
}

}  // namespace corvane::backend
