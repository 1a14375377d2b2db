/*
 * Wraps OpenSSL's digests, AES-256, scrypt and random source, with Base64 and hex beside them,
 * behind functions that take and return byte strings. Check turns a failed library call into an
 * exception, while input that does not decode or authenticate gives an empty optional or false. A
 * Cipher serves one message: key and IV go in at construction, then Run is called once, with the
 * GCM tag set before it or read after it. Unseal and VerifyPassword cut apart what Seal and
 * HashPassword join, by the same size constants, so a change to those sizes makes stored data
 * unreadable.
 */
#include "platform/crypto.h"

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace corvane::platform {
namespace {

constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::string_view ScryptPrefix = "scrypt$";
constexpr unsigned ScryptCostLog2 = 15;
// The highest cost that VerifyPassword accepts. Scrypt needs about 128 * 2^cost * block size
// bytes: 32 MiB at cost 15 and 128 MiB at 17, both under ScryptMaxMemory. Raise the two limits
// together.
constexpr unsigned ScryptMaxCostLog2 = 17;
constexpr uint64_t ScryptBlockSize = 8;
constexpr uint64_t ScryptMaxMemory = 256U << 20;
constexpr size_t SaltSize = 16;
constexpr size_t PasswordKeySize = 32;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(int result) {
  if (result != 1) throw std::runtime_error("The cipher library failed");
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
  std::string digest(static_cast<size_t>(EVP_MD_get_size(algorithm)), '\0');
  Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr));
  return digest;
}

class Cipher {
 public:
  enum class Direction { Decrypt, Encrypt };

  Cipher(const EVP_CIPHER* algorithm, Direction direction, std::string_view key, std::string_view iv) {
    // OpenSSL takes bare pointers and reads as many bytes as the algorithm wants, so a short key
    // or IV would be read past its end.
    if (key.size() != AesKeySize || std::ssize(iv) != EVP_CIPHER_get_iv_length(algorithm)) {
      throw std::invalid_argument("The cipher's key or IV has the wrong size");
    }
    Check(EVP_CipherInit_ex(_context.get(), algorithm, nullptr, In(key), In(iv), direction == Direction::Encrypt));
  }

  // Padding can add up to a whole block: 16 plain bytes become 32 in CBC mode, which fills the
  // buffer exactly. The final call writes behind the first one's output, and the string is then
  // cut to the sum of both. When deciphering, the final call also checks the CBC padding or the
  // GCM tag, so nothing deciphered is handed out before that check passes.
  std::optional<std::string> Run(std::string_view input) {
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherUpdate(_context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(_context.get(), Out(output) + body, &tail) != 1) {
      return std::nullopt;
    }
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
  }

  // Valid after an enciphering Run, since the final call inside it completes the tag.
  std::string Tag() {
    std::string tag(TagSize, '\0');
    Check(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_AEAD_GET_TAG, TagSize, tag.data()));
    return tag;
  }

  // Must come before Run, whose final call compares this tag with the computed one. Taken by value
  // because the library wants a pointer to writable bytes.
  void ExpectTag(std::string tag) {
    Check(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_AEAD_SET_TAG, TagSize, tag.data()));
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
};

std::string Scrypt(std::string_view password, std::string_view salt, unsigned costLog2) {
  std::string key(PasswordKeySize, '\0');
  Check(EVP_PBE_scrypt(password.data(), password.size(), In(salt), salt.size(), uint64_t{1} << costLog2,
                       ScryptBlockSize, 1, ScryptMaxMemory, Out(key), key.size()));
  return key;
}

}  // namespace

std::string Sha1(std::string_view bytes) {
  return Digest(bytes, EVP_sha1());
}

std::string Sha256(std::string_view bytes) {
  return Digest(bytes, EVP_sha256());
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) fmt::format_to(std::back_inserter(text), "{:02x}", static_cast<unsigned char>(byte));
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Every started group of three bytes takes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8. The
  // library also writes a closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // The library's decoder accepts padding anywhere and counts it as zero bytes, so the form is checked here.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  const size_t padding = text.size() - digits.size();
  if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(Base64Alphabet) != std::string_view::npos) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) < 0) return std::nullopt;
  // The decoder counts padding as zero bytes. "QQ==" fills 3 bytes, of which 2 are padding, and
  // leaves the single byte "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Out(bytes), static_cast<int>(count)));
  return bytes;
}

std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
  return Cipher(EVP_aes_256_cbc(), Cipher::Direction::Encrypt, key, iv).Run(plain).value();
}

std::optional<std::string> DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Cipher(EVP_aes_256_cbc(), Cipher::Direction::Decrypt, key, iv).Run(cipher);
}

// The result is 12 bytes of nonce, 16 of tag, then the body, which is as long as the plain text: 5
// bytes seal to 33. The nonce need not be secret but must not repeat under one key, hence a new
// one for each call.
std::string Seal(std::string_view plain, std::string_view key) {
  const std::string nonce = SecureRandomBytes(NonceSize);
  Cipher cipher(EVP_aes_256_gcm(), Cipher::Direction::Encrypt, key, nonce);
  const std::string body = cipher.Run(plain).value();
  return nonce + cipher.Tag() + body;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
  if (sealed.size() < NonceSize + TagSize) return std::nullopt;
  Cipher cipher(EVP_aes_256_gcm(), Cipher::Direction::Decrypt, key, sealed.substr(0, NonceSize));
  cipher.ExpectTag(std::string(sealed.substr(NonceSize, TagSize)));
  return cipher.Run(sealed.substr(NonceSize + TagSize));
}

std::string HashPassword(std::string_view password) {
  const std::string salt = SecureRandomBytes(SaltSize);
  // Gives "scrypt$15$" and 64 Base64 digits, which hold the 16-byte salt followed by the 32-byte
  // key.
  return fmt::format("{}{}${}", ScryptPrefix, ScryptCostLog2, ToBase64(salt + Scrypt(password, salt, ScryptCostLog2)));
}

bool VerifyPassword(std::string_view password, std::string_view hash) {
  if (!hash.starts_with(ScryptPrefix)) return false;
  hash.remove_prefix(ScryptPrefix.size());
  unsigned costLog2 = 0;
  std::from_chars(hash.data(), hash.data() + hash.size(), costLog2);
  const auto bytes = FromBase64(hash.substr(hash.find('$') + 1));
  // A failed from_chars leaves the cost at 0, so a missing number is refused here as well. The
  // upper bound is tested before Scrypt runs, because the memory and time spent grow with the cost
  // named in the text.
  if (costLog2 == 0 || costLog2 > ScryptMaxCostLog2 || !bytes || bytes->size() != SaltSize + PasswordKeySize) {
    return false;
  }
  const std::string key = Scrypt(password, std::string_view(*bytes).substr(0, SaltSize), costLog2);
  // Compares in constant time, so the duration does not tell how many leading bytes match.
  return CRYPTO_memcmp(key.data(), bytes->data() + SaltSize, PasswordKeySize) == 0;
}

}  // namespace corvane::platform
