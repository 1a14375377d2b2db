/*
 * Shows a source's items page by page on a fixed set of tiles, with a toggle for each page and a
 * timer that turns them. Awake has to run before SetItems, which counts the toggles it collected.
 * Turning to a page by toggle, by LoadPage or on a refill ends in ShowPage, which restarts the
 * timer.
 */
#include "game/economy/sources/source_featured_items.h"

#include <algorithm>

#include "core/format.h"
#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/toggle.h"
#include "game/data/localization/localization_helper.h"
#include "game/economy/rewards/featured_reward_entry.h"

namespace corvane::economy {
namespace {

using namespace engine;

// The chance is taken as a percentage already and is not scaled here.
std::string PercentText(float percent) {
  return Localize("Sources/percent",
                  {{"AMOUNT", FormatNumber(percent, "0.##", data::LocalizationHelper::CurrentCulture())}});
}

}  // namespace

CORVANE_COMPONENT(SourceFeaturedItems);

void SourceFeaturedItems::Describe(Fields<SourceFeaturedItems>& f) {
  using Self = SourceFeaturedItems;
  f("tiles", &Self::_tiles).Required();
  f("pager", &Self::_pager).Required();
  f("timerAutoSwitch", &Self::_timerAutoSwitch);
  f.Operation("NextPage", &Self::NextPage);
  f.Operation("PreviousPage", &Self::PreviousPage);
}

void SourceFeaturedItems::Awake() {
  // Inactive toggles are included because SetItems switches them on and off to suit the number of
  // items.
  _pages = _pager->GetComponentsInChildren<Toggle>(Inactive::Include);
  for (int page = 0; page < std::ssize(_pages); ++page) {
    _pages[page]->OnValueChanged += {this, [this, page](bool) { ShowPage(page); }};
  }
}

// The page count divides by the number of tiles, so there must be at least one. With 3 tiles, 7
// items give (7 - 1) / 3 = 2 as the last page, and 6 items give 1. An empty list gives page 0 with
// its tiles off.
void SourceFeaturedItems::SetItems(std::vector<Shared<items::ItemReward>> items, std::map<int, float> chances) {
  _items = std::move(items);
  _chances = std::move(chances);
  // The last page that holds items; a page beyond the toggles is never turned to.
  _lastPage = std::min(std::max(static_cast<int>(_items.size()) - 1, 0) / _tiles->ChildCount(),
                       std::max(static_cast<int>(std::ssize(_pages)) - 1, 0));
  for (int page = 0; page < std::ssize(_pages); ++page) _pages[page]->SetActive(page <= _lastPage);
  ShowPage(0);
}

void SourceFeaturedItems::LoadPage(int page) {
  if (page != _page) ShowPage(page);
}

void SourceFeaturedItems::ShowPage(int page) {
  _page = std::clamp(page, 0, _lastPage);
  _timer = _timerAutoSwitch;
  // With notification, each toggle changed here would call ShowPage again.
  for (int each = 0; each < std::ssize(_pages); ++each) _pages[each]->SetOnWithoutNotify(each == _page);

  // Page 2 with 3 tiles starts at item 6; of 7 items, only the first tile is then filled and the
  // others are switched off.
  int index = _page * _tiles->ChildCount();
  for (const auto& tile : _tiles->ChildList()) {
    tile->SetActive(index < std::ssize(_items));
    if (!tile->ActiveSelf()) continue;
    const auto& item = _items[index++];
    tile->GetComponentInChildren<FeaturedRewardEntry>()->Populate(item);
    // An item without a rarity roll is looked up under 0, and one without a known chance gets an
    // empty label.
    const auto chance = _chances.find(item->RarityRoll.value_or(0));
    tile->Find("chance")->GetComponent<Label>()->SetText(chance != _chances.end() ? PercentText(chance->second) : "");
  }
}

void SourceFeaturedItems::Update() {
  _timer -= Time::Delta();
  if (_timer < 0) NextPage();
}

}  // namespace corvane::economy
