#pragma once

#include <string>

#include "core/fields_fwd.h"

namespace corvane::backend {

/// An identifier that some payloads wrap in an object.
struct Id {
  static void Describe(Fields<Id>& f);

  std::string Value;
};

}  // namespace corvane::backend
