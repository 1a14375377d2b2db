/*
 * Binds the keys of the shop's responses and of its product push to their members. The two
 * responses add the fields of backend::GSResponse through Base, while the push payload has no base
 * to add.
 */
#include "game/economy/model/shop_responses.h"

#include "core/fields.h"

namespace corvane::economy {

void GetProductListResponse::Describe(Fields<GetProductListResponse>& f) {
  f.Base<backend::GSResponse>();
  f("products", &GetProductListResponse::Products);
}

void TransactionDetails::Describe(Fields<TransactionDetails>& f) {
  // The product's fields lie beside the transaction's own in one object, not in a nested one.
  f.Base<BackendProduct>();
  f("platform", &TransactionDetails::Platform);
  f("transactionLogID", &TransactionDetails::TransactionLogID);
  f("status", &TransactionDetails::Status);
}

void InitiatePurchaseResponse::Describe(Fields<InitiatePurchaseResponse>& f) {
  f.Base<backend::GSResponse>();
  f("transactionDetails", &InitiatePurchaseResponse::TransactionDetails);
}

void ProductUpdatedScriptMessage::Describe(Fields<ProductUpdatedScriptMessage>& f) {
  f("updatedRequirementType", &ProductUpdatedScriptMessage::UpdatedRequirementType);
  f("product", &ProductUpdatedScriptMessage::BackendProduct);
}

}  // namespace corvane::economy
