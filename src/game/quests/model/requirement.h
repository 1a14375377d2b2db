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

 protected:
  /// The type word of each kind, whatever the data held.
  virtual const char* OwnType() const { return ""; }

 private:
  void TakeOwnType();
};

struct ObjectiveRequirementData : RequirementData {
  Shared<challenges::Objective> Objective;
  std::optional<int> ObjectiveLocaId;
  std::optional<int> Progress;

  static void Describe(Fields<ObjectiveRequirementData>& f);

 protected:
  const char* OwnType() const override { return "objective"; }
};

struct ChallengeRequirementData : RequirementData {
  std::optional<int> ChallengeId;
  std::optional<int> ChallengePower;

  static void Describe(Fields<ChallengeRequirementData>& f);

 protected:
  const char* OwnType() const override { return "challenge"; }
};

}  // namespace corvane::quests
