/*
 * Ties the "data" list of positions in each arena answer to its member, on top of the response
 * base's fields.
 */
#include "game/challenges/model/arena_responses.h"

#include "core/fields.h"

namespace corvane::challenges {

void GetOpponentsResponse::Describe(Fields<GetOpponentsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("data", &GetOpponentsResponse::Data);
}

void GetTopXResponse::Describe(Fields<GetTopXResponse>& f) {
  f.Base<backend::GSResponse>();
  f("data", &GetTopXResponse::Data);
}

}  // namespace corvane::challenges
