#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Hashes, ciphers and encodings. Bytes travel in strings. Every function is safe on any thread.
namespace corvane::platform {

inline constexpr size_t AesKeySize = 32;
inline constexpr size_t AesBlockSize = 16;

/// The raw 20-byte digest.
[[nodiscard]] std::string Sha1(std::string_view bytes);
/// The raw 32-byte digest.
[[nodiscard]] std::string Sha256(std::string_view bytes);

/// Two lower-case digits a byte.
[[nodiscard]] std::string ToHex(std::string_view bytes);
[[nodiscard]] std::string ToBase64(std::string_view bytes);
/// Nothing unless the text is standard Base64 with its padding.
[[nodiscard]] std::optional<std::string> FromBase64(std::string_view text);

/// Unpredictable bytes for keys, salts and tokens. Game rules use the seeded generators instead.
[[nodiscard]] std::string SecureRandomBytes(size_t count);

/// AES-256 in CBC mode with PKCS #7 padding. A key or IV of the wrong size throws std::invalid_argument.
[[nodiscard]] std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv);
/// Nothing when the length or the padding does not check out.
[[nodiscard]] std::optional<std::string> DecryptAesCbc(std::string_view cipher, std::string_view key,
                                                       std::string_view iv);

/// Enciphers and authenticates (AES-256-GCM under a fresh nonce).
[[nodiscard]] std::string Seal(std::string_view plain, std::string_view key);
/// Nothing when the bytes were altered or sealed under another key.
[[nodiscard]] std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

/// A salted scrypt hash as text, which carries its own cost so that the cost can rise later.
[[nodiscard]] std::string HashPassword(std::string_view password);
[[nodiscard]] bool VerifyPassword(std::string_view password, std::string_view hash);

}  // namespace corvane::platform
