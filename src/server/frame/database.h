#pragma once

#include <compare>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::server {

struct DocumentId {
  std::string Kind;
  std::string Scope;
  std::string Key;

  auto operator<=>(const DocumentId&) const = default;
};

/// A write found no room on the disk. Nothing of the request is kept, and the file stays sound.
class DiskFull : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The SQLite file: JSON texts by kind, scope and key. Owned by the server; handlers go through Documents.
class Database {
 public:
  static constexpr int SchemaVersion = 1;

  /// Throws, with one clear line, when another process has the file, when it is damaged, and when a newer program
  /// wrote it. The file is never replaced: it holds everybody's progress.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  void Begin();
  void Commit();
  /// Does nothing outside a transaction.
  void Rollback() noexcept;

  [[nodiscard]] std::optional<std::string> Read(const DocumentId& id);
  void Write(const DocumentId& id, const std::string& body);
  void Erase(const DocumentId& id);
  [[nodiscard]] std::vector<std::string> Keys(const std::string& kind, const std::string& scope);
  /// The lowest keys, at most `count` of them, in ascending order.
  [[nodiscard]] std::vector<std::string> FirstKeys(const std::string& kind, const std::string& scope, int count);

 private:
  struct Connection;
  std::unique_ptr<Connection> _connection;
};

}  // namespace corvane::server
