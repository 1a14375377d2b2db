#include "game/backend/model/gs_error.h"

#include "core/fields.h"

namespace corvane::backend {

void GSError::Describe(Fields<GSError>& f) {
  f("errorCode", &GSError::Code);
  f("errorMessage", &GSError::Message);
}

}  // namespace corvane::backend
