// The backend area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::backend {

struct CalendarChallengeStateSynced;
struct CharacterData;
struct CharacterLeveledUpSignal;
struct CustomAuthenticationResponse;
class GSBalance;
struct GSError;
struct GSResponse;
struct GetCharacterDataResponse;
class IAccountManagementController;
class IAuthenticationController;
class ICharacterController;
class IGS_ArenaModule;
class IGS_BattleModule;
class IGS_CalendarChallengeModule;
class IGS_CloudSyncModule;
class IGS_DTPS_Module;
class IGS_EquipmentModule;
class IGS_InboxModule;
class IGS_MissionModule;
class IGS_PlayerModule;
class IGS_SourceModule;
class IGS_SquadModule;
class IGS_TeamsModule;
class ITransactionController;
struct KelmarAuthenticationResponse;
struct SyncMetasResponse;
struct SyncPlayerStateResponse;

}  // namespace corvane::backend
