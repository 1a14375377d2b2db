/*
 * Splits the news screen into a tab bar that styles its buttons, tiles that show one article each,
 * and the view that ties them together. The view keeps no articles of its own: it remembers the
 * chosen tab and reads the service's lists when rows are filled. A tile hands its article back
 * through the callback given to SetData, so it needs no knowledge of the view.
 */
#pragma once

#include "core/async.h"
#include "engine/engine_fwd.h"
#include "engine/ui/recycling_list_item.h"
#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "game/social/news/i_news_service.h"
#include "game/ui/button_style.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

class NewsDetails;
class NewsService;

/// The three tabs of the news screen.
class NewsTab final : public engine::Component {
 public:
  static void Describe(Fields<NewsTab>& f);
  void NewsActive();
  void EventsActive();
  void ChangeLogsActive();

 private:
  // Matches the view's initial state, which is news as well.
  void Start() override { NewsActive(); }
  void Activate(const Ref<ui::KelmarButton>& active);

  ui::ButtonStyle _activeStyle;
  ui::ButtonStyle _defaultStyle;
  Ref<ui::KelmarButton> _news;
  Ref<ui::KelmarButton> _event;
  Ref<ui::KelmarButton> _logs;
};

/// An article's tile in the list: its name, date and picture, and whether it waits to be read or claimed.
class NewsTile final : public engine::RecyclingListItem {
 public:
  static void Describe(Fields<NewsTile>& f);
  Async<> SetData(Shared<NewsBase> news, Callback<void(Shared<NewsBase>)> onClicked);
  // Relies on the article set by SetData; without one, no reward icon is shown.
  void SetIsRead(bool read);
  void OnTileClicked();

 private:
  // The concrete class, as the tile loads its picture through GetIllustrations.
  Ref<NewsService> _service;
  Ref<engine::Label> _titleLabel;
  Ref<engine::Label> _dateLabel;
  Ref<engine::Image> _backgroundImage;
  Ref<engine::SceneObject> _unreadCornerIcon;
  Ref<engine::SceneObject> _rewardCornerIcon;
  Ref<ui::KelmarButton> _button;
  ui::ButtonStyle _readStyle;
  ui::ButtonStyle _unreadStyle;
  Callback<void(Shared<NewsBase>)> _onClicked;
  // Changes when the tile is recycled, so code that waits or calls out must compare it again
  // afterwards.
  Shared<NewsBase> _news;

 public:
  using Services = engine::Injected<&NewsTile::_service>;
};

/// The news screen: news, events and change logs as tiles under three tabs, and an article in place of the list.
class NewsView final : public app::BaseView {
 public:
  enum class EState { news, events, logs };

  static void Describe(Fields<NewsView>& f);
  void Construct();

  void ShowNews();
  void ShowEvents();
  void ShowChangeLogs();
  void RefreshCurrent();

 private:
  void Awake() override;
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;

  void Show(EState state);
  const INewsService::Entries& Current() const;
  void SetListTileData(engine::RecyclingListItem& item, int row);
  void OnTileClicked(Shared<NewsBase> news);
  Async<> SetupDetails(Shared<NewsBase> news);
  Async<> AwaitImages();
  void Backstep();
  void ShowList();

  Ref<INewsService> _newsService;
  Ref<app::IViewController> _viewController;
  EState _state = EState::news;
  // Raised by any OnNewsChanged, a claimed reward as much as a new language, and cleared once the
  // rows have been read again.
  bool _locaChanged = false;
  // Cleared by the first OnLoad, whether or not the lists are built by then.
  bool _firstLaunch = true;
  Ref<NewsTab> _tabs;
  Ref<ui::HorizontalRecyclingListView> _listView;
  Ref<NewsDetails> _newsDetails;

 public:
  using Services = engine::Injected<&NewsView::_newsService, &NewsView::_viewController>;
};

}  // namespace corvane::social
