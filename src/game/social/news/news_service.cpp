/*
 * Turns the terms of a localization source into three sorted article lists, tracks per character
 * which of them were read, and caches their pictures. A new language or source version leads to
 * BuildData, which lets one build run at a time; BuildOnce groups the terms, BuildList makes and
 * filters the articles, and the finished lists are swapped in together. The read ids live in
 * `_readNews` and in the preferences, and Recount derives the flags and counts from them. A change
 * of character reloads that set without a rebuild.
 */
#include "game/social/news/news_service.h"

#include <algorithm>

#include "core/format.h"
#include "core/log.h"
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/assets/catalogue.h"
#include "engine/text/localization.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/modules/i_inbox_module.h"
#include "game/data/localization/localization_helper.h"
#include "game/social/model/inbox_entry.h"
#include "game/social/model/inbox_responses.h"
#include "game/social/news/news_popup_signal.h"
#include "game/social/news/time_gate_service.h"
#include "platform/platform_services.h"

namespace corvane::social {
namespace {

constexpr Logger NewsLog("NewsService: ");

bool Holds(const INewsService::Entries& list, const Shared<NewsBase>& news) {
  return std::ranges::find(list, news) != list.end();
}

Shared<NewsBase> FindById(const INewsService::Entries& list, std::string_view id) {
  const auto found = std::ranges::find_if(list, [&](const Shared<NewsBase>& news) { return news->Id == id; });
  return found == list.end() ? nullptr : *found;
}

// Also writes WasRead on each entry, so that flags and count agree. With entries a, b and c and
// only b read, the result is 2.
int CountUnread(const INewsService::Entries& list, const std::set<std::string>& read) {
  int unread = 0;
  for (const Shared<NewsBase>& news : list) {
    news->WasRead = read.contains(news->Id);
    unread += news->WasRead ? 0 : 1;
  }
  return unread;
}

}  // namespace

NewsService::NewsService(backend::ICharacterController& characterController, backend::IGS_InboxModule& inboxModule,
                         SignalBus& signalBus, TimeGateService& timeGateService,
                         Shared<platform::PlatformServices> platform,
                         Lazy<backend::ITransactionController> transactions)
    : _characterController(characterController),
      _inboxModule(inboxModule),
      _signalBus(signalBus),
      _timeGateService(timeGateService),
      _platform(std::move(platform)),
      _transactionController(std::move(transactions)) {}

void NewsService::Initialize() {
  NewsLog.Info("Initialize");
  // The source reference doubles as the mark that set-up is done; Dispose empties it, so that
  // Initialize can run again.
  if (_languageSource) return NewsLog.Info("Already Initialized");
  _characterController.OnCharacterChanged += {this, &NewsService::OnCharacterChanged};
  engine::Localization& localization = engine::Localization::Get();
  _languageSource = FindNewsSource();
  if (!_languageSource) return NewsLog.Warning("no source found");
  // Noted before the handler is attached, so that OnLocaUpdated rebuilds only when the version
  // differs from this one.
  _sourceVersion = _languageSource->Version();
  backend::ScriptMessage_inboxMessage::Listener() += {this, &NewsService::OnInboxMessageReceived};
  _languageSource->Updated += {this, &NewsService::OnLocaUpdated};
  localization.Localized += {this, &NewsService::OnLocalized};
  // The first localize event has passed before the services exist.
  BuildData().Forget();
}

Ref<engine::TermSource> NewsService::FindNewsSource() const {
  return engine::Localization::Get().FindSource(SourceName);
}

void NewsService::Dispose() {
  _illustrationSprites.clear();
  _bannerSprites.clear();
  _isBuilt = false;
  _characterController.OnCharacterChanged.RemoveAll(*this);
  backend::ScriptMessage_inboxMessage::Listener().RemoveAll(*this);
  // The source is still needed to detach from it, so the reference is cleared last.
  if (_languageSource) _languageSource->Updated.RemoveAll(*this);
  engine::Localization::Get().Localized.RemoveAll(*this);
  _languageSource = {};
}

// Builds

void NewsService::OnLocalized() {
  NewsLog.Info("OnLocalize");
  BuildData().Forget();
}

void NewsService::OnLocaUpdated(engine::TermSource& source) {
  NewsLog.Info("OnLocaUpdated");
  if (source.Version() == _sourceVersion) return;
  _sourceVersion = source.Version();
  NewsLog.Info("news source updating");
  NewsLog.Info("source O:{} - LocaVersion:{}", source.Name(), source.Version());
  // Zero lifts the frame limit in BuildData; otherwise a new version that arrives right after a
  // build would be ignored.
  _lastFrameUpdate = 0;
  BuildData().Forget();
}

Async<> NewsService::BuildData() {
  NewsLog.Info("BuildData");
  // A build that ended at frame 500 cancels calls until frame 500 + MINIMUM_FRAME_INTERVAL. The
  // check comes before the wait below, so a call that has passed it still builds after the running
  // build ends.
  if (_lastFrameUpdate >= 1 && Time::Frame() < _lastFrameUpdate + MINIMUM_FRAME_INTERVAL) {
    NewsLog.Info("BuildData canceled");
    co_return;
  }
  // A build may wait for the time gate; the next one waits for it rather than fill the same lists meanwhile.
  co_await WaitWhile([this] { return _building; });
  _building = true;
  // The flag is cleared on an exception too; if it stayed set, later builds and LoadImages would
  // wait forever.
  const ScopeExit done([this] { _building = false; });
  co_await BuildOnce();
}

// Dereferences the source, so callers check first that there is one.
std::size_t NewsService::LanguageIndex() const {
  return NewsLanguageIndex(_languageSource->Languages(), engine::Localization::Get().Language());
}

Async<> NewsService::BuildOnce() {
  _readNews = GetReadNews(_characterController.Id());
  std::map<std::string, Group, std::less<>> groups;
  if (_languageSource) {
    const std::size_t language = LanguageIndex();
    for (const engine::TermSource::Term& term : _languageSource->Terms()) {
      // A key has the form category/id/field: "News/a1/Title" adds the field Title to article a1
      // of the News group. Keys with fewer than three parts or an unlisted category are skipped.
      std::vector<std::string> parts = Split(term.Key, '/');
      if (parts.size() < 3) continue;
      if (std::ranges::count(NewsBase::Categories, parts[0]) == 0) continue;
      Group& group = groups[parts[0]];
      // Every field is read in the chosen language; one it leaves untranslated stays empty.
      std::string text = language < term.Texts.size() ? term.Texts[language] : std::string();
      // Ids keeps the order of first appearance, which the map does not. The test must come before
      // the next line, whose lookup creates the entry.
      if (!group.Terms.contains(parts[1])) group.Ids.push_back(parts[1]);
      // The lookup by parts[1] is done before the argument moves `parts` away, an order that C++17
      // guarantees.
      group.Terms[parts[1]].push_back({std::move(parts), std::move(text)});
    }
  }
  NewsLog.Info("BuildData Ready");
  // A category without terms gets an empty group here, and so an empty list.
  Entries news = co_await BuildList(groups["News"], "BuildNews");
  NewsLog.Info("{0} News:{1}", "BuildData", news.size());
  Entries events = co_await BuildList(groups["Events"], "BuildEvents");
  NewsLog.Info("{0} Events:{1}", "BuildData", events.size());
  Entries logs = co_await BuildList(groups["ChangeLogs"], "BuildChangeLogs");
  NewsLog.Info("{0} Logs:{1}", "BuildData", logs.size());

  // The lists change only now, so that a screen never sees one half built.
  _newsEntries = std::move(news);
  _eventEntries = std::move(events);
  _changeLogEntries = std::move(logs);
  // The character may have become known while the build waited: its read set decides.
  Recount();
  BuildInbox();
  // From now on a change of character may prune the read set, and LoadImages no longer starts a
  // build of its own.
  _hasBuilt = true;
  OnNewsChanged();
  // Taken at the end, so the frame limit counts from the finished build and not from its start.
  _lastFrameUpdate = Time::Frame();
}

// The parameters are taken by value, so they live in the coroutine across its waits.
Async<INewsService::Entries> NewsService::BuildList(Group group, std::string name) {
  Entries list;
  for (const std::string& id : group.Ids) {
    NewsLog.Info("{}: {}", name, id);
    Shared<NewsBase> news;
    // A malformed article costs only itself: it is logged and the loop goes on with the next id.
    try {
      news = Share(NewsBase::FromTerms(group.Terms.at(id)));
    } catch (const NewsFormatError& error) {
      NewsLog.Warning("{} is left out: {}", id, error.what());
      continue;
    }
    news->WasRead = _readNews.contains(news->Id);
    const bool open = co_await _timeGateService.IsAvailable(news->StartTime, news->EndTime);
    // An article is listed only if it has a name, has content and is inside its time window.
    if (news->Name.empty() || news->Content.empty() || !open) continue;
    list.push_back(news);
  }
  // Articles that compare equal keep the order in which the source first names them.
  std::ranges::stable_sort(list, [](const auto& left, const auto& right) { return ComesBefore(*left, *right); });
  co_return list;
}

// Read state

std::set<std::string> NewsService::GetReadNews(const std::string& playerId) const {
  const std::string key = fmt::format("{}{}", ReadNewsKey, playerId);
  // A character with nothing stored yet has read nothing. The player id is part of the key, which
  // keeps the characters' sets apart.
  if (!_platform->Preferences.HasKey(key)) return {};
  const std::vector<std::string> ids = Split(_platform->Preferences.GetString(key), ';');
  return {ids.begin(), ids.end()};
}

void NewsService::StoreReadNews() {
  // The ids a1 and b2 are stored as "a1;b2" and split at the semicolon again, so an id must not
  // contain one.
  const std::vector<std::string> ids(_readNews.begin(), _readNews.end());
  _platform->Preferences.SetString(fmt::format("{}{}", ReadNewsKey, _characterController.Id()), Join(ids, ";"));
}

// Forgets ids that none of the three lists holds any more, so the stored string does not grow
// without end. With a, b and c read and only a and c listed, b goes. The preferences are written
// only if something was removed.
void NewsService::CleanupReadNews() {
  if (_readNews.empty()) return;
  const auto listed = [this](const std::string& id) {
    return FindById(_newsEntries, id) || FindById(_eventEntries, id) || FindById(_changeLogEntries, id);
  };
  const std::size_t removed = std::erase_if(_readNews, [&](const std::string& id) { return !listed(id); });
  if (removed == 0) return;
  NewsLog.Info(" CleanupReadNews {0} old read news.", removed);
  StoreReadNews();
}

// Has to run after a change to the lists or to the read set, since neither updates the counts by
// itself.
void NewsService::Recount() {
  _unreadNews = CountUnread(_newsEntries, _readNews);
  _unreadEvents = CountUnread(_eventEntries, _readNews);
  _unreadChangeLogs = CountUnread(_changeLogEntries, _readNews);
}

void NewsService::OnCharacterChanged() {
  const std::string id = _characterController.Id();
  // Inbox rewards belong to one character and must not be shown to the next. On the first
  // character `_characterId` is still empty, and nothing is dropped.
  if (!_characterId.empty() && id != _characterId) DropInboxEntries();
  _readNews = GetReadNews(id);
  Recount();
  // Before the first build the lists are empty, and pruning against them would forget every read article.
  if (_hasBuilt) CleanupReadNews();
  OnNewsChanged();
  // The id is remembered here, so a repeated event for the same character does not ask for the
  // inbox again.
  if (!IsBlank(id) && id != _characterId) {
    _characterId = id;
    RequestInbox().Forget();
  }
}

bool NewsService::MarkAsRead(const Shared<NewsBase>& news) {
  if (!news || news->First<RewardContent>()) return false;
  if (Holds(_inboxEntries, news)) return false;
  // The insertion is also the test: an id that was already in the set ends the call without
  // another write or event.
  if (!_readNews.insert(news->Id).second) return false;
  if (news->WasRead) return false;
  news->WasRead = true;
  // Pairs each list with its own count, so that the right one is lowered. An article found in none
  // of them lowers no count, but its id is stored all the same.
  for (auto [list, unread] : {std::pair{&_newsEntries, &_unreadNews}, std::pair{&_eventEntries, &_unreadEvents},
                              std::pair{&_changeLogEntries, &_unreadChangeLogs}}) {
    if (!Holds(*list, news)) continue;
    if (*unread > 0) --*unread;
    break;
  }
  StoreReadNews();
  OnNewsRead();
  return true;
}

// Popups and pictures

bool NewsService::ShowNewsPopups(Callback<void()> onClose) {
  // Each list offers its first article that wants a popup, and the lowest Order among them wins.
  // With orders 5, 2 and 2 the event is chosen, because equal orders keep the sequence news,
  // events, change logs.
  std::vector<Shared<NewsBase>> candidates;
  for (const Entries* list : {&_newsEntries, &_eventEntries, &_changeLogEntries}) {
    const auto found = std::ranges::find_if(*list, [](const Shared<NewsBase>& news) { return news->ShowPopup; });
    if (found != list->end()) candidates.push_back(*found);
  }
  std::ranges::stable_sort(candidates, {}, [](const Shared<NewsBase>& news) { return news->Order; });
  // Only the winner is considered: if it has been read, the others do not take its place, and the
  // callback is not run.
  if (candidates.empty() || candidates.front()->WasRead) return false;
  _signalBus.Fire(NewsPopupSignal{candidates.front(), std::move(onClose)});
  return true;
}

Async<> NewsService::LoadImages() {
  if (!_languageSource) Initialize();
  // The inbox may have filled the news list before any build.
  if (!_hasBuilt) co_await BuildData();
  // A build that another trigger started is awaited too, so that the first showing finds the lists.
  co_await WaitWhile([this] { return _building; });
  // The names are copied out before any loading, because a rebuild during the waits below may
  // replace the lists. Each name is taken once, however many articles share it.
  std::vector<std::string> illustrations, banners;
  for (const Entries* list : {&_newsEntries, &_eventEntries, &_changeLogEntries}) {
    for (const Shared<NewsBase>& news : *list) {
      if (std::ranges::count(illustrations, news->Image) == 0) illustrations.push_back(news->Image);
      for (const auto& block : news->Content)
        if (const auto banner = block.As<BannerContent>(); banner && std::ranges::count(banners, *banner->Value) == 0)
          banners.push_back(*banner->Value);
    }
  }
  // The results are not used here; the calls fill the caches, so that later requests for these
  // pictures need not load them again.
  for (const std::string& key : illustrations) co_await GetIllustrations(key);
  for (const std::string& key : banners) co_await GetBanner(key);
  _isBuilt = true;
}

// Illustrations and banners share this loader but not their cache. An empty name, "Default" or an
// unknown picture gives an empty sprite, for which the controls show their own default.
Async<engine::Sprite> NewsService::LoadCached(bool banner, std::string name) {
  auto& cache = banner ? _bannerSprites : _illustrationSprites;
  if (name.empty() || name == "Default") co_return engine::Sprite();
  if (const auto found = cache.find(name); found != cache.end()) co_return found->second;
  if (!engine::Assets().HasSprite(name)) {
    NewsLog.Warning("there is no picture '{}'", name);
    co_return engine::Sprite();
  }
  const engine::Sprite sprite = co_await engine::Assets().LoadSprite(name);
  // A failed load is not cached, so the next request tries again. If another call stored the same
  // name during the wait, its entry stays.
  if (sprite) cache.try_emplace(name, sprite);
  co_return sprite;
}

Async<engine::Sprite> NewsService::GetIllustrations(std::string name) {
  co_return co_await LoadCached(false, std::move(name));
}

// A null article becomes an empty name and so yields an empty sprite.
Async<engine::Sprite> NewsService::GetIllustrations(Shared<NewsBase> news) {
  co_return co_await GetIllustrations(news ? news->Image : std::string());
}

Async<engine::Sprite> NewsService::GetBanner(std::string name) {
  co_return co_await LoadCached(true, std::move(name));
}

Async<engine::Sprite> NewsService::GetBanner(Shared<NewsBase> news) {
  // The first banner block supplies the name; without an article or a banner it stays empty.
  const auto banner = news ? news->First<BannerContent>() : nullptr;
  co_return co_await GetBanner(banner ? *banner->Value : std::string());
}

}  // namespace corvane::social
