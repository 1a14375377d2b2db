#pragma once

#include "core/fields_fwd.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/item_category.h"

namespace corvane::data {

/// A document of "DismantleDetails": what dismantling an item of one category and star rating costs and draws from.
struct DismantleDetails : ISyncType {
  static void Describe(Fields<DismantleDetails>& f);

  int DismantleID = 0;
  int CategoryID = 0;
  int StarRating = 0;
  /// The `DropId` of a `DismantleDropList`.
  int DropID = 0;
  int CreditCost = 0;

  items::ItemCategory Category() const { return static_cast<items::ItemCategory>(CategoryID); }
};

}  // namespace corvane::data
