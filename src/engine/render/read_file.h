#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>

#include "platform/files.h"

namespace corvane::engine {

/// Hands a file's bytes to `decode`, which returns an expected with a sentence as its error or throws, and puts the
/// file's name before any error.
template <class Decode>
auto DecodeFile(const std::filesystem::path& file, Decode decode) -> decltype(decode(std::span<const uint8_t>())) {
  const auto failure = [&](const std::string& sentence) { return std::unexpected(file.string() + ": " + sentence); };
  try {
    const std::optional<std::string> bytes = platform::ReadFile(file);
    if (!bytes) return failure("There is no such file.");
    auto decoded = decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    if (!decoded) return failure(decoded.error());
    return decoded;
  } catch (const std::exception& error) {
    return failure(error.what());
  }
}

}  // namespace corvane::engine
