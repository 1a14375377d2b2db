/*
 * Sends HTTP requests through libcurl's blocking interface on worker threads. SendHttp moves the
 * request into a job, where Perform sets up a handle of its own, collects the answer through
 * Append and turns every outcome into an HttpResponse. Requests share nothing but the loaded
 * library.
 */
#include "platform/http.h"

#include <memory>

#include <fmt/format.h>

#include "core/workers.h"
#include "platform/curl_library.h"

namespace corvane::platform {
namespace {

constexpr long MaxRedirects = 5;

using HeaderList = std::unique_ptr<curl_slist, decltype(CurlLibrary::ListFree)>;

struct Download {
  std::string Bytes;
  size_t Limit;
};

// Called by libcurl for each piece of the body. Returning less than count aborts the transfer with
// CURLE_WRITE_ERROR, which Perform reports as an answer that is too large. A body of exactly Limit
// bytes still passes.
size_t Append(char* data, size_t, size_t count, void* target) {
  auto& download = *static_cast<Download*>(target);
  if (download.Bytes.size() + count > download.Limit) return 0;
  download.Bytes.append(data, count);
  return count;
}

HeaderList MakeHeaders(const CurlLibrary& library, const HttpRequest& request) {
  // An empty "Expect" stops the library from waiting for leave to send a large body.
  curl_slist* list = library.ListAppend(nullptr, "Expect:");
  for (const auto& [name, value] : request.Headers)
    list = library.ListAppend(list, fmt::format("{}: {}", name, value).c_str());
  return {list, library.ListFree};
}

// libcurl keeps a pointer to the body instead of a copy, so the request must outlive the transfer.
// A request that starts on https may not be redirected to plain http. Signals are off because
// transfers run on several threads, and the time limit covers the whole transfer.
void Configure(const CurlLibrary& library, CURL* curl, const HttpRequest& request) {
  const auto set = library.EasySetOption;
  set(curl, CURLOPT_URL, request.Url.c_str());
  set(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  set(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https") ? "https" : "http,https");
  set(curl, CURLOPT_FOLLOWLOCATION, 1L);
  set(curl, CURLOPT_MAXREDIRS, MaxRedirects);
  set(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  set(curl, CURLOPT_NOSIGNAL, 1L);
  set(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeLimit.count()));
  // The size is given because a body may hold zero bytes. Setting the fields makes the request a
  // POST; for a PUT, say, the custom request then replaces just the method's name.
  if (request.Method != "GET") {
    set(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    set(curl, CURLOPT_POSTFIELDS, request.Body.data());
    if (request.Method != "POST") set(curl, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
  }
  if (!request.UserName.empty()) {
    set(curl, CURLOPT_USERNAME, request.UserName.c_str());
    set(curl, CURLOPT_PASSWORD, request.Password.c_str());
  }
}

HttpResponse Perform(const CurlLibrary& library, const HttpRequest& request) {
  if (!library.Error.empty()) return {.Error = library.Error};
  const std::unique_ptr<CURL, decltype(CurlLibrary::EasyCleanup)> curl(library.EasyInit(), library.EasyCleanup);
  if (!curl) return {.Error = "The HTTP client could not start"};
  const HeaderList headers = MakeHeaders(library, request);
  Download download{.Limit = request.MaxBodyBytes};
  Configure(library, curl.get(), request);
  library.EasySetOption(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  library.EasySetOption(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
  library.EasySetOption(curl.get(), CURLOPT_WRITEDATA, &download);

  // An HTTP error is not a failure here: a 404 arrives with status 404, its body and an empty
  // Error.
  if (const CURLcode result = library.EasyPerform(curl.get()); result != CURLE_OK) {
    return {.Error = result == CURLE_WRITE_ERROR ? "The answer is too large" : library.EasyError(result)};
  }
  long status = 0;
  library.EasyGetInfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  return {.Status = static_cast<int>(status), .Body = std::move(download.Bytes)};
}

}  // namespace

Async<HttpResponse> SendHttp(HttpRequest request) {
  // Loaded here, on the asking thread, so that the library starts before any worker uses it.
  const CurlLibrary& library = CurlLibrary::Get();
  // The job owns the request, to which libcurl holds pointers; the library is static and may be
  // captured by reference.
  return RunOnWorker([&library, request = std::move(request)] { return Perform(library, request); });
}

}  // namespace corvane::platform
