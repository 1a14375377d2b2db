#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/event.h"
#include "core/object.h"

namespace corvane::engine {

// A sheet of terms: all the CSV files of one folder, in the order of their names. Each starts with the row
// "Key,English,German". Owned by the Localization.
class TermSource : public Object {
 public:
  struct Term {
    std::string Key;
    std::vector<std::string> Texts;  // In the order of Languages(); empty where not translated.
  };

  TermSource(std::string name, std::filesystem::path folder);

  const std::string& Name() const { return _name; }
  // A digest of what was last imported.
  const std::string& Version() const { return _version; }
  std::span<const std::string> Languages() const { return _languages; }
  std::span<const Term> Terms() const { return _terms; }
  std::vector<std::string> KeysStartingWith(std::string_view prefix) const;

  bool Contains(std::string_view key) const { return _indices.contains(std::string(key)); }
  // The term's text in that language, or in the first one where it is not translated.
  std::optional<std::string> Find(std::string_view key, std::string_view language) const;

  // Reads the folder anew and raises Updated. A faulty row is logged with its file and line, left out, and makes the
  // result false.
  bool Import();

  Event<TermSource&> Updated;

 private:
  bool ImportFile(const std::string& fileName, std::string_view csv);
  std::size_t AddLanguage(const std::string& language);

  std::string _name;
  std::filesystem::path _folder;
  std::string _version;
  std::vector<std::string> _languages;
  std::vector<Term> _terms;
  std::unordered_map<std::string, std::size_t> _indices;
};

}  // namespace corvane::engine
