/*
 * Loads the collections of a folder when constructed: each .json file is parsed once for its
 * version, and its parsed documents are dropped again. The text stays in memory only for synced
 * collections and InstanceInfo. Later calls for documents parse anew, from that text or from the
 * file, while calls for records go through a cache that fills on first use and lives as long as
 * the object.
 */
#include "server/frame/content.h"

#include <fmt/format.h>

#include "platform/files.h"
#include "server/frame/server_content.h"

namespace corvane::server {
namespace {

Content::Collection ReadCollection(const std::filesystem::path& file, const std::string& text) {
  try {
    Json json = ParseJson(text);
    const Json* version = FindMember(json, "version");
    Json* documents = version != nullptr ? json.get_object().if_contains("documents") : nullptr;
    if (documents == nullptr || !documents->is_array())
      throw JsonError("", "expected a version and a list of documents");
    return {FromJson<int64_t>(*version), std::move(documents->get_array())};
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

Content::Collection ReadCollection(const std::filesystem::path& file) {
  return ReadCollection(file, platform::ReadFile(file).value_or(""));
}

}  // namespace

Content::Content(const std::filesystem::path& folder) : _folder(folder) {
  if (!std::filesystem::is_directory(folder)) throw platform::FileError("find the game's content in", folder, ENOENT);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::string name = entry.path().stem();
    std::string text = platform::ReadFile(entry.path()).value_or("");
    // Every file is read whole once, so that a faulty one stops the backend from starting.
    Held held{.Version = ReadCollection(entry.path(), text).Version};
    // The move comes after ReadCollection has parsed the text; a collection that is not kept has
    // an empty Text, which is how Raw knows to go back to the file.
    if (IsSyncedCollection(name) || name == InstanceInfo::Collection) held.Text = std::move(text);
    _collections.emplace(std::move(name), std::move(held));
  }
}

Content::Collection Content::Raw(std::string_view name) const {
  const auto found = _collections.find(name);
  if (found == _collections.end()) return {};
  const std::filesystem::path file = _folder / (found->first + ".json");
  return found->second.Text.empty() ? ReadCollection(file) : ReadCollection(file, found->second.Text);
}

int64_t Content::VersionOf(std::string_view name) const {
  const auto found = _collections.find(name);
  return found == _collections.end() ? 0 : found->second.Version;
}

const void* Content::Typed(std::string_view name, TypeId type, std::shared_ptr<void> (*read)(const Json&)) const {
  // The slot is keyed by name and type, so one collection read as two record types is held twice.
  // When the read throws, the slot stays null and the next call tries again. A map keeps its
  // entries in place, so the reference holds even if other slots are added meanwhile.
  std::shared_ptr<void>& records = _typed[{std::string(name), type}];
  try {
    if (!records) records = read(Raw(name).Documents);
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("Collection {}: {}", name, error.what()));
  }
  return records.get();
}

}  // namespace corvane::server
