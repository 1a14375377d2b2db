// The battle area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::battle {

struct BattleData;
struct GetOpponentBattleSquadResponse;
class IBattleController;
class IBattleSummaryPopup;
class IGuardObject;
struct OutcomeDataCalendarChallenge;
struct ReservationData;

}  // namespace corvane::battle
