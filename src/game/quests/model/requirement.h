#pragma once

#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/challenges/model/objective.h"

namespace corvane::quests {

/// What the player must do to complete a quest. Readers pass over one of an unknown type.
struct RequirementData {
  virtual ~RequirementData() = default;

  std::string Type;
  bool IsCompleted = false;

  static void Describe(Fields<RequirementData>& f);
};

struct ObjectiveRequirementData : RequirementData {
  Shared<challenges::Objective> Objective;
  std::optional<int> ObjectiveLocaId;
  std::optional<int> Progress;

  static void Describe(Fields<ObjectiveRequirementData>& f);
};

struct ChallengeRequirementData : RequirementData {
  std::optional<int> ChallengeId;
  std::optional<int> ChallengePower;

  static void Describe(Fields<ChallengeRequirementData>& f);
};

}  // namespace corvane::quests
