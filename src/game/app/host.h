#pragma once

#include <cstdint>
#include <string>

#include "core/random.h"
#include "platform/platform_fwd.h"

namespace corvane::app {

/// What the program hands to the game. It owns the one Host, which outlives every restart.
class Host {
 public:
  Host(platform::PlatformServices& platform, std::uint64_t seed, std::string language);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  /// Throws when there is none.
  static Host& Current();
  /// Whether the program asked for a language, which then wins over the one saved with the account.
  static bool LanguageChosenAtLaunch();

  platform::PlatformServices& Platform() const { return _platform; }
  /// A generator of the caller's own, which the program's seed decides.
  Random ForkRandom() { return _random.Fork(); }
  /// A language code that stands in for the device's; empty when none was asked for.
  const std::string& LanguageOverride() const { return _language; }

 private:
  platform::PlatformServices& _platform;
  Random _random;
  std::string _language;
};

}  // namespace corvane::app
