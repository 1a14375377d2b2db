#pragma once

#include <expected>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace corvane::engine {

/// A baked sheet of sprites. A value: loading touches nothing shared, so it may run on a worker.
class Atlas {
 public:
  using SpriteMap = std::map<std::string, Sprite, std::less<>>;

  /// Reads a sheet's description (".json") and the pages beside it. The error names the faulty file.
  static std::expected<Atlas, std::string> Load(const std::filesystem::path& file);

  const std::string& Name() const { return _name; }
  /// An empty sprite when the sheet has none of that name.
  Sprite Find(std::string_view name) const;
  const SpriteMap& Sprites() const { return _sprites; }

 private:
  std::string _name;
  SpriteMap _sprites;
};

}  // namespace corvane::engine
