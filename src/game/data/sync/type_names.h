#pragma once

#include <string>

#include "core/json.h"

/// The form in which the store keeps a collection's documents: each object begins with a "$type" member that names
/// it, and each list is an object of "$type" and "$values". A nested object is named after its member ("T.member"),
/// and a list's items after the list ("T[]"). Members without a value are left out.
namespace corvane::data::TypeNames {

Json Typed(const Json& value, const std::string& type);
/// Takes off what `Typed` put on; a value without type names comes back as it is.
Json Untyped(const Json& value);

}  // namespace corvane::data::TypeNames
