#include "engine/scene/component_type.h"
#include "game/social/news/i_news_service.h"
#include "game/ui/notification_counter.h"

namespace corvane::social {

/// The articles not yet read and the rewards not yet claimed: `<CountBadge with="UnreadNewsCounter"/>`.
class UnreadNewsCounter final : public ui::NotificationCounter {
 public:
  int Value() const override { return _news ? _news->UnreadMessages() : 0; }

 private:
  void OnInitialize() override {
    _news->OnNewsChanged += {this, &NotificationCounter::CheckValues};
    _news->OnNewsRead += {this, &NotificationCounter::CheckValues};
  }

  Ref<INewsService> _news;

 public:
  using Services = engine::Injected<&UnreadNewsCounter::_news>;
};

CORVANE_COMPONENT(UnreadNewsCounter);

}  // namespace corvane::social
