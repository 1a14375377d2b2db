#pragma once

#include <gmock/gmock.h>

#include "core/container.h"
#include "core/signal_bus.h"
#include "game/backend/backend_controller.h"
#include "game/backend/backend_installer.h"
#include "game/crafting/backend_crafting_module.h"
#include "game/quests/backend_quest_module.h"
#include "game/social/backend_chat_module.h"
#include "platform/backend/backend_link.h"
#include "platform/folders.h"
#include "platform/platform_services.h"
#include "support/log_capture.h"
#include "support/test_loop.h"

namespace corvane::test {

/// A backend that records what it is asked, and says only what the test tells it to.
class ScriptedBackend : public platform::IBackendTransport {
 public:
  std::shared_ptr<platform::Channel> Open() override { return _channel = std::make_shared<platform::Channel>(); }

  void Pump() override {
    if (!_channel) return;
    for (const std::string& frame : std::exchange(_channel->ToServer, {}))
      Requests.push_back(*platform::ReadRequestFrame(frame));
    Say(platform::KeepAlive{});
  }

  void Say(const platform::ServerFrame& frame) { _channel->ToClient.push_back(platform::WriteFrame(frame)); }

  /// Answers the request of that index with script data and errors; either may be empty for none.
  void Answer(std::size_t index, std::string_view scriptData, std::string_view errors = "") {
    const auto object = [](std::string_view text) {
      return text.empty() ? std::nullopt : std::optional(ParseJson(text).as_object());
    };
    Say(platform::BackendAnswer{Requests.at(index).RequestId, object(scriptData), object(errors)});
  }

  std::vector<platform::BackendRequest> Requests;

 private:
  std::shared_ptr<platform::Channel> _channel;
};

/// The backend client over a `ScriptedBackend`, in a `TestLoop` or a `TestEngine`, announcing that client version.
/// What a fixture binds besides must outlive the container: a fixture with such members ends the services first,
/// with `EndServices`.
template <class Loop>
class ScriptedServices : public testing::Test, public Object {
 protected:
  explicit ScriptedServices(std::string clientVersion) {
    services->ConnectBackendThrough(backend);
    container->BindValue(services);
    container->BindInstance(bus);
    backend::InstallBackendClient(*container, std::move(clientVersion));
  }
  ~ScriptedServices() override { EndServices(); }

  /// Disposes the services while the rest of the fixture is still there, then ends the routines that they left.
  void EndServices() {
    if (!container) return;
    container->Dispose();
    container.Reset();
    Scheduler::Current().CancelEverything();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      container->Tick();
      loop.Frames();
    }
  }

  template <class Service>
  Service& Get() {
    return *container->Resolve<Service>();
  }

  LogCapture log;
  Loop loop;
  platform::TemporaryFolder folder;
  Shared<platform::PlatformServices> services =
      MakeShared<platform::PlatformServices>(loop.Clock, platform::PlatformOptions{folder.Path()});
  std::shared_ptr<ScriptedBackend> backend = std::make_shared<ScriptedBackend>();
  SignalBus bus;
  Owned<Container> container = MakeOwned<Container>();
};

/// The backend client and its modules over a `ScriptedBackend`, in a `TestLoop` or a `TestEngine`.
template <class Loop>
class BackendFixtureIn : public ScriptedServices<Loop> {
 protected:
  using ScriptedServices<Loop>::container;

  BackendFixtureIn() : ScriptedServices<Loop>("1.2.3.4") {
    // The areas' own modules, which their installers bind in the game.
    container->template Bind<quests::BackendQuestModule>().template As<quests::IBackendQuestModule>();
    container->template Bind<crafting::BackendCraftingModule>().template As<crafting::IBackendCraftingModule>();
    container->template Bind<social::BackendChatModule>().template As<social::IBackendChatModule>();
  }

  void Frames(int count = 3) { ScriptedServices<Loop>::Frames(count); }
};

using BackendFixture = BackendFixtureIn<TestLoop>;

}  // namespace corvane::test
