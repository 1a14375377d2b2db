#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace corvane::engine {

/// Hands a file's bytes to `decode`, which returns an expected with a sentence as its error, and puts the file's name
/// before any error.
template <class Decode>
auto DecodeFile(const std::filesystem::path& file, Decode decode) -> decltype(decode(std::span<const uint8_t>())) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::vector<uint8_t> bytes(error ? 0 : size);
  if (error || !std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
    return std::unexpected(file.string() + ": The file cannot be read.");
  }
  auto decoded = decode(std::span<const uint8_t>(bytes));
  if (!decoded) return std::unexpected(file.string() + ": " + decoded.error());
  return decoded;
}

}  // namespace corvane::engine
