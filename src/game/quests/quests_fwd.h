// The quests area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::quests {

class IQuestService;
struct IStarsAwarded;
struct QuestData;

}  // namespace corvane::quests
