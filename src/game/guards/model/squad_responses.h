/*
 * Data shapes for what the backend answers when squads are fetched, saved or submitted. They
 * derive from a common response, and those with fields list them through a static Describe. A
 * refused save or submit can name the units at fault by index, with an error code and optional
 * details, so that a caller can point at the unit and the reason.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"
#include "game/guards/model/squad.h"
#include "game/items/model/item_data.h"

namespace corvane::guards {

// The answers about the player's squads.

struct GetSavedSquadsResponse : backend::GSResponse {
  static void Describe(Fields<GetSavedSquadsResponse>& f);

  std::vector<Squad::Battle> SavedSquads;
};

struct GetTemplateSquadsResponse : backend::GSResponse {
  static void Describe(Fields<GetTemplateSquadsResponse>& f);

  std::vector<Shared<Squad>> Squads;
};

struct SaveBattleSquadResponse : backend::GSResponse {
  static void Describe(Fields<SaveBattleSquadResponse>& f);

  struct Additional {
    static void Describe(Fields<Additional>& f);

    std::optional<items::ItemData> ItemDataId;
  };

  /// Why a unit was refused.
  struct Reason {
    static void Describe(Fields<Reason>& f);

    int UnitIndex = 0;
    std::string Type;
    std::string ErrorCode;
    // The type is written with its outer struct because the member bears the same name; the bare
    // name would change its meaning inside Reason, which C++ does not allow.
    std::optional<SaveBattleSquadResponse::Additional> Additional;
  };

  std::vector<Reason> InvalidUnitLog;
  bool SquadSaved = false;
};

struct SubmitTemplateSquadResponse : backend::GSResponse {
  static void Describe(Fields<SubmitTemplateSquadResponse>& f);

  struct Additional {
    static void Describe(Fields<Additional>& f);

    std::optional<int> ItemId;
    std::string Message;
  };

  /// Why a unit was refused.
  struct InvalidUnitLogs {
    static void Describe(Fields<InvalidUnitLogs>& f);

    int UnitIndex = 0;
    std::string Type;
    std::string ErrorCode;
    std::optional<SubmitTemplateSquadResponse::Additional> Additional;
  };

  struct Data {
    static void Describe(Fields<Data>& f);

    std::string Message;
    bool IsNewSquad = false;
    std::vector<int> InvalidUnits;
    std::vector<SubmitTemplateSquadResponse::InvalidUnitLogs> InvalidUnitLogs;
  };

  // Starts empty, so test it before reading the message or the list of units.
  std::optional<Data> Response;
  Shared<Squad> CurrentSquad;
};

// Adds no fields to the common response, but is still a type of its own.
struct SubmitTemplateSquadLocationsResponse : backend::GSResponse {};

}  // namespace corvane::guards
