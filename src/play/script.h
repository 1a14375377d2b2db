#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"

namespace corvane::play {

/// What a command throws when the game does not do as the script says.
class JourneyFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One line of a script, whose words a command takes from the front. Taking what is not there throws JourneyFailure.
class Line {
 public:
  /// Splits at blanks outside quotes, and drops a comment. `where` is "file:line".
  Line(std::string_view text, std::string where);

  const std::string& Where() const { return _where; }
  std::string ToString() const;
  bool AtEnd() const { return _next == _words.size(); }

  /// Takes the next word if it is this one.
  bool Accept(std::string_view keyword);
  /// As written, with its quotes.
  std::string Word();
  /// Without its quotes.
  std::string Text();
  float Number();
  bool NextIsDuration() const;
  /// In seconds, from "0.5", "20s", "5m", "2h" or "1d".
  double Duration();
  /// All that is left, as written.
  std::string Rest();
  /// All that is left, as a JSON object; an empty one when nothing is.
  JsonObject Arguments();

 private:
  std::vector<std::string> _words;
  size_t _next = 0;
  std::string _where;
};

/// The lines that are not blank, with each `include FILE` replaced by that file's. "-" is the standard input.
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace corvane::play
