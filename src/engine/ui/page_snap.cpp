/*
 * Keeps a scroll view at rest on one of the pages in its content. Drags, the wheel and direct
 * calls all end in Show, which refits the pages, clamps the index, scrolls and reports a change.
 * LateUpdate scrolls back to the current page when the view lies idle away from it. Until a page
 * is chosen, adding or removing pages shows the starting page again.
 */
#include "engine/ui/page_snap.h"

#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {
namespace {

/// A release this fast, in units a second, turns the page however short the drag was.
constexpr float FlickSpeed = 300;
constexpr float RestDistance = 0.5f;

}  // namespace

CORVANE_COMPONENT(PageSnap);

void PageSnap::Describe(Fields<PageSnap>& f) {
  f("startingPage", &PageSnap::_startingPage);
  f("seconds", &PageSnap::_seconds);
  f("fullPages", &PageSnap::_fullPages);
  f("onPageChanged", &PageSnap::OnPageChanged);
  f.Operation("GoToPage", &PageSnap::GoToPage);
  f.Operation("NextPage", &PageSnap::NextPage);
  f.Operation("PreviousPage", &PageSnap::PreviousPage);
}

void PageSnap::OnEnable() {
  View().SetScrolls(Horizontal, true);
  View().SetScrolls(Vertical, false);
  SetStartingPage(_startingPage);
}

void PageSnap::SetStartingPage(int page) {
  _startingPage = page;
  JumpToPage(page);
  // Set last, because Show clears it on the way through JumpToPage.
  _atStart = true;
}

void PageSnap::AddPage(SceneObject& page) {
  page.SetParent(*View().Content());
  if (_atStart) SetStartingPage(_startingPage);
}

void PageSnap::RemovePage(int page) {
  // The index counts the pages that take part in layout, not all children. One out of range makes
  // `at` throw before anything is destroyed.
  Pages().at(page)->Node().DestroyNow();
  // Losing an earlier page moves the current one down: with page 3 shown, removing page 1 makes it
  // page 2.
  if (_atStart)
    SetStartingPage(_startingPage);
  else
    JumpToPage(page < _page ? _page - 1 : _page);
}

std::vector<RectTransform*> PageSnap::Pages() const {
  std::vector<RectTransform*> pages;
  const Ref<RectTransform> content = View().Content();
  if (!content) return pages;
  for (const SceneObject* object : content->Node().Children()) {
    RectTransform* page = RectTransform::Of(object);
    if (page && page->TakesPartInLayout()) pages.push_back(page);
  }
  return pages;
}

float PageSnap::OffsetOf(const RectTransform& page) const {
  const ScrollView& view = View();
  // Both centres are in the viewport's space, so their distance is how much further the view has
  // to scroll.
  const float distance = page.RectIn(view.Viewport()).Center().x - view.Viewport().LocalRect().Center().x;
  return std::clamp(view.Offset().x + distance, 0.0f, view.Range().x);
}

int PageSnap::NearestPage() const {
  const auto pages = Pages();
  const auto distance = [&](const RectTransform* page) { return std::abs(OffsetOf(*page) - View().Offset().x); };
  return int(std::ranges::min_element(pages, {}, distance) - pages.begin());
}

void PageSnap::FitPages() {
  GetRect().RebuildLayout();
  if (!_fullPages) return;
  for (RectTransform* page : Pages()) page->SetWidth(View().Viewport().Width());
  // The first rebuild settled the viewport's width; this one moves the pages to suit their new
  // widths.
  GetRect().RebuildLayout();
}

void PageSnap::Show(int page, float seconds) {
  FitPages();
  const auto pages = Pages();
  _atStart = false;
  // With no pages the inner minimum is negative, and the outer maximum turns it into 0.
  page = std::max(std::min(page, int(pages.size()) - 1), 0);
  if (!pages.empty()) View().ScrollTo({OffsetOf(*pages[page]), 0}, seconds);
  // The index is stored before listeners run, so they already read the new page.
  if (std::exchange(_page, page) != page) OnPageChanged(page);
}

void PageSnap::OnEndDrag(const PointerEvent& event) {
  if (!event.IsPrimary()) return;
  const float speed = View().Velocity().x;
  const int nearest = NearestPage();
  // Speed counts only if the drag ended nearest the current page: at 400 from page 2 it goes to
  // page 3. A longer drag settles on the nearest page.
  GoToPage(nearest == _page && std::abs(speed) > FlickSpeed ? _page + (speed > 0 ? 1 : -1) : nearest);
}

void PageSnap::OnScroll(const PointerEvent& event) {
  const float notches = event.Scroll.x - event.Scroll.y;
  if (notches != 0) GoToPage(_page + (notches > 0 ? 1 : -1));
}

void PageSnap::LateUpdate() {
  // A tap stops a page half way, and a new size moves it.
  if (View().IsDragging() || View().IsGliding() || Input::Current().IsPointerHeld()) return;
  FitPages();
  const auto pages = Pages();
  if (_page >= int(pages.size())) return;
  const float rest = OffsetOf(*pages[_page]);
  if (std::abs(rest - View().Offset().x) > RestDistance) View().ScrollTo({rest, 0}, _seconds);
}

}  // namespace corvane::engine
