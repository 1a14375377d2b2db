#include "platform/curl_library.h"

#include "core/log.h"
#include "platform/shared_library.h"

namespace corvane::platform {
namespace {

CurlLibrary Load() {
  static SharedLibrary file("libcurl.so.4");
  CurlLibrary curl;
  file.Bind(curl.EasyInit, "curl_easy_init");
  file.Bind(curl.EasyCleanup, "curl_easy_cleanup");
  file.Bind(curl.EasySetOption, "curl_easy_setopt");
  file.Bind(curl.EasyPerform, "curl_easy_perform");
  file.Bind(curl.EasyGetInfo, "curl_easy_getinfo");
  file.Bind(curl.EasyError, "curl_easy_strerror");
  file.Bind(curl.ListAppend, "curl_slist_append");
  file.Bind(curl.ListFree, "curl_slist_free_all");
  file.Bind(curl.UrlMake, "curl_url");
  file.Bind(curl.UrlCleanup, "curl_url_cleanup");
  file.Bind(curl.UrlSet, "curl_url_set");
  file.Bind(curl.UrlGet, "curl_url_get");
  file.Bind(curl.Free, "curl_free");
  decltype(&curl_global_init) start = nullptr;
  file.Bind(start, "curl_global_init");
  if (!file.IsUsable()) {
    curl.Error = "The HTTP client could not be loaded: " + file.Error();
  } else if (start(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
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
