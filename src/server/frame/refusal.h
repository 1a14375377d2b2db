#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane::server {

/// Ends a request with the answer {"error": code} and undoes everything that it did. The player sees the term
/// "Errors/<code>".
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(std::string_view code) : std::runtime_error(std::string(code)) {}
};

[[noreturn]] inline void Refuse(std::string_view code) {
  throw Refusal(code);
}

inline void Require(bool condition, std::string_view code) {
  if (!condition) Refuse(code);
}

/// What the pointer points at; refuses when it is null.
template <class T>
T& OrRefuse(T* found, std::string_view code) {
  Require(found != nullptr, code);
  return *found;
}

/// The codes that more than one area refuses with.
namespace Errors {
inline constexpr std::string_view InvalidData = "client-invalid-data-submitted";
inline constexpr std::string_view InvalidAction = "invalid-action";
inline constexpr std::string_view InvalidAccount = "invalid-player-account";
inline constexpr std::string_view InsufficientBalance = "insufficient-balance";
inline constexpr std::string_view FeatureDisabled = "featureDisabled";
inline constexpr std::string_view NotAuthorized = "Request not authorized";
inline constexpr std::string_view Internal = "operation-error";
inline constexpr std::string_view DiskFull = "disk-full";
}  // namespace Errors

}  // namespace corvane::server
