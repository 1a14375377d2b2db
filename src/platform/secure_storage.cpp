/*
 * Keeps secrets in a sealed file, or picks the desktop's keyring in its place. SecureFile loads
 * its key first, unseals the stored JSON object with it, and then answers reads from memory. Each
 * change seals and rewrites the whole object.
 */
#include "platform/secure_storage.h"

#include <algorithm>

#include "core/json.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace corvane::platform {
namespace {

constexpr const char* StoreName = "secure.dat";
constexpr const char* KeyName = "secure.key";

// A new key cannot open a store sealed under the former one; the constructor then sets that store
// aside and starts empty.
std::string LoadKey(const std::filesystem::path& file) {
  if (const auto key = ReadFile(file)) {
    if (key->size() == AesKeySize) return *key;
    SetAsideDamagedFile(file, "not a key");
  }
  std::string key = SecureRandomBytes(AesKeySize);
  WriteFileAtomically(file, key, FileAccess::OwnerOnly);
  return key;
}

class SecureFile final : public ISecureStorage {
 public:
  explicit SecureFile(const std::filesystem::path& folder)
      : _file(folder / StoreName), _key(LoadKey(folder / KeyName)) {
    const auto sealed = ReadFile(_file);
    if (!sealed) return;
    const auto json = TryParseJson(Unseal(*sealed, _key).value_or(""));
    if (json && json->is_object()) {
      _values = json->get_object();
    } else {
      SetAsideDamagedFile(_file, "it does not decipher");
    }
  }

  std::string Read(std::string_view key) override {
    const Json* value = _values.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->get_string()) : std::string();
  }

  void Write(std::string_view key, std::string_view value) override {
    // The change is made on a copy, so that a failed write leaves the values in memory as they
    // were.
    JsonObject changed = _values;
    changed[key] = value;
    Store(std::move(changed));
  }

  void Delete(std::string_view key) override {
    JsonObject changed = _values;
    if (changed.erase(key) > 0) Store(std::move(changed));
  }

 private:
  void Store(JsonObject values) {
    // The file comes first: if writing throws, the assignment below is never reached.
    WriteFileAtomically(_file, Seal(WriteJson(values), _key), FileAccess::OwnerOnly);
    _values = std::move(values);
  }

  std::filesystem::path _file;
  std::string _key;
  JsonObject _values;
};

}  // namespace

std::unique_ptr<ISecureStorage> OpenSecureFile(const std::filesystem::path& folder) {
  return std::make_unique<SecureFile>(folder);
}

std::unique_ptr<ISecureStorage> OpenDesktopSecureStorage(const std::filesystem::path& folder,
                                                         std::string installation) {
  // The store file appears with the first written value, not on opening, so an installation with
  // only a key file may still move to the keyring.
  if (!std::filesystem::exists(folder / StoreName)) {
    if (auto keyring = OpenKeyring(std::move(installation))) return keyring;
  }
  return OpenSecureFile(folder);
}

}  // namespace corvane::platform
