#pragma once

#include <string>

#include <curl/curl.h>

namespace corvane::platform {

/// The HTTP client's library, opened and started by the first request or address read. A game on its own backend
/// that fetches nothing never loads it, nor the many libraries it brings.
struct CurlLibrary {
  decltype(&curl_easy_init) EasyInit = nullptr;
  decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
  decltype(&curl_easy_setopt) EasySetOption = nullptr;
  decltype(&curl_easy_perform) EasyPerform = nullptr;
  decltype(&curl_easy_getinfo) EasyGetInfo = nullptr;
  decltype(&curl_easy_strerror) EasyError = nullptr;
  decltype(&curl_slist_append) ListAppend = nullptr;
  decltype(&curl_slist_free_all) ListFree = nullptr;
  decltype(&curl_url) UrlMake = nullptr;
  decltype(&curl_url_cleanup) UrlCleanup = nullptr;
  decltype(&curl_url_set) UrlSet = nullptr;
  decltype(&curl_url_get) UrlGet = nullptr;
  decltype(&curl_free) Free = nullptr;
  /// Why the functions above cannot be used; empty when they can.
  std::string Error;

  /// Loaded and started once, on the first call from any thread; a failure is logged then.
  static const CurlLibrary& Get();
};

}  // namespace corvane::platform
