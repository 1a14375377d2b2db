/*
 * Keeps whole text files in one folder, putting a byte-order mark in front on writing and taking
 * it off on reading, so that callers see only their own text.
 */
#include "game/data/storage/persistent_storage.h"

#include "core/log.h"
#include "platform/files.h"

namespace corvane::data {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool PersistentStorage::Exists(std::string_view name) const {
  std::error_code ignored;
  // With an error code given, this does not throw; a path that cannot be examined counts as
  // absent.
  return std::filesystem::exists(PathOf(name), ignored);
}

std::optional<std::string> PersistentStorage::Read(std::string_view name) const {
  auto text = platform::ReadFile(PathOf(name));
  // A file without the mark is returned unchanged.
  if (text && text->starts_with(ByteOrderMark)) text->erase(0, ByteOrderMark.size());
  return text;
}

void PersistentStorage::Write(std::string_view name, std::string_view text) const {
  try {
    platform::WriteFileAtomically(PathOf(name), std::string(ByteOrderMark).append(text));
  } catch (const platform::FileError& error) {
    Log::Error("Error saving file '{}'\n{}", PathOf(name).string(), error.what());
  }
}

void PersistentStorage::Delete(std::string_view name) const {
  std::error_code ignored;
  std::filesystem::remove(PathOf(name), ignored);
}

}  // namespace corvane::data
