/*
 * Starts the built corvane-server as a child process and checks what it prints, serves and returns
 * on exit, then checks separately that Database refuses an unusable file without changing it.
 * ServerProcess reads the first line of output during construction, so a test can learn the chosen
 * address or the complaint as soon as the object exists. Stop both signals and reaps the child,
 * and the destructor kills whatever is still running.
 */
#include <csignal>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "core/text.h"
#include "platform/files.h"
#include "server/frame/database.h"
#include "server/small_world.h"

namespace corvane::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A running corvane-server, with its output on a pipe.
class ServerProcess {
 public:
  ServerProcess(const std::filesystem::path& dataFolder, const std::string& listen,
                const std::vector<std::string>& extra = {}) {
    // The server binary is expected in the same folder as the running test executable.
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").replace_filename("corvane-server"),
                                   "--data-dir",
                                   dataFolder,
                                   "--listen",
                                   listen,
                                   "--content-dir",
                                   test::SmallWorld().ContentFolder};
    words.insert(words.end(), extra.begin(), extra.end());
    // These pointers lead into the strings of words, which must not change or move until the
    // process has been spawned. The closing nullptr ends the argument list.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    EXPECT_EQ(::pipe(ends.data()), 0);
    // Both streams share one pipe, so FirstLine holds either the greeting or an error, whichever
    // the server prints first.
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = ::posix_spawn(&_process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // Blocks until a newline or the end of output. The parent has to close its own write end
    // first, or a child that exits without a newline would leave this read waiting forever.
    for (char letter = 0; ::read(ends[0], &letter, 1) == 1 && letter != '\n';) FirstLine += letter;
    _output = ends[0];
    if (error != 0) throw std::runtime_error("Cannot start corvane-server");
  }

  ~ServerProcess() {
    // Zero means already reaped. Passing 0 to kill would signal the test's own process group.
    if (_process != 0) Stop(SIGKILL);
    ::close(_output);
  }

  /// The exit code, or -1 when the signal killed it. Signal 0 only waits.
  int Stop(int signal) {
    // The pid is swapped for zero while waiting, so the destructor does not signal a process that
    // is gone.
    int status = 0;
    ::kill(_process, signal);
    ::waitpid(std::exchange(_process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string FirstLine;

 private:
  pid_t _process = 0;
  int _output = -1;
};

TEST(Standalone, ServesASocketRefusesARivalAndStopsOnSigterm) {
  const platform::TemporaryFolder folder;
  // Port 0 lets the system pick a free port; the real address is the last word of the first line.
  ServerProcess server(folder.Path(), "127.0.0.1:0");
  ASSERT_THAT(server.FirstLine, testing::StartsWith("Listening on ws://127.0.0.1:"));

  const auto transport = platform::MakeWebSocketTransport(SplitWords(server.FirstLine).back());
  const auto channel = transport->Open();
  channel->ToServer.emplace_back(R"({"type": "DeviceAuthenticationRequest", "requestId": "r1",
    "data": {"deviceId": "a-device-with-a-long-id", "scriptData": {"clientVersion": "1.0.0.0"}}})");
  const auto answered = [&] {
    return std::ranges::any_of(channel->ToClient, [](const auto& frame) { return frame.contains("playerFlags"); });
  };
  // Frames move only while Pump is called. The loop gives up after 2000 rounds of 5 ms, about ten
  // seconds, and the expectation below then fails.
  for (int i = 0; i < 2000 && !answered(); ++i, std::this_thread::sleep_for(5ms)) transport->Pump();
  EXPECT_TRUE(answered());

  // Operations hand anything to anyone, so they serve this machine alone.
  const std::tuple<const char*, const char*, std::vector<std::string>> failures[] = {
      {"127.0.0.1:0", "in use by another", {}},
      {"nonsense", "HOST:PORT", {}},
      {"0.0.0.0:0", "serves this machine only", {"--allow-operations"}},
      {"127.0.0.1:0", "must be positive", {"--players-per-address", "0"}}};
  // The first server still holds the folder, which is what the first case runs into. The other
  // three share that folder yet complain about their arguments, so those are checked before the
  // folder is claimed.
  for (const auto& [listen, complaint, extra] : failures) {
    ServerProcess rival(folder.Path(), listen, extra);
    ASSERT_THAT(rival.FirstLine, HasSubstr(complaint));
    EXPECT_EQ(rival.Stop(0), 1);
  }
  // Zero shows that the server handled SIGTERM and exited by itself; death by the signal would
  // give -1.
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(DatabaseFile, IsLeftAloneWhenItIsDamagedOrNewer) {
  // The low byte of SQLite's user version, a big-endian 32-bit field at offset 60 of the file
  // header.
  constexpr size_t UserVersionOffset = 63;
  const platform::TemporaryFolder folder;
  const auto file = folder / "backend.db";
  {
    // The inner scope closes the database before its bytes are read. The 200 values of 300 bytes
    // make at least 60,000 bytes, so half the file keeps an intact header but lacks pages.
    Database created(file);
    created.Begin();
    for (int key = 0; key < 200; ++key) created.Write({"Kind", "scope", std::to_string(key)}, std::string(300, 'x'));
    created.Commit();
  }
  const std::string whole = *platform::ReadFile(file);
  std::string newer = whole;
  newer.at(UserVersionOffset) = Database::SchemaVersion + 1;

  const std::pair<std::string, const char*> cases[] = {{newer, "schema version"},
                                                       {std::string(4096, 'x'), "not a database"},
                                                       {whole.substr(0, whole.size() / 2), "malformed"}};
  for (const auto& [bytes, complaint] : cases) {
    platform::WriteFileAtomically(file, bytes);
    EXPECT_THAT([&] { const Database opened(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    // The refused open must not have repaired, upgraded or replaced the file.
    EXPECT_EQ(platform::ReadFile(file), bytes) << complaint;
  }
}

}  // namespace
}  // namespace corvane::server
