/*
 * Turns a quest's requirements into rows to draw and picks out its challenges. All of it goes
 * through `RowOf`, so what counts as a challenge is decided in one place.
 */
#include "game/quests/model/quest_tiles.h"

namespace corvane::quests {
namespace {

// An objective without a text id, or a challenge without an id, falls through to the empty row.
RequirementRow RowOf(const Shared<RequirementData>& requirement, int index) {
  if (const auto task = requirement.As<ObjectiveRequirementData>(); task && task->ObjectiveLocaId) {
    return ObjectiveRequirement{index, task->Objective, *task->ObjectiveLocaId};
  }
  if (const auto challenge = requirement.As<ChallengeRequirementData>(); challenge && challenge->ChallengeId) {
    return ChallengeRequirement{index, *challenge->ChallengeId, challenge->IsCompleted};
  }
  return {};
}

}  // namespace

std::vector<RequirementRow> RequirementRowsOf(const QuestData& quest) {
  std::vector<RequirementRow> rows;
  if (!quest.IsOpen && !quest.IsComplete) return rows;
  // The size before the insertion is the row's index. Empty rows are added too, so row 2 is always
  // requirement 2.
  for (const auto& requirement : quest.Requirements) rows.push_back(RowOf(requirement, static_cast<int>(rows.size())));
  return rows;
}

// Works on a locked quest too, unlike the rows. An objective followed by a challenge gives the
// challenge with index 1; two challenges give nothing.
std::optional<ChallengeRequirement> SingleChallengeOf(const QuestData& quest) {
  std::optional<ChallengeRequirement> single;
  for (int index = 0; index < static_cast<int>(quest.Requirements.size()); ++index) {
    const RequirementRow row = RowOf(quest.Requirements[static_cast<std::size_t>(index)], index);
    if (const auto* challenge = std::get_if<ChallengeRequirement>(&row)) {
      if (single) return std::nullopt;
      single = *challenge;
    }
  }
  return single;
}

// Stricter than `SingleChallengeOf`: an objective beside the challenge makes it false.
bool IsSingleChallengeQuest(const QuestData& quest) {
  return quest.Requirements.size() == 1 && SingleChallengeOf(quest);
}

std::optional<ChallengeRequirement> QuestTileData::FirstChallenge() const {
  for (const RequirementRow& row : Requirements) {
    if (const auto* challenge = std::get_if<ChallengeRequirement>(&row)) return *challenge;
  }
  return std::nullopt;
}

}  // namespace corvane::quests
