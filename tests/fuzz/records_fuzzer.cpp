// What the game reads back from its data folder and from the backend's answers: whatever the bytes, a record is read or
// refused, and no other fault escapes. The input is tried as every synced collection's document, as a collection's
// sync status and cache file, as the answers with the deepest records, as a stored answer, as a notice's layout, and as
// the preferences, the sealed store and the enciphered files of the data folder. What the game writes of what it took
// must read back the same.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <unistd.h>

#include "core/codec.h"
#include "core/json.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "fuzz/check.h"
#include "game/backend/model/sync_player_state_response.h"
#include "game/battle/flow/model/battle_responses.h"
#include "game/data/model/sync_status.h"
#include "game/data/storage/encryptor.h"
#include "game/data/storage/persistent_storage.h"
#include "game/data/sync/collection_registry.h"
#include "game/data/sync/collection_service.h"
#include "game/data/sync/synced_collection.h"
#include "game/ui/popups/notice_layout.h"
#include "platform/backend/protocol.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"

namespace {

using namespace corvane;
using corvane::fuzz::Check;
namespace fs = std::filesystem;

/// The data folder that the inputs are written into. Every file is written through to the disk, so it is kept in
/// memory where the system offers that.
struct DataFolder {
  DataFolder() = default;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }

  static fs::path MakeFolder() {
    std::error_code error;
    const fs::path memory = "/dev/shm";
    const fs::path parent = fs::is_directory(memory, error) ? memory : fs::temp_directory_path();
    fs::path folder = parent / fmt::format("corvane-fuzz-records-{}", ::getpid());
    fs::create_directories(folder);
    return folder;
  }

  [[nodiscard]] fs::path operator/(std::string_view name) const { return Path / name; }

  fs::path Path = MakeFolder();
  data::PersistentStorage Storage{Path};
  data::Encryptor Cipher{"device"};
  SignalBus Bus;
};

DataFolder& Folder() {
  static DataFolder folder;
  return folder;
}

/// Runs a reader. Refusing with its own kind of error is an answer, so only that is caught; anything else is a finding.
template <class Error = JsonError, class Read>
bool Refuses(Read&& read) {
  try {
    std::forward<Read>(read)();
    return false;
  } catch (const Error&) {
    return true;
  }
}

template <class T>
void TryRead(const Json& json) {
  Refuses([&] { (void)FromJson<T>(json); });
}

void TrySyncedCollections(const Json& json) {
  for (const auto& kind : data::RegisteredCollections()) {
    Refuses([&] { (void)kind.ReadDocument(json); });
    Refuses([&] {
      data::SyncedCollection collection(kind);
      auto status = FromJson<data::SyncStatus>(json);
      status.MetaCollection = std::string(kind.Name);
      if (collection.Update(status)) {
        // What was taken goes to the cache file, which must read back with every document.
        const Json stored = ParseJson(collection.Serialize());
        Check(stored.at("_data").as_array().size() == collection.Records().size(), "a cache file holds every record");
      }
    });
  }
}

/// The collection that a cache file names, so that its name check is passed as often as it fails.
std::string_view CollectionNamedBy(const Json* json) {
  const auto& kinds = data::RegisteredCollections();
  const Json* name = json != nullptr && json->is_object() ? json->as_object().if_contains("name") : nullptr;
  if (name != nullptr && name->is_string()) {
    for (const auto& kind : kinds) {
      if (kind.Name == name->get_string()) return kind.Name;
    }
  }
  return kinds.front().Name;
}

/// A cache file is taken or refused at the next start; what was taken is written again and reads back the same.
void TryCacheFile(std::string_view text, const Json* json) {
  DataFolder& folder = Folder();
  const std::string_view name = CollectionNamedBy(json);
  const std::string file = fmt::format("cache_{}.dat", name);
  folder.Storage.Write(file, text);

  data::CollectionService store(data::RegisteredCollections(), folder.Storage, folder.Cipher, folder.Bus);
  store.Load(name);
  const data::SyncedCollection* held = store.GetCollection(name);
  Check(held != nullptr, "a registered collection is held");
  if (!held->CurrentVersion()) return;

  const std::string written = held->Serialize();
  folder.Storage.Write(file, written);
  data::CollectionService again(data::RegisteredCollections(), folder.Storage, folder.Cipher, folder.Bus);
  again.Load(name);
  Check(again.GetCollection(name)->Serialize() == written, "a cache file reads back as it was written");
}

void TryPreferences(std::string_view text, const Json* json) {
  const fs::path file = Folder() / "preferences.json";
  platform::WriteFileAtomically(file, text);
  const platform::Preferences preferences(file);
  if (json == nullptr || !json->is_object()) return;
  for (const auto& member : json->as_object()) {
    (void)preferences.GetString(member.key());
    (void)preferences.GetInt(member.key());
    (void)preferences.GetFloat(member.key());
  }
}

/// The sealed store, as the bytes stand, and sealed under its key so that what is inside is read too.
void TrySealedStore(std::string_view text, const Json* json) {
  DataFolder& folder = Folder();
  platform::WriteFileAtomically(folder / "secure.dat", text);
  (void)platform::OpenSecureFile(folder.Path);

  const auto key = platform::ReadFile(folder / "secure.key");
  Check(key.has_value(), "the sealed store keeps its key");
  platform::WriteFileAtomically(folder / "secure.dat", platform::Seal(text, *key));
  const auto store = platform::OpenSecureFile(folder.Path);
  if (json == nullptr || !json->is_object()) return;
  for (const auto& member : json->as_object()) (void)store->Read(member.key());
}

/// The enciphered files: the list of cached collections, and the logins of earlier versions.
void TryEnciphered(std::string_view text) {
  Refuses<std::runtime_error>([&] { (void)Folder().Cipher.DecryptString(text); });
}

void TryStoredAnswer(const Json& json) {
  const auto answer = platform::BackendAnswer::FromJson(json);
  if (!answer) return;
  const auto again = platform::BackendAnswer::FromJson(answer->ToJson());
  Check(again.has_value() && again->RequestId == answer->RequestId && again->HasErrors() == answer->HasErrors() &&
            again->ScriptData == answer->ScriptData,
        "a stored answer reads back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // Refusing a damaged file is logged, and would drown the fuzzer's own output.
  Log::SetHandler(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)ui::PopupDataTest::Parse(text);
  TryEnciphered(text);

  const auto json = TryParseJson(text);
  const Json* parsed = json ? &*json : nullptr;
  TryCacheFile(text, parsed);
  TryPreferences(text, parsed);
  TrySealedStore(text, parsed);
  if (!parsed) return 0;

  TryRead<backend::SyncPlayerStateResponse>(*parsed);
  TryRead<battle::GetBattleResponse>(*parsed);
  TryRead<battle::AcceptChallengeResponse>(*parsed);
  TryStoredAnswer(*parsed);
  TrySyncedCollections(*parsed);
  return 0;
}
