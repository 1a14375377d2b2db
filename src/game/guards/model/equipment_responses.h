#pragma once

#include <vector>

#include "core/fields_fwd.h"
#include "game/backend/model/gs_response.h"
#include "game/items/model/gs_item.h"

namespace corvane::guards {

// Answers of the equipment area about the catalogue and base stats. The client sends no request that they answer;
// they are kept so that such an answer reads like every other one.

struct GetAllItemsResponse : backend::GSResponse {
  static void Describe(Fields<GetAllItemsResponse>& f);

  std::vector<items::GSItem> ItemDetails;
};

struct GetBaseStatsResponse : backend::GSResponse {};

struct GetGameItemsResponse : backend::GSResponse {};

}  // namespace corvane::guards
