#pragma once

#include <optional>
#include <string>

#include "core/fields_fwd.h"

namespace corvane::data {

/// The identifier of a synced document: its unique key within its collection.
struct ID {
  static void Describe(Fields<ID>& f);

  std::string Oid;

  bool operator==(const ID&) const = default;
};

/// The base of every document of a synced collection. Documents are held as `Shared`, and read-only to features.
struct ISyncType {
  static void Describe(Fields<ISyncType>& f);

  std::optional<ID> _id;

  bool IsSameDocument(const ISyncType& other) const { return _id && _id == other._id; }
};

}  // namespace corvane::data
