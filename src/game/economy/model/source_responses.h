/*
 * Carries the answers to a request for source details and to the opening of a source, both on top
 * of backend::GSResponse.
 */
#pragma once

#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"
#include "game/economy/model/source.h"
#include "game/items/model/reward.h"

namespace corvane::economy {

struct GetSourceDetailsResponse : backend::GSResponse {
  // Holds one element when the answer came under the key for a single source.
  std::vector<Shared<economy::SourceData>> SourceData;

  static void Describe(Fields<GetSourceDetailsResponse>& f);
};

struct OpenSourceResponse : backend::GSResponse {
  std::vector<Shared<items::ItemReward>> Rewards;

  static void Describe(Fields<OpenSourceResponse>& f);
};

}  // namespace corvane::economy
