// What the game reads from the backend's answers and from its own cache files: whatever the JSON says, a record is read
// or refused with a JsonError, and no other fault escapes. The input is one JSON text, tried as every synced
// collection's document, as a collection's sync status and cache file, as the answers with the deepest records, and as
// a notice's layout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/codec.h"
#include "core/json.h"
#include "game/backend/model/sync_player_state_response.h"
#include "game/battle/flow/model/battle_responses.h"
#include "game/data/model/sync_status.h"
#include "game/data/sync/collection_registry.h"
#include "game/data/sync/synced_collection.h"
#include "game/ui/popups/notice_layout.h"

namespace {

using namespace corvane;

template <class T>
void TryRead(const Json& json) {
  try {
    (void)FromJson<T>(json);
  } catch (const JsonError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)ui::PopupDataTest::Parse(text);

  const auto json = TryParseJson(text);
  if (!json) return 0;

  TryRead<backend::SyncPlayerStateResponse>(*json);
  TryRead<battle::GetBattleResponse>(*json);
  TryRead<battle::AcceptChallengeResponse>(*json);

  for (const auto& kind : data::RegisteredCollections()) {
    try {
      (void)kind.ReadDocument(*json);
    } catch (const JsonError&) {
    }
    try {
      data::SyncedCollection collection(kind);
      auto status = FromJson<data::SyncStatus>(*json);
      status.MetaCollection = std::string(kind.Name);
      if (collection.Update(status)) {
        // What was taken goes to the cache file, which must read back with every document.
        const Json stored = ParseJson(collection.Serialize());
        if (stored.at("_data").as_array().size() != collection.Records().size()) std::abort();
      }
    } catch (const JsonError&) {
    }
  }
  return 0;
}
