#pragma once

#include <string>

namespace corvane::platform {

/// A system library that a feature opens where its path starts, so that a run which never takes that path never maps
/// it. It stays loaded until the process ends: the libraries opened this way keep threads and handlers of their own.
class SharedLibrary {
 public:
  /// Opens the library by its versioned name, such as "libz.so.1", or keeps why it could not.
  explicit SharedLibrary(const char* name);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Points `function` at the library's symbol of that name. The first that is missing makes the library unusable,
  /// and `Error` names it.
  template <typename Function>
  void Bind(Function*& function, const char* symbol) {
    function = reinterpret_cast<Function*>(Find(symbol));
  }

  [[nodiscard]] bool IsUsable() const { return _error.empty(); }
  /// Empty while usable.
  [[nodiscard]] const std::string& Error() const { return _error; }

 private:
  void* Find(const char* symbol);

  std::string _name;
  void* _handle = nullptr;
  std::string _error;
};

}  // namespace corvane::platform
