/*
 * Splits an absolute web address into its parts with curl's URL parser, and judges from the host
 * alone whether it is this machine. One curl handle serves a whole parse and is read part by part.
 * The order matters: the default port depends on the scheme read before it, and the loopback test
 * expects a host without brackets.
 */
#include "platform/url.h"

#include <memory>

#include <arpa/inet.h>

#include "platform/curl_library.h"

namespace corvane::platform {
namespace {

constexpr uint16_t PlainPort = 80;
constexpr uint16_t SecurePort = 443;

std::string Part(const CurlLibrary& library, CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // Curl reports a part that the address lacks as an error, so a missing query or port comes back
  // empty.
  if (library.UrlGet(url, part, &text, 0) != CURLUE_OK) return {};
  // Curl allocates the text, so curl's own function must free it, after the copy for the caller is
  // made.
  const std::unique_ptr<char, decltype(CurlLibrary::Free)> owned(text, library.Free);
  return text;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  // An empty address, as a deployment without the service has, is none: the client's library is not needed for it.
  if (text.empty() || text.contains('\0')) return std::nullopt;
  const CurlLibrary& library = CurlLibrary::Get();
  if (!library.Error.empty()) return std::nullopt;
  const std::unique_ptr<CURLU, decltype(CurlLibrary::UrlCleanup)> parsed(library.UrlMake(), library.UrlCleanup);
  // The flag admits schemes that this build of curl cannot fetch, perhaps ws and wss; the check
  // below narrows them again.
  if (library.UrlSet(parsed.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  const auto part = [&](CURLUPart name) { return Part(library, parsed.get(), name); };
  Url url{.Scheme = part(CURLUPART_SCHEME), .Host = part(CURLUPART_HOST), .Target = part(CURLUPART_PATH)};
  if (url.Host.empty() || !(url.IsHttp() || url.Scheme == "ws" || url.Scheme == "wss")) return std::nullopt;

  // "[::1]" has five characters, so three are kept from the second on: "::1".
  if (url.Host.starts_with('[')) url.Host = url.Host.substr(1, url.Host.size() - 2);
  if (const std::string query = part(CURLUPART_QUERY); !query.empty()) url.Target += "?" + query;
  const std::string port = part(CURLUPART_PORT);
  // Curl has already refused a port that is no number or above 65535, so the conversion cannot
  // fail or be cut short.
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
