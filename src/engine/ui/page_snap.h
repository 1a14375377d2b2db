#pragma once

#include "engine/input/handlers.h"
#include "engine/ui/scroll_view.h"

namespace corvane::engine {

/// Makes the horizontal scroll view on the same object come to rest on whole pages. The pages are the children of its
/// content, usually a Row; a page at rest has its middle in the middle of the viewport, as far as the ends allow.
class PageSnap final : public UiComponent, public IDragHandler, public IScrollHandler {
 public:
  using Requires = Components<RectTransform, ScrollView>;

  static void Describe(Fields<PageSnap>& f);

  int PageCount() const { return int(Pages().size()); }
  int CurrentPage() const { return _page; }
  /// Shown when the component is enabled, and whenever pages are added or removed before the player has chosen one.
  void SetStartingPage(int page);

  void GoToPage(int page) { Show(page, _seconds); }
  void JumpToPage(int page) { Show(page, 0); }
  void NextPage() { GoToPage(_page + 1); }
  void PreviousPage() { GoToPage(_page - 1); }

  void AddPage(SceneObject& page);
  /// Destroys the page.
  void RemovePage(int page);

  bool AcceptsDrag(const PointerEvent& event) override { return View().AcceptsDrag(event); }
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  Event<int> OnPageChanged;

 private:
  void OnEnable() override;
  void LateUpdate() override;

  ScrollView& View() const { return *GetComponent<ScrollView>(); }
  std::vector<RectTransform*> Pages() const;
  float OffsetOf(const RectTransform& page) const;
  void FitPages();
  int NearestPage() const;
  void Show(int page, float seconds);

  int _startingPage = 0;
  int _page = 0;
  float _seconds = 0.25f;
  /// Each page is made as wide as the viewport.
  bool _fullPages = false;
  /// The page is the starting page, however many there are yet.
  bool _atStart = true;
};

}  // namespace corvane::engine
