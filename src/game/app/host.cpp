/*
 * Gives the program one current Host, set by the constructor and cleared by the destructor.
 */
#include "game/app/host.h"

#include <stdexcept>

namespace corvane::app {
namespace {

Host* current = nullptr;

}  // namespace

Host::Host(platform::PlatformServices& platform, std::uint64_t seed, std::string language)
    : _platform(platform), _random(seed), _language(std::move(language)) {
  current = this;
}

Host::~Host() {
  current = nullptr;
}

Host& Host::Current() {
  if (!current) throw std::logic_error("The game has no host");
  return *current;
}

// Without a host this answers false, where Current would throw.
bool Host::LanguageChosenAtLaunch() {
  return current && !current->_language.empty();
}

}  // namespace corvane::app
