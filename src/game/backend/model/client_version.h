#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace corvane::backend {

/// A game's version as the sign-in sends it and the backend names the oldest one it serves: "1.0.0.1".
struct ClientVersion {
  /// None unless the text is four whole numbers, none negative, joined by dots.
  static std::optional<ClientVersion> Parse(std::string_view text);

  auto operator<=>(const ClientVersion&) const = default;

  std::array<int, 4> Parts{};
};

}  // namespace corvane::backend
