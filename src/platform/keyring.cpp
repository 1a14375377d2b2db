/*
 * Keeps secrets in the desktop's keyring through libsecret, which is opened at run time.
 * OpenKeyring hands out a Keyring once the library is loaded and a default collection has been
 * found, and a null pointer otherwise, so its caller must be ready for null. Each secret is found
 * by two attributes, the installation and the key, so installations on one desktop do not see each
 * other's values. Calls block until the keyring service answers.
 */
#include <memory>
#include <stdexcept>

#include <libsecret/secret.h>

#include "core/log.h"
#include "platform/secure_storage.h"
#include "platform/shared_library.h"

namespace corvane::platform {
namespace {

constexpr const char* InstallationAttribute = "installation";
constexpr const char* KeyAttribute = "key";

// The schema's name and attributes are stored with each secret and matched on lookup. After a
// change to any of them, secrets stored earlier are no longer found.
const SecretSchema Schema{.name = "corvane.SecureStorage",
                          .flags = SECRET_SCHEMA_NONE,
                          .attributes = {{InstallationAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {KeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// The keyring's library, opened by the first installation that asks for the keyring: one that keeps its secrets in
/// a file never maps it, nor the desktop libraries it brings.
struct SecretLibrary {
  template <typename Signature>
  using Function = SharedLibrary::Function<Signature>;

  static const SecretLibrary& Get() {
    // Built before the library that refers to it, and therefore destroyed after it.
    static SharedLibrary file("libsecret-1.so.0");
    static const SecretLibrary library{.File = file};
    return library;
  }

  // Must stay the first member: members are initialized in the order of declaration, and each
  // function below is looked up through File.
  SharedLibrary& File;
  Function<decltype(secret_password_lookup_sync)> Lookup{File, "secret_password_lookup_sync"};
  Function<decltype(secret_password_store_sync)> Store{File, "secret_password_store_sync"};
  Function<decltype(secret_password_clear_sync)> Clear{File, "secret_password_clear_sync"};
  Function<decltype(secret_password_free)> FreePassword{File, "secret_password_free"};
  Function<decltype(secret_service_get_sync)> GetService{File, "secret_service_get_sync"};
  Function<decltype(secret_collection_for_alias_sync)> CollectionForAlias{File, "secret_collection_for_alias_sync"};
  Function<decltype(g_object_unref)> Unreference{File, "g_object_unref"};
  Function<decltype(g_error_free)> FreeError{File, "g_error_free"};
};

/// An error that a call may set, freed when it goes out of scope.
class ErrorSlot {
 public:
  explicit ErrorSlot(const SecretLibrary& library) : _library(library) {}
  ~ErrorSlot() {
    if (_error != nullptr) _library.FreeError(_error);
  }
  // A copy would free the same error twice.
  ErrorSlot(const ErrorSlot&) = delete;
  ErrorSlot& operator=(const ErrorSlot&) = delete;

  // GLib expects the pointer behind this address to be null before a call, so each call gets a new
  // slot.
  GError** operator&() { return &_error; }  // NOLINT(google-runtime-operator): it stands for the GError** it wraps
  [[nodiscard]] const GError* operator->() const { return _error; }
  explicit operator bool() const { return _error != nullptr; }

 private:
  const SecretLibrary& _library;
  GError* _error = nullptr;
};

class Keyring final : public ISecureStorage {
 public:
  Keyring(const SecretLibrary& library, std::string installation)
      : _library(library), _installation(std::move(installation)) {}

  // A missing secret and a failed read both give an empty string; the failure is logged as well.
  // Write and Delete throw instead, so that a change that did not happen is noticed.
  std::string Read(std::string_view key) override {
    ErrorSlot error(_library);
    // The attributes are a variable argument list of names and values, which the last nullptr must
    // end. The temporary string gives the key a closing zero and lives until the call returns.
    gchar* secret = _library.Lookup(&Schema, nullptr, &error, InstallationAttribute, _installation.c_str(),
                                    KeyAttribute, std::string(key).c_str(), nullptr);
    if (error) Log::Warning("Cannot read from the keyring: {}", error->message);
    std::string value = secret != nullptr ? secret : "";
    // The secret belongs to the library's allocator, and its own function wipes the memory before
    // freeing it. The value must be copied first.
    _library.FreePassword(secret);
    return value;
  }

  void Write(std::string_view key, std::string_view value) override {
    ErrorSlot error(_library);
    _library.Store(&Schema, SECRET_COLLECTION_DEFAULT, "Corvane", std::string(value).c_str(), nullptr, &error,
                   InstallationAttribute, _installation.c_str(), KeyAttribute, std::string(key).c_str(), nullptr);
    if (error) throw std::runtime_error(std::string("Cannot write to the keyring: ") + error->message);
  }

  // Deleting a key that is not there is no error: libsecret then reports that nothing was removed
  // but sets no error.
  void Delete(std::string_view key) override {
    ErrorSlot error(_library);
    _library.Clear(&Schema, nullptr, &error, InstallationAttribute, _installation.c_str(), KeyAttribute,
                   std::string(key).c_str(), nullptr);
    if (error) throw std::runtime_error(std::string("Cannot delete from the keyring: ") + error->message);
  }

 private:
  const SecretLibrary& _library;
  std::string _installation;
};

/// A service without a default collection would answer every write with a prompt or an error.
bool KeyringAnswers(const SecretLibrary& library) {
  // Both objects arrive with a reference that the caller must drop. unique_ptr does not call this
  // for a null pointer.
  const auto release = [&library](void* object) { library.Unreference(object); };
  const std::unique_ptr<SecretService, decltype(release)> service(
      library.GetService(SECRET_SERVICE_OPEN_SESSION, nullptr, nullptr), release);
  if (service == nullptr) return false;
  // Looks up the collection without loading its items. Errors are not collected, since a null
  // result already decides the answer.
  const std::unique_ptr<SecretCollection, decltype(release)> collection(
      library.CollectionForAlias(service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, nullptr),
      release);
  return collection != nullptr;
}

}  // namespace

std::unique_ptr<ISecureStorage> OpenKeyring(std::string installation) {
  const SecretLibrary& library = SecretLibrary::Get();
  if (!library.File.IsUsable()) {
    Log::Warning("The keyring cannot be used: {}", library.File.Error());
    return nullptr;
  }
  // Reached with a usable library, as the calls inside go through its functions. No warning is
  // logged when no default collection is found.
  if (!KeyringAnswers(library)) return nullptr;
  return std::make_unique<Keyring>(library, std::move(installation));
}

}  // namespace corvane::platform
