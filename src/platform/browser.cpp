#include "platform/browser.h"

#include <array>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/log.h"
#include "platform/url.h"

namespace corvane::platform {
namespace {

bool Launch(std::string program, std::string argument) {
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    Log::Warning("Cannot start {}: {}", program, std::generic_category().message(error));
    return false;
  }
  // The launcher may live as long as the browser does, so it is reaped off the main thread.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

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
