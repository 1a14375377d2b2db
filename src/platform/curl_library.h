#pragma once

#include <string>

#include <curl/curl.h>

#include "platform/shared_library.h"

namespace corvane::platform {

/// The HTTP client's library, opened and started by the first request or address read. A game on its own backend
/// that fetches nothing never loads it, nor the many libraries it brings.
struct CurlLibrary {
  template <typename Signature>
  using Function = SharedLibrary::Function<Signature>;

  /// Loaded and started once, on the first call from any thread; a failure is logged then.
  static const CurlLibrary& Get();

  SharedLibrary& File;
  Function<decltype(curl_easy_init)> EasyInit{File, "curl_easy_init"};
  Function<decltype(curl_easy_cleanup)> EasyCleanup{File, "curl_easy_cleanup"};
  Function<decltype(curl_easy_setopt)> EasySetOption{File, "curl_easy_setopt"};
  Function<decltype(curl_easy_perform)> EasyPerform{File, "curl_easy_perform"};
  Function<decltype(curl_easy_getinfo)> EasyGetInfo{File, "curl_easy_getinfo"};
  Function<decltype(curl_easy_strerror)> EasyError{File, "curl_easy_strerror"};
  Function<decltype(curl_slist_append)> ListAppend{File, "curl_slist_append"};
  Function<decltype(curl_slist_free_all)> ListFree{File, "curl_slist_free_all"};
  Function<decltype(curl_url)> UrlMake{File, "curl_url"};
  Function<decltype(curl_url_cleanup)> UrlCleanup{File, "curl_url_cleanup"};
  Function<decltype(curl_url_set)> UrlSet{File, "curl_url_set"};
  Function<decltype(curl_url_get)> UrlGet{File, "curl_url_get"};
  Function<decltype(curl_free)> Free{File, "curl_free"};
  Function<decltype(curl_global_init)> Start{File, "curl_global_init"};
  /// Why the functions above cannot be used; empty when they can.
  std::string Error;
};

}  // namespace corvane::platform
