#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/dependency.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/app/app_fwd.h"
#include "game/app/model/states.h"
#include "game/data/data_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/items_fwd.h"
#include "game/items/model/item_data.h"
#include "game/social/model/news_base.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

class NewsService;
class INewsService;

/// The base of the controls that show one block of an article. They are pooled by kind and reused.
class ContentBehavior : public engine::Component {
 public:
  /// The block's rectangle.
  engine::RectTransform& Rect() const;
};

/// A text block, with the article's markup.
class NewsText final : public ContentBehavior {
 public:
  static void Describe(Fields<NewsText>& f);
  void SetData(const Content& content);

 private:
  Ref<engine::Label> _label;
};

class NewsHorizontalRule final : public ContentBehavior {
 public:
  static void Describe(Fields<NewsHorizontalRule>&) {}
};

/// Opens its address in the browser, which takes only http and https.
class NewsLink final : public ContentBehavior {
 public:
  static void Describe(Fields<NewsLink>& f);
  void SetData(const LinkContent& content);
  void OpenLink();

 private:
  Ref<engine::Label> _label;
  std::string _url;
};

class NewsBanner final : public ContentBehavior {
 public:
  static void Describe(Fields<NewsBanner>& f);
  Async<> SetData(Shared<NewsBase> news);

 private:
  Ref<NewsService> _news;
  Ref<engine::Image> _image;
  engine::Sprite _default;

 public:
  using Services = engine::Injected<&NewsBanner::_news>;
};

class NewsSpecialAttacks final : public ContentBehavior {
 public:
  static void Describe(Fields<NewsSpecialAttacks>& f);
  Async<> SetData(Shared<AttackContent> attack, engine::Color color);

 private:
  Ref<engine::Image> _image;
  Ref<engine::Label> _title;
  Ref<engine::Label> _subline;
};

/// Up to four stats, each an icon and a bar; a tap on one explains the stat.
class NewsStatPanel final : public ContentBehavior {
 public:
  static constexpr int Slots = 4;

  static void Describe(Fields<NewsStatPanel>& f);
  void SetData(Shared<StatsContent> stats, engine::Color color);
  void ShowStatTooltip(int index);

 private:
  Ref<data::UiAssetService> _assets;
  Ref<SignalBus> _bus;
  Ref<items::IStatService> _stats;
  std::vector<Ref<engine::RectTransform>> _slots;
  std::vector<Ref<engine::Image>> _icons;
  std::vector<Ref<engine::Image>> _fills;
  Shared<StatsContent> _content;

 public:
  using Services = engine::Injected<&NewsStatPanel::_assets, &NewsStatPanel::_bus, &NewsStatPanel::_stats>;
};

/// Opens a screen, if its feature is open.
class AppLink final : public ContentBehavior {
 public:
  static void Describe(Fields<AppLink>& f);
  void SetData(const AppLinkContent& content);
  void OpenLink();
  /// A name or number of a screen, in any case; else the news.
  static app::States ReadState(std::string_view text);

 private:
  Ref<SignalBus> _bus;
  Ref<app::IFeatureController> _features;
  Ref<engine::Label> _label;
  app::States _state = app::States::News;

 public:
  using Services = engine::Injected<&AppLink::_bus, &AppLink::_features>;
};

/// Opens the guard or the item of the catalogue that it names.
class NewsItemLink final : public ContentBehavior {
 public:
  static void Describe(Fields<NewsItemLink>& f);
  void SetData(const ItemLinkContent& content);
  void OpenLink();

 private:
  Ref<SignalBus> _bus;
  Ref<items::IGameItemService> _catalogue;
  Ref<guards::ISquadController> _squads;
  Ref<items::IInventoryController> _inventory;
  Ref<engine::Label> _label;
  items::ItemData _item;

 public:
  using Services = engine::Injected<&NewsItemLink::_bus, &NewsItemLink::_catalogue, &NewsItemLink::_squads,
                                    &NewsItemLink::_inventory>;
};

/// An inbox message's rewards, and the button that claims them.
class NewsRewards final : public ContentBehavior {
 public:
  static void Describe(Fields<NewsRewards>& f);
  void SetData(Shared<RewardContent> content);
  Async<> Collect();

 private:
  Ref<INewsService> _news;
  Ref<ui::RewardContentPreview> _preview;
  Ref<engine::Label> _text;
  Ref<ui::KelmarButton> _button;
  Shared<RewardContent> _content;

 public:
  using Services = engine::Injected<&NewsRewards::_news>;
};

/// An article's body: its title and a scrolling column of block controls, which return to a pool between articles.
class NewsContent final : public engine::Component {
 public:
  static void Describe(Fields<NewsContent>& f);
  Async<> SetData(Shared<NewsBase> news);
  void MoveAllToPool();

 private:
  enum class Kind { Attack, Banner, Rule, Link, ItemLink, Stats, AppLink, Reward, Text };
  struct Shown {
    Kind Of;
    Ref<ContentBehavior> Control;
  };

  Async<> AddContent(Shared<Content> block, Shared<NewsBase> news);
  Ref<ContentBehavior> Take(Kind kind);
  engine::Color EntryColor(const NewsBase& news) const;

  Ref<engine::Label> _title;
  Ref<engine::ScrollView> _scroll;
  Ref<engine::SceneObject> _content;
  Ref<engine::SceneObject> _pool;
  engine::Color _textColor = engine::Color::White;
  std::map<Kind, engine::Template> _templates;
  engine::Template _attack, _banner, _rule, _link, _itemLink, _stats, _appLink, _reward, _text;
  std::map<Kind, std::deque<Ref<ContentBehavior>>> _spare;
  std::vector<Shown> _shown;
};

/// An article: its illustration above its body. The screen and the popup show it.
class NewsDetails final : public engine::Component {
 public:
  static void Describe(Fields<NewsDetails>& f);
  Async<> SetData(Shared<NewsBase> news);
  engine::CanvasGroup& Group() const { return *_canvasGroup; }

 private:
  Ref<NewsService> _news;
  Ref<engine::Image> _illustration;
  /// Optional: the day the article names.
  Ref<engine::Label> _date;
  Ref<NewsContent> _newsContent;
  Ref<engine::CanvasGroup> _canvasGroup;
  engine::Sprite _default;

 public:
  using Services = engine::Injected<&NewsDetails::_news>;
};

}  // namespace corvane::social
