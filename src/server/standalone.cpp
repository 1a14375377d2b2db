/*
 * Turns the command line into a running server and keeps it going until a signal asks it to stop.
 * The options are parsed and checked first, so a refused combination throws before the data folder
 * is opened or a socket listens. After that one loop polls the listener, which passes the work to
 * the shared Server. The signal handler and the loop share nothing but StopRequested.
 */
#include "server/standalone.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "core/random.h"
#include "core/text.h"
#include "platform/backend/websocket_listener.h"
#include "platform/command_line.h"
#include "platform/folders.h"
#include "platform/url.h"
#include "server/server.h"

namespace corvane::server {
namespace {

constexpr std::chrono::milliseconds PollInterval{50};
/// Enough to hash for a few players at once while the thread that answers goes on with everyone else.
constexpr size_t PasswordThreads = 2;

// A signal handler may portably write little more than a volatile sig_atomic_t, so the handler
// only sets this flag and the loop does the rest.
volatile std::sig_atomic_t StopRequested = 0;

platform::Url ParseListenAddress(const std::string& address) {
  const size_t colon = address.rfind(':');
  const auto port = colon != std::string::npos ? ParseInt(address.substr(colon + 1)) : std::nullopt;
  auto url = platform::Url::Parse("ws://" + address.substr(0, colon));
  // The range is checked before the cast below, which would otherwise turn 70000 into 4464 without
  // a word.
  if (!url || !port || !std::in_range<uint16_t>(*port))
    throw std::invalid_argument("--listen expects HOST:PORT, not " + address);
  url->Port = static_cast<uint16_t>(*port);
  return *url;
}

}  // namespace

int RunStandalone(int argc, char** argv) {
  std::string listen = "127.0.0.1:7420";
  ServerOptions options{.Seed = Random::SystemSeed(), .PasswordThreads = PasswordThreads};
  platform::CommandLine line("corvane-server",
                             "Serves Corvane's backend to games started with --server ws://HOST:PORT.");
  line.Option("--listen", listen, "HOST:PORT to listen on (default " + listen + "); port 0 takes a free one");
  line.Option("--data-dir", options.DataFolder, "Where to keep the database");
  line.Option("--content-dir", options.ContentFolder, "Collections to serve in place of the packaged ones");
  line.Flag("--allow-operations", options.AllowOperations,
            "Let clients set up accounts with test operations, as the load test does; never on a served backend");
  line.Option("--players-per-address", options.PlayersPerAddress,
              fmt::format("How many players one network address may stand for: its share of the connections, "
                          "sign-ins, password checks and new accounts (default {})",
                          options.PlayersPerAddress));
  if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;
  const platform::Url address = ParseListenAddress(listen);
  if (options.PlayersPerAddress < 1) throw std::invalid_argument("--players-per-address must be positive");
  // Operations hand out anything to anyone who asks, so they are for this machine's tests alone.
  if (options.AllowOperations && !address.IsLoopback())
    throw std::invalid_argument("--allow-operations serves this machine only; listen on 127.0.0.1 with it, not " +
                                listen);
  // Replaces the option with the folder that was really opened, so the Server built below gets
  // that one.
  options.DataFolder = platform::OpenDataFolder(options.DataFolder);

  // Installed before the listener exists, so a signal during startup is remembered too and the
  // loop below then ends without a single poll.
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { StopRequested = 1; });
  const SystemClock clock;
  // Declared after the clock and therefore destroyed before it. The cast of PlayersPerAddress
  // cannot wrap, as values below 1 were refused above.
  platform::WebSocketListener listener(std::make_shared<Server>(clock, options), address.Host, address.Port,
                                       {.PerAddress = static_cast<size_t>(options.PlayersPerAddress)},
                                       platform::PackagedDataFolder() / "baked/pictures");
  // The port comes from the listener, since with port 0 the real one is known only now. The flush
  // matters when stdout is a pipe, where the line would otherwise stay in the buffer.
  fmt::print("Listening on ws://{}:{}\n", listen.substr(0, listen.rfind(':')), listener.Port());
  std::fflush(stdout);

  while (StopRequested == 0) listener.Poll(PollInterval);
  return EXIT_SUCCESS;
}

}  // namespace corvane::server
