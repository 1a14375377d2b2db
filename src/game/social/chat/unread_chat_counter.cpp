/*
 * Counts the unread lines of one or both chat channels for a badge. Construct fetches both
 * services, OnInitialize attaches to those that the watch setting names, and Value sums their
 * counts. Each message or loaded history triggers a new check.
 */
#include "core/container.h"
#include "engine/scene/component_type.h"
#include "game/social/chat/i_chat_service.h"
#include "game/ui/notification_counter.h"

namespace corvane::social {
namespace {

/// The unread lines of a chat: `<CountBadge with="UnreadChatCounter" watch="Both"/>`.
class UnreadChatCounter final : public ui::NotificationCounter {
 public:
  enum class Watch { Instance, Teams, Both };

  static void Describe(Fields<UnreadChatCounter>& f) {
    f.Base<NotificationCounter>();
    f("watch", &UnreadChatCounter::_watch);
  }
  void Construct(Ref<Container> container) {
    _instance = container->Resolve<IChatService>(IChatService::InstanceKey);
    _team = container->Resolve<IChatService>(IChatService::TeamKey);
  }
  int Value() const override {
    // Construct sets both services together, so testing one stands for both.
    if (!_instance) return 0;
    // A channel that is not watched adds 0: with 2 unread in the instance and 3 in the team, Both
    // gives 5 and Teams gives 3.
    const int instance = _watch == Watch::Teams ? 0 : _instance->UnreadMessages();
    const int team = _watch == Watch::Instance ? 0 : _team->UnreadMessages();
    return instance + team;
  }

 private:
  void OnInitialize() override {
    for (const Ref<IChatService>& chat : Watched()) {
      // The payload is ignored, so the null message sent after MarkAsRead also triggers a check
      // and the badge can fall.
      chat->OnMessageReceived += {this, [this](const auto&) { CheckValues(); }};
      chat->OnChatHistoryLoaded += {this, [this](const auto&) { CheckValues(); }};
    }
  }
  void OnDestroy() override {
    // Goes through both channels rather than Watched, so the clean-up does not depend on the
    // setting.
    for (const Ref<IChatService>& chat : {_instance, _team}) {
      if (!chat) continue;
      chat->OnMessageReceived.RemoveAll(*this);
      chat->OnChatHistoryLoaded.RemoveAll(*this);
    }
  }
  std::vector<Ref<IChatService>> Watched() const {
    if (_watch == Watch::Instance) return {_instance};
    if (_watch == Watch::Teams) return {_team};
    return {_instance, _team};
  }

  Ref<IChatService> _instance;
  Ref<IChatService> _team;
  Watch _watch = Watch::Both;
};

}  // namespace

CORVANE_COMPONENT(UnreadChatCounter);

}  // namespace corvane::social
