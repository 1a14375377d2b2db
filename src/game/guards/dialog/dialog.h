#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/shared.h"

namespace corvane::guards {

/// One scripted chat between a pilot and a guard, who go by their catalogue `NameID`. Held as `Shared<Dialog>`.
class Dialog {
 public:
  struct Line {
    std::string Speaker;
    std::string Term;
  };

  struct Data {
    /// How often it was picked.
    int Count = 0;
    /// It was the last pick among the candidates of a draw.
    bool Recent = false;
  };

  /// A weighted draw that gives the last pick again only when there is no other. Empty without candidates.
  static Shared<Dialog> SelectNext(const std::vector<Shared<Dialog>>& dialogs, Random& random);

  /// Replaces a line of the same id.
  void Add(int id, std::string speaker, std::string term);
  bool HasActor(const std::string& speaker) const;
  /// Ordered by id.
  std::vector<Line> Conversation() const;

  std::string Name;
  Data ChanceData;

 private:
  std::map<int, Line> _conversation;
};

}  // namespace corvane::guards
