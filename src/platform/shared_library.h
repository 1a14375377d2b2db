#pragma once

#include <string>
#include <utility>

namespace corvane::platform {

/// A system library that a feature opens where its path starts, so that a run which never takes that path never maps
/// it. It stays loaded until the process ends: the libraries opened this way keep threads and handlers of their own.
class SharedLibrary {
 public:
  /// One of the library's functions, found as it is made. A table of them names each function once:
  /// `SharedLibrary::Function<decltype(zlibVersion)> Version{file, "zlibVersion"};`
  template <typename Signature>
  class Function {
   public:
    Function(SharedLibrary& library, const char* symbol)
        : _address(reinterpret_cast<Signature*>(library.Find(symbol))) {}

    template <typename... Arguments>
    decltype(auto) operator()(Arguments&&... arguments) const {
      return _address(std::forward<Arguments>(arguments)...);
    }
    [[nodiscard]] bool IsFound() const { return _address != nullptr; }

   private:
    Signature* _address;
  };

  /// Opens the library by its versioned name, such as "libz.so.1", or keeps why it could not.
  explicit SharedLibrary(const char* name);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Whether the library and every function looked up so far were found.
  [[nodiscard]] bool IsUsable() const { return _error.empty(); }
  /// The first fault: the library missing, or the first function it lacks. Empty while usable.
  [[nodiscard]] const std::string& Error() const { return _error; }

 private:
  void* Find(const char* symbol);

  std::string _name;
  void* _handle = nullptr;
  std::string _error;
};

}  // namespace corvane::platform
