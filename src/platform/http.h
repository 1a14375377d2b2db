#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/async.h"

namespace corvane::platform {

struct HttpRequest {
  std::string Url;  ///< http or https; a server's certificate is always verified.
  std::string Method = "GET";
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;
  /// With a user name the request carries basic authentication, which a redirect never takes to another host.
  std::string UserName;
  std::string Password;
  std::chrono::milliseconds TimeLimit = std::chrono::seconds(30);
  size_t MaxBodyBytes = size_t{64} * 1024 * 1024;
};

struct HttpResponse {
  int Status = 0;  ///< 0 when no answer came; Error then says why.
  std::string Body;
  std::string Error;

  [[nodiscard]] bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

/// Sends the request on a worker thread and completes on the main thread. A failure is a response with status 0.
Async<HttpResponse> SendHttp(HttpRequest request);

}  // namespace corvane::platform
