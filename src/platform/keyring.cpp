#include <stdexcept>

#include <libsecret/secret.h>

#include "core/log.h"
#include "platform/secure_storage.h"

namespace corvane::platform {
namespace {

constexpr const char* InstallationAttribute = "installation";
constexpr const char* KeyAttribute = "key";

const SecretSchema Schema{.name = "corvane.SecureStorage",
                          .flags = SECRET_SCHEMA_NONE,
                          .attributes = {{InstallationAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {KeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

class Keyring final : public ISecureStorage {
 public:
  explicit Keyring(std::string installation) : _installation(std::move(installation)) {}

  std::string Read(std::string_view key) override {
    g_autoptr(GError) error = nullptr;
    gchar* secret = secret_password_lookup_sync(&Schema, nullptr, &error, InstallationAttribute, _installation.c_str(),
                                                KeyAttribute, std::string(key).c_str(), nullptr);
    if (error != nullptr) Log::Warning("Cannot read from the keyring: {}", error->message);
    std::string value = secret != nullptr ? secret : "";
    secret_password_free(secret);
    return value;
  }

  void Write(std::string_view key, std::string_view value) override {
    g_autoptr(GError) error = nullptr;
    secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, "Corvane", std::string(value).c_str(), nullptr,
                               &error, InstallationAttribute, _installation.c_str(), KeyAttribute,
                               std::string(key).c_str(), nullptr);
    if (error != nullptr) throw std::runtime_error(std::string("Cannot write to the keyring: ") + error->message);
  }

  void Delete(std::string_view key) override {
    g_autoptr(GError) error = nullptr;
    secret_password_clear_sync(&Schema, nullptr, &error, InstallationAttribute, _installation.c_str(), KeyAttribute,
                               std::string(key).c_str(), nullptr);
    if (error != nullptr) throw std::runtime_error(std::string("Cannot delete from the keyring: ") + error->message);
  }

 private:
  std::string _installation;
};

/// A service without a default collection would answer every write with a prompt or an error.
bool KeyringAnswers() {
  g_autoptr(SecretService) service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, nullptr);
  if (service == nullptr) return false;
  g_autoptr(SecretCollection) collection =
      secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, nullptr);
  return collection != nullptr;
}

}  // namespace

std::unique_ptr<ISecureStorage> OpenKeyring(std::string installation) {
  if (!KeyringAnswers()) return nullptr;
  return std::make_unique<Keyring>(std::move(installation));
}

}  // namespace corvane::platform
