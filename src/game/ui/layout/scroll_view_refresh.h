#pragma once

#include "engine/ui/scroll_view.h"

namespace corvane::ui {

/// A scroll view that asks for a refresh when it is pulled past its start by a quarter of its length, and let go.
class ScrollViewRefresh final : public engine::ScrollView {
 public:
  static void Describe(Fields<ScrollViewRefresh>& f);

  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  /// Letting go now would refresh.
  Event<> OnRefreshActive;
  Event<> OnRefresh;

 private:
  bool _refreshActivated = false;
};

}  // namespace corvane::ui
