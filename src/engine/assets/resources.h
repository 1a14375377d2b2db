#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::engine {

struct Markup;

/// The files that ship with the game, read at once by path: "theme/colors.xml", "sounds/click.ogg". A path is looked
/// up in the baked data first, then in assets/; one that leads out of them finds nothing. Main thread only.
class Resources {
 public:
  static std::optional<std::filesystem::path> Find(std::string_view path);
  static std::optional<std::string> Read(std::string_view path);
  /// The files under a folder that have the extension, as sorted paths from that folder without the extension.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  /// Whether the path cannot lead out of the folder that it is joined to.
  static bool StaysInside(const std::filesystem::path& path);

  /// The XML file `name`.xml, parsed. Those who load it while another still holds it share that parse; once no one
  /// does, it is let go and parsed again when next loaded. Throws when it is missing or faulty.
  static std::shared_ptr<const Markup> LoadMarkup(std::string_view name);

  /// While it lives, a further folder is searched before the others. For tests.
  class Overlay {
   public:
    explicit Overlay(std::filesystem::path folder);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    ~Overlay();
  };
  /// Changes when an overlay comes or goes, and with it what a path means.
  static int Generation();
};

}  // namespace corvane::engine
