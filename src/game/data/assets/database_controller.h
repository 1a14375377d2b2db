/*
 * Owns the tables behind the look-ups of IDatabaseController, which reach them through the private
 * Database() override and get a reference, not a copy.
 */
#pragma once

#include "core/object.h"
#include "game/data/assets/i_database_controller.h"

namespace corvane::data {

/// Holds the local database. A service.
class DatabaseController final : public Object, public IDatabaseController {
 public:
  explicit DatabaseController(LocalDatabase database) : _localDB(std::move(database)) {}

 private:
  const LocalDatabase& Database() const override { return _localDB; }

  LocalDatabase _localDB;
};

}  // namespace corvane::data
