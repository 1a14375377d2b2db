/*
 * Binds the battle pass record and its nested purchase record to their JSON keys.
 */
#include "game/backend/model/battle_pass_details.h"

#include "core/fields.h"

namespace corvane::backend {

void BattlePassPurchaseDetails::Describe(Fields<BattlePassPurchaseDetails>& f) {
  f("productID", &BattlePassPurchaseDetails::ProductID);
}

// The keys are the wire format: "type" fills `PassType`, so a member can be renamed freely but its
// key cannot.
void BattlePassDetails::Describe(Fields<BattlePassDetails>& f) {
  f("type", &BattlePassDetails::PassType);
  f("hasBattlePass", &BattlePassDetails::HasBattlePass);
  f("expiryDate", &BattlePassDetails::ExpiryDate).OmitEmpty();
  f("days", &BattlePassDetails::Days);
  f("purchaseDetails", &BattlePassDetails::PurchaseDetails);
}

}  // namespace corvane::backend
