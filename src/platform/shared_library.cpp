/*
 * Opens a library with dlopen and finds its functions by name, keeping the first failure as text.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace corvane::platform {

SharedLibrary::SharedLibrary(const char* name) : _name(name), _handle(::dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
  if (_handle == nullptr) {
    const char* reason = ::dlerror();
    _error = fmt::format("{} could not be loaded: {}", _name, reason != nullptr ? reason : "no reason given");
  }
}

void* SharedLibrary::Find(const char* symbol) {
  // After one failure further lookups are skipped, so the first error is not overwritten.
  if (!IsUsable()) return nullptr;
  void* found = ::dlsym(_handle, symbol);
  if (found == nullptr) _error = fmt::format("{} has no {}", _name, symbol);
  return found;
}

}  // namespace corvane::platform
