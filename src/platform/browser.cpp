/*
 * Hands web pages, local files and mail drafts to an external launcher program as a single address
 * argument. The three public methods share one course: check or build the address, start the
 * launcher if one is set, then record the address in `_opened`. A refused address or a failed
 * start returns false before the recording step, so that list holds successes only.
 */
#include "platform/browser.h"

#include <array>
#include <cctype>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/log.h"
#include "platform/url.h"

namespace corvane::platform {
namespace {

// Success means that the process started, not that it showed anything: its exit status is
// discarded. Both strings are taken by value because the argument array needs mutable pointers,
// and it must end in null.
bool Launch(std::string program, std::string argument) {
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // The error number is the return value here, not errno.
  if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    Log::Warning("Cannot start {}: {}", program, std::generic_category().message(error));
    return false;
  }
  // The launcher may live as long as the browser does, so it is reaped off the main thread.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  return true;
}

/// Every byte but the unreserved ones written as %XX, so that nothing in the text can end a field of the address.
std::string EncodeComponent(std::string_view text) {
  static constexpr std::string_view Digits = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size() * 3);
  for (const char c : text) {
    // Unsigned, since a negative char would break both isalnum and the digit lookup. A newline,
    // 0x0A, gives digits 0 and 10, hence "%0A".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += Digits[byte >> 4];
      encoded += Digits[byte & 0xF];
    }
  }
  return encoded;
}

}  // namespace

bool Browser::ComposeMail(std::string_view subject, std::string_view body) {
  if (body.size() > LongestMailBody) {
    // Drops the oldest text: of 8010 bytes the first 10 go, then the rest of the line that was cut
    // into. A tail without a newline stays whole.
    body.remove_prefix(body.size() - LongestMailBody);
    if (const std::size_t line = body.find('\n'); line != std::string_view::npos) body.remove_prefix(line + 1);
  }
  const std::string address = "mailto:?subject=" + EncodeComponent(subject) + "&body=" + EncodeComponent(body);
  if (!_launcher.empty() && !Launch(_launcher, address)) return false;
  _opened.push_back(address);
  return true;
}

bool Browser::Open(std::string_view address) {
  if (const auto url = Url::Parse(address); !url || !url->IsHttp()) {
    Log::Warning("Not a web address, so not opened: {}", address);
    return false;
  }
  if (!_launcher.empty() && !Launch(_launcher, std::string(address))) return false;
  _opened.emplace_back(address);
  return true;
}

bool Browser::OpenFile(const std::filesystem::path& page) {
  std::error_code error;
  // With an error code passed in, a path that cannot be examined counts as no file instead of
  // throwing.
  if (!page.is_absolute() || !std::filesystem::is_regular_file(page, error)) {
    Log::Warning("There is no page {}, so none was opened", page.string());
    return false;
  }
  const std::string address = "file://" + page.lexically_normal().string();
  if (!_launcher.empty() && !Launch(_launcher, address)) return false;
  _opened.push_back(address);
  return true;
}

}  // namespace corvane::platform
