#include "platform/url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace corvane::platform {
namespace {

constexpr uint16_t PlainPort = 80;
constexpr uint16_t SecurePort = 443;

std::string Part(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
  return text;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  if (text.contains('\0') ||
      curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  Url url{.Scheme = Part(parsed.get(), CURLUPART_SCHEME),
          .Host = Part(parsed.get(), CURLUPART_HOST),
          .Target = Part(parsed.get(), CURLUPART_PATH)};
  if (url.Host.empty() || !(url.IsHttp() || url.Scheme == "ws" || url.Scheme == "wss")) return std::nullopt;

  if (url.Host.starts_with('[')) url.Host = url.Host.substr(1, url.Host.size() - 2);
  if (const std::string query = Part(parsed.get(), CURLUPART_QUERY); !query.empty()) url.Target += "?" + query;
  const std::string port = Part(parsed.get(), CURLUPART_PORT);
  url.Port = !port.empty() ? static_cast<uint16_t>(std::stoi(port)) : url.IsSecure() ? SecurePort : PlainPort;
  return url;
}

bool Url::IsLoopback() const {
  if (in_addr address{}; ::inet_pton(AF_INET, Host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return Host == "localhost" || Host == "::1";
}

}  // namespace corvane::platform
