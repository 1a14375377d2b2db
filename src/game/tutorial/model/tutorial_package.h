/*
 * Holds the data of a starting package, the backend's answer to choosing one, and the shorter
 * result that `SelectTutorialPackage` hands to its caller.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_error.h"
#include "game/backend/model/gs_response.h"
#include "game/items/model/reward.h"

namespace corvane::tutorial {

/// A starting package.
struct TutorialPackage {
  std::string StudioName;
  int TutorialPackageID = 0;
  std::vector<Shared<items::Reward>> Rewards;

  static void Describe(Fields<TutorialPackage>& f);
};

struct SelectTutorialPackageResponse : backend::GSResponse {
  // The member bears its type's name, hence the qualified type. It is empty when no package was
  // set.
  std::optional<tutorial::TutorialPackage> TutorialPackage;

  static void Describe(Fields<SelectTutorialPackageResponse>& f);
};

struct TutorialPackageResponse {
  std::optional<backend::GSError> Error;
  std::vector<Shared<items::Reward>> Rewards;
};

}  // namespace corvane::tutorial
