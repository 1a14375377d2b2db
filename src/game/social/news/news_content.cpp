/*
 * Shows an article by filling screen controls from its data. NewsDetails sets the date and the
 * illustration, then passes the article to NewsContent, which goes through the blocks in order,
 * takes a pooled or new control for each, and has it fill itself. Because the controls are reused,
 * a SetData must overwrite whatever the previous block left behind. A tap on a link becomes a
 * browser call or a signal on the bus, while a claim goes to the news service. Several fills wait
 * for pictures, so a control can already be on screen before its data is complete.
 */
#include "game/social/news/news_content.h"

#include <algorithm>

#include "core/enum_names.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/waits.h"
#include "engine/assets/catalogue.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/app/host.h"
#include "game/app/i_feature_controller.h"
#include "game/app/view_signals.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/i_squad_controller.h"
#include "game/guards/model/guard_view_on_load_params.h"
#include "game/guards/model/squad.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/i_stat_service.h"
#include "game/items/model/item_view_on_load_params.h"
#include "game/social/news/i_news_service.h"
#include "game/social/news/news_service.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "game/ui/popups/tooltip_signal.h"
#include "game/ui/rewards/reward_content_preview.h"
#include "platform/browser.h"
#include "platform/platform_services.h"

namespace corvane::social {
namespace {

// The float divisor keeps the fraction: a channel of 255 becomes 1, and 51 becomes 0.2.
engine::Color ToColor(const NewsColor& color) {
  return {color.R / 255.0f, color.G / 255.0f, color.B / 255.0f, color.A / 255.0f};
}

}  // namespace

CORVANE_COMPONENT(NewsText);
CORVANE_COMPONENT(NewsHorizontalRule);
CORVANE_COMPONENT(NewsLink);
CORVANE_COMPONENT(NewsBanner);
CORVANE_COMPONENT(NewsSpecialAttacks);
CORVANE_COMPONENT(NewsStatPanel);
CORVANE_COMPONENT(AppLink);
CORVANE_COMPONENT(NewsItemLink);
CORVANE_COMPONENT(NewsRewards);
CORVANE_COMPONENT(NewsContent);
CORVANE_COMPONENT(NewsDetails);

// The result is dereferenced unchecked, so the control's node must carry a RectTransform.
engine::RectTransform& ContentBehavior::Rect() const {
  return *GetComponent<engine::RectTransform>();
}

// Text and rule

void NewsText::Describe(Fields<NewsText>& f) {
  f("label", &NewsText::_label).Required();
}

// A block without a value clears the label, which on a reused control still holds the last
// article's text.
void NewsText::SetData(const Content& content) {
  _label->SetText(content.Value.value_or(""));
}

// Link

void NewsLink::Describe(Fields<NewsLink>& f) {
  f("label", &NewsLink::_label).Required();
  f.Operation("OpenLink", &NewsLink::OpenLink);
}

// The trimmed address is both the shown text and the target. A blank value leaves it empty, and a
// tap then does nothing.
void NewsLink::SetData(const LinkContent& content) {
  _url = Trim(content.Value.value_or(""));
  _label->SetText(_url);
}

void NewsLink::OpenLink() {
  // The news source can be replaced remotely: the browser refuses anything but http and https.
  if (!_url.empty()) app::Host::Current().Platform().Browser.Open(_url);
}

// Banner

void NewsBanner::Describe(Fields<NewsBanner>& f) {
  f("image", &NewsBanner::_image).Required();
}

Async<> NewsBanner::SetData(Shared<NewsBase> news) {
  // The sprite that the image starts with is kept before anything replaces it. It is the fallback
  // for an article whose banner has no picture.
  if (!_default) _default = _image->GetSprite();
  const engine::Sprite sprite = co_await _news->GetBanner(news);
  _image->SetSprite(sprite ? sprite : _default);
}

// Special attack

void NewsSpecialAttacks::Describe(Fields<NewsSpecialAttacks>& f) {
  f("image", &NewsSpecialAttacks::_image).Required();
  f("title", &NewsSpecialAttacks::_title).Required();
  f("subline", &NewsSpecialAttacks::_subline).Required();
}

// The icon is hidden before the load starts, so a reused control does not show the last attack's
// picture while it waits.
Async<> NewsSpecialAttacks::SetData(Shared<AttackContent> attack, engine::Color color) {
  _title->SetText(attack->Title);
  _subline->SetText(attack->Subline);
  _title->SetColor(color);
  _subline->SetColor(color);
  _image->SetSprite({});
  _image->Node().SetActive(false);
  // Leaving here keeps the image hidden: the texts stand alone when no icon is named or the
  // catalogue has none by that name.
  if (attack->Icon.empty() || !engine::Assets().HasSprite(attack->Icon)) co_return;
  const engine::Sprite sprite = co_await engine::Assets().LoadSprite(attack->Icon);
  _image->SetSprite(sprite);
  // A load that yields no sprite also leaves the image hidden.
  _image->Node().SetActive(static_cast<bool>(sprite));
}

// Stats

void NewsStatPanel::Describe(Fields<NewsStatPanel>& f) {
  f("slots", &NewsStatPanel::_slots).Required();
  f("icons", &NewsStatPanel::_icons).Required();
  f("fills", &NewsStatPanel::_fills).Required();
  f.Operation("ShowStatTooltip", &NewsStatPanel::ShowStatTooltip);
}

// The loop runs over all slots of the template, not over the values, so that slots filled by an
// earlier article are switched off. With two values and four slots, 0 and 1 are shown and 2 and 3
// are hidden. Icons and fills are read at the same index as the slot, so those lists must be at
// least as long as the shown part.
void NewsStatPanel::SetData(Shared<StatsContent> stats, engine::Color color) {
  _content = std::move(stats);
  for (int slot = 0; slot < std::ssize(_slots); ++slot) {
    const bool shown = slot < Slots && slot < std::ssize(_content->Values);
    _slots[slot]->Node().SetActive(shown);
    if (!shown) continue;
    const StatsContent::Entry& entry = _content->Values[slot];
    data::ShowSprite(_icons[slot], _assets->GetStat(entry.term));
    // The value is used as a fraction of the bar: 0.5 fills half of it, and 1.3 is cut to 1.
    _fills[slot]->SetFillAmount(std::clamp(entry.percent, 0.0f, 1.0f));
    _icons[slot]->SetColor(color);
    _fills[slot]->SetColor(color);
  }
}

// Accepts the same indexes that SetData shows. With two values a tap on index 2 is ignored, as is
// any tap before the first SetData.
void NewsStatPanel::ShowStatTooltip(int index) {
  if (!_content || index < 0 || index >= std::min<int>(Slots, std::ssize(_content->Values))) return;
  // The arrow points right for the last slot, index 3, and down for the others.
  _bus->Fire(ui::TooltipSignal{.Message = _stats->GetStatTooltip(_content->Values[index].term),
                               .Direction = index == Slots - 1 ? ui::ArrowDirection::Right : ui::ArrowDirection::Down,
                               .Target = _slots[index],
                               .IsBlue = true});
}

// Screen link

void AppLink::Describe(Fields<AppLink>& f) {
  f("label", &AppLink::_label).Required();
  f.Operation("OpenLink", &AppLink::OpenLink);
}

// Tries the text as a name first, then as a number. The number must belong to a member of the
// enum, since a cast alone would accept any value; everything else, empty text included, gives the
// news screen.
app::States AppLink::ReadState(std::string_view text) {
  const std::string name = Trim(text);
  if (const auto state = ParseEnum<app::States>(name)) return *state;
  if (const auto number = ParseInt(name); number && IsEnumMember(static_cast<app::States>(*number)))
    return static_cast<app::States>(*number);
  return app::States::News;
}

// The state is kept for the tap, and its name also forms the label's key, so a screen needs a
// "Common/" term to have a readable link.
void AppLink::SetData(const AppLinkContent& content) {
  _state = ReadState(content.Value.value_or(""));
  _label->SetText(engine::Localize("Common/" + EnumName(_state)));
}

// FeatureActive reports through `level` the level the feature asks for. An inactive feature with
// level 12 brings up the notice with 12 in it; an inactive one with level 0 has no level to name,
// so the screen opens.
void AppLink::OpenLink() {
  int level = 0;
  if (_features->FeatureActive(ToLower(EnumName(_state)), level) || level < 1) {
    _bus->Fire(app::ChangeViewSignal{.State = _state});
    return;
  }
  ui::NoticePopupSignal notice = ui::NoticePopupSignal::Info("Errors/feature-not-unlocked");
  // NAME carries the same "Common/" key that SetData localizes for the label, not a finished text.
  notice.LocaParams = {{"AMOUNT", std::to_string(level)}, {"NAME", "Common/" + EnumName(_state)}};
  _bus->Fire(notice);
}

// Item link

void NewsItemLink::Describe(Fields<NewsItemLink>& f) {
  f("label", &NewsItemLink::_label).Required();
  f.Operation("OpenLink", &NewsItemLink::OpenLink);
}

// The catalogue data is stored in the item first, because OpenLink later reads the category and
// the upgrade tree from this copy.
void NewsItemLink::SetData(const ItemLinkContent& content) {
  _item = content.item;
  _item.GameItemData = _catalogue->GetItem(_item);
  _label->SetText(_catalogue->GetItemName(_item));
}

void NewsItemLink::OpenLink() {
  // This refers into `_item`, so the pilot case below has to finish with it before it assigns
  // `_item` anew.
  const std::set<int>& tree = _item.GameItemData.UpgradeTree;
  switch (_item.Category()) {
    case items::ItemCategory::Guard: {
      Shared<guards::Unit> unit;
      // The unit stays null when there is no squad or no member matches, and the guard screen is
      // opened all the same.
      if (const auto squad = _squads->Squad()) {
        // Any id in the upgrade tree matches, not just the linked one, so a guard at another stage
        // of the same tree is found. The first match in squad order wins.
        const auto found = std::ranges::find_if(squad->Units, [&](const Shared<guards::Unit>& candidate) {
          return candidate->Guard && candidate->Guard->Id && tree.contains(static_cast<int>(*candidate->Guard->Id));
        });
        if (found != squad->Units.end()) unit = *found;
      }
      _bus->Fire(
          app::ChangeViewSignal{.State = app::States::Guard, .Data = guards::GuardViewOnLoadParams{.Unit = unit}});
      return;
    }
    case items::ItemCategory::Pilot: {
      std::vector<items::ItemData> pilots = _inventory->GetItemsByCategory(items::ItemCategory::Pilot);
      // What remains are the inventory's pilots of the linked tree; entries without an id cannot
      // be matched and are dropped.
      std::erase_if(pilots, [&](const items::ItemData& pilot) { return !pilot.Id || !tree.contains(int(*pilot.Id)); });
      // An unlocked pilot is preferred, then the first of the tree, then the linked item itself.
      // With a locked A and an unlocked B the screen shows B; with A alone it shows A; with
      // neither it shows the catalogue's item.
      const auto unlocked =
          std::ranges::find_if(pilots, [](const auto& pilot) { return pilot.Unlocked.value_or(false); });
      if (unlocked != pilots.end()) {
        _item = *unlocked;
      } else if (!pilots.empty()) {
        _item = pilots.front();
      }
      _bus->Fire(app::ChangeViewSignal{
          .State = app::States::Item,
          .Data = items::ItemViewOnLoadParams{
              .ItemCategory = _item.Category(), .GoToOption = items::GotoOptions::Upgrade, .Item = _item}});
      return;
    }
    // Items of other categories have no screen to open here, so a tap on them does nothing.
    default: return;
  }
}

// Rewards

void NewsRewards::Describe(Fields<NewsRewards>& f) {
  f("preview", &NewsRewards::_preview).Required();
  f("text", &NewsRewards::_text).Required();
  f("button", &NewsRewards::_button).Required();
  f.Operation("Collect", &NewsRewards::Collect);
}

// The button is set from this reward's own state, which undoes what the control's previous reward
// left.
void NewsRewards::SetData(Shared<RewardContent> content) {
  _content = std::move(content);
  _button->SetInteractable(!_content->Claimed);
  _preview->SetRewards(_content->Rewards);
  _text->SetText(_content->Text);
}

// Ignores a tap before there is a reward or after it is claimed, and switches the button off for
// as long as the claim runs.
Async<> NewsRewards::Collect() {
  if (!_content || _content->Claimed) co_return;
  // The claim keeps its own share of the reward, since SetData may give this control another one
  // during the wait.
  const Shared<RewardContent> content = _content;
  _button->SetInteractable(false);
  co_await _news->ClaimReward(content->RewardId);
  // The button is touched only if the control still shows the same reward. A claim that did not
  // succeed leaves Claimed false, so the button comes back for another try.
  if (content == _content) _button->SetInteractable(!content->Claimed);
}

// Body

void NewsContent::Describe(Fields<NewsContent>& f) {
  f("title", &NewsContent::_title).Required();
  f("scroll", &NewsContent::_scroll).Required();
  f("content", &NewsContent::_content).Required();
  f("pool", &NewsContent::_pool).Required();
  f("textColor", &NewsContent::_textColor);
  f("attack", &NewsContent::_attack).Required();
  f("banner", &NewsContent::_banner).Required();
  f("rule", &NewsContent::_rule).Required();
  f("link", &NewsContent::_link).Required();
  f("itemLink", &NewsContent::_itemLink).Required();
  f("stats", &NewsContent::_stats).Required();
  f("appLink", &NewsContent::_appLink).Required();
  f("reward", &NewsContent::_reward).Required();
  f("text", &NewsContent::_text).Required();
}

// The article's own colour wins; without one the colour set on this component applies.
engine::Color NewsContent::EntryColor(const NewsBase& news) const {
  return news.Color ? ToColor(*news.Color) : _textColor;
}

// The old blocks go back to the pool before new ones are taken, so that they can serve this
// article. Blocks are awaited one by one: a picture that loads slowly delays those below it but
// cannot change their order.
Async<> NewsContent::SetData(Shared<NewsBase> news) {
  _title->SetColor(EntryColor(*news));
  _title->SetText(news->Header);
  MoveAllToPool();
  _scroll->SetVerticalNormalizedPosition(1);
  co_await NextFrame();
  for (const Shared<Content>& block : news->Content) co_await AddContent(block, news);
  // The height compared below depends on the blocks just placed, so it is read after them and two
  // frames later. A column of 900 in a viewport of 700 scrolls; one of 500 does not.
  co_await NextFrame();
  co_await NextFrame();
  // A short article stands still; whatever follows the list's position hears where it is.
  _scroll->SetScrolls(engine::Vertical, _scroll->Content()->Height() >= _scroll->Viewport().Height());
  co_await NextFrame();
  _scroll->OnValueChanged(_scroll->NormalizedPosition());
}

// The list is emptied as the loop takes it over. Controls that no longer exist are dropped, and
// the rest are queued under their own kind, so that Take never hands out one of another type.
void NewsContent::MoveAllToPool() {
  for (Shown& shown : std::exchange(_shown, {})) {
    if (!shown.Control) continue;
    shown.Control->Node().SetParent(_pool);
    _spare[shown.Of].push_back(shown.Control);
  }
}

// Reuses the control that has waited longest, discarding dead references on the way, and makes a
// new one from the template when none is left. Either way the caller has to move it out of the
// pool's node.
Ref<ContentBehavior> NewsContent::Take(Kind kind) {
  auto& spare = _spare[kind];
  while (!spare.empty()) {
    Ref<ContentBehavior> control = spare.front();
    spare.pop_front();
    if (control) return control;
  }
  // The kind is the index into this array, so the order must be that of the Kind enumerators: Rule
  // is 2 and picks the third entry. A new kind has to be added at the same place in both.
  const engine::Template* source[] = {&_attack, &_banner,  &_rule,   &_link, &_itemLink,
                                      &_stats,  &_appLink, &_reward, &_text};
  const Ref<engine::SceneObject> made = engine::Instantiate(*source[static_cast<int>(kind)], _pool);
  return made->GetComponent<ContentBehavior>();
}

// The block's type picks the control, and the casts below rely on the template of a kind carrying
// the matching component. A block of none of the tested types is shown as text.
Async<> NewsContent::AddContent(Shared<Content> block, Shared<NewsBase> news) {
  const engine::Color color = EntryColor(*news);
  const auto place = [&](Kind kind) {
    Ref<ContentBehavior> control = Take(kind);
    // The control is recorded before it is filled, so MoveAllToPool finds it even while its
    // picture is loading.
    _shown.push_back({kind, control});
    control->Node().SetParent(_content);
    // The scale is set on each placing, so a reused control starts out the same as a new one.
    control->Node().GetTransform().SetLocalScale(glm::vec3(1));
    return control;
  };
  if (const auto attack = block.As<AttackContent>()) {
    co_await place(Kind::Attack).As<NewsSpecialAttacks>()->SetData(attack, color);
  } else if (block.As<BannerContent>()) {
    co_await place(Kind::Banner).As<NewsBanner>()->SetData(news);
  } else if (block.As<HorizontalRuleContent>()) {
    place(Kind::Rule);
  } else if (const auto link = block.As<LinkContent>()) {
    place(Kind::Link).As<NewsLink>()->SetData(*link);
  } else if (const auto item = block.As<ItemLinkContent>()) {
    place(Kind::ItemLink).As<NewsItemLink>()->SetData(*item);
  } else if (const auto stats = block.As<StatsContent>()) {
    place(Kind::Stats).As<NewsStatPanel>()->SetData(stats, color);
  } else if (const auto screen = block.As<AppLinkContent>()) {
    place(Kind::AppLink).As<AppLink>()->SetData(*screen);
  } else if (const auto reward = block.As<RewardContent>()) {
    place(Kind::Reward).As<NewsRewards>()->SetData(reward);
  } else {
    place(Kind::Text).As<NewsText>()->SetData(*block);
  }
}

// Details

void NewsDetails::Describe(Fields<NewsDetails>& f) {
  f("illustration", &NewsDetails::_illustration).Required();
  f("date", &NewsDetails::_date);
  f("newsContent", &NewsDetails::_newsContent).Required();
  f("canvasGroup", &NewsDetails::_canvasGroup).Required();
}

// Completes once the illustration and all blocks are in place, which NewsPopup waits for before it
// fades in.
Async<> NewsDetails::SetData(Shared<NewsBase> news) {
  // Kept before the first replacement, to stand in for articles without a picture of their own.
  if (!_default) _default = _illustration->GetSprite();
  // The date label is the one reference here that a template may leave out.
  if (_date) _date->SetText(news->Date);
  const engine::Sprite sprite = co_await _news->GetIllustrations(news);
  _illustration->SetSprite(sprite ? sprite : _default);
  co_await _newsContent->SetData(news);
}

}  // namespace corvane::social
