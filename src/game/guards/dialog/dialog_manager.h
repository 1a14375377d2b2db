#pragma once

#include <string>
#include <vector>

#include "core/object.h"
#include "core/random.h"
#include "game/guards/dialog/dialog.h"

namespace corvane::guards {

/// Knows every chat, and picks one for a pair of speakers. A service, bound as itself.
class DialogManager final : public Object {
 public:
  static constexpr std::string_view Category = "Dialogue";

  /// A line's term is "Dialogue/<chat>#<place>#<speaker>". Keys of another form are ignored.
  DialogManager(const std::vector<std::string>& terms, Random random);

  /// One in which all of the actors speak; empty when there is none.
  Shared<Dialog> GetDialog(const std::vector<std::string>& actors);

 private:
  void AddLine(const std::string& term);

  std::vector<Shared<Dialog>> _dialogs;
  Random _random;
};

}  // namespace corvane::guards
