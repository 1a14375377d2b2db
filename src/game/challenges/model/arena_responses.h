/*
 * Holds two arena answers as distinct types, though both add the same thing to the response base:
 * a list of positions, empty until filled.
 */
#pragma once

#include <vector>

#include "core/fields_fwd.h"
#include "game/backend/model/gs_response.h"
#include "game/challenges/model/position.h"

namespace corvane::challenges {

struct GetOpponentsResponse : backend::GSResponse {
  std::vector<Position> Data;

  static void Describe(Fields<GetOpponentsResponse>& f);
};

struct GetTopXResponse : backend::GSResponse {
  std::vector<Position> Data;

  static void Describe(Fields<GetTopXResponse>& f);
};

}  // namespace corvane::challenges
