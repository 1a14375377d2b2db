#include "platform/http.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "core/workers.h"

namespace corvane::platform {
namespace {

constexpr long MaxRedirects = 5;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Download {
  std::string Bytes;
  size_t Limit;
};

size_t Append(char* data, size_t, size_t count, void* target) {
  auto& download = *static_cast<Download*>(target);
  if (download.Bytes.size() + count > download.Limit) return 0;
  download.Bytes.append(data, count);
  return count;
}

HeaderList MakeHeaders(const HttpRequest& request) {
  // An empty "Expect" stops the library from waiting for leave to send a large body.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : request.Headers)
    list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
  return {list, &curl_slist_free_all};
}

void Configure(CURL* curl, const HttpRequest& request) {
  curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https") ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeLimit.count()));
  if (request.Method != "GET") {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.Body.data());
    if (request.Method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
  }
  if (!request.UserName.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, request.UserName.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, request.Password.c_str());
  }
}

HttpResponse Perform(const HttpRequest& request) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return {.Error = "The HTTP client could not start"};
  const HeaderList headers = MakeHeaders(request);
  Download download{.Limit = request.MaxBodyBytes};
  Configure(curl.get(), request);
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download);

  if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
    return {.Error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result)};
  }
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  return {.Status = static_cast<int>(status), .Body = std::move(download.Bytes)};
}

}  // namespace

Async<HttpResponse> SendHttp(HttpRequest request) {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return RunOnWorker([request = std::move(request)] { return Perform(request); });
}

}  // namespace corvane::platform
