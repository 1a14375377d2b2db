#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::platform {

/// Shows web pages to the player. Owned by PlatformServices; main thread.
class Browser {
 public:
  /// `launcher` is the program that gets the address as its only argument; no shell is involved.
  /// Without one, as in a headless run, addresses are only recorded.
  explicit Browser(std::string launcher = {}) : _launcher(std::move(launcher)) {}

  /// Opens an http or https address. Anything else is refused with a warning, since addresses come from texts that
  /// the backend can replace. Returns whether the address was handed over.
  bool Open(std::string_view address);
  /// Opens a page that the game ships, by its absolute path. Refused, with a warning, when there is no such file.
  bool OpenFile(const std::filesystem::path& page);
  /// Opens a new mail with this subject and body in the player's mail program, addressed to no one, so that the
  /// player chooses whether and to whom it goes. A body longer than `LongestMailBody` keeps its end, from a line's
  /// start. Returns whether the mail was handed over.
  bool ComposeMail(std::string_view subject, std::string_view body);

  /// What of a mail's body fits in the address that carries it to every mail program.
  static constexpr std::size_t LongestMailBody = 8000;

  /// The addresses handed over so far.
  [[nodiscard]] const std::vector<std::string>& Opened() const { return _opened; }

 private:
  std::string _launcher;
  std::vector<std::string> _opened;
};

}  // namespace corvane::platform
