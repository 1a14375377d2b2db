#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec.h"
#include "server/frame/database.h"

namespace corvane::server {

/// How the backend writes what it keeps and what it answers: every member of a record.
inline constexpr WriteContext WholeRecords{.Whole = true};

/// A stored record: any type with a field table and a name of its own, which must never change.
///
///   struct SalaryState {
///     static constexpr std::string_view Kind = "SalaryState";
///     int Clips = 0;
///     static void Describe(Fields<SalaryState>& f);
///   };
///
/// What its table does not write is not stored. Within a request, an ItemData is written whole.
template <class T>
concept Document = requires { std::string(T::Kind); };

/// One request's transaction. It hands out each document once, and at Commit writes those that have changed.
/// Destroyed without a commit, it leaves the database as it was.
class Transaction {
 public:
  /// A document's type, without the type.
  struct Format {
    std::shared_ptr<void> (*Read)(const Json&);
    Json (*Write)(const void*);
  };

  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void* Find(const DocumentId& id, const Format& format, bool create);
  void Erase(const DocumentId& id);
  std::vector<std::string> Keys(const std::string& kind, const std::string& scope);
  /// The lowest stored keys, without those erased since; documents made in this transaction are left out.
  std::vector<std::string> FirstKeys(const std::string& kind, const std::string& scope, int count);
  void Commit();

 private:
  struct Entry {
    std::optional<std::string> Stored;
    std::shared_ptr<void> Value;
    Json (*Write)(const void*) = nullptr;
    bool Erased = false;
  };

  Entry& Load(const DocumentId& id);

  Database& _database;
  std::map<DocumentId, Entry> _entries;
  /// Erased documents, which a handler may still hold.
  std::vector<std::shared_ptr<void>> _erased;
};

/// The documents of one scope (the whole server, or one instance), by type and key. Change them in place; they are
/// saved when the request succeeds. References hold until the request ends.
class Documents {
 public:
  Documents(Transaction& transaction, std::string scope) : _transaction(transaction), _scope(std::move(scope)) {}

  /// The document, made with its default values if there is none.
  template <Document T>
  T& Get(std::string_view key = {}) const {
    return *static_cast<T*>(_transaction.Find(Id<T>(key), FormatOf<T>, true));
  }

  /// Null when there is none.
  template <Document T>
  T* Find(std::string_view key = {}) const {
    return static_cast<T*>(_transaction.Find(Id<T>(key), FormatOf<T>, false));
  }

  template <Document T>
  void Erase(std::string_view key = {}) const {
    _transaction.Erase(Id<T>(key));
  }

  /// The keys of all documents of the type, in ascending order.
  template <Document T>
  std::vector<std::string> Keys() const {
    return _transaction.Keys(std::string(T::Kind), _scope);
  }
  /// The lowest keys that were stored before this request, at most `count` of them; in time that does not grow with
  /// the documents of the type.
  template <Document T>
  std::vector<std::string> FirstKeys(int count) const {
    return _transaction.FirstKeys(std::string(T::Kind), _scope, count);
  }

 private:
  template <class T>
  static constexpr Transaction::Format FormatOf{
      [](const Json& json) -> std::shared_ptr<void> { return std::make_shared<T>(FromJson<T>(json)); },
      [](const void* value) { return ToJson(*static_cast<const T*>(value), WholeRecords); }};

  template <class T>
  DocumentId Id(std::string_view key) const {
    return {std::string(T::Kind), _scope, std::string(key)};
  }

  Transaction& _transaction;
  std::string _scope;
};

}  // namespace corvane::server
