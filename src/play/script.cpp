/*
 * Turns script text into Line objects and hands out their words one at a time. ReadScript starts
 * AppendScript at depth 0, which calls itself for each include and appends the other lines to one
 * shared vector, so included lines stand where the include stood. A Line is split once, when it is
 * made; after that only _next moves.
 */
#include "play/script.h"

#include <cctype>
#include <iostream>
#include <iterator>
#include <map>

#include <fmt/format.h>

#include "core/text.h"
#include "platform/files.h"

namespace corvane::play {
namespace {

constexpr int MaxIncludeDepth = 16;

// "2h" gives 2 * 3600 = 7200, while "0.5" ends in no unit and counts as seconds. The word must not
// be empty, because back() reads its last letter; a Line never stores an empty one.
std::optional<double> ParseDuration(std::string_view word) {
  static const std::map<char, double> units{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  const auto unit = units.find(word.back());
  if (unit != units.end()) word.remove_suffix(1);
  const std::optional<double> count = ParseDouble(word);
  if (!count || *count < 0 || word.contains(',')) return std::nullopt;
  return *count * (unit == units.end() ? 1 : unit->second);
}

void AppendScript(const std::filesystem::path& file, int depth, std::vector<Line>& lines) {
  const std::optional<std::string> text =
      file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : platform::ReadFile(file);
  if (!text) throw JourneyFailure(fmt::format("There is no script {}", file.string()));
  // The first script has depth 0, so 16 nested includes pass and the 17th throws, which is what
  // ends a cycle.
  if (depth > MaxIncludeDepth) throw JourneyFailure(fmt::format("{} includes itself", file.string()));
  int number = 0;
  for (const std::string& written : Split(*text, '\n')) {
    Line line(written, fmt::format("{}:{}", file.string(), ++number));
    if (line.Accept("include")) {
      AppendScript(file.parent_path() / line.Text(), depth + 1, lines);
    } else if (!line.AtEnd()) {
      lines.push_back(std::move(line));
    }
  }
}

}  // namespace

Line::Line(std::string_view text, std::string where) : _where(std::move(where)) {
  bool quoted = false;
  bool inWord = false;
  for (const char letter : text) {
    // Only a '#' between words starts a comment, so a#b and "a # b" are kept.
    if (!inWord && letter == '#') break;
    quoted ^= letter == '"';
    const bool wasInWord = std::exchange(inWord, quoted || !std::isspace(static_cast<unsigned char>(letter)));
    if (inWord) (wasInWord ? _words.back() : _words.emplace_back()) += letter;
  }
  if (quoted) throw JourneyFailure(fmt::format("{}: a quote is not closed", _where));
}

std::string Line::ToString() const {
  return Join(_words, " ");
}

bool Line::Accept(std::string_view keyword) {
  if (AtEnd() || _words[_next] != keyword) return false;
  ++_next;
  return true;
}

std::string Line::Word() {
  if (AtEnd()) throw JourneyFailure("The line ends too early");
  return _words[_next++];
}

std::string Line::Text() {
  const std::string word = Word();
  // The constructor refuses an unclosed quote, so a word with one at each end has at least two
  // letters, and "" gives an empty text.
  return word.starts_with('"') && word.ends_with('"') ? word.substr(1, word.size() - 2) : word;
}

float Line::Number() {
  const std::string word = Word();
  const std::optional<float> number = ParseFloat(word);
  if (!number) throw JourneyFailure(fmt::format("'{}' is not a number", word));
  return *number;
}

bool Line::NextIsDuration() const {
  return !AtEnd() && ParseDuration(_words[_next]);
}

double Line::Duration() {
  const std::string word = Word();
  const std::optional<double> seconds = ParseDuration(word);
  if (!seconds) throw JourneyFailure(fmt::format("'{}' is not a duration", word));
  return *seconds;
}

JsonObject Line::Arguments() {
  const Json arguments = ParseJson(AtEnd() ? "{}" : Rest());
  if (!arguments.is_object()) throw JourneyFailure("An operation's arguments are a JSON object");
  return arguments.get_object();
}

std::string Line::Rest() {
  // The exchange marks every word as taken, while subspan starts at the old _next. Blanks between
  // words shrink to one space; those inside quotes stay.
  return Join(std::span(_words).subspan(std::exchange(_next, _words.size())), " ");
}

std::vector<Line> ReadScript(const std::filesystem::path& file) {
  std::vector<Line> lines;
  AppendScript(file, 0, lines);
  return lines;
}

}  // namespace corvane::play
