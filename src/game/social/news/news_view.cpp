/*
 * Shows the service's three lists as tiles under tabs and fades one article in over them. OnLoad
 * shows the rows at once when the lists are built and otherwise waits for LoadImages; view data
 * that holds an article opens it directly. A tab sets _state and the row count, the list view
 * fills its tiles through SetListTileData, and a clicked tile leads through OnTileClicked to
 * SetupDetails. A change in the news only raises _locaChanged; the rows are read again at a later
 * load, back step or opened article.
 */
#include "game/social/news/news_view.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/app/i_view_controller.h"
#include "game/social/news/news_content.h"
#include "game/social/news/news_service.h"
#include "game/ui/click_block.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/layout/horizontal_recycling_list_view.h"

namespace corvane::social {
namespace {

constexpr float DetailsFadeSeconds = 0.2f;

}  // namespace

CORVANE_COMPONENT(NewsTab);
CORVANE_COMPONENT(NewsTile);
CORVANE_COMPONENT(NewsView);

// Tabs

void NewsTab::Describe(Fields<NewsTab>& f) {
  f("activeStyle", &NewsTab::_activeStyle).Required();
  f("defaultStyle", &NewsTab::_defaultStyle).Required();
  f("news", &NewsTab::_news).Required();
  f("event", &NewsTab::_event).Required();
  f("logs", &NewsTab::_logs).Required();
}

// Restyles all three buttons on each call, so one tab at most looks active and the caller need not
// know which was active before.
void NewsTab::Activate(const Ref<ui::KelmarButton>& active) {
  for (const Ref<ui::KelmarButton>& button : {_news, _event, _logs})
    button->ChangeStyle(button == active ? _activeStyle : _defaultStyle);
}

void NewsTab::NewsActive() {
  Activate(_news);
}
void NewsTab::EventsActive() {
  Activate(_event);
}
void NewsTab::ChangeLogsActive() {
  Activate(_logs);
}

// Tile

void NewsTile::Describe(Fields<NewsTile>& f) {
  f("titleLabel", &NewsTile::_titleLabel).Required();
  f("dateLabel", &NewsTile::_dateLabel).Required();
  f("backgroundImage", &NewsTile::_backgroundImage).Required();
  f("unreadCornerIcon", &NewsTile::_unreadCornerIcon).Required();
  f("rewardCornerIcon", &NewsTile::_rewardCornerIcon).Required();
  f("button", &NewsTile::_button).Required();
  f("readStyle", &NewsTile::_readStyle).Required();
  f("unreadStyle", &NewsTile::_unreadStyle).Required();
  f.Operation("OnTileClicked", &NewsTile::OnTileClicked);
}

// Text and icons are set at once, while the picture follows when it has loaded. Until then the
// tile keeps the picture it had.
Async<> NewsTile::SetData(Shared<NewsBase> news, Callback<void(Shared<NewsBase>)> onClicked) {
  // Must be set before SetIsRead, which looks in _news for a reward, and before the wait, after
  // which it is compared with the article asked for.
  _news = news;
  _onClicked = std::move(onClicked);
  _titleLabel->SetText(news->Name);
  _dateLabel->SetText(news->Date);
  SetIsRead(news->WasRead);
  const engine::Sprite picture = co_await _service->GetIllustrations(news);
  // A recycled tile may show another article by now.
  if (_news == news) _backgroundImage->SetOverrideSprite(picture);
}

// The reward icon takes precedence: an unread article with a reward shows only that icon, and
// still shows it once read. The unread icon is left for unread articles without a reward.
void NewsTile::SetIsRead(bool read) {
  _button->ChangeStyle(read ? _readStyle : _unreadStyle);
  const bool reward = _news && _news->First<RewardContent>();
  _rewardCornerIcon->SetActive(reward);
  _unreadCornerIcon->SetActive(!read && !reward);
}

void NewsTile::OnTileClicked() {
  if (!_news) return;
  // The callback may lead to this tile being given another article, so the clicked one is held
  // here and compared afterwards.
  const Shared<NewsBase> news = _news;
  const bool wasRead = news->WasRead;
  _onClicked(news);
  // Restyles only when the click changed the read state, for example from unread to read, and only
  // if the tile still shows that article.
  if (news == _news && news->WasRead != wasRead) SetIsRead(news->WasRead);
}

// Screen

void NewsView::Describe(Fields<NewsView>& f) {
  f.Base<BaseView>();
  f("tabs", &NewsView::_tabs).Required();
  f("listView", &NewsView::_listView).Required();
  f("newsDetails", &NewsView::_newsDetails).Required();
  f.Operation("ShowNews", &NewsView::ShowNews);
  f.Operation("ShowEvents", &NewsView::ShowEvents);
  f.Operation("ShowChangeLogs", &NewsView::ShowChangeLogs);
}

void NewsView::Construct() {
  // Only a flag is raised, because the news can change while the screen is hidden or an article is
  // open.
  _newsService->OnNewsChanged += {this, [this] { _locaChanged = true; }};
}

void NewsView::Awake() {
  BaseView::Awake();
  _firstLaunch = true;
  _listView->ItemCallback = {this, &NewsView::SetListTileData};
}

// Runs at each opening of the screen. The first one with built lists starts on the news tab; later
// ones keep the tab last shown and read its rows again only if the news changed.
void NewsView::OnLoad(const app::ViewData& data) {
  SetActive(true);
  if (_newsService->IsBuilt()) {
    LoadingUsesRequests = false;
    IsLoadingCompleted = true;
    if (_firstLaunch) {
      _locaChanged = false;
      _firstLaunch = false;
      ShowNews();
    } else if (_locaChanged) {
      RefreshCurrent();
    }
  } else {
    LoadingUsesRequests = true;
    IsLoadingCompleted = false;
    // Not awaited: the rest of the load goes on, and AwaitImages reports completion through
    // IsLoadingCompleted.
    AwaitImages().Forget();
  }
  FadeIn({}, 0.125f);
  // Still true only on the path that waits for the images, as the other one has cleared it above.
  if (_firstLaunch) {
    _firstLaunch = false;
    _locaChanged = false;
  }
  // The cast gives null when the data is of another type, so an opening without an article, or
  // with a null one, falls through to the list.
  if (const auto* news = std::any_cast<Shared<NewsBase>>(&data); news && *news) {
    OnTileClicked(*news);
  } else {
    // The list and tabs may still be hidden from an article opened earlier, since SetupDetails
    // switches them off.
    ShowList();
    _newsDetails->Node().SetActive(false);
  }
  Bus().Fire(ui::HeaderBackstepSignal{"Common/News", {this, &NewsView::Backstep}});
}

Async<> NewsView::AwaitImages() {
  co_await _newsService->LoadImages();
  IsLoadingCompleted = true;
  // ShowNews reads the finished lists right after this, so changes reported during the wait need
  // no further refresh.
  _locaChanged = false;
  ShowNews();
}

void NewsView::OnDispose() {
  // A fade still running would go on to use the details' group, and its completion their node.
  engine::Tween::Cancel(_newsDetails->Group());
}

void NewsView::ShowList() {
  _tabs->Node().SetActive(true);
  _listView->Node().SetActive(true);
}

void NewsView::Backstep() {
  // From another state this only navigates to the news; the list is then brought back by OnLoad.
  if (_viewController->CurrentState() != app::States::News) return GoTo(app::States::News);
  ShowList();
  if (_locaChanged) RefreshCurrent();
  engine::CanvasGroup& group = _newsDetails->Group();
  // Stops a fade-in that may still be running, so that two tweens do not drive the same alpha.
  engine::Tween::Cancel(group);
  engine::Tween::Alpha(group, 0, DetailsFadeSeconds).Unscaled().OnComplete({this, [this] {
                                                                              _newsDetails->Node().SetActive(false);
                                                                              _newsDetails->Group().SetAlpha(0);
                                                                            }});
}

// Returns a reference to the service's own list, chosen anew at each call, so a row index is good
// only against the list as it is now.
const INewsService::Entries& NewsView::Current() const {
  switch (_state) {
    case EState::events: return _newsService->EventEntries();
    case EState::logs: return _newsService->ChangeLogs();
    default: return _newsService->NewsEntries();
  }
}

void NewsView::Show(EState state) {
  // Set before the row count, because filling the rows goes through Current, which reads it.
  _state = state;
  if (state == EState::news) _tabs->NewsActive();
  if (state == EState::events) _tabs->EventsActive();
  if (state == EState::logs) _tabs->ChangeLogsActive();
  // Goes through zero so that the list starts over even when the counts match: from a tab of 5
  // articles to another of 5, the count goes 5, 0, 5.
  _listView->SetRowCount(0);
  _listView->SetRowCount(static_cast<int>(Current().size()));
}

void NewsView::ShowNews() {
  Show(EState::news);
}
void NewsView::ShowEvents() {
  Show(EState::events);
}
void NewsView::ShowChangeLogs() {
  Show(EState::logs);
}

void NewsView::RefreshCurrent() {
  Show(_state);
  _locaChanged = false;
}

void NewsView::SetListTileData(engine::RecyclingListItem& item, int row) {
  const INewsService::Entries& current = Current();
  auto* tile = dynamic_cast<NewsTile*>(&item);
  // The row count dates from the last Show, while the list may have shrunk since. With 6 rows set
  // and one reward claimed, 5 articles remain and row 5 is skipped.
  if (row < 0 || row >= std::ssize(current) || !tile) return;
  tile->SetData(current[row], {this, &NewsView::OnTileClicked}).Forget();
}

// Reached from a tile and from OnLoad alike, so an article opened through view data is marked as
// read too.
void NewsView::OnTileClicked(Shared<NewsBase> news) {
  _newsService->MarkAsRead(news);
  SetupDetails(news).Forget();
}

Async<> NewsView::SetupDetails(Shared<NewsBase> news) {
  engine::CanvasGroup& group = _newsDetails->Group();
  // A fade-out begun by Backstep would otherwise switch the details off when it completes.
  engine::Tween::Cancel(group);
  group.SetAlpha(0);
  _newsDetails->Node().SetActive(true);
  // Clicks are blocked until the details are filled, while they are still transparent.
  co_await ui::ClickBlock::SetBlockAsync(_newsDetails->SetData(news));
  co_await engine::Tween::Alpha(group, 1, DetailsFadeSeconds).Unscaled();
  // Done while the list is still active; it is hidden only now that the article has faded in over
  // it.
  if (_locaChanged) RefreshCurrent();
  _tabs->Node().SetActive(false);
  _listView->Node().SetActive(false);
  group.SetAlpha(1);
  // The callback asks for this same state with the article as its data, which OnLoad then opens
  // again.
  Bus().Fire(ui::HeaderBackstepSignal{
      news->Header,
      {this, [this, news] { Bus().Fire(app::ChangeViewSignal{.State = app::States::News, .Data = news}); }}});
}

}  // namespace corvane::social
