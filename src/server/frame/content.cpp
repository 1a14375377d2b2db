#include "server/frame/content.h"

#include <fmt/format.h>

#include "platform/files.h"
#include "server/frame/server_content.h"

namespace corvane::server {
namespace {

Content::Collection ReadCollection(const std::filesystem::path& file) {
  try {
    Json json = ParseJson(platform::ReadFile(file).value_or(""));
    const Json* version = FindMember(json, "version");
    Json* documents = version != nullptr ? json.get_object().if_contains("documents") : nullptr;
    if (documents == nullptr || !documents->is_array())
      throw JsonError("", "expected a version and a list of documents");
    return {FromJson<int64_t>(*version), std::move(documents->get_array())};
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

Content::Content(const std::filesystem::path& folder) : _folder(folder) {
  if (!std::filesystem::is_directory(folder)) throw platform::FileError("find the game's content in", folder, ENOENT);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") _collections.emplace(entry.path().stem(), ReadCollection(entry.path()));
  }
}

const Content::Collection& Content::Raw(std::string_view name) const {
  static const Collection empty;
  const auto found = _collections.find(name);
  if (found == _collections.end()) return empty;
  if (const auto released = _released.find(name); released != _released.end()) {
    found->second = ReadCollection(_folder / (found->first + ".json"));
    _released.erase(released);
  }
  return found->second;
}

const void* Content::Typed(std::string_view name, TypeId type, std::shared_ptr<void> (*read)(const Json&)) const {
  std::shared_ptr<void>& records = _typed[{std::string(name), type}];
  try {
    if (!records) {
      records = read(Raw(name).Documents);
      // The records hold all that the backend reads of it; only a synced collection is sent as it stands.
      if (!IsSyncedCollection(name) && name != InstanceInfo::Collection) {
        const auto found = _collections.find(name);
        if (found != _collections.end()) {
          found->second.Documents = JsonArray();
          _released.emplace(name);
        }
      }
    }
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("Collection {}: {}", name, error.what()));
  }
  return records.get();
}

}  // namespace corvane::server
