// All that a header needs to declare a `Codec` specialisation for its type. See core/codec.h.
#pragma once

#include "core/fields_fwd.h"
#include "core/json.h"

namespace corvane {

template <class T>
struct Codec;

}  // namespace corvane
