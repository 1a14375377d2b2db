#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/core_fwd.h"
#include "core/dependency.h"
#include "core/object.h"
#include "core/ref.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "game/backend/backend_fwd.h"
#include "game/backend/script_messages.h"
#include "game/social/news/i_news_service.h"
#include "platform/platform_fwd.h"

namespace corvane::social {

struct GetInboxMessagesResponse;
class TimeGateService;

/// Reads the articles of the news term source, lists those whose time window is open, keeps what each character has
/// read in the preferences, and puts the inbox's unclaimed rewards at the head of the news. The lists are rebuilt when
/// the language or the source changes, one build after the other. A service of the container; main thread.
class NewsService : public Object, public INewsService {
 public:
  /// The folder of assets/terms that holds the articles.
  static constexpr std::string_view SourceName = "news";
  static constexpr std::string_view ReadNewsKey = "readNews_";
  /// A build within this many frames of the last is dropped, unless the source has new data.
  static constexpr std::uint8_t MINIMUM_FRAME_INTERVAL = 10;

  NewsService(backend::ICharacterController& characterController, backend::IGS_InboxModule& inboxModule,
              SignalBus& signalBus, TimeGateService& timeGateService, Shared<platform::PlatformServices> platform,
              Lazy<backend::ITransactionController> transactions);

  void Initialize() override;
  void Dispose() override;

  bool IsBuilt() const override { return _isBuilt; }
  int UnreadNews() const override { return _unreadNews; }
  int UnreadEvents() const override { return _unreadEvents; }
  int UnreadChangeLogs() const override { return _unreadChangeLogs; }
  const Entries& NewsEntries() const override { return _newsEntries; }
  const Entries& EventEntries() const override { return _eventEntries; }
  const Entries& ChangeLogs() const override { return _changeLogEntries; }

  bool MarkAsRead(const Shared<NewsBase>& news) override;
  Async<> LoadImages() override;
  Async<> ClaimReward(std::string rewardId) override;
  bool ShowNewsPopups(Callback<void()> onClose) override;

  /// The article's picture, or none; loaded once and kept.
  Async<engine::Sprite> GetIllustrations(Shared<NewsBase> news);
  Async<engine::Sprite> GetIllustrations(std::string name);
  /// The picture that the article's first banner block names, or none.
  Async<engine::Sprite> GetBanner(Shared<NewsBase> news);
  Async<engine::Sprite> GetBanner(std::string name);

  /// Starts a build now, unless one finished within the last frames. Builds never overlap: a second one waits.
  Async<> BuildData();

 protected:
  /// The loaded term source of that name.
  virtual Ref<engine::TermSource> FindNewsSource() const;

 private:
  struct Group {
    std::vector<std::string> Ids;
    std::map<std::string, std::vector<NewsTerm>> Terms;
  };

  void OnCharacterChanged();
  void OnLocalized();
  void OnLocaUpdated(engine::TermSource& source);
  std::set<std::string> GetReadNews(const std::string& playerId) const;
  void StoreReadNews();
  void CleanupReadNews();
  void Recount();

  Async<> BuildOnce();
  Async<Entries> BuildList(Group group, std::string name);
  Async<engine::Sprite> LoadCached(bool banner, std::string name);
  std::size_t LanguageIndex() const;

  Async<> RequestInbox();
  void OnInboxChecked(const GetInboxMessagesResponse& response);
  /// A fetched list replaces the entries held; a pushed message joins them.
  void ProcessInboxMessages(const std::vector<InboxEntry>& entries, bool replaceHeld);
  void BuildInbox();
  void OnInboxMessageReceived(const backend::ScriptMessage& message);
  void DropInboxEntries();

  backend::ICharacterController& _characterController;
  backend::IGS_InboxModule& _inboxModule;
  SignalBus& _signalBus;
  TimeGateService& _timeGateService;
  Shared<platform::PlatformServices> _platform;
  Lazy<backend::ITransactionController> _transactionController;
  Ref<engine::TermSource> _languageSource;

  Entries _newsEntries;
  Entries _eventEntries;
  Entries _changeLogEntries;
  Entries _inboxEntries;
  std::set<std::string> _readNews;
  std::int64_t _lastFrameUpdate = 0;
  std::string _characterId;
  int _unreadNews = 0;
  int _unreadEvents = 0;
  int _unreadChangeLogs = 0;
  bool _isBuilt = false;
  bool _building = false;
  /// The read set is pruned only against lists that a finished build made.
  bool _hasBuilt = false;
  /// What the news source held when it was last read; a reading that brings nothing new builds nothing.
  std::string _sourceVersion;

  std::map<std::string, engine::Sprite, std::less<>> _illustrationSprites;
  std::map<std::string, engine::Sprite, std::less<>> _bannerSprites;
};

}  // namespace corvane::social
