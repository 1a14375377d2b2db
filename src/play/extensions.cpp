/*
 * Gathers into one list the extensions that static initialisers register.
 */
#include "play/extensions.h"

namespace corvane::play {
namespace {

std::vector<Extension>& Extensions() {
  // Built on first use, as those initialisers run in no fixed order across files.
  static std::vector<Extension> extensions;
  return extensions;
}

}  // namespace

bool Register(std::initializer_list<Extension> extensions) {
  Extensions().insert(Extensions().end(), extensions);
  return true;
}

const std::vector<Extension>& AllExtensions() {
  return Extensions();
}

}  // namespace corvane::play
