// How the script language grows. A file under src/play registers what it adds from a static initialiser:
//
//   const bool registered = Register({
//       Command{"grant", "grant ITEM COUNT", &Grant},
//       StartState{"rich", &MakeRich},
//   });
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane::play {

class Journey;
class Line;

/// Takes its words from the line, and throws JourneyFailure. Words that it leaves are a failure too.
struct Command {
  std::string_view Name;
  std::string_view Usage;
  void (*Run)(Journey&, Line&);
};

/// An account state for `start NAME`, built with the backend's operations before the game starts.
struct StartState {
  std::string_view Name;
  void (*Build)(Journey&);
};

/// Runs before each launch of the game ends, and throws JourneyFailure. It may let frames pass.
struct ExitCheck {
  void (*Run)(Journey&);
};

/// Gestures wait while a gate is shut: it names what blocks input, or returns nothing.
struct InputGate {
  std::string (*Blocker)(Journey&);
};

using Extension = std::variant<Command, StartState, ExitCheck, InputGate>;

bool Register(std::initializer_list<Extension> extensions);
const std::vector<Extension>& AllExtensions();

template <class Kind>
std::vector<Kind> Registered() {
  std::vector<Kind> found;
  for (const Extension& extension : AllExtensions()) {
    if (const Kind* match = std::get_if<Kind>(&extension)) found.push_back(*match);
  }
  return found;
}

}  // namespace corvane::play
