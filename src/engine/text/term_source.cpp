/*
 * Reads the CSV files of a folder into one list of terms with an index by key. Files may name
 * different languages in different orders; each file's columns are mapped to one shared list of
 * languages. An import empties all of this first and raises Updated last, so listeners find the
 * finished state. Lookups rely on a term's texts standing in the order of that shared list.
 */
#include "engine/text/term_source.h"

#include <algorithm>
#include <set>

#include "core/log.h"
#include "core/text.h"
#include "platform/files.h"

namespace corvane::engine {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct Row {
  int Line = 1;
  std::vector<std::string> Cells{1};
  bool InQuotes = false;
};

// RFC 4180, less empty rows. A quote within a cell that did not start with one is an ordinary character.
std::vector<Row> ReadRows(std::string_view csv) {
  if (csv.starts_with(ByteOrderMark)) csv.remove_prefix(ByteOrderMark.size());
  std::vector<Row> rows(1);
  int line = 1;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    // Fetched anew for each character, because adding a row may move the others.
    Row& row = rows.back();
    const char character = csv[i];
    if (character == '\n') ++line;
    // Must come before the test for a single quote. In "say ""hi""" each inner pair adds one
    // quote, and the last quote closes the cell.
    if (row.InQuotes && csv.substr(i).starts_with("\"\""))
      row.Cells.back() += csv[i++];
    else if (character == '"' && (row.InQuotes || row.Cells.back().empty()))
      row.InQuotes = !row.InQuotes;
    else if (character == ',' && !row.InQuotes)
      row.Cells.emplace_back();
    else if (character == '\n' && !row.InQuotes)
      rows.push_back({.Line = line});
    else if (character != '\r')
      row.Cells.back() += character;
  }
  // The line feed that ends a file leaves such a row behind.
  std::erase_if(rows, [](const Row& row) { return row.Cells.size() == 1 && IsBlank(row.Cells[0]); });
  return rows;
}

// The set sorts the paths. That order decides which language comes first and which of two equal
// keys is kept. A folder that cannot be opened yields no files.
std::set<std::filesystem::path> SheetsIn(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
    if (entry.path().extension() == ".csv") files.insert(entry.path());
  return files;
}

}  // namespace

TermSource::TermSource(std::string name, std::filesystem::path folder)
    : _name(std::move(name)), _folder(std::move(folder)) {}

std::vector<std::string> TermSource::KeysStartingWith(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (const Term& term : _terms)
    if (term.Key.starts_with(prefix)) keys.push_back(term.Key);
  return keys;
}

std::optional<std::string> TermSource::Find(std::string_view key, std::string_view language) const {
  const auto found = _indices.find(std::string(key));
  if (found == _indices.end()) return std::nullopt;
  const std::vector<std::string>& texts = _terms[found->second].Texts;
  // An unknown language gives the count of languages, which is no valid column, so the first text
  // is returned. With English and German, French gives 2. That first text may be empty itself.
  const auto column = static_cast<std::size_t>(std::ranges::find(_languages, language) - _languages.begin());
  return column < texts.size() && !texts[column].empty() ? texts[column] : texts.front();
}

bool TermSource::Import() {
  _languages.clear();
  _terms.clear();
  _indices.clear();
  bool sound = true;
  std::string imported;
  for (const std::filesystem::path& file : SheetsIn(_folder)) {
    const std::string csv = platform::ReadFile(file).value_or("");
    // Without short-circuiting, so a faulty file does not keep the later ones from being imported.
    // A file that cannot be read counts as empty and fails the check of its first row.
    sound &= ImportFile(file.string(), csv);
    imported += csv;
  }
  // Terms from earlier files lack places for languages that only a later file brought in.
  for (Term& term : _terms) term.Texts.resize(_languages.size());
  _version = fmt::format("{:08x}", static_cast<std::uint32_t>(std::hash<std::string>()(imported)));
  Updated(*this);
  return sound;
}

bool TermSource::ImportFile(const std::string& fileName, std::string_view csv) {
  const std::vector<Row> rows = ReadRows(csv);
  if (rows.empty() || rows[0].Cells.size() < 2 || rows[0].Cells[0] != "Key") {
    Log::Error("{}:1: the first row must be \"Key\" and the names of the languages", fileName);
    return false;
  }
  // With English and German known, a file headed Key, German, French gets the columns 1 and 2.
  std::vector<std::size_t> columns;
  for (const std::string& language : std::span(rows[0].Cells).subspan(1)) columns.push_back(AddLanguage(language));

  const std::size_t known = _terms.size();
  for (const Row& row : std::span(rows).subspan(1)) {
    if (row.InQuotes) {
      Log::Error("{}:{}: a quote is never closed", fileName, row.Line);
    } else if (row.Cells.size() != columns.size() + 1) {
      Log::Error("{}:{}: {} cells instead of {}; a text with a comma needs quotes", fileName, row.Line,
                 row.Cells.size(), columns.size() + 1);
    } else if (!_indices.emplace(row.Cells[0], _terms.size()).second) {
      Log::Error("{}:{}: the term {} is already defined", fileName, row.Line, row.Cells[0]);
    } else {
      Term& term = _terms.emplace_back(row.Cells[0], std::vector<std::string>(_languages.size()));
      for (std::size_t i = 0; i < columns.size(); ++i) term.Texts[columns[i]] = row.Cells[i + 1];
    }
  }
  return _terms.size() - known == rows.size() - 1;
}

std::size_t TermSource::AddLanguage(const std::string& language) {
  if (std::ranges::count(_languages, language) == 0) _languages.push_back(language);
  return static_cast<std::size_t>(std::ranges::find(_languages, language) - _languages.begin());
}

}  // namespace corvane::engine
