#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::platform {

/// The parts of an absolute web address.
struct Url {
  std::string Scheme;  ///< In lower case.
  std::string Host;    ///< An IPv6 address has no brackets.
  uint16_t Port = 0;   ///< The scheme's own where the address names none.
  std::string Target;  ///< Path and query.

  /// Nothing unless the text is a well-formed http, https, ws or wss address.
  [[nodiscard]] static std::optional<Url> Parse(std::string_view text);

  [[nodiscard]] bool IsSecure() const { return Scheme == "https" || Scheme == "wss"; }
  [[nodiscard]] bool IsHttp() const { return Scheme == "http" || Scheme == "https"; }
  /// Whether the host is this machine, judged without a name look-up.
  [[nodiscard]] bool IsLoopback() const;
};

}  // namespace corvane::platform
