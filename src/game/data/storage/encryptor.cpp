/*
 * Enciphers short texts with AES-CBC under a key derived from the device's id, and carries the
 * result as Base64. Key and IV depend on nothing else, so a later run with the same id can read
 * the text again.
 */
#include "game/data/storage/encryptor.h"

#include <stdexcept>

#include "platform/crypto.h"

namespace corvane::data {
namespace {

constexpr std::string_view InitVector = "c0rv4n3x7q2m9k5w";
constexpr int Iterations = 100;

/// PBKDF1 with SHA-1, lengthened by a second block that has its number in front.
std::string DeriveKey(std::string_view deviceId) {
  std::string hash(deviceId);
  // Runs 99 times; the hundredth hash is taken in the return, where both blocks start from the
  // 99th. Their 20 bytes each make 40, cut to the key's size.
  for (int round = 1; round < Iterations; ++round) hash = platform::Sha1(hash);
  return (platform::Sha1(hash) + platform::Sha1("1" + hash)).substr(0, platform::AesKeySize);
}

}  // namespace

Encryptor::Encryptor(std::string_view deviceId) : _key(DeriveKey(deviceId)) {}

std::string Encryptor::EncryptString(std::string_view plainText) const {
  return platform::ToBase64(platform::EncryptAesCbc(plainText, _key, InitVector));
}

std::string Encryptor::DecryptString(std::string_view cipherText) const {
  const auto bytes = platform::FromBase64(cipherText);
  if (!bytes) throw std::runtime_error("The text is not Base64");
  auto plainText = platform::DecryptAesCbc(*bytes, _key, InitVector);
  if (!plainText) throw std::runtime_error("The text is damaged, or was enciphered on another device");
  return std::move(*plainText);
}

}  // namespace corvane::data
