#pragma once

#include <string>
#include <vector>

#include "core/async.h"
#include "core/object.h"
#include "core/random.h"
#include "game/guards/dialog/dialog.h"

namespace corvane::guards {

/// Knows every chat, and picks one for a pair of speakers. A service, bound as itself.
class DialogManager final : public Object {
 public:
  static constexpr std::string_view Category = "Dialogue";

  /// A line's term is "Dialogue/<chat>#<place>#<speaker>". Keys of another form are ignored. The chats are read on
  /// another thread, and known all at once when they have been.
  DialogManager(std::vector<std::string> terms, Random random);

  /// The chats of those terms, in the order of their first lines.
  static std::vector<Dialog> Read(const std::vector<std::string>& terms);

  /// One in which all of the actors speak; empty when there is none, as until the chats have been read.
  Shared<Dialog> GetDialog(const std::vector<std::string>& actors);
  bool IsLoaded() const { return _isLoaded; }

 private:
  Async<> Load(std::vector<std::string> terms);

  std::vector<Shared<Dialog>> _dialogs;
  Random _random;
  bool _isLoaded = false;
};

}  // namespace corvane::guards
