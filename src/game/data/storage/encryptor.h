#pragma once

#include <string>
#include <string_view>

namespace corvane::data {

/// Ties a short text to one device. Its key follows from the device's id and its IV is fixed, so it keeps no secret:
/// passwords and tokens belong in `platform::ISecureStorage`.
class Encryptor {
 public:
  explicit Encryptor(std::string_view deviceId);

  /// Base64 text.
  std::string EncryptString(std::string_view plainText) const;
  /// Throws std::runtime_error for a text that is damaged or from another device.
  std::string DecryptString(std::string_view cipherText) const;

 private:
  std::string _key;
};

}  // namespace corvane::data
