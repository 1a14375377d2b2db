/*
 * Reads a requirement as an objective or a challenge, chosen by its "type" key, and then settles
 * the type word. Both kinds take in the base fields before their own.
 */
#include "game/quests/model/requirement.h"

#include <string_view>

#include "core/fields.h"

namespace corvane::quests {

void RequirementData::Describe(Fields<RequirementData>& f) {
  f("type", &RequirementData::Type);
  f("complete", &RequirementData::IsCompleted);
  // Names the key that selects the subtype; the words registered below are its known values.
  f.SubtypeTag("type");
  f.Subtype<ObjectiveRequirementData>("objective");
  f.Subtype<ChallengeRequirementData>("challenge");
  f.AfterRead(&RequirementData::TakeOwnType);
}

// A requirement that knows its own type replaces the word read; otherwise that word stays.
void RequirementData::TakeOwnType() {
  if (const std::string_view own = OwnType(); !own.empty()) Type = own;
}

void ObjectiveRequirementData::Describe(Fields<ObjectiveRequirementData>& f) {
  f.Base<RequirementData>();
  f("objective", &ObjectiveRequirementData::Objective);
  f("objLocaID", &ObjectiveRequirementData::ObjectiveLocaId);
  f("progress", &ObjectiveRequirementData::Progress);
}

void ChallengeRequirementData::Describe(Fields<ChallengeRequirementData>& f) {
  f.Base<RequirementData>();
  f("challengeID", &ChallengeRequirementData::ChallengeId);
  f("challengePower", &ChallengeRequirementData::ChallengePower);
}

}  // namespace corvane::quests
