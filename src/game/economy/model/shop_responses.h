/*
 * Carries what the backend answers about products and purchases, and what it pushes when a product
 * changes. The responses build on backend::GSResponse, and a transaction is itself a product with
 * the purchase's outcome added.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"
#include "game/economy/model/backend_product.h"

namespace corvane::economy {

struct GetProductListResponse : backend::GSResponse {
  // Shared, as in BackendProductUpdatedSignal, so one product object can have several holders.
  std::vector<Shared<BackendProduct>> Products;

  static void Describe(Fields<GetProductListResponse>& f);
};

/// The product after a purchase, and how the purchase went.
struct TransactionDetails : BackendProduct {
  std::string Platform;
  std::string TransactionLogID;
  std::string Status;

  static void Describe(Fields<TransactionDetails>& f);
};

struct InitiatePurchaseResponse : backend::GSResponse {
  static constexpr std::string_view CompletedResult = "COMPLETE";
  static constexpr std::string_view PendingResult = "PENDING";

  // Can be empty, so test it before reading the status or the product.
  std::optional<economy::TransactionDetails> TransactionDetails;

  static void Describe(Fields<InitiatePurchaseResponse>& f);
};

/// The payload of the push "productUpdate".
struct ProductUpdatedScriptMessage {
  std::string UpdatedRequirementType;
  std::optional<economy::BackendProduct> BackendProduct;

  static void Describe(Fields<ProductUpdatedScriptMessage>& f);
};

}  // namespace corvane::economy
