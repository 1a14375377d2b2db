#include <cstdint>
#include <utility>

#include "server/frame/request.h"
#include "server/frame/server_content.h"

namespace corvane::server {
namespace {

constexpr size_t MaxCollectionsAsked = 64;

struct HeldVersion {
  std::string Name;
  int64_t Version = -1;
  bool Force = false;

  static void Describe(Fields<HeldVersion>& f) {
    f("collectionName", &HeldVersion::Name);
    f("localVersion", &HeldVersion::Version);
    f("forceSync", &HeldVersion::Force);
  }
};

JsonObject StatusOf(const Content& content, const HeldVersion& held) {
  JsonObject status{{"metaCollection", held.Name}};
  if (!IsSyncedCollection(held.Name)) {
    status["errorLogs"].emplace_object()["errors"] = JsonArray{"unknown-collection"};
    return status;
  }
  // No history is kept, so any other version gets the whole collection. A current one must get nothing: a forced
  // answer wakes the client's watchers, which may ask again without end.
  // The documents are read only when they are sent.
  const int64_t version = content.VersionOf(held.Name);
  const bool replace = held.Force || held.Version != version;
  status["currentVersion"] = version;
  status["forceSync"] = replace;
  status["docs"] = JsonObject{{"docsAdded", replace ? std::move(content.Raw(held.Name).Documents) : JsonArray()},
                              {"docsUpdated", JsonArray()},
                              {"docsDeleted", JsonArray()}};
  return status;
}

void SyncMetas(Request& request) {
  const auto asked = request.Read<std::vector<HeldVersion>>("metaList");
  Require(asked.size() <= MaxCollectionsAsked, Errors::InvalidData);
  JsonObject statuses;
  for (const HeldVersion& held : asked) {
    if (!statuses.contains(held.Name)) statuses[held.Name] = StatusOf(request.GetContent(), held);
  }
  request.Reply("syncLogs", statuses);
}

}  // namespace

CORVANE_SERVER_AREA("account", area) {
  area.Event("SYNC_METAS", &SyncMetas, {.Needs = Access::Session});
}

}  // namespace corvane::server
