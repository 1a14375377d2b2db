#include "platform/crypto.h"

#include <gtest/gtest.h>

namespace corvane::platform {
namespace {

const std::string Key = "0123456789abcdef0123456789abcdef";
const std::string Iv = "fedcba9876543210";

TEST(Crypto, DigestsMatchThePublishedValues) {
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, Base64IsStrictAboutItsForm) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xff\0\0", 3), "/wAA"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm 9", "Zm9!"})
    EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(Crypto, AesCbcMatchesAKnownAnswerAndRejectsBadPadding) {
  const std::string cipher = EncryptAesCbc("Corvane", Key, Iv);
  EXPECT_EQ(ToBase64(cipher), "zHtpQK0OPQRARLsxdX+gww==");
  EXPECT_EQ(DecryptAesCbc(cipher, Key, Iv), "Corvane");
  EXPECT_EQ(DecryptAesCbc(EncryptAesCbc("", Key, Iv), Key, Iv), "");
  EXPECT_EQ(DecryptAesCbc(cipher.substr(1), Key, Iv), std::nullopt);
  EXPECT_EQ(DecryptAesCbc(cipher, std::string(AesKeySize, 'k'), Iv), std::nullopt);
  EXPECT_THROW((void)EncryptAesCbc("Corvane", "short", Iv), std::invalid_argument);
}

TEST(Crypto, SealedBytesCannotBeAltered) {
  const std::string sealed = Seal("secret", Key);
  EXPECT_NE(sealed, Seal("secret", Key));
  EXPECT_EQ(Unseal(sealed, Key), "secret");
  for (size_t i = 0; i < sealed.size(); ++i) {
    std::string altered = sealed;
    altered[i] ^= 1;
    EXPECT_EQ(Unseal(altered, Key), std::nullopt) << i;
  }
}

TEST(Crypto, PasswordHashesAreSalted) {
  const std::string hash = HashPassword("Tr0ub4dor");
  EXPECT_NE(hash, HashPassword("Tr0ub4dor"));
  EXPECT_TRUE(VerifyPassword("Tr0ub4dor", hash));
  EXPECT_FALSE(VerifyPassword("tr0ub4dor", hash));
  for (const char* damaged : {"", "scrypt$", "scrypt$15$", "scrypt$99$AAAA"}) EXPECT_FALSE(VerifyPassword("", damaged));
}

}  // namespace
}  // namespace corvane::platform
