/*
 * Binds the catalogue's item list to its key, after the fields of the base response.
 */
#include "game/guards/model/equipment_responses.h"

#include "core/fields.h"

namespace corvane::guards {

void GetAllItemsResponse::Describe(Fields<GetAllItemsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("itemDetails", &GetAllItemsResponse::ItemDetails);
}

}  // namespace corvane::guards
