/*
 * Opens libcurl at run time and starts it once for the whole process, keeping any failure as text
 * in the shared object for callers to test.
 */
#include "platform/curl_library.h"

#include "core/log.h"

namespace corvane::platform {
namespace {

CurlLibrary Load() {
  // Static because the returned CurlLibrary holds a reference to it.
  static SharedLibrary file("libcurl.so.4");
  CurlLibrary curl{.File = file};
  if (!file.IsUsable()) {
    curl.Error = "The HTTP client could not be loaded: " + file.Error();
  } else if (curl.Start(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    curl.Error = "The HTTP client could not start";
  }
  if (!curl.Error.empty()) Log::Warning("{}", curl.Error);
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  static const CurlLibrary library = Load();
  return library;
}

}  // namespace corvane::platform
