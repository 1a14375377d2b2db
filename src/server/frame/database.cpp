/*
 * Keeps texts in one SQLite table whose primary key is kind, scope and key. Opening takes a lock
 * file, creates the database if there is none, and brings its schema up to date before the
 * statements are prepared. Those statements are reused from call to call, so each use first resets
 * and rebinds its own. Writes and transaction steps turn a full disk into DiskFull, and other
 * SQLite errors pass through.
 */
#include "server/frame/database.h"

#include <array>
#include <cstdint>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/files.h"

namespace corvane::server {
namespace {

/// Entry n leads from schema version n to n + 1.
constexpr std::array<const char*, Database::SchemaVersion> Migrations{
    "CREATE TABLE documents (kind TEXT NOT NULL, scope TEXT NOT NULL, key TEXT NOT NULL, body TEXT NOT NULL,"
    " PRIMARY KEY (kind, scope, key))"};

// The lock is on a file beside the database, with .lock added to its name, and the returned object
// carries the claim to the caller.
platform::FileLock Lock(const std::filesystem::path& file) {
  auto lock = platform::FileLock::TryAcquire(file.string() + ".lock");
  if (!lock) throw std::runtime_error(fmt::format("{} is in use by another running game or server", file.string()));
  return std::move(*lock);
}

SQLite::Database Open(const std::filesystem::path& file) {
  // The database is opened without the flag that lets SQLite create it, so a new one starts here
  // as an empty file that only its owner can access. SQLite takes an empty file for an empty
  // database, with user_version 0.
  if (!std::filesystem::exists(file)) platform::WriteFileAtomically(file, "", platform::FileAccess::OwnerOnly);
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
  const int version = database.execAndGet("PRAGMA user_version").getInt();
  // Checked before anything is changed, so a file of an unknown schema is refused as it was found.
  if (version < 0 || version > Database::SchemaVersion) {
    throw std::runtime_error(fmt::format("{} has schema version {}, and this program knows versions up to {}",
                                         file.string(), version, Database::SchemaVersion));
  }
  // A commit then survives the death of the process without making the embedding game's frame wait for the disk.
  database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // Each step and its new version number are committed together, so a step cut short is run again
  // at the next opening. From version 0, entry 0 creates the table and sets the version to 1; a
  // file already at version 1 skips the loop.
  for (int from = version; from < Database::SchemaVersion; ++from) {
    database.exec(
        fmt::format("BEGIN; {}; PRAGMA user_version = {}; COMMIT", Migrations.at(static_cast<size_t>(from)), from + 1));
  }
  return database;
}

/// Runs `work`, and tells a full disk apart from the other failures of the file.
template <class Work>
decltype(auto) Guard(Work&& work) {
  try {
    return work();
  } catch (const SQLite::Exception& error) {
    if (error.getErrorCode() == SQLITE_FULL) throw DiskFull(error.what());
    throw;
  }
}

/// A failed opening says so when the disk has no room left, which SQLite reports as a mere I/O error.
std::string WhyItCannotOpen(const std::filesystem::path& file, const SQLite::Exception& error) {
  constexpr std::uintmax_t LeastRoom = std::uintmax_t{64} * 1024;
  // When the free space cannot be told, the error code is set and the general message is used.
  std::error_code unknown;
  const std::filesystem::space_info space = std::filesystem::space(file.parent_path(), unknown);
  const bool isFull = !unknown && space.available < LeastRoom;
  if (isFull) return fmt::format("Cannot open {}: {}; there is no room left on its disk", file.string(), error.what());
  return fmt::format("Cannot open {}: {}. It is left as it is: put back a copy, or move it away to begin anew",
                     file.string(), error.what());
}

template <class... Values>
SQLite::Statement& With(SQLite::Statement& statement, const Values&... values) {
  // SQLite takes new values only for a statement that has been reset. A reset also reports the
  // error of the last run again; tryReset returns it instead of throwing, so an old failure does
  // not spoil this use.
  statement.tryReset();
  int index = 0;
  (statement.bind(++index, values), ...);
  return statement;
}

}  // namespace

// The order of the members matters. The lock is taken before the file is opened, and the
// statements need an open file with its table in place. Destruction runs the other way:
// statements, then file, then lock.
struct Database::Connection {
  explicit Connection(const std::filesystem::path& file) : Claim(Lock(file)), File(Open(file)) {}

  platform::FileLock Claim;
  SQLite::Database File;
  SQLite::Statement Select{File, "SELECT body FROM documents WHERE kind = ? AND scope = ? AND key = ?"};
  SQLite::Statement List{File, "SELECT key FROM documents WHERE kind = ? AND scope = ?"};
  SQLite::Statement First{File, "SELECT key FROM documents WHERE kind = ? AND scope = ? ORDER BY key LIMIT ?"};
  SQLite::Statement Replace{File, "REPLACE INTO documents VALUES (?, ?, ?, ?)"};
  SQLite::Statement Delete{File, "DELETE FROM documents WHERE kind = ? AND scope = ? AND key = ?"};
};

Database::Database(const std::filesystem::path& file) {
  try {
    _connection = std::make_unique<Connection>(file);
  } catch (const SQLite::Exception& error) {
    throw std::runtime_error(WhyItCannotOpen(file, error));
  }
}

Database::~Database() = default;

void Database::Begin() {
  Guard([&] { _connection->File.exec("BEGIN"); });
}

void Database::Commit() {
  Guard([&] { _connection->File.exec("COMMIT"); });
}

void Database::Rollback() noexcept {
  // A failure comes back as a code that is ignored, since this may not throw.
  _connection->File.tryExec("ROLLBACK");
}

std::optional<std::string> Database::Read(const DocumentId& id) {
  auto& select = With(_connection->Select, id.Kind, id.Scope, id.Key);
  if (!select.executeStep()) return std::nullopt;
  std::string body = select.getColumn(0).getString();
  // The text is copied first, because a reset ends the life of the column's data. Without the
  // reset, the statement would stay on its row and keep its read open beyond the commit.
  select.reset();
  return body;
}

void Database::Write(const DocumentId& id, const std::string& body) {
  Guard([&] { With(_connection->Replace, id.Kind, id.Scope, id.Key, body).exec(); });
}

void Database::Erase(const DocumentId& id) {
  Guard([&] { With(_connection->Delete, id.Kind, id.Scope, id.Key).exec(); });
}

std::vector<std::string> Database::Keys(const std::string& kind, const std::string& scope) {
  std::vector<std::string> keys;
  // The query sets no order; Transaction::Keys sorts the keys itself.
  for (auto& list = With(_connection->List, kind, scope); list.executeStep();)
    keys.push_back(list.getColumn(0).getString());
  return keys;
}

std::vector<std::string> Database::FirstKeys(const std::string& kind, const std::string& scope, int count) {
  std::vector<std::string> keys;
  // The primary key begins with kind and scope, so SQLite can walk its index in key order and stop
  // after `count` rows.
  for (auto& list = With(_connection->First, kind, scope, count); list.executeStep();)
    keys.push_back(list.getColumn(0).getString());
  return keys;
}

}  // namespace corvane::server
