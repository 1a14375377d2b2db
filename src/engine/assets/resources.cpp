/*
 * Turns relative paths into files by searching an ordered list of folders, where the first match
 * wins. Find, Read, List and LoadMarkup all go through that one list, which Overlay changes for as
 * long as it lives. LoadMarkup also remembers its parses weakly, so callers share one without the
 * cache keeping it alive.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/scene/markup.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace corvane::engine {
namespace {

namespace fs = std::filesystem;

int generation = 0;

std::vector<fs::path>& Folders() {
  static std::vector<fs::path> folders{platform::PackagedDataFolder() / "baked",
                                       platform::PackagedDataFolder() / "assets"};
  return folders;
}

}  // namespace

bool Resources::StaysInside(const fs::path& path) {
  // Compares whole parts: "a..b/c" passes, while "a/../b" is refused although it would end up
  // inside.
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::optional<fs::path> Resources::Find(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  for (const fs::path& folder : Folders()) {
    std::error_code error;
    if (fs::path file = folder / path; fs::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path) {
  const std::optional<fs::path> file = Find(path);
  return file ? platform::ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  if (!StaysInside(folder)) return {};
  // A set, so a name found in several folders is listed once, and the result comes out sorted.
  std::set<std::string> names;
  for (const fs::path& root : Folders()) {
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
      if (entry.path().extension() != extension) continue;
      names.insert(entry.path().lexically_relative(root / folder).replace_extension().generic_string());
    }
  }
  return {names.begin(), names.end()};
}

std::shared_ptr<const Markup> Resources::LoadMarkup(std::string_view name) {
  // Most files are read once, to be compiled or copied, and are not wanted again for the rest of the game.
  static std::map<fs::path, std::weak_ptr<const Markup>> parsed;
  const std::string path = fmt::format("{}.xml", name);
  const std::optional<fs::path> file = Find(path);
  if (!file) throw std::runtime_error(fmt::format("There is no file assets/{}", path));
  // Must come before the lookup below: a new entry starts out expired, and sweeping it would leave
  // `held` dangling.
  std::erase_if(parsed, [](const auto& entry) { return entry.second.expired(); });
  // Keyed by the file found, not by name, so an overlay's file never gets the parse of the one it
  // hides.
  std::weak_ptr<const Markup>& held = parsed[*file];
  if (auto markup = held.lock()) return markup;
  auto markup = std::make_shared<const Markup>(Markup::Parse(platform::ReadFile(*file).value_or(""), "assets/" + path));
  held = markup;
  return markup;
}

Resources::Overlay::Overlay(fs::path folder) {
  Folders().insert(Folders().begin(), std::move(folder));
  ++generation;
}

Resources::Overlay::~Overlay() {
  // Removes whichever folder is in front, so overlays must end in the reverse order of their
  // creation.
  Folders().erase(Folders().begin());
  ++generation;
}

int Resources::Generation() {
  return generation;
}

}  // namespace corvane::engine
