/*
 * Exercises the HTTP client, the browser launcher, the picture server and the WebSocket address
 * rules against real loopback ports, processes and temporary folders. HTTP requests start as
 * tasks, and the fixture's loop drives them to their response while the loopback server answers
 * and records what reached it. The browser tests go through a small shell script that writes down
 * its arguments, so they see what a launched program would be given. The picture server runs on a
 * thread of its own, which is why its tests also cover sleeping, waking and stopping.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/backend/picture_server.h"
#include "platform/backend/transport.h"
#include "platform/backend/websocket_listener.h"
#include "platform/browser.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "support/log_capture.h"
#include "support/loopback_http_server.h"
#include "support/test_loop.h"
#include "support/tls_front.h"

namespace corvane::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Http : public testing::Test {
 protected:
  HttpResponse Send(HttpRequest request) { return _loop.Await(SendHttp(std::move(request))); }

  // Declared before the server, so it is built first and destroyed last.
  test::TestLoop _loop;
  test::LoopbackHttpServer _server;
};

TEST_F(Http, PostsWithHeadersAndAuthenticationAndAnswersInALaterFrame) {
  _server.Answer("/tickets", {.Status = 201, .Body = "made"});
  // The explicit length keeps the zero byte: without it the string would end there and hold just
  // "a", and the comparison below would no longer prove that binary bodies survive.
  const std::string body("a\0b", 3);
  const auto task = SendHttp({.Url = _server.Url("/tickets?x=1"),
                              .Method = "POST",
                              .Headers = {{"Accept", "text/plain"}},
                              .Body = body,
                              .UserName = "user",
                              .Password = "pass"});
  // The loop has not run since the request began, so the task must still be open, however quick
  // the server is.
  EXPECT_FALSE(task.IsDone());
  const HttpResponse response = _loop.Await(task);
  EXPECT_EQ(response.Status, 201);
  EXPECT_EQ(response.Body, "made");

  const auto request = _server.Requests().at(0);
  EXPECT_EQ(request.Method + " " + request.Target, "POST /tickets?x=1");
  EXPECT_EQ(request.Body, body);
  // The header went out as "Accept" and is looked up in lower case, as the loopback server files
  // header names.
  EXPECT_EQ(request.Headers.at("accept"), "text/plain");
  // The Basic scheme joins user name and password with a colon and encodes the result as Base64.
  EXPECT_EQ(request.Headers.at("authorization"), "Basic dXNlcjpwYXNz");
  // A path without a prepared answer gives 404, which is a normal response and not a failure with
  // status 0.
  EXPECT_EQ(Send({.Url = _server.Url("/other")}).Status, 404);
}

TEST_F(Http, EveryFailureIsAResponseWithoutAStatus) {
  const test::TlsFront selfSigned(_server.Port());
  _server.Answer("/hang", {.Hang = true});
  _server.Answer("/large", {.Body = std::string(5000, 'x')});
  _server.Answer("/escape", {.Status = 302, .Headers = {{"Location", "file:///etc/passwd"}}});
  // The large body is one byte over its limit (5000 against 4999). The "/escape" case reaches a
  // file address through a redirect, so the protocol rule has to hold for the redirect's target as
  // well as for the first address.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.Url = _server.Url("/hang"), .TimeLimit = 50ms}, "Timeout"},
      {{.Url = _server.Url("/large"), .MaxBodyBytes = 4999}, "too large"},
      {{.Url = _server.Url("/escape")}, "protocol"},
      {{.Url = "file:///etc/passwd"}, "protocol"},
      {{.Url = fmt::format("https://localhost:{}/large", selfSigned.Port())}, "certificate"}};
  for (const auto& [request, reason] : cases) {
    const HttpResponse response = Send(request);
    // Status 0 is what tells a failed exchange from an HTTP error; the reason is then in Error.
    EXPECT_EQ(response.Status, 0) << request.Url;
    EXPECT_THAT(response.Error, HasSubstr(reason));
  }
}

/// A launcher that writes its arguments to launcher.out, each followed by "|".
void WriteLauncher(const TemporaryFolder& folder) {
  // The script writes to a temporary name and then renames it, so a reader that polls for
  // launcher.out finds it complete or not at all.
  WriteFileAtomically(folder / "launcher", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
  std::filesystem::permissions(folder / "launcher", std::filesystem::perms::owner_all);
}

/// What the launcher was given, once it has run.
std::optional<std::string> LaunchedWith(const TemporaryFolder& folder) {
  // Polls for up to 1000 times 10 ms, about ten seconds. If the script has not run by then, the
  // final read gives an empty optional and the comparison in the test fails.
  for (int i = 0; i < 1000 && !ReadFile(folder / "launcher.out"); ++i) std::this_thread::sleep_for(10ms);
  return ReadFile(folder / "launcher.out");
}

TEST(Browser, HandsOnlyWebAddressesToTheLauncherAndWithoutAShell) {
  const test::LogCapture log;
  const TemporaryFolder folder;
  WriteLauncher(folder);

  Browser browser(folder / "launcher");
  // An address such as "--help" would be read as an option by the launcher, and one without a web
  // scheme could open something other than a page.
  for (const char* address :
       {"", "--help", "file:///etc/passwd", "javascript:alert(1)", "example.org", "ws://example.org"}) {
    EXPECT_FALSE(browser.Open(address)) << address;
  }
  // A shell would run $(id) and split the text at ";" and "&". The single "|" at the end of the
  // output shows that the address arrived as one argument.
  ASSERT_TRUE(browser.Open("https://example.org/?a=$(id);b&c"));
  EXPECT_EQ(LaunchedWith(folder), "https://example.org/?a=$(id);b&c|");
  EXPECT_FALSE(Browser(folder / "missing").Open("https://example.org"));
}

TEST(Browser, AMailCarriesItsTextEncodedAndOnlyTheEndOfALongBody) {
  const test::LogCapture log;
  const TemporaryFolder folder;
  WriteLauncher(folder);

  Browser browser(folder / "launcher");
  // The "&to=" inside the text must come out as %26to%3D; left as it is, it would end the body and
  // add a recipient field to the mail address.
  ASSERT_TRUE(browser.ComposeMail("Log & more", "a=b&to=x@example.org\n$(id) 100%"));
  EXPECT_EQ(LaunchedWith(folder),
            "mailto:?subject=Log%20%26%20more&body=a%3Db%26to%3Dx%40example.org%0A%24%28id%29%20100%25|");

  // Grows the body past the limit, so that the first line has to be dropped.
  std::string body = "first line\n";
  while (body.size() <= Browser::LongestMailBody) body += "a line of the log\n";
  body += "the last line";
  // Without a launcher the browser keeps what it was asked to open, and the test reads it from
  // Opened().
  Browser headless;
  ASSERT_TRUE(headless.ComposeMail("Log", body));
  const std::string& mailed = headless.Opened().back();
  EXPECT_THAT(mailed, testing::EndsWith("the%20last%20line"));
  EXPECT_THAT(mailed, testing::Not(testing::HasSubstr("first")));
  // The kept part begins with "a line", which occurs just at the start of a line: the cut falls
  // between lines, not within one.
  EXPECT_THAT(mailed, testing::HasSubstr("&body=a%20line"));
  EXPECT_FALSE(Browser(folder / "missing").ComposeMail("Log", "text"));
}

TEST_F(Http, APictureServerGivesThePicturesOfItsFolderAndNothingElse) {
  const TemporaryFolder folder;
  std::filesystem::create_directories(folder / "pictures");
  WriteFileAtomically(folder / "pictures/chapter_1.png", "picture");
  // Lies beside the served folder, so a path that climbed out with ".." would find a real file and
  // the 404 below would fail.
  WriteFileAtomically(folder / "secret.png", "secret");
  const PictureServer pictures(folder / "pictures");
  ASSERT_THAT(pictures.Address(), testing::StartsWith("http://127.0.0.1:"));

  const HttpResponse found = Send({.Url = pictures.Address() + "/chapter_1.png"});
  EXPECT_EQ(found.Status, 200);
  EXPECT_EQ(found.Body, "picture");
  for (const char* name : {"/missing.png", "/../secret.png", "/%2e%2e/secret.png", "/chapter_1.png/", "/chapter_1"}) {
    EXPECT_EQ(Send({.Url = pictures.Address() + name}).Status, 404) << name;
  }
  // The picture exists, so a wrong method is answered with 405 rather than 404.
  EXPECT_EQ(Send({.Url = pictures.Address() + "/chapter_1.png", .Method = "DELETE"}).Status, 405);
}

// The server sleeps between requests, so its stop has to wake it: whether it is asleep already or its thread has not
// yet begun to wait, it stops (a lost wake hangs here for good).
TEST_F(Http, APictureServerThatSleepsStillAnswersAndStops) {
  const TemporaryFolder folder;
  WriteFileAtomically(folder / "chapter_1.png", "picture");
  // Each pass destroys its server right after starting it; twenty passes give the stop a chance to
  // arrive before the thread waits.
  for (int i = 0; i < 20; ++i) {
    const PictureServer stoppedAtOnce(folder.Path());
  }
  const PictureServer pictures(folder.Path());
  // Long enough for the server to fall asleep, so the request has to wake it. The second pause
  // does the same after an answer has been given.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(Send({.Url = pictures.Address() + "/chapter_1.png"}).Body, "picture");
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(Send({.Url = pictures.Address() + "/chapter_1.png"}).Body, "picture");

  class NoBackend final : public IBackendTransport {
   public:
    std::shared_ptr<Channel> Open() override { return std::make_shared<Channel>(Channel::Status::Opening); }
    void Pump() override {}
  };
  // Port 0 lets the system pick a free port. A listener that was given a backend refuses Serve
  // with a logic_error.
  WebSocketListener withBackend(std::make_shared<NoBackend>(), "127.0.0.1", 0);
  EXPECT_THROW(withBackend.Serve(), std::logic_error);
}

TEST(WebSocketAddress, PlainTextGoesOnlyToThisMachineUnlessAllowed) {
  for (const char* address : {"ws://localhost:1", "ws://127.0.0.2:1/x", "ws://[::1]:1", "wss://example.org"}) {
    EXPECT_NO_THROW((void)MakeWebSocketTransport(address)) << address;
  }
  // The second address merely begins like a loopback one, and in the third "localhost" is the user
  // name while the host is example.org. Both would pass a check that compares just the start of
  // the text.
  for (const char* address : {"ws://example.org", "ws://127.0.0.1.example.org", "ws://localhost@example.org",
                              "http://localhost", "localhost:1", ""}) {
    EXPECT_THROW((void)MakeWebSocketTransport(address), std::invalid_argument) << address;
  }
  EXPECT_NO_THROW((void)MakeWebSocketTransport("ws://example.org", {.AllowPlainRemote = true}));
}

}  // namespace
}  // namespace corvane::platform
