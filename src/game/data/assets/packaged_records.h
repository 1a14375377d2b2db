#pragma once

#include <string>

#include "core/codec.h"
#include "core/log.h"
#include "core/shared.h"
#include "engine/assets/resources.h"

namespace corvane::data {

/// The record in assets/Battles/<name>.json; empty, with a warning, when it is missing or cannot be read.
template <class Record>
Shared<Record> ReadPackagedRecord(const std::string& name) {
  const auto record = TryParseJson(engine::Resources::Read("Battles/" + name + ".json").value_or(""));
  const auto read = record ? TryFromJson<Shared<Record>>(*record) : std::unexpected(record.error());
  if (read && *read) return *read;
  Log::Warning("BATTLE: the packaged record '{}' cannot be read", name);
  return {};
}

}  // namespace corvane::data
