/*
 * Binds the backend's answers about loading and storing squads to their keys. Each response adds
 * its own fields to those of the base response, and the nested records describe why single units
 * were refused. The battle and the template answers carry similar facts under different keys and
 * at different depths, so their records are not interchangeable.
 */
#include "game/guards/model/squad_responses.h"

#include "core/fields.h"

namespace corvane::guards {

void GetSavedSquadsResponse::Describe(Fields<GetSavedSquadsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("savedSquads", &GetSavedSquadsResponse::SavedSquads);
}

void GetTemplateSquadsResponse::Describe(Fields<GetTemplateSquadsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("squads", &GetTemplateSquadsResponse::Squads);
}

void SaveBattleSquadResponse::Additional::Describe(Fields<Additional>& f) {
  // This key starts with a capital, while the template answer's counterpart is itemID.
  f("ItemDataId", &Additional::ItemDataId);
}

void SaveBattleSquadResponse::Reason::Describe(Fields<Reason>& f) {
  f("unitIndex", &Reason::UnitIndex);
  f("type", &Reason::Type);
  f("errorCode", &Reason::ErrorCode);
  f("additional", &Reason::Additional);
}

void SaveBattleSquadResponse::Describe(Fields<SaveBattleSquadResponse>& f) {
  f.Base<backend::GSResponse>();
  f("invalidUnitLog", &SaveBattleSquadResponse::InvalidUnitLog);
  f("squadSaved", &SaveBattleSquadResponse::SquadSaved);
}

void SubmitTemplateSquadResponse::Additional::Describe(Fields<Additional>& f) {
  f("itemID", &Additional::ItemId);
  f("message", &Additional::Message);
}

void SubmitTemplateSquadResponse::InvalidUnitLogs::Describe(Fields<InvalidUnitLogs>& f) {
  f("unitIndex", &InvalidUnitLogs::UnitIndex);
  f("type", &InvalidUnitLogs::Type);
  f("errorCode", &InvalidUnitLogs::ErrorCode);
  f("additional", &InvalidUnitLogs::Additional);
}

void SubmitTemplateSquadResponse::Data::Describe(Fields<Data>& f) {
  f("message", &Data::Message);
  f("isNewSquad", &Data::IsNewSquad);
  // These two keys are hyphenated, unlike invalidUnitLog in the battle answer; a key has to match
  // the answer's spelling for its field to be filled.
  f("invalid-units", &Data::InvalidUnits);
  f("invalid-unit-log", &Data::InvalidUnitLogs);
}

void SubmitTemplateSquadResponse::Describe(Fields<SubmitTemplateSquadResponse>& f) {
  f.Base<backend::GSResponse>();
  // The message and the refused units lie one level down, under this key, whereas the battle
  // answer has its log at the top.
  f("response", &SubmitTemplateSquadResponse::Response);
  f("currentSquad", &SubmitTemplateSquadResponse::CurrentSquad);
}

}  // namespace corvane::guards
