#pragma once

#include <string>

namespace corvane::server {

/// The oldest game that the backend still serves; an older one is told at its sign-in, and its update screens stop it.
struct LeastVersions {
  /// "1.0.0.1"; empty for any.
  std::string Client;
  /// The asset packages that a game must hold; 0 for any.
  int Packages = 0;
};

}  // namespace corvane::server
